// The merged ranges, page breaks, column records and rows of a sheet, by their positions in its lists.
#include "engine/sheet_engine.h"
#include "platform/error.h"

namespace tabrix {
namespace {

// A worksheet without the element has a null list. Counting that as 0 lets the index checks of the
// callers rule out the null as well.
template <class List>
int CountOf(const List* list) {
    return list ? static_cast<int>(list->m_items.size()) : 0;
}

// With no list the count is 0, so the range check fails before `breaks` is dereferenced. A break
// that states no id gives nothing, not a made-up number.
std::optional<int> BreakAt(const CT_colBreaks* breaks, int index) {
    if (index < 0 || index >= CountOf(breaks) || breaks->m_items[index]->m_id.empty()) return std::nullopt;
    return breaks->m_items[index]->m_number;
}

void RequireIndex(int index, int count) {
    if (index < 0 || index >= count) FailArgument("an index lies outside its list");
}

}  // namespace

int CXlsxSheetData::GetMergeCellCount() const {
    return m_worksheet->m_pMergeCells ? static_cast<int>(m_worksheet->m_pMergeCells->Ranges().size()) : 0;
}

// The count is 0 without a list of merged ranges, so the dereference below is reached only when
// there is one.
std::optional<Area> CXlsxSheetData::GetMergeCell(int index) const {
    if (index < 0 || index >= GetMergeCellCount()) return std::nullopt;
    const CT_mergeCell& merge = *m_worksheet->m_pMergeCells->Ranges()[index];
    return merge.m_ref.empty() ? std::nullopt : std::optional(merge.Range());
}

int CXlsxSheetData::GetRowBreaksCount() const {
    return CountOf(m_worksheet->m_pRowBreaks);
}

int CXlsxSheetData::GetColBreaksCount() const {
    return CountOf(m_worksheet->m_pColBreaks);
}

std::optional<int> CXlsxSheetData::GetRowBreak(int index) const {
    return BreakAt(m_worksheet->m_pRowBreaks, index);
}

std::optional<int> CXlsxSheetData::GetColBreak(int index) const {
    return BreakAt(m_worksheet->m_pColBreaks, index);
}

int CXlsxSheetData::GetColCount() const {
    return CountOf(m_worksheet->m_pCols);
}

int CXlsxSheetData::GetRowCount() const {
    return static_cast<int>(SheetData().GetRows().size());
}

// The check throws when the sheet has no column records, which keeps the null list from being
// used.
CT_col& CXlsxSheetData::GetCol(int index) const {
    RequireIndex(index, GetColCount());
    return *m_worksheet->m_pCols->m_items[index];
}

// `index` counts the rows that are stored and is no row number: if just rows 3 and 7 are stored,
// index 1 gives row 7.
CT_row& CXlsxSheetData::GetRow(int index) const {
    RequireIndex(index, GetRowCount());
    return **std::next(SheetData().GetRows().begin(), index);
}

}  // namespace tabrix
