#pragma once

#include "model/formula_element.h"

namespace tabrix {

/// A cell's formula. The cells of a shared group have one formula between them: the master holds its text
/// and the group's range, and the dependants only the group's index. A sheet may have a million formulas,
/// most of them without attributes, so there are no fields for those.
class CT_f : public FormulaElement {
public:
    CT_f() { SetNameAndParent(nullptr, "f"); }

    /// -1 for a formula that is not shared.
    int SharedIndex() const;
    bool IsSharedMaster() const { return SharedIndex() >= 0 && !Text().empty() && ParseShareRange(); }
    /// An array or a data table: one formula that fills all the cells of its range.
    bool FillsRange() const { return IsArray() || Type() == "dataTable"; }
    bool IsArray() const { return Type() == "array"; }
    /// The range of a shared master, an array or a data table.
    std::optional<Area> ParseShareRange() const;
    void SetRange(const Area& range);
    /// Makes an array or a data table follow a shift of its own sheet. `cell` is where it was before.
    void ShiftFilledRange(CellRef cell, const Shift& shift);
    /// Makes this a cell of a shared group: with a range its master, else a dependant.
    void Share(int index, const std::optional<Area>& range);

    /// The text that this formula has when it is shared with a cell at that distance.
    std::string FormulaAt(CellRef distance, const SheetDirectory& book, int ownSheetId);
    /// Makes this a formula of its own, with the text that `master`'s has at a distance from its cell.
    /// `master` may be this formula itself.
    void TakeShared(CT_f& master, CellRef distance, const SheetDirectory& book, int ownSheetId);

private:
    std::string_view Type() const { return GetUnboundAttribute("t"); }
};

}  // namespace tabrix
