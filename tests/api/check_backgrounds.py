"""check_backgrounds.py BOOK.fods

BOOK is the book of automatic_backgrounds_test.cpp as LibreOffice converted it. Each row of its first sheet
has a label in column A, the cell that the test set in B, and in the columns after it cells whose fills are
made of a pattern and colours: those that GetAttr reports for B, and those that the test expects. Checks that
LibreOffice paints each of them as it paints B.
"""
import re
import sys

from lxml import etree

NS = {
    "style": "urn:oasis:names:tc:opendocument:xmlns:style:1.0",
    "table": "urn:oasis:names:tc:opendocument:xmlns:table:1.0",
}


def attribute(element, prefix, name):
    return element.get(f"{{{NS[prefix]}}}{name}")


def backgrounds(root):
    """The background of each cell style; "transparent" where it has none."""
    found = {}
    for style in root.iterfind(".//style:style[@style:family='table-cell']", NS):
        color = None
        for properties in style.iterfind("style:table-cell-properties", NS):
            color = properties.get("{urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0}background-color")
        found[attribute(style, "style", "name")] = color or "transparent"
    return found


def rows(root):
    """The text and the style of the first four cells of each row of the first sheet."""
    sheet = root.find(".//table:table", NS)
    column_styles = []
    for column in sheet.iterfind(".//table:table-column", NS):
        repeated = int(attribute(column, "table", "number-columns-repeated") or 1)
        column_styles += [attribute(column, "table", "default-cell-style-name")] * min(repeated, 4)
    for row in sheet.iterfind(".//table:table-row", NS):
        cells = []
        for cell in row.iterfind("table:table-cell", NS):
            text = re.sub(r"\s+", " ", "".join(cell.itertext())).strip()
            repeated = int(attribute(cell, "table", "number-columns-repeated") or 1)
            for _ in range(min(repeated, 4)):
                index = len(cells)
                own = attribute(cell, "table", "style-name")
                cells.append((text, own or (column_styles[index] if index < len(column_styles) else None)))
        for _ in range(int(attribute(row, "table", "number-rows-repeated") or 1)):
            yield cells[:4]


def check(path):
    root = etree.parse(path).getroot()
    colors = backgrounds(root)
    wrong, seen = [], 0
    for cells in rows(root):
        if len(cells) < 3 or not cells[0][0]:
            continue
        seen += 1
        (label, _), (_, painted), *made = cells
        painted = colors.get(painted, "transparent")
        for (_, style), what in zip(made, ("what GetAttr reports", "what is expected")):
            if colors.get(style, "transparent") != painted:
                shown = colors.get(style, "transparent")
                wrong.append(f"{path}: {label}: LibreOffice paints {painted}, and {shown} for {what}")
    if not seen:
        wrong.append(f"{path}: no labelled row")
    for line in wrong:
        print(line)
    return not wrong


sys.exit(0 if all([check(path) for path in sys.argv[1:]]) else 1)
