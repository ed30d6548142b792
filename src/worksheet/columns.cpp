/*
 * Maintains the column records of a sheet as runs with 0-based bounds, next to the 1-based texts
 * that are written to the file. CT_cols keeps the runs in column order, because FindCol searches
 * them by bisection and AddCol finds its place the same way. Edits to part of a run first cut it
 * with SplitAt, so that the change touches no neighbouring column. SetSpan is the one place that
 * changes bounds and texts together after reading.
 */
#include "worksheet/columns.h"

#include <algorithm>

#include "foundation/cell_reference.h"
#include "foundation/number_text.h"
#include "foundation/sort_array.h"
#include "model/formula/shift.h"

namespace tabrix {

void CT_col::AfterRead() {
    // The lower bound may end up one past the last column, the upper may not. A record that lies
    // wholly outside the sheet thus gets a first above its last and covers nothing.
    m_first = std::clamp(ToInt(m_min), 1, kLastColumn + 2) - 1;
    m_last = std::clamp(ToInt(m_max), 1, kLastColumn + 1) - 1;
}

void CT_col::SetSpan(int first, int last) {
    // A fresh record already has the span 0 to 0, so the empty text is what makes a new record for
    // column 0 get its bounds written.
    if (first == m_first && last == m_last && !m_min.empty()) return;
    m_min = iToBstr(first + 1);
    m_max = iToBstr(last + 1);
    m_first = first;
    m_last = last;
    SetModify();
}

void CT_col::SetWidth(double width) {
    m_width = dblToBstr(width);
    m_customWidth = "1";
    RemoveAttribute("bestFit");
    if (width > 0) m_hidden.clear();
    SetModify();
}

std::optional<double> CT_col::VisibleWidth() const {
    if (ToBool(m_hidden)) return 0;
    return m_width.empty() ? std::nullopt : std::optional(ToDouble(m_width));
}

void CT_cols::AfterRead() {
    if (std::ranges::is_sorted(m_items, {}, &CT_col::First)) return;
    SortItems<CT_col>(&CT_col::First);
}

CT_col* CT_cols::FindCol(int column) const {
    // Negative for a record before the column, 1 for one after it, 0 for one that covers it: for
    // columns 2 to 5, column 6 gives -1 and column 1 gives 1.
    const auto compare = [&](const CT_col* col) { return col->Last() < column ? -1 : col->First() > column; };
    const int index = CSortArray::Find(m_items, compare, CSortArray::Mode::Exact);
    return index < 0 ? nullptr : m_items[index];
}

CT_col& CT_cols::AddCol(int first, int last, CT_col* source) {
    const auto next = std::ranges::upper_bound(m_items, first, {}, &CT_col::First);
    auto& col = AddChildBefore<CT_col>(next == m_items.end() ? nullptr : *next, "col");
    if (source) col.CopyFrom(*source);
    col.SetSpan(first, last);
    return col;
}

void CT_cols::SplitAt(int column) {
    CT_col* col = FindCol(column);
    if (!col || col->First() == column) return;
    // The copy comes first, since it needs the old end of the run: splitting 2 to 6 at 4 adds 4 to
    // 6, then shortens the original to 2 to 3.
    AddCol(column, col->Last(), col);
    col->SetSpan(col->First(), column - 1);
}

CT_col& CT_cols::IsolateCol(int column) {
    SplitAt(column);
    SplitAt(column + 1);
    CT_col* col = FindCol(column);
    return col ? *col : AddCol(column, column);
}

CT_col* CT_cols::SetColumnRange(const CXlsxColFormat& format) {
    // The bounds may be given in either order.
    const auto [first, last] = std::minmax(format.first, format.last);
    CutColumnSpan(first, last - first + 1, false);
    if (format.clearOnly) return nullptr;
    CT_col& col = AddCol(first, last);
    if (format.width >= 0) col.SetWidth(format.width);
    if (format.style >= 0) col.m_style = iToBstr(format.style);
    return &col;
}

void CT_cols::CutColumnSpan(int first, int count, bool shift) {
    if (!shift) {
        SplitAt(first);
        SplitAt(first + count);
    }
    RemoveItems<CT_col>(
        [&](const CT_col& col) { return col.First() >= first && col.Last() < first + count; });
    if (!shift) return;
    for (CT_col* col : m_items) {
        int from = col->First();
        int to = col->Last();
        DeleteSpanFromRange(from, to, first, count);
        // A record that ran to the edge of the sheet also covers the columns that come in there.
        col->SetSpan(from, col->Last() == kLastColumn ? kLastColumn : to);
    }
}

void CT_cols::ShiftForColumnInsert(int column, int count) {
    const auto moved = [&](int index) { return index >= column ? index + count : index; };
    // Goes before the clamping below, which would turn a record pushed off the sheet into one that
    // ends before it starts. An insert inside a run widens it: 2 to 6 with three columns added at
    // 4 becomes 2 to 9.
    RemoveItems<CT_col>([&](const CT_col& col) { return moved(col.First()) > kLastColumn; });
    for (CT_col* col : m_items) col->SetSpan(moved(col->First()), std::min(moved(col->Last()), kLastColumn));
}

}  // namespace tabrix
