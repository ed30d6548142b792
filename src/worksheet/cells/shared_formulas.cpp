// Whatever happens to a shared group, each of its cells keeps the formula that it would have on its own.
#include <utility>

#include "worksheet/worksheet.h"

namespace tabrix {
namespace {

/// How many places the ranges of a sheet's groups may cover between them. Each range is searched for its
/// dependants, so ranges that all cover the same cells would cost the square of their number.
constexpr std::int64_t kMostSharedPlaces = 1 << 25;

std::int64_t CountPlaces(const Area& area) {
    return std::int64_t{area.right - area.left + 1} * (area.bottom - area.top + 1);
}

CT_f* MasterFormula(const CT_c* cell) {
    return cell && cell->Formula() && cell->Formula()->IsSharedMaster() ? cell->Formula() : nullptr;
}

Area RangeOf(const CT_f& master) {
    return master.ParseShareRange().value_or(Area{});
}

bool DependsOn(const CT_c& cell, const CT_f& master) {
    const CT_f* formula = cell.Formula();
    return formula && !formula->IsSharedMaster() && formula->SharedIndex() == master.SharedIndex();
}

void GiveOwnFormula(const PlacedCell& dependant, CT_f& master, CellRef from) {
    const CT_worksheet& sheet = dependant.row->SheetData().Worksheet();
    dependant.row->SetModify();
    dependant.row->SheetData().NoteFormulasChanged();
    dependant.cell->Formula()->TakeShared(master, dependant.Position() - from, sheet.Book(), sheet.SheetId());
}

/// Whether a group's own cells allow it to stay one through a shift of their sheet: they stay where they
/// are, or move up or left together.
bool StaysTogether(const Area& range, const Shift& shift) {
    Area moved = range;
    if (ShiftArea(moved, shift) == AdjustResult::Unchanged) return true;
    CellRef first = range.TopLeft();
    return shift.count < 0 && shift.Along(first) >= shift.at - shift.count;
}

}  // namespace

void CT_sheetData::IndexSharedFormulas() {
    if (std::exchange(m_sharedIndexed, true)) return;
    std::int64_t places = 0;
    ForEachCell(kWholeSheet, [&](CT_row& row, CT_c& cell) {
        CT_f* formula = cell.Formula();
        if (!formula || formula->SharedIndex() < 0) return;
        const CellRef position{cell.Column(), row.Index()};
        const PlacedCell master = FindSharedFormulaMaster(formula->SharedIndex());
        if (formula->IsSharedMaster()) {
            if (master) ExpandSharedFormula(master.Position());
            m_sharedMasters[formula->SharedIndex()] = position;
            places += CountPlaces(RangeOf(*formula));
            if (places > kMostSharedPlaces) formula->SetRange(Area::Of(position));
        } else if (master &&
                   (!formula->Text().empty() || !RangeOf(*master.cell->Formula()).Contains(position))) {
            GiveOwnFormula({&row, &cell}, *master.cell->Formula(), master.Position());
        }
    });
}

PlacedCell CT_sheetData::FindSharedFormulaMaster(int index) {
    IndexSharedFormulas();
    const auto found = m_sharedMasters.find(index);
    CT_c* cell = found == m_sharedMasters.end() ? nullptr : SelectCell(found->second);
    const CT_f* formula = MasterFormula(cell);
    if (!formula || formula->SharedIndex() != index) return {};
    return {FindRow(found->second.row), cell};
}

bool CT_sheetData::CopySharedFormula(CT_f& formula, CellRef cell) {
    const PlacedCell master = FindSharedFormulaMaster(formula.SharedIndex());
    if (!master) return false;
    formula.TakeShared(*master.cell->Formula(), cell - master.Position(), Worksheet().Book(),
                       Worksheet().SheetId());
    return true;
}

void CT_sheetData::ExpandSharedFormula(CellRef master) {
    CT_c* cell = SelectCell(master);
    CT_f* formula = MasterFormula(cell);
    if (!formula) return;
    ForEachCell(RangeOf(*formula), [&](CT_row& row, CT_c& other) {
        if (DependsOn(other, *formula)) GiveOwnFormula({&row, &other}, *formula, master);
    });
    GiveOwnFormula({FindRow(master.row), cell}, *formula, master);
}

void CT_sheetData::MoveSharedFormulaMaster(CellRef cell, const Area& block) {
    IndexSharedFormulas();
    if (!MasterFormula(SelectCell(cell))) return;
    CT_f& formula = *SelectCell(cell)->Formula();
    const Area range = RangeOf(formula);
    const PlacedCell heir = FindCellIf(range, [&](CT_row& row, CT_c& other) {
        return DependsOn(other, formula) && !block.Contains({other.Column(), row.Index()});
    });
    if (!heir) return;

    // A master stands at the first corner of its range, which leaves no room for cells to the left of it.
    const CellRef corner = heir.Position();
    if (corner.column > range.left && corner.row < range.bottom) return ExpandSharedFormula(cell);

    const int index = formula.SharedIndex();
    GiveOwnFormula(heir, formula, cell);
    heir.cell->Formula()->Share(index, Area{corner.column, corner.row, range.right, range.bottom});
    m_sharedMasters[index] = corner;
    GiveOwnFormula({FindRow(cell.row), SelectCell(cell)}, formula, cell);
}

void CT_sheetData::ShareFormula(CellRef master, std::span<const CellRef> others) {
    if (m_highestSharedIndex == INT32_MAX) return;
    const int index = m_highestSharedIndex + 1;
    CT_f& formula = *SelectCell(master)->Formula();
    Area range = Area::Of(master);
    for (const CellRef cell : others) {
        const CellRef distance = cell - master;
        if (distance.column < 0 || distance.row < 0) continue;
        CT_f& other = *SelectCell(cell)->Formula();
        if (other.Formula() != formula.FormulaAt(distance, Worksheet().Book(), Worksheet().SheetId())) {
            continue;
        }
        other.Share(index, std::nullopt);
        range = range.Union(Area::Of(cell));
    }
    if (range == Area::Of(master)) return;
    formula.Share(index, range);
    m_sharedMasters[index] = master;
    NoteSharedIndex(index);
}

/// Expands the groups whose cells the shift would treat differently. What it does to a reference changes
/// only one way across a range, so the first and the last corner speak for all the cells between them.
void CT_sheetData::ShiftSharedGroups(int sheetId, const Shift& shift) {
    const bool ownSheet = sheetId == Worksheet().SheetId();
    IndexSharedFormulas();
    std::erase_if(m_sharedMasters, [&](const auto& entry) { return !FindSharedFormulaMaster(entry.first); });
    for (auto& entry : m_sharedMasters) {
        CellRef& master = entry.second;
        CT_f& formula = *SelectCell(master)->Formula();
        Area range = RangeOf(formula).Union(Area::Of(master));
        const CFormulaCtrl& tokens = formula.AnalyseFormula(Worksheet().Book(), Worksheet().SheetId());
        const auto alike = [&](CellRef corner) {
            return tokens.ShiftsAlikeAt(corner.column - master.column, corner.row - master.row, sheetId,
                                        shift);
        };
        if ((ownSheet && !StaysTogether(range, shift)) || !alike(range.TopLeft()) ||
            !alike(range.BottomRight())) {
            ExpandSharedFormula(master);
        } else if (ownSheet && ShiftArea(range, shift) == AdjustResult::Changed) {
            formula.SetRange(range);
            master = shift.Moved(master);
        }
    }
}

}  // namespace tabrix
