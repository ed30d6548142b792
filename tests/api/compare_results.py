"""compare_results.py FOLDER (BEFORE AFTER)...

FOLDER has both books as LibreOffice calculated them. In each sheet of AFTER, three rows were inserted above row 3
and two columns left of A; every formula must have the result that it had in BEFORE.
"""
import math
import pathlib
import posixpath
import re
import sys
import warnings
import zipfile
from xml.etree import ElementTree

import openpyxl
from openpyxl.worksheet._reader import WorkSheetParser
from openpyxl.worksheet.cell_range import CellRange

# What depends on position, time, chance or a table. References to the last column are pushed out of the sheet.
UNSTABLE = re.compile(r"\b(ROWS?|COLUMNS?|CELL|ADDRESS|INDIRECT|NOW|TODAY|RAND|RANDBETWEEN)\(|\w\[|\bXFD\$?\d")
REFERENCE = re.compile(r"(?:'([^']+)'!|(\w+)!)?(\$?\b[A-Z]{1,3}\$?\d+(?::\$?[A-Z]{1,3}\$?\d+)?)(?![\w(])")


def cells(path, data_only):
    """{(sheet, row, column): (value, data type)} of every cell with a value.

    The book is read in read-only mode, which parses no drawings: a picture that an image library can't open has
    nothing to do with the formulas."""
    book = openpyxl.load_workbook(open(path, "rb"), read_only=True, data_only=data_only)
    found = {}
    for sheet in book.worksheets:
        for _, row in WorkSheetParser(sheet._get_source(), sheet._shared_strings, data_only=data_only).parse():
            for cell in row:
                if cell["value"] is not None:
                    found[sheet.title, cell["row"], cell["column"]] = cell["value"], cell["data_type"]
    book.close()
    return found


RELATIONSHIPS = "{http://schemas.openxmlformats.org/package/2006/relationships}"
MAIN = "{http://schemas.openxmlformats.org/spreadsheetml/2006/main}"
ID = "{http://schemas.openxmlformats.org/officeDocument/2006/relationships}id"


def pivot_areas(path):
    """{sheet: [CellRange]} of the pivot tables, which read-only mode leaves out, read from the package."""
    with zipfile.ZipFile(path) as package:
        names = set(package.namelist())

        def targets(part):
            """{relationship id: (type, part name)} of the part's relationships."""
            folder, name = posixpath.split(part)
            rels = posixpath.join(folder, "_rels", name + ".rels")
            if rels not in names:
                return {}
            found = {}
            for relationship in ElementTree.fromstring(package.read(rels)).iter(RELATIONSHIPS + "Relationship"):
                target = relationship.get("Target", "")
                target = target[1:] if target.startswith("/") else posixpath.join(folder, target)
                found[relationship.get("Id")] = relationship.get("Type", ""), posixpath.normpath(target)
            return found

        sheets = targets("xl/workbook.xml")
        areas = {}
        for sheet in ElementTree.fromstring(package.read("xl/workbook.xml")).iter(MAIN + "sheet"):
            _, part = sheets.get(sheet.get(ID), ("", ""))
            for kind, target in targets(part).values():
                if kind.endswith("/pivotTable") and target in names:
                    for location in ElementTree.fromstring(package.read(target)).iter(MAIN + "location"):
                        areas.setdefault(sheet.get("name"), []).append(CellRange(location.get("ref")))
    return areas


def formula(place, formulas):
    value, kind = formulas.get(place, (None, None))
    return value if kind == "f" else ""


def is_unstable(place, formulas, pivots, seen):
    """Whether the cell lies in a pivot table, or its formula or one that it draws on is unstable."""
    if place in seen:
        return False
    seen.add(place)
    sheet, row, column = place
    text = formula(place, formulas)
    if UNSTABLE.search(text) or any(
        area.min_row <= row <= area.max_row and area.min_col <= column <= area.max_col for area in pivots.get(sheet, ())
    ):
        return True
    for quoted, bare, area in REFERENCE.findall(text):
        other = quoted or bare or sheet
        if any(is_unstable((other, *cell), formulas, pivots, seen) for cell in CellRange(area).cells):
            return True
    return False


def agree(old, new):
    return old == new or (isinstance(old, float) and isinstance(new, (int, float)) and math.isclose(old, new))


def main(folder, *paths):
    warnings.simplefilter("ignore")
    same = set_aside = wrong = 0
    paths = [pathlib.Path(folder, pathlib.Path(path).stem + ".xlsx") for path in paths]
    for before, after in zip(paths[::2], paths[1::2]):
        old_results, new_results = (cells(path, data_only=True) for path in (before, after))
        formulas, pivots = cells(before, data_only=False), pivot_areas(before)
        for place in formulas:
            text = formula(place, formulas)
            if not text:
                continue
            sheet, row, column = place
            old = old_results.get(place, (None,))[0]
            new = new_results.get((sheet, row + 3 * (row >= 3), column + 2), (None,))[0]
            if agree(old, new):
                same += 1
            elif is_unstable(place, formulas, pivots, set()):
                set_aside += 1
            else:
                wrong += 1
                cell = f"{openpyxl.utils.get_column_letter(column)}{row}"
                print(f"{before.name} {sheet}!{cell} {text}: {old!r} became {new!r}")
    print(f"{len(paths) // 2} books: {same} results the same, {set_aside} set aside, {wrong} wrong")
    return 1 if wrong or not same else 0


sys.exit(main(*sys.argv[1:]))
