"""check_namespaces.py BOOK

Parses every XML part of BOOK with a namespace-aware parser, and prints what fails to parse. For each worksheet it
then prints a line for each attribute and element of a namespace other than the spreadsheet's on the rows and
cells and inside them: the part, the row or cell, the name with its namespace, the value or text, and whether a
reader may ignore that namespace there.
"""
import sys
import zipfile

from lxml import etree

MC = "http://schemas.openxmlformats.org/markup-compatibility/2006"
MAIN = "http://schemas.openxmlformats.org/spreadsheetml/2006/main"


def ignorable(element):
    """The namespaces that a reader may ignore at element."""
    spaces = set()
    for holder in [element, *element.iterancestors()]:
        for prefix in holder.get(f"{{{MC}}}Ignorable", "").split():
            spaces.add(holder.nsmap.get(prefix))
    return spaces


def place(element):
    for holder in [element, *element.iterancestors()]:
        if etree.QName(holder).localname in ("c", "row"):
            return holder.get("r")
    return "?"


def main(path):
    book = zipfile.ZipFile(path)
    for name in book.namelist():
        if not name.endswith((".xml", ".rels")):
            continue
        try:
            root = etree.fromstring(book.read(name))
        except etree.XMLSyntaxError as error:
            print(f"{name}: does not parse: {error}")
            continue
        if not name.startswith("xl/worksheets/"):
            continue
        for element in root.iter(f"{{{MAIN}}}row", f"{{{MAIN}}}c"):
            for item in [element, *(element.iterdescendants() if element.tag.endswith("}c") else [])]:
                if not isinstance(item.tag, str):
                    continue
                found = [(key, value) for key, value in item.attrib.items() if key.startswith("{") and "XML/1998" not in key]
                if etree.QName(item).namespace not in (MAIN, None):
                    found.append((item.tag, item.text or ""))
                for key, value in found:
                    if key.startswith(f"{{{MC}}}"):
                        continue
                    space = etree.QName(key).namespace
                    kind = "ignorable" if space in ignorable(item) else "not ignorable"
                    print(f"{name} {place(item)} {key}={value} {kind}")


if __name__ == "__main__":
    main(sys.argv[1])
