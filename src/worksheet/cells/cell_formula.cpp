#include "worksheet/cells/cell_formula.h"

#include "foundation/number_text.h"

namespace tabrix {

int CT_f::SharedIndex() const {
    return m_t == "shared" ? ToInt(m_si, -1) : -1;
}

std::optional<Area> CT_f::ParseShareRange() const {
    const auto range = RangeToXY(m_ref);
    if (!range || !range->InSheet()) return std::nullopt;
    return range->Normalized();
}

void CT_f::SetRange(const Area& range) {
    m_ref = range.TopLeft() == range.BottomRight() ? GetCellStr(range.TopLeft()) : GetRangeStr(range);
}

void CT_f::TakeShared(CT_f& master, int columns, int rows, const SheetDirectory& book, int ownSheetId) {
    std::string text = master.Formula();
    CFormulaCtrl tokens = master.AnalyseFormula(book, ownSheetId);
    tokens.Offset(columns, rows);
    tokens.FlashString(text);
    SetFormula(std::move(text));
    m_t.clear();
    m_ref.clear();
    m_si.clear();
}

}  // namespace tabrix
