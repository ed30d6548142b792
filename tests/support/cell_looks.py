"""cell_looks.py BOOK.fods CELL...

BOOK is a book as LibreOffice converted it. Prints, for each CELL (such as B2) of its first sheet, the font,
size, weight, slant and colour of its text and its background, as LibreOffice shows them: from the cell's own
style, else its row's or its column's, and from the styles that those inherit.
"""
import re
import sys

from lxml import etree

NS = {
    "fo": "urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0",
    "office": "urn:oasis:names:tc:opendocument:xmlns:office:1.0",
    "style": "urn:oasis:names:tc:opendocument:xmlns:style:1.0",
    "table": "urn:oasis:names:tc:opendocument:xmlns:table:1.0",
}
LOOKS = [
    ("text-properties", "style", "font-name"),
    ("text-properties", "fo", "font-size"),
    ("text-properties", "fo", "font-weight"),
    ("text-properties", "fo", "font-style"),
    ("text-properties", "fo", "color"),
    ("table-cell-properties", "fo", "background-color"),
]

# What a style shows where it says nothing of these.
DEFAULTS = {"font-weight": "normal", "font-style": "normal", "background-color": "transparent"}


def get(element, prefix, name):
    return element.get(f"{{{NS[prefix]}}}{name}")


def cell_styles(root):
    styles = {}
    for style in root.iterfind(".//style:style[@style:family='table-cell']", NS):
        styles[get(style, "style", "name")] = style
    defaults = root.find(".//style:default-style[@style:family='table-cell']", NS)
    return styles, defaults


def look(styles, defaults, name):
    values = {}
    chain, seen = [], set()
    while name and name in styles and name not in seen:
        seen.add(name)
        chain.append(styles[name])
        name = get(styles[name], "style", "parent-style-name")
    if defaults is not None:
        chain.append(defaults)
    for kind, prefix, attribute in LOOKS:
        for style in chain:
            properties = style.find(f"style:{kind}", NS)
            value = None if properties is None else get(properties, prefix, attribute)
            if value is not None:
                values[attribute] = value
                break
        values.setdefault(attribute, DEFAULTS.get(attribute, "-"))
    return " ".join(f"{key}={value}" for key, value in values.items())


def grid(root):
    """The style of each cell of the first sheet by its (column, row), both from 0."""
    sheet = root.find(".//table:table", NS)
    column_styles = []
    for column in sheet.iterfind(".//table:table-column", NS):
        repeated = int(get(column, "table", "number-columns-repeated") or 1)
        column_styles += [get(column, "table", "default-cell-style-name")] * min(repeated, 64)
    cells, row_index = {}, 0
    for row in sheet.iterfind(".//table:table-row", NS):
        row_style = get(row, "table", "default-cell-style-name")
        rows = min(int(get(row, "table", "number-rows-repeated") or 1), 64)
        column = 0
        for cell in row:
            if etree.QName(cell).localname not in ("table-cell", "covered-table-cell"):
                continue
            repeated = min(int(get(cell, "table", "number-columns-repeated") or 1), 64)
            for _ in range(repeated):
                own = get(cell, "table", "style-name")
                fallback = column_styles[column] if column < len(column_styles) else None
                for r in range(rows):
                    cells[(column, row_index + r)] = own or row_style or fallback
                column += 1
        row_index += rows
    return cells, column_styles


def position(name):
    letters, digits = re.fullmatch(r"([A-Z]+)(\d+)", name).groups()
    column = 0
    for letter in letters:
        column = column * 26 + ord(letter) - ord("A") + 1
    return column - 1, int(digits) - 1


def main(path, names):
    root = etree.parse(path).getroot()
    styles, defaults = cell_styles(root)
    cells, column_styles = grid(root)
    for name in names:
        column, row = position(name)
        style = cells.get((column, row))
        if style is None and column < len(column_styles):
            style = column_styles[column]
        print(name, look(styles, defaults, style or "Default"))


main(sys.argv[1], sys.argv[2:])
