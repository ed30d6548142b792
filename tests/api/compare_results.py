"""compare_results.py FOLDER (BEFORE AFTER)...

FOLDER has both books as LibreOffice calculated them. In each sheet of AFTER, three rows were inserted above row 3
and two columns left of A; every formula must have the result that it had in BEFORE.
"""
import math
import pathlib
import re
import sys
import warnings

import openpyxl
from openpyxl.worksheet.cell_range import CellRange

# What depends on position, time, chance or a table. References to the last column are pushed out of the sheet.
UNSTABLE = re.compile(r"\b(ROWS?|COLUMNS?|CELL|ADDRESS|INDIRECT|NOW|TODAY|RAND|RANDBETWEEN)\(|\w\[|\bXFD\$?\d")
REFERENCE = re.compile(r"(?:'([^']+)'!|(\w+)!)?(\$?\b[A-Z]{1,3}\$?\d+(?::\$?[A-Z]{1,3}\$?\d+)?)(?![\w(])")


def formula(cell):
    return cell.value if cell.data_type == "f" else ""


def is_unstable(cell, seen):
    """Whether the cell lies in a pivot table, or its formula or one that it draws on is unstable."""
    if cell in seen:
        return False
    seen.add(cell)
    if UNSTABLE.search(formula(cell)) or any(cell.coordinate in CellRange(p.location.ref) for p in cell.parent._pivots):
        return True
    for quoted, bare, area in REFERENCE.findall(formula(cell)):
        sheet = cell.parent.parent[quoted or bare or cell.parent.title]
        if any(is_unstable(sheet.cell(*place), seen) for place in CellRange(area).cells):
            return True
    return False


def agree(old, new):
    return old == new or (isinstance(old, float) and isinstance(new, (int, float)) and math.isclose(old, new))


def main(folder, *paths):
    warnings.simplefilter("ignore")
    same = set_aside = wrong = 0
    paths = [pathlib.Path(folder, pathlib.Path(path).stem + ".xlsx") for path in paths]
    for before, after in zip(paths[::2], paths[1::2]):
        old_results, new_results = (openpyxl.load_workbook(path, data_only=True) for path in (before, after))
        for sheet in openpyxl.load_workbook(before).worksheets:
            for cell in list(filter(formula, sheet._cells.values())):
                old = old_results[sheet.title][cell.coordinate].value
                new = new_results[sheet.title].cell(cell.row + 3 * (cell.row >= 3), cell.column + 2).value
                if agree(old, new):
                    same += 1
                elif is_unstable(cell, set()):
                    set_aside += 1
                else:
                    wrong += 1
                    print(f"{before.name} {sheet.title}!{cell.coordinate} {cell.value}: {old!r} became {new!r}")
    print(f"{len(paths) // 2} books: {same} results the same, {set_aside} set aside, {wrong} wrong")
    return 1 if wrong or not same else 0


sys.exit(main(*sys.argv[1:]))
