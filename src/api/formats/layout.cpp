// Alignment, protection and merging.
#include "api/formats/set_attr.h"

namespace Quillmark::Tabrix7::Xlsx::IO {
namespace {

void SetAlignment(DavoVoduState& state, bool isValid, const CXlsxSheetData::KeyEdit<CAlignmentKey>& edit) {
    SetAttr(state, isValid,
            [&](CXlsxSheetData& sheet, const Area& area) { return sheet.SetAlignment(area, edit); });
}

/// A file counts the degrees downward from 90 on.
int RotationOf(xlPosTurn turn) {
    switch (turn) {
        case xlPosTurn::Horizontal: return 0;
        case xlPosTurn::Stacked: return CAlignmentKey::kStacked;
        case xlPosTurn::Upward: return 90;
        case xlPosTurn::Downward: return 180;
    }
    const int degrees = static_cast<int>(turn);
    if (degrees < -90 || degrees > 90) return 0;
    return degrees >= 0 ? degrees : 90 - degrees;
}

xlErrorNo Merge(CT_worksheet& sheet, const ExpressionPart& part, bool merge) {
    if (!part.variable.empty()) return xlErrorNo::InvalidArgument;
    if (!part.area.InSheet()) return xlErrorNo::OutsideSheet;
    if (part.area.TopLeft() == part.area.BottomRight()) return xlErrorNo::InvalidArgument;
    return sheet.SetMergeCell(part.area, !merge) ? xlErrorNo::None : xlErrorNo::AttributeRefused;
}

}  // namespace

void DavoVodu::set_PosHorz(xlPosHorz alignment) {
    const bool isValid = alignment >= xlPosHorz::Indent0 && alignment <= xlPosHorz::Distributed;
    SetAlignment(*m_state, isValid, [&](CAlignmentKey& key) {
        if (alignment >= xlPosHorz::General) {
            key.horizontal = static_cast<int>(alignment) - static_cast<int>(xlPosHorz::General) + 1;
        } else {
            key.horizontal = CAlignmentKey::kLeft;
            key.indent = static_cast<int>(alignment);
        }
    });
}

void DavoVodu::set_PosVert(xlPosVert alignment) {
    const bool isValid = alignment >= xlPosVert::Top && alignment <= xlPosVert::Distributed;
    SetAlignment(*m_state, isValid, [&](CAlignmentKey& key) { key.vertical = static_cast<int>(alignment); });
}

void DavoVodu::set_PosTurn(xlPosTurn rotation) {
    SetAlignment(*m_state, true, [&](CAlignmentKey& key) { key.textRotation = RotationOf(rotation); });
}

void DavoVodu::set_OverReturn(bool wrap) {
    SetAlignment(*m_state, true, [&](CAlignmentKey& key) { key.wrapText = wrap; });
}

void DavoVodu::set_Fit(bool shrink) {
    SetAlignment(*m_state, true, [&](CAlignmentKey& key) { key.shrinkToFit = shrink; });
}

void DavoVodu::set_Locked(bool locked) {
    const auto edit = [&](CProtectionKey& key) {
        key.locked = locked;
        key.present = true;
    };
    SetAttr(*m_state, true,
            [&](CXlsxSheetData& sheet, const Area& area) { return sheet.SetProtection(area, edit); });
}

void DavoVodu::set_Joint(bool merge) {
    CXlsxSheetData* sheet = m_state->Sheet();
    if (!sheet) return;
    m_state->SetError(m_state->m_cell.ForEachPart(
        *sheet, [&](const ExpressionPart& part) { return Merge(sheet->Worksheet(), part, merge); }));
}

}  // namespace Quillmark::Tabrix7::Xlsx::IO
