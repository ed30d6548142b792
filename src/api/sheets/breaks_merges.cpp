// Page breaks, and reading merged ranges.
#include "api/output_array.h"
#include "api/rectangle.h"
#include "api/state.h"

namespace Quillmark::Tabrix7::Xlsx::IO {
namespace {

/// An entry for which `item(index)` gives nothing keeps what it held.
template <class Item>
void FillBreaks(std::span<int> breaks, int count, const Item& item) {
    int index = 0;
    for (int& entry : Fillable(breaks, count)) entry = item(index++).value_or(entry);
}

}  // namespace

void DavoVodu::set_Break(bool on) {
    const auto sheet = m_state->EditSheet();
    if (!sheet) return;
    const CellRef cell = m_state->m_cell.GetCurrentPos(*sheet);
    if (cell.column >= 0) sheet->Worksheet().SetColBreak(cell.column, !on);
    if (cell.row >= 0) sheet->Worksheet().SetRowBreak(cell.row, !on);
}

void DavoVodu::GetBreakCnt(int& vertical, int& horizontal) {
    const CXlsxSheetData* sheet = m_state->Sheet();
    vertical = sheet ? sheet->GetColBreaksCount() : 0;
    horizontal = sheet ? sheet->GetRowBreaksCount() : 0;
}

void DavoVodu::GetVBreak(std::span<int> breaks, int count) {
    if (const CXlsxSheetData* sheet = m_state->Sheet()) {
        FillBreaks(breaks, count, [&](int index) { return sheet->GetColBreak(index); });
    }
}

void DavoVodu::GetHBreak(std::span<int> breaks, int count) {
    if (const CXlsxSheetData* sheet = m_state->Sheet()) {
        FillBreaks(breaks, count, [&](int index) { return sheet->GetRowBreak(index); });
    }
}

int DavoVodu::GetfMCellCnt() {
    const CXlsxSheetData* sheet = m_state->Sheet();
    return sheet ? sheet->GetMergeCellCount() : 0;
}

void DavoVodu::GetfMCellScope(std::span<Rectangle> ranges, int count) {
    const CXlsxSheetData* sheet = m_state->Sheet();
    if (!sheet) return;
    int index = 0;
    for (Rectangle& entry : Fillable(ranges, count)) {
        if (const auto range = sheet->GetMergeCell(index++)) entry = ToRectangle(*range);
    }
}

Point DavoVodu::GetMergeTop(int column, int row) {
    const CellRef position{column, row};
    const CT_c* cell = m_state->CellAt(position);
    if (!cell || !m_state->Book()->HasXf(cell->ShownStyle())) return ToPoint(position);
    CT_mergeCells* merges = m_state->Sheet()->Worksheet().m_pMergeCells;
    if (!merges) return ToPoint(position);
    const auto found = merges->Overlapping(Area::Of(position));
    return ToPoint(found.empty() ? position : found.front()->Range().TopLeft());
}

}  // namespace Quillmark::Tabrix7::Xlsx::IO
