// Clearing, copying and pasting the selected block.
#include "api/state.h"

namespace Quillmark::Tabrix7::Xlsx::IO {

void DavoVodu::Clear() {
    if (const auto sheet = m_state->EditSheet()) {
        m_state->Report(sheet->BlockClear(m_state->m_cell.GetCellScope(*sheet)), xlErrorNo::ClearFailed);
    }
}

void DavoVodu::Clear(xlClearMode mode) {
    if (mode == xlClearMode::All) return Clear();
    const auto sheet = m_state->EditSheet();
    if (!sheet) return;
    const Area area = m_state->m_cell.GetCellScope(*sheet);
    if (!m_state->Report(area.InSheet(), xlErrorNo::ClearFailed)) return;
    const CXlsxCellValue value{mode == xlClearMode::Formats ? CXlsxCellValueType::None
                                                            : CXlsxCellValueType::Clear};
    sheet->SheetData().ForEachCell(area, [&](CT_row& row, CT_c& cell) { cell.SetCellValue(value, row); });
}

void DavoVodu::Copy(Text target) {
    const auto sheet = m_state->EditSheet();
    if (!sheet || !m_state->IsValidText(target)) return;
    const bool paste = !target.View().empty();
    CellExpression expression = m_state->m_cell;
    expression.Set(target.View(), 0, 0);
    const CellRef corner = expression.GetCurrentPos(*sheet);

    const bool copied =
        (!paste || corner.InSheet()) && sheet->BlockClip(m_state->m_cell.GetCellScope(*sheet));
    if (m_state->Report(copied, xlErrorNo::CopyFailed) && paste) {
        m_state->Report(sheet->BlockPaste(corner), xlErrorNo::PasteFailed);
    }
}

void DavoVodu::Paste() {
    if (const auto sheet = m_state->EditSheet()) {
        m_state->Report(sheet->BlockPaste(m_state->m_cell.GetCurrentPos(*sheet)), xlErrorNo::PasteFailed);
    }
}

}  // namespace Quillmark::Tabrix7::Xlsx::IO
