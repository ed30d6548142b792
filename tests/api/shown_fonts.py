"""shown_fonts.py BOOK.fods CELL...

Prints, for each CELL of the first sheet (such as B2), a line with the cell, the font and the size with which
LibreOffice shows it: the cell's style, else its column's default cell style, and those styles' parents.
"""
import re
import sys
import xml.etree.ElementTree as ET

STYLE = "urn:oasis:names:tc:opendocument:xmlns:style:1.0"
TABLE = "urn:oasis:names:tc:opendocument:xmlns:table:1.0"
FO = "urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"
NS = {"style": STYLE, "table": TABLE}


def attribute(element, namespace, name, default=None):
    return element.get(f"{{{namespace}}}{name}", default)


def fonts(root):
    """Each cell style's parent, font name and size (None where it gives none), by name; the default at ""."""
    styles = {}
    for style in root.iterfind(".//style:default-style[@style:family='table-cell']", NS):
        styles[""] = (None, *text_properties(style))
    for style in root.iterfind(".//style:style[@style:family='table-cell']", NS):
        parent = attribute(style, STYLE, "parent-style-name", "")
        styles[attribute(style, STYLE, "name")] = (parent, *text_properties(style))
    return styles


def text_properties(style):
    properties = style.find("style:text-properties", NS)
    if properties is None:
        return None, None
    return attribute(properties, STYLE, "font-name"), attribute(properties, FO, "font-size")


def shown(styles, name):
    font = size = None
    while name is not None and name in styles and (font is None or size is None):
        parent, own_font, own_size = styles[name]
        font, size = font or own_font, size or own_size
        name = parent if name else None
    return f"{font} {size}"


def repeated(element, kind):
    return int(attribute(element, TABLE, f"number-{kind}-repeated", "1"))


def cell_styles(table):
    """The style name of each place of the sheet that has cells, by (row, column), from 0."""
    column_defaults = []
    for column in table.iterfind(".//table:table-column", NS):
        column_defaults += [attribute(column, TABLE, "default-cell-style-name")] * repeated(column, "columns")
    places = {}
    row_index = 0
    for row in table.iterfind(".//table:table-row", NS):
        column_index = 0
        for cell in row:
            for _ in range(min(repeated(cell, "columns"), 64)):
                default = column_defaults[column_index] if column_index < len(column_defaults) else None
                places[row_index, column_index] = attribute(cell, TABLE, "style-name") or default or "Default"
                column_index += 1
        row_index += repeated(row, "rows")
        if row_index > 1000:
            break
    return places


def position(reference):
    letters, digits = re.fullmatch(r"([A-Z]+)(\d+)", reference).groups()
    column = 0
    for letter in letters:
        column = column * 26 + ord(letter) - ord("A") + 1
    return int(digits) - 1, column - 1


def main(path, references):
    root = ET.parse(path).getroot()
    styles = fonts(root)
    places = cell_styles(root.find(".//table:table", NS))
    for reference in references:
        print(reference, shown(styles, places.get(position(reference), "Default")))


main(sys.argv[1], sys.argv[2:])
