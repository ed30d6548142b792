"""check_corpus.py TOOLS (ORIGINAL SAVED)...

Runs both judges on SAVED, SAVED.rewritten and SAVED.page, and compares SAVED.values with what openpyxl
reads from ORIGINAL.
"""
import math
import sys
import warnings

sys.dont_write_bytecode = True
import openpyxl
from judges import judge
from openpyxl.utils.datetime import to_excel
from openpyxl.worksheet._reader import WorkSheetParser
from xlsx_package import unescape


def expected_values(path):
    """By (sheet, row, column); None for a book that openpyxl can't read, such as a strict one."""
    try:
        book = openpyxl.load_workbook(open(path, "rb"), read_only=True, data_only=True)
    except Exception:
        return None
    values = {}
    for sheet in book.worksheets:
        for _, cells in WorkSheetParser(sheet._get_source(), sheet._shared_strings, data_only=True).parse():
            for cell in cells:
                value = to_excel(cell["value"]) if cell["data_type"] == "d" else cell["value"]
                if value not in (None, "") and not str(value).startswith("**"):
                    values[book.sheetnames.index(sheet.title), cell["row"] - 1, cell["column"] - 1] = value
    return values if book.worksheets else None


def read_values(path):
    values = {}
    for line in open(path):
        *place, value = line.split()
        if value != "t":
            values[tuple(map(int, place))] = float(value[1:]) if value[0] == "n" else bytes.fromhex(value[1:]).decode()
    return values


def agree(ours, theirs):
    if isinstance(ours, str) and isinstance(theirs, str):
        return ours in (theirs, unescape(theirs))
    return all(isinstance(value, (int, float)) for value in (ours, theirs)) and math.isclose(ours, theirs, rel_tol=1e-15)


def main(paths):
    warnings.simplefilter("ignore")
    sound, compared = True, 0
    for original, saved in zip(paths[::2], paths[1::2]):
        print(original)
        for result in saved, saved + ".rewritten", saved + ".page":
            sound &= judge("compare-books", original, result)
            sound &= judge("check-package", result, "--baseline", original)
        expected, read = expected_values(original), read_values(saved + ".values")
        if expected is None:
            print("openpyxl can't read it")
            continue
        compared += 1
        for place in [p for p in expected.keys() | read.keys() if not agree(read.get(p), expected.get(p))][:5]:
            print(f"{place}: read {read.get(place)!r}, openpyxl {expected.get(place)!r}")
            sound = False
    return 0 if sound and compared else 1


sys.exit(main(sys.argv[2:]))
