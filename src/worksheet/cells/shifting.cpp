// What inserting and deleting rows and columns does to the cells and formulas of a sheet.
#include "worksheet/worksheet.h"

namespace tabrix {

void CT_sheetData::ClearCells(const Area& area) {
    // Masters hand over their groups first, while they and their dependants still exist: a
    // dependant outside the area has no text of its own and would lose its formula with its
    // master.
    ForEachCell(area, [&](const CT_row& row, const CT_c& cell) {
        if (cell.Formula()) MoveSharedFormulaMaster({cell.Column(), row.Index()}, area);
    });
    for (auto row = LowerBound(area.top); row != m_rows.end() && (*row)->Index() <= area.bottom; ++row) {
        (*row)->DeleteCells(area.left, area.right);
    }
}

void CT_sheetData::MoveRows(int first, int distance) {
    // Changes the set's keys in place. That is allowed only because all rows from `first` on move
    // by the same distance and the callers have emptied the places they move into.
    for (auto row = m_rows.lower_bound(first); row != m_rows.end(); ++row) (*row)->m_index += distance;
    SetModify();
}

void CT_sheetData::InsertRows(int row, int count) {
    DeleteRowSpan(kLastRow + 1 - count, kLastRow);
    MoveRows(row, count);
}

void CT_sheetData::DeleteRows(int row, int count) {
    DeleteRowSpan(row, row + count - 1);
    // The first row left at or after `row` is at least `count` further down: with rows 3 and 4
    // deleted, row 5 becomes 3.
    MoveRows(row, -count);
}

void CT_sheetData::InsertColumns(int column, int count) {
    for (const auto& row : m_rows) row->ShiftCellsForColumnInsert(column, count);
    SetModify();
}

void CT_sheetData::DeleteColumns(int column, int count) {
    for (const auto& row : m_rows) row->ShiftCellsForColumnDelete(column, count);
    SetModify();
}

void CT_sheetData::ShiftFormulas(int sheetId, const Shift& shift) {
    const CT_worksheet& sheet = Worksheet();
    const bool ownSheet = sheetId == sheet.SheetId();
    // A sheet that no formula here names cannot affect them, so the whole pass is skipped.
    if (!ownSheet && m_namedSheets && !m_namedSheets->contains(sheetId)) return;
    // Has to run before the loop, which shifts each formula by itself and could not keep a group's
    // cells in step.
    ShiftSharedGroups(sheetId, shift);

    std::set<int> namedSheets;
    bool allKnown = true;
    ForEachCell(kWholeSheet, [&](CT_row& row, const CT_c& cell) {
        CT_f* formula = cell.Formula();
        if (!formula) return;
        CFormulaCtrl& tokens = formula->AnalyseFormula(sheet.Book(), sheet.SheetId());
        if (tokens.ShiftReferences(sheetId, shift)) row.SetModify();
        if (!ownSheet) {
            tokens.CollectSheets(namedSheets);
            // A formula that names a missing sheet leaves the set incomplete, so it is not stored
            // then.
            allKnown &= !tokens.NamesMissingSheet();
        } else if (formula->FillsRange()) {
            formula->ShiftFilledRange({cell.Column(), row.Index()}, shift);
        }
    });
    if (ownSheet) return NoteFormulasChanged();
    if (allKnown) m_namedSheets = std::move(namedSheets);
}

}  // namespace tabrix
