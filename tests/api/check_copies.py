"""check_copies.py TOOLS OPENED (ORIGINAL SAVED)...

In SAVED, each worksheet N was replaced by a copy named "It's copy N". Checks the package, that what a chart
plotted of its own sheet it now plots of the copy, and that LibreOffice, which saved each SAVED as a flat
OpenDocument file into OPENED, found the sheets of the package.
"""
import os
import re
import sys

from lxml import etree

sys.dont_write_bytecode = True
from judges import judge
from xlsx_package import Package


def own_ranges(path):
    """For each worksheet, the cells of its own that its charts name."""
    book = Package(path)

    def related(parts, kind):
        return [rel.part for part in parts for rel in book.relationships(part) if rel.kind == kind and rel.part in book.names]

    ranges = []
    for sheet, part in book.sheets():
        name = sheet.get("name")
        own = r"(?:^|[(,])(?:%s|'%s')!([$A-Z0-9:]+)" % (re.escape(name), re.escape(name.replace("'", "''")))
        charts = related(related([part], "drawing"), "chart") if part and "chartsheets/" not in part else []
        ranges.append([cells for chart in charts for f in book.tree(chart).iter("{*}f") for cells in re.findall(own, f.text or "")])
    return ranges


TABLE = "{urn:oasis:names:tc:opendocument:xmlns:table:1.0}"
OFFICE = "{urn:oasis:names:tc:opendocument:xmlns:office:1.0}"


def opened_sheets(folder, saved):
    """The names of the sheets that LibreOffice read from SAVED, or None when it wrote nothing."""
    path = os.path.join(folder, os.path.splitext(os.path.basename(saved))[0] + ".fods")
    if not os.path.exists(path):
        return None
    # Charts have tables of their own, further down, and the books that external links name have tables with
    # a source.
    sheets = etree.parse(path).iterfind(f"{OFFICE}body/{OFFICE}spreadsheet/{TABLE}table")
    return [sheet.get(TABLE + "name") for sheet in sheets if sheet.find(TABLE + "table-source") is None]


def main(opened, paths):
    sound, compared = True, 0
    for original, saved in zip(paths[::2], paths[1::2]):
        sound &= judge("check-package", saved, "--baseline", original)
        names = [sheet.get("name") for sheet, _ in Package(saved).sheets()]
        if opened_sheets(opened, saved) != names:
            print(f"{saved}: LibreOffice read the sheets {opened_sheets(opened, saved)}, not {names}")
            sound = False
        before, after = own_ranges(original), own_ranges(saved)
        compared += sum(map(len, before))
        if before != after:
            print(f"{original}: charts plotted {before} and now plot {after}")
            sound = False
    print(f"{compared} ranges of charts compared")
    return 0 if sound and compared else 1


sys.exit(main(sys.argv[2], sys.argv[3:]))
