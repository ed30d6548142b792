"""check_copies.py TOOLS (ORIGINAL SAVED)...

In SAVED, each worksheet N was replaced by a copy named "It's copy N". Checks the package, and that what a chart
plotted of its own sheet it now plots of the copy.
"""
import re
import sys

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


def main(paths):
    sound, compared = True, 0
    for original, saved in zip(paths[::2], paths[1::2]):
        sound &= judge("check-package", saved, "--baseline", original)
        before, after = own_ranges(original), own_ranges(saved)
        compared += sum(map(len, before))
        if before != after:
            print(f"{original}: charts plotted {before} and now plot {after}")
            sound = False
    print(f"{compared} ranges of charts compared")
    return 0 if sound and compared else 1


sys.exit(main(sys.argv[2:]))
