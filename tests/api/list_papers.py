"""list_papers.py BOOK...

Prints the paper of each worksheet that has printer settings, in the order of the tabs.
"""
import posixpath
import struct
import sys
import zipfile
from xml.etree import ElementTree


def target(book, source, element):
    """The part that an element of the part `source` names by its r:id, or None."""
    wanted = next((value for name, value in element.items() if name.endswith("}id")), None)
    folder, name = posixpath.split(source)
    rels = f"{folder}/_rels/{name}.rels"
    for relationship in ElementTree.parse(book.open(rels)).getroot() if rels in book.namelist() else []:
        part = posixpath.normpath(posixpath.join(folder, relationship.get("Target"))).lstrip("/")
        if relationship.get("Id") == wanted and part in book.namelist():
            return part


def settings(book):
    for tab in ElementTree.parse(book.open("xl/workbook.xml")).iterfind("{*}sheets/{*}sheet"):
        sheet = target(book, "xl/workbook.xml", tab)
        if sheet and "/worksheets/" in sheet and b"<pageSetup" in book.read(sheet):
            for setup in ElementTree.parse(book.open(sheet)).iterfind("{*}pageSetup"):
                if part := target(book, sheet, setup):
                    yield book.read(part)


for path in sys.argv[1:]:
    for record in settings(zipfile.ZipFile(path)):
        length, width, resolution, name = struct.unpack_from("<80xHH12xh4x64s", record)
        size = "0x0" if (length, width) == (2970, 2100) else f"{length}x{width}"
        name = name.decode("utf-16-le", "replace").partition("\0")[0]
        print(f"{posixpath.basename(path)}: {size} at {resolution or 300}, {name}")
