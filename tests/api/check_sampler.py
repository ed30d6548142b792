"""check_sampler.py BOOK.fods...

Each BOOK is the sampler of formats_judged_test.cpp as LibreOffice converted it. Checks that LibreOffice shows
each labelled cell with the border, fill, alignment, rotation and font that the label names.
"""
import re
import sys

from lxml import etree

NS = {
    "style": "urn:oasis:names:tc:opendocument:xmlns:style:1.0",
    "table": "urn:oasis:names:tc:opendocument:xmlns:table:1.0",
}
BLUE, RED, YELLOW = "#0000ff", "#ff0000", "#ffff99"

# By column and label: the properties that LibreOffice must give the cell.
BORDERS = {
    "none": "none",
    "thin": f"0.74pt solid {BLUE}",
    "medium": f"1.76pt solid {BLUE}",
    "dashed": f"0.74pt fine-dashed {BLUE}",
    "dotted": f"0.74pt dotted {BLUE}",
    "thick": f"2.49pt solid {BLUE}",
    "double": f"1.76pt double-thin {BLUE}",
    "hair": f"0.06pt solid {BLUE}",
    "mediumDashed": f"1.76pt dashed {BLUE}",
    "dashDot": f"0.74pt dash-dot {BLUE}",
    "mediumDashDot": f"1.76pt dash-dot {BLUE}",
    "dashDotDot": f"0.74pt dash-dot-dot {BLUE}",
    "mediumDashDotDot": f"1.76pt dash-dot-dot {BLUE}",
    "slantDashDot": f"1.76pt fine-dashed {BLUE}",
}
EXPECTED = {(1, label): {"border": border} for label, border in BORDERS.items()}
EXPECTED.update({
    (1, "up"): {"diagonal-bl-tr": f"0.74pt solid {RED}", "diagonal-tl-br": "none"},
    (1, "down"): {"diagonal-tl-br": "0.74pt solid #000000", "diagonal-bl-tr": "none"},
    (3, "none"): {"background-color": None},
    (3, "solid"): {"background-color": YELLOW},
    (5, "general"): {"text-align": None},
    (5, "left"): {"text-align": "start"},
    (5, "center"): {"text-align": "center"},
    (5, "right"): {"text-align": "end"},
    (5, "fill"): {"repeat-content": "true"},
    (5, "justify"): {"text-align": "justify"},
    (5, "centerContinuous"): {"text-align": "center"},
    (5, "distributed"): {"text-justify": "distribute"},
    (5, "indent"): {"text-align": "start", "margin-left": "0.2917in"},
    (5, "top "): {"vertical-align": "top"},
    (5, "center "): {"vertical-align": "middle"},
    (5, "bottom "): {"vertical-align": "bottom"},
    (5, "justify "): {"vertical-align": "justify"},
    (5, "distributed "): {"vertical-justify": "distribute"},
    (7, "-90"): {"rotation-angle": "270"},
    (7, "-45"): {"rotation-angle": "315"},
    (7, "30"): {"rotation-angle": "30"},
    (7, "90"): {"rotation-angle": "90"},
    (7, "100"): {"rotation-angle": "0", "direction": "ltr"},
    (7, "101"): {"direction": "ttb"},
    (7, "102"): {"rotation-angle": "90"},
    (7, "103"): {"rotation-angle": "270"},
    (7, "single"): {"text-underline-style": "solid", "text-underline-type": None, "font-weight": "bold"},
    (7, "double"): {"text-underline-type": "double", "font-style": "italic"},
    (7, "singleAccounting"): {"text-underline-style": "solid", "text-line-through-style": "solid"},
    (7, "doubleAccounting"): {"text-underline-type": "double"},
})
for label in ("single", "double", "singleAccounting", "doubleAccounting"):
    EXPECTED[7, label].update({"color": "#008000", "cell-protect": "none"})
# Where the horizontal alignments end: the sampler leaves a row between two samples.
FIRST_VERTICAL_ROW = 2 * 8 + 1
# From the densest pattern to the lightest, the mix of red and yellow.
PATTERNS = ["darkGray", "mediumGray", "lightGray", "gray125", "gray0625"]


def cell_styles(root):
    styles = {}
    for style in root.iterfind(".//style:style[@style:family='table-cell']", NS):
        properties = {}
        for child in style:
            properties.update((etree.QName(name).localname, value) for name, value in child.attrib.items())
        styles[style.get(f"{{{NS['style']}}}name")] = properties
    return styles


def labelled_cells(root):
    """Row, column, label and the style of the cell, for each cell of the first sheet with a text."""
    columns, rows = (f"{{{NS['table']}}}number-{kind}-repeated" for kind in ("columns", "rows"))
    sheet = root.find(".//table:table", NS)
    row_number = 0
    for row in sheet.iterfind(".//table:table-row", NS):
        column = 0
        for cell in row.iterfind("table:table-cell", NS):
            text = re.sub(r"\s+", " ", "".join(cell.itertext())).strip()
            if text:
                yield row_number, column, text, cell.get(f"{{{NS['table']}}}style-name")
            column += int(cell.get(columns, "1"))
        row_number += int(row.get(rows, "1"))


def check(path):
    root = etree.parse(path).getroot()
    styles = cell_styles(root)
    found, wrong = {}, []
    for row, column, text, style in labelled_cells(root):
        # The vertical alignments follow the horizontal ones, whose names they share in part.
        key = (column, text + " ") if column == 5 and row > FIRST_VERTICAL_ROW else (column, text)
        found[key] = properties = styles.get(style, {})
        for name, value in EXPECTED.get(key, {}).items():
            if properties.get(name) != value:
                wrong.append(f"{path}: {key}: {name} is {properties.get(name)!r}, not {value!r}")
    wrong += [f"{path}: no cell {key}" for key in EXPECTED.keys() - found.keys()]
    greens = []
    for label in PATTERNS:
        color = found.get((3, label), {}).get("background-color") or "#000000"
        red, green, blue = (int(color[i:i + 2], 16) for i in (1, 3, 5))
        if red != 0xFF or blue > 0x99:
            wrong.append(f"{path}: {label} is {color}, which is no mix of red and yellow")
        greens.append(green)
    if greens != sorted(set(greens)):
        wrong.append(f"{path}: the patterns {PATTERNS} are not ever lighter: {greens}")
    for line in wrong:
        print(line)
    return not wrong


sys.exit(0 if all([check(path) for path in sys.argv[1:]]) else 1)
