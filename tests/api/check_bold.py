"""check_bold.py TOOLS (ORIGINAL SAVED)...

SAVED is ORIGINAL with the cells that SAVED.bold lists (sheet, row, column) made bold. Checks that it is sound, and
that openpyxl sees no other difference in the format of any cell.
"""
import copy
import sys
import warnings

sys.dont_write_bytecode = True
import openpyxl
from judges import judge
from openpyxl.worksheet._reader import WorkSheetParser


def read(path):
    """The book, and the index of each cell's format by (sheet, row, column)."""
    book = openpyxl.load_workbook(open(path, "rb"), read_only=True)
    return book, {
        (book.sheetnames.index(sheet.title), cell["row"] - 1, cell["column"] - 1): cell["style_id"] or 0
        for sheet in book.worksheets
        for _, cells in WorkSheetParser(sheet._get_source(), sheet._shared_strings, data_only=True).parse()
        for cell in cells
    }


def look(book, index, made_bold=False):
    xf = book._cell_styles[index]
    font = copy.copy(book._fonts[xf.fontId])
    font.b |= made_bold
    return (font, book._fills[xf.fillId], book._borders[xf.borderId], book._alignments[xf.alignmentId],
            book._protections[xf.protectionId], xf.numFmtId, xf.xfId, xf.quotePrefix, xf.pivotButton)


def differences(original, saved):
    bold = {tuple(map(int, line.split())) for line in open(saved + ".bold")}
    (before, old), (after, new) = read(original), read(saved)
    changes = {(old[place], new[place], place in bold): place for place in old.keys() | bold}
    return [place for (a, b, made_bold), place in changes.items() if look(before, a, made_bold) != look(after, b)]


def main(paths):
    warnings.simplefilter("ignore")
    sound = True
    for original, saved in zip(paths[::2], paths[1::2]):
        sound &= judge("check-package", saved, "--baseline", original)
        for place in differences(original, saved):
            print(f"{original}: the format of {place} has changed")
            sound = False
    return 0 if sound else 1


sys.exit(main(sys.argv[2:]))
