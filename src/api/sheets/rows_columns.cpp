// Inserting, deleting, clearing and copying whole rows and columns.
#include "api/state.h"

namespace Quillmark::Tabrix7::Xlsx::IO {
namespace {

/// As a target, asks for the copy alone.
constexpr int kNoTarget = -1;

bool IsIndex(Axis axis, int index) {
    return index >= 0 && index <= LastIndex(axis);
}

bool IsTarget(Axis axis, int index) {
    return index == kNoTarget || IsIndex(axis, index);
}

/// The current sheet, or null with the error set when the positions are not right.
Editing<CXlsxSheetData> SheetIf(DavoVoduState& state, bool inSheet) {
    auto sheet = state.EditSheet();
    if (sheet && !state.Require(inSheet, xlErrorNo::OutsideSheet)) sheet.reset();
    return sheet;
}

}  // namespace

Editing<CXlsxSheetData> DavoVoduState::SheetForSpan(Axis axis, int first, int count) {
    auto sheet = SheetIf(*this, IsIndex(axis, first));
    const bool usable =
        sheet && (axis == Axis::Rows || count != 0) &&
        Require(count > 0 && count <= LastIndex(axis) + 1 - first, xlErrorNo::InvalidArgument);
    if (!usable) sheet.reset();
    return sheet;
}

void DavoVodu::RowInsert(int row, int count) {
    if (const auto sheet = m_state->SheetForSpan(Axis::Rows, row, count)) sheet->RowInsert(row, count);
}

void DavoVodu::RowDelete(int row, int count) {
    if (const auto sheet = m_state->SheetForSpan(Axis::Rows, row, count)) sheet->RowDelete(row, count, true);
}

void DavoVodu::RowClear(int row, int count) {
    if (const auto sheet = m_state->SheetForSpan(Axis::Rows, row, count)) sheet->RowDelete(row, count, false);
}

void DavoVodu::ColumnInsert(int column, int count) {
    if (const auto sheet = m_state->SheetForSpan(Axis::Columns, column, count)) {
        sheet->ColumnInsert(column, count);
    }
}

void DavoVodu::ColumnDelete(int column, int count) {
    if (const auto sheet = m_state->SheetForSpan(Axis::Columns, column, count)) {
        sheet->ColumnDelete(column, count, true);
    }
}

void DavoVodu::ColumnClear(int column, int count) {
    if (const auto sheet = m_state->SheetForSpan(Axis::Columns, column, count)) {
        sheet->ColumnDelete(column, count, false);
    }
}

void DavoVodu::RowCopy(int source, int target) {
    const auto sheet =
        SheetIf(*m_state, IsIndex(Axis::Rows, source) && IsTarget(Axis::Rows, target) && target != source);
    if (sheet && m_state->Report(sheet->RowClip(source, 1), xlErrorNo::CopyFailed) && target != kNoTarget) {
        RowPaste(target);
    }
}

void DavoVodu::RowPaste(int row) {
    if (const auto sheet = SheetIf(*m_state, IsIndex(Axis::Rows, row))) {
        m_state->Report(sheet->RowPaste(row), xlErrorNo::PasteFailed);
    }
}

void DavoVodu::RowCopyEx(int sheetNo, int source, int target, int count) {
    const bool fits = std::int64_t{target} + count <= kLastRow + 1;
    const auto sheet = SheetIf(*m_state, IsIndex(Axis::Rows, source) && IsTarget(Axis::Rows, target) && fits);
    if (!sheet || !m_state->Report(sheet->RowClip(source, count), xlErrorNo::CopyFailed)) return;
    CXlsxSheetData* receiver = m_state->Sheet(sheetNo);
    if (receiver && target != kNoTarget) m_state->Report(receiver->RowPaste(target), xlErrorNo::CopyFailed);
}

void DavoVodu::ColumnCopy(int source, int target) {
    const auto sheet = SheetIf(
        *m_state, IsIndex(Axis::Columns, source) && IsTarget(Axis::Columns, target) && target != source);
    if (sheet && m_state->Report(sheet->ColumnClip(source, 1), xlErrorNo::CopyFailed) &&
        target != kNoTarget) {
        ColumnPaste(target);
    }
}

void DavoVodu::ColumnPaste(int column) {
    if (const auto sheet = SheetIf(*m_state, IsIndex(Axis::Columns, column))) {
        m_state->Report(sheet->ColumnPaste(column), xlErrorNo::PasteFailed);
    }
}

}  // namespace Quillmark::Tabrix7::Xlsx::IO
