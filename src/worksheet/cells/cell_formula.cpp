/*
 * Reads and changes the attributes that make a formula shared, an array or a data table, with no
 * copy of them elsewhere. A dependant's text comes from its master: the text is parsed into
 * tokens, their references are moved by the distance between the cells, and the result is written
 * back over the text.
 */
#include "worksheet/cells/cell_formula.h"

#include <algorithm>

#include "foundation/number_text.h"

namespace tabrix {

int CT_f::SharedIndex() const {
    return Type() == "shared" ? ToInt(GetUnboundAttribute("si"), -1) : -1;
}

std::optional<Area> CT_f::ParseShareRange() const {
    // A "ref" that is missing, unreadable or beyond the sheet gives nothing, so IsSharedMaster()
    // is false for such a formula.
    const auto range = RangeToXY(GetUnboundAttribute("ref"));
    if (!range || !range->InSheet()) return std::nullopt;
    return range->Normalized();
}

void CT_f::SetRange(const Area& range) {
    SetAttribute("ref",
                 range.TopLeft() == range.BottomRight() ? GetCellStr(range.TopLeft()) : GetRangeStr(range));
}

void CT_f::ShiftFilledRange(CellRef cell, const Shift& shift) {
    if (auto range = ParseShareRange(); range && ShiftArea(*range, shift) != AdjustResult::Unchanged) {
        // Cells can move into the last row and column, which ranges stop short of.
        const CellRef corner = shift.Moved(cell);
        // The range starts where its cell has gone, whatever ShiftArea made of the corner. The
        // maxima keep it from ending before it starts.
        SetRange({corner.column, corner.row, std::max(range->right, corner.column),
                  std::max(range->bottom, corner.row)});
    }
    static constexpr std::pair<const char*, const char*> kInputCells[] = {{"r1", "del1"}, {"r2", "del2"}};
    for (const auto& [input, deleted] : kInputCells) {
        std::string reference(GetAttribute(input));
        const AdjustResult result = ShiftRangeText(reference, shift);
        if (result == AdjustResult::Changed) SetAttribute(input, reference);
        // An input cell that was deleted is only flagged: "r1" or "r2" keeps its last text.
        if (result == AdjustResult::Vanished) SetAttribute(deleted, "1");
    }
}

void CT_f::Share(int index, const std::optional<Area>& range) {
    SetAttribute("t", "shared");
    if (range) {
        SetRange(*range);
    } else {
        SetFormula({});
    }
    SetAttribute("si", iToBstr(index));
}

std::string CT_f::FormulaAt(CellRef distance, const SheetDirectory& book, int ownSheetId) {
    std::string text = Formula();
    CFormulaCtrl tokens = AnalyseFormula(book, ownSheetId);
    tokens.Offset(distance.column, distance.row);
    tokens.FlashString(text);
    return text;
}

// FormulaAt gives a string of its own before anything here changes, which is why `master` can be
// this formula.
void CT_f::TakeShared(CT_f& master, CellRef distance, const SheetDirectory& book, int ownSheetId) {
    SetFormula(master.FormulaAt(distance, book, ownSheetId));
    for (const char* name : {"t", "ref", "si"}) RemoveAttribute(name);
}

}  // namespace tabrix
