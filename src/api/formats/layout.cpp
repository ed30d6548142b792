// Alignment, protection and merging.
#include "api/formats/set_attr.h"

namespace Quillmark::Tabrix7::Xlsx::IO {
namespace {

void SetAlignment(DavoVoduState& state, bool isValid, const CXlsxSheetData::KeyEdit<CAlignmentKey>& edit) {
    SetAttr(state, isValid,
            [&](CXlsxSheetData& sheet, const Area& area) { return sheet.SetAlignment(area, edit); });
}

/// A file counts the degrees downward from 90 on. Nothing for a value that is not a rotation.
std::optional<int> RotationOf(xlPosTurn turn) {
    // The named turns are matched first, so the range check below sees only plain degrees.
    switch (turn) {
        case xlPosTurn::Horizontal: return 0;
        case xlPosTurn::Stacked: return CAlignmentKey::kStacked;
        case xlPosTurn::Upward: return 90;
        case xlPosTurn::Downward: return 180;
    }
    const int degrees = static_cast<int>(turn);
    if (degrees < -90 || degrees > 90) return std::nullopt;
    // Upward angles stay as they are and downward ones continue after 90: 45 gives 45, -45 gives
    // 135 and -90 gives 180, the same as Downward.
    return degrees >= 0 ? degrees : 90 - degrees;
}

xlErrorNo RequireRange(const ExpressionPart& part) {
    const bool isOneCell = part.area.InSheet() && part.area.TopLeft() == part.area.BottomRight();
    return isOneCell || !part.variable.empty() ? xlErrorNo::InvalidArgument : xlErrorNo::None;
}

xlErrorNo Merge(const CXlsxSheetData& sheet, const Area& area, bool merge) {
    // SetMergeCell takes true to remove a merge, the reverse of this function's flag. A range that
    // touches a table is refused before the sheet is changed; the table test doesn't apply to
    // unmerging.
    const bool done = !(merge && sheet.TouchesTable(area)) && sheet.Worksheet().SetMergeCell(area, !merge);
    return done ? xlErrorNo::None : xlErrorNo::AttributeRefused;
}

}  // namespace

void DavoVodu::set_PosHorz(xlPosHorz alignment) {
    const bool isValid = alignment >= xlPosHorz::Indent0 && alignment <= xlPosHorz::Distributed;
    SetAlignment(*m_state, isValid, [&](CAlignmentKey& key) {
        // Values from General on are alignments, numbered from 1 in the key. Those below it are
        // indents: the value itself becomes the indent, and the text is aligned left.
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
    const std::optional<int> degrees = RotationOf(rotation);
    SetAlignment(*m_state, degrees.has_value(), [&](CAlignmentKey& key) { key.textRotation = *degrees; });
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
        // Set for unlocking as well, so that the key counts as given even when locked is false.
        key.present = true;
    };
    SetAttr(*m_state, true,
            [&](CXlsxSheetData& sheet, const Area& area) { return sheet.SetProtection(area, edit); });
}

void DavoVodu::set_Joint(bool merge) {
    const auto sheet = m_state->EditSheet();
    if (!sheet) return;
    const CellExpression& cells = m_state->m_cell;
    // A first pass checks every part without changing anything, so a list that contains a single
    // cell or a variable is refused before any range is merged. The error has to be read back from
    // the state before the second pass starts.
    m_state->SetError(cells.ForEachPart(*sheet, RequireRange));
    if (m_state->m_nErrorNo != xlErrorNo::None) return;
    // A range that is refused takes back those of the list that were merged before it.
    std::vector<Area> merged;
    const xlErrorNo error = cells.ForEachArea(*sheet, [&](const Area& area) {
        const xlErrorNo refused = Merge(*sheet, area, merge);
        // Only successful merges are recorded. When merge is false the list stays empty, so ranges
        // that were already split are not joined again after a refusal.
        if (merge && refused == xlErrorNo::None) merged.push_back(area);
        return refused;
    });
    if (error != xlErrorNo::None) {
        for (const Area& area : merged) sheet->Worksheet().SetMergeCell(area, true);
    }
    // Set after the rollback, so the caller sees the reason for the refusal.
    m_state->SetError(error);
}

}  // namespace Quillmark::Tabrix7::Xlsx::IO
