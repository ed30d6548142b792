#include "worksheet/worksheet.h"

namespace tabrix {
namespace {

CT_f* MasterFormula(const CT_c* cell) {
    return cell && cell->Formula() && cell->Formula()->IsSharedMaster() ? cell->Formula() : nullptr;
}

bool DependsOn(const CT_c& cell, const CT_f& master) {
    const CT_f* formula = cell.Formula();
    return formula && formula->Text().empty() && formula->SharedIndex() == master.SharedIndex();
}

void GiveOwnFormula(const PlacedCell& dependant, CT_f& master, CellRef from) {
    const CT_worksheet& sheet = dependant.row->SheetData().Worksheet();
    const CellRef to = dependant.Position();
    dependant.row->SetModify();
    dependant.cell->Formula()->TakeShared(master, to.column - from.column, to.row - from.row, sheet.Book(),
                                          sheet.SheetId());
}

}  // namespace

void CT_sheetData::ExpandSharedFormula(CellRef master) {
    CT_c* cell = SelectCell(master);
    CT_f* formula = MasterFormula(cell);
    if (!formula) return;
    ForEachCell(formula->ParseShareRange().value_or(Area{}), [&](CT_row& row, CT_c& other) {
        if (DependsOn(other, *formula)) GiveOwnFormula({&row, &other}, *formula, master);
    });
    GiveOwnFormula({FindRow(master.row), cell}, *formula, master);
}

void CT_sheetData::MoveSharedFormulaMaster(CellRef cell, const Area& block) {
    CT_f* formula = MasterFormula(SelectCell(cell));
    if (!formula) return;
    const Area range = formula->ParseShareRange().value_or(Area{});
    const PlacedCell heir = FindCellIf(range, [&](CT_row& row, CT_c& other) {
        return DependsOn(other, *formula) && !block.Contains({other.Column(), row.Index()});
    });
    if (!heir) return;

    // A master stands at the first corner of its range, which leaves no room for cells to the left of it.
    const CellRef corner = heir.Position();
    if (corner.column > range.left && corner.row < range.bottom) return ExpandSharedFormula(cell);

    CT_f& promoted = *heir.cell->Formula();
    GiveOwnFormula(heir, *formula, cell);
    promoted.m_t = formula->m_t;
    promoted.m_si = formula->m_si;
    promoted.SetRange({corner.column, corner.row, range.right, range.bottom});
    GiveOwnFormula({FindRow(cell.row), SelectCell(cell)}, *formula, cell);
}

}  // namespace tabrix
