/*
 * Holds a row's cells in one vector, ordered by column and with no column twice; every lookup,
 * insertion and deletion goes through LowerBound, which relies on that. Attributes may belong to
 * several rows at once, so a change first gets this row a copy of its own through OwnExtras.
 * Changes are reported to the sheet by SetModify.
 */
#include "worksheet/cells/row.h"

#include <algorithm>

#include "foundation/number_text.h"
#include "worksheet/worksheet.h"

namespace tabrix {

void CT_row::SetModify() {
    if (m_sheetData) m_sheetData->SetModify();
}

CT_row::Extras& CT_row::OwnExtras() {
    // The count is 0 without extras and above 1 when they are shared; both cases need a new
    // object, and the other rows keep the old one.
    if (m_extras.use_count() != 1) {
        auto own = std::make_shared<Extras>();
        if (m_extras) own->CopyFrom(*m_extras);
        m_extras = std::move(own);
    }
    return *m_extras;
}

std::string_view CT_row::GetAttribute(std::string_view name) const {
    return m_extras ? m_extras->GetUnboundAttribute(name) : std::string_view();
}

void CT_row::SetAttribute(std::string_view name, std::string_view value) {
    // Also true when an absent attribute is removed, so neither a copy is made nor the sheet
    // marked.
    if (GetAttribute(name) == value) return;
    OwnExtras().SetAttribute(name, value);
    SetModify();
}

void CT_row::CopyFrom(const CT_row& source, const NamespaceScope& outside) {
    m_extras = source.m_extras;
    if (m_extras && !outside.Empty()) {
        // Shared, unless the copy needs declarations that the source found around it.
        auto own = std::make_shared<Extras>();
        own->CopyFrom(*m_extras, outside);
        // More records mean that declarations were added. Otherwise the copy is dropped and the
        // sharing stays.
        if (own->AttributeRecords().size() != m_extras->AttributeRecords().size()) m_extras = std::move(own);
    }
    SetModify();
}

NamespaceScope CT_row::ScopeOfCells() const {
    NamespaceScope scope = NamespaceScope::Within(SheetData());
    scope.Enter(m_extras.get());
    return scope;
}

std::vector<CT_c>::iterator CT_row::LowerBound(int column) {
    if (m_cells.empty() || m_cells.back().Column() < column) return m_cells.end();
    // In a row without gaps, a cell's column tells its place.
    const int guess = column - m_cells.front().Column();
    // With cells in columns 2, 3 and 4, column 4 is found at place 2. With 2, 4 and 5, that place
    // holds column 5, and the search below decides.
    if (guess >= 0 && guess < std::ssize(m_cells) && m_cells[guess].Column() == column) {
        return m_cells.begin() + guess;
    }
    return std::ranges::lower_bound(m_cells, column, {}, &CT_c::Column);
}

std::span<CT_c> CT_row::Cells(int first, int last) {
    if (first > last) return {};
    return {LowerBound(first), last >= kLastColumn ? m_cells.end() : LowerBound(last + 1)};
}

CT_c* CT_row::FindCell(int column) {
    const auto found = LowerBound(column);
    return found != m_cells.end() && found->Column() == column ? &*found : nullptr;
}

CT_c& CT_row::CreateCell(int column, const CT_c* source) {
    // The copy is made before the insertion, which may move the row's cells and with them a source
    // that is one of them.
    CT_c cell(column);
    if (source) cell.CopyFrom(*source);
    SetModify();
    if (cell.Formula()) SheetData().NoteFormulasChanged();

    const auto place = LowerBound(column);
    if (place == m_cells.end() || place->Column() != column) return *m_cells.insert(place, std::move(cell));
    if (source) {
        // The old cell is prepared while it still has its content. Without a source, it is
        // returned as it is.
        place->PrepareForValue(*this);
        *place = std::move(cell);
    }
    return *place;
}

bool CT_row::DeleteCells(int first, int last) {
    const std::span<CT_c> cells = Cells(first, last);
    if (cells.empty()) return false;
    // The offset turns the span back into an iterator; it needs the check for an empty span above.
    const auto begin = m_cells.begin() + (cells.data() - m_cells.data());
    m_cells.erase(begin, begin + std::ssize(cells));
    SetModify();
    return true;
}

void CT_row::ShiftCellsForColumnInsert(int column, int count) {
    DeleteCells(kLastColumn + 1 - count, kLastColumn);
    for (CT_c& cell : Cells(column, kLastColumn)) cell.SetColumn(cell.Column() + count);
}

// The deletion comes first: when columns 3 and 4 go, the cell of column 5 moves to 3, which must
// be free. All the rest move equally far, so their order holds.
void CT_row::ShiftCellsForColumnDelete(int column, int count) {
    DeleteCells(column, column + count - 1);
    for (CT_c& cell : Cells(column, kLastColumn)) cell.SetColumn(cell.Column() - count);
}

int CT_row::InheritedStyle(int column) const {
    const int own = m_extras ? ToInt(GetAttribute("s"), -1) : -1;
    // Format 0 counts as the row's own; only a negative one passes the question on to the column.
    return own >= 0 ? own : SheetData().Worksheet().GetColXfNo(column);
}

std::optional<double> CT_row::VisibleHeight() const {
    // Comes first, since a hidden row may still have its "ht".
    if (ToBool(GetAttribute("hidden"))) return 0;
    const std::string_view height = GetAttribute("ht");
    return height.empty() ? std::nullopt : std::optional(ToDouble(height));
}

}  // namespace tabrix
