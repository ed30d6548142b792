// Inserting and deleting rows and columns. References move first, while the cells are still where they were.
#include "engine/book_engine.h"

namespace tabrix {

// A formula on any sheet, or a defined name, may point into the sheet that changes, so all
// worksheets are visited. `sheetId` says which sheet's references are meant.
void CXlsxBookData::ShiftFormulaReferences(int sheetId, const Shift& shift) {
    ForEachWorksheet([&](const CXlsxSheetData& sheet) { sheet.SheetData().ShiftFormulas(sheetId, shift); });
    if (m_workbook.m_pDefinedNames) m_workbook.m_pDefinedNames->ShiftReferences(*this, sheetId, shift);
}

// Formulas are followed through the whole book; merged ranges, hyperlinks and variables belong to
// this sheet alone. A negative count in `shift` stands for a delete.
void CXlsxSheetData::ShiftReferences(const Shift& shift) {
    m_book.ShiftFormulaReferences(m_sheetId, shift);
    if (CT_mergeCells* merges = m_worksheet->m_pMergeCells) merges->ShiftRanges(shift);
    if (CT_hyperlinks* links = m_worksheet->m_pHyperlinks) links->ShiftRefs(shift);
    m_variables.ShiftPositions(shift);
}

void CXlsxSheetData::RowInsert(int row, int count) {
    ShiftReferences({Axis::Rows, row, count});
    SheetData().InsertRows(row, count);
}

void CXlsxSheetData::RowDelete(int row, int count, bool shift) {
    // The span includes its last row: 3 rows from row 5 end at 5 + 3 - 1 = 7.
    const int last = row + count - 1;
    SheetData().ClearCells(Lines(Axis::Rows, row, last));
    if (shift) {
        ShiftReferences({Axis::Rows, row, -count});
        SheetData().DeleteRows(row, count);
    } else {
        // The rows below keep their numbers here, so no reference has to move.
        SheetData().DeleteRowSpan(row, last);
    }
}

void CXlsxSheetData::ColumnInsert(int column, int count) {
    ShiftReferences({Axis::Columns, column, count});
    SheetData().InsertColumns(column, count);
    // Column records are kept apart from the cells, so moving the cells doesn't move them.
    if (CT_cols* columns = m_worksheet->m_pCols) columns->ShiftForColumnInsert(column, count);
}

void CXlsxSheetData::ColumnDelete(int column, int count, bool shift) {
    SheetData().ClearCells(Lines(Axis::Columns, column, column + count - 1));
    if (shift) {
        ShiftReferences({Axis::Columns, column, -count});
        SheetData().DeleteColumns(column, count);
    }
    // This runs in both modes, since the records of the deleted columns go either way; `shift`
    // says whether later ones move up.
    if (CT_cols* columns = m_worksheet->m_pCols) columns->CutColumnSpan(column, count, shift);
}

}  // namespace tabrix
