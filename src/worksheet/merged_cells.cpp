/*
 * Adds, removes and shifts a sheet's merged ranges, and finds those that overlap an area. Lookups
 * go through an index that is built on first use, while the item list may stay untidy until
 * Ranges() drops withdrawn items and restores the order. A range's top and height are its keys in
 * the index, so it must change only between Withdraw and Enter, as in ShiftRanges.
 */
#include "worksheet/merged_cells.h"

#include <algorithm>
#include <bit>

namespace tabrix {
namespace {

// Class k holds the ranges whose bottom row lies less than 1 << k below their top row: rows 5 to
// 10 differ by 5, which gives class 3.
int HeightClass(const Area& range) {
    return static_cast<int>(std::bit_width(static_cast<unsigned>(range.bottom - range.top)));
}

std::pair<int, int> SortKey(const CT_mergeCell* merge) {
    return {merge->Range().top, merge->Range().left};
}

}  // namespace

void CT_mergeCell::SetRange(const Area& range) {
    m_ref = GetRangeStr(range);
    m_range = range;
    SetModify();
}

AdjustResult CT_mergeCell::ShiftRange(const Shift& shift) {
    Area range = m_range;
    const AdjustResult result = ShiftArea(range, shift);
    if (result != AdjustResult::Changed) return result;
    if (range.TopLeft() == range.BottomRight()) return AdjustResult::Vanished;
    SetRange(range);
    return result;
}

void CT_mergeCells::AfterRead() {
    m_keepSorted = std::ranges::is_sorted(m_items, {}, SortKey);
    m_index.reset();
}

const std::vector<CT_mergeCell*>& CT_mergeCells::Ranges() {
    if (m_untidy) {
        RemoveItems<CT_mergeCell>([](const CT_mergeCell& merge) { return merge.m_removed; });
        if (m_keepSorted && !std::ranges::is_sorted(m_items, {}, SortKey)) SortItems<CT_mergeCell>(SortKey);
        m_untidy = false;
    }
    return m_items;
}

CT_mergeCells::Index& CT_mergeCells::EnsureIndex() {
    if (!m_index) {
        Index index;
        for (CT_mergeCell* merge : Ranges()) {
            index[HeightClass(merge->Range())].emplace(merge->Range().top, merge);
        }
        m_index = std::move(index);
    }
    return *m_index;
}

std::vector<CT_mergeCell*> CT_mergeCells::Overlapping(const Area& area) {
    std::vector<CT_mergeCell*> found;
    for (const auto& [heightClass, byTop] : EnsureIndex()) {
        // A range of this class that reaches area.top cannot begin above this row: for class 3 and
        // row 10, that is 10 - 8 + 1 = 3.
        const int highest = area.top - (1 << heightClass) + 1;
        for (auto at = byTop.lower_bound(highest); at != byTop.end() && at->first <= area.bottom; ++at) {
            if (IntersectRect(at->second->Range(), area)) found.push_back(at->second);
        }
    }
    return found;
}

void CT_mergeCells::Enter(CT_mergeCell& merge) {
    EnsureIndex()[HeightClass(merge.Range())].emplace(merge.Range().top, &merge);
    merge.m_removed = false;
    m_untidy = true;
}

void CT_mergeCells::Withdraw(CT_mergeCell& merge) {
    auto& byTop = EnsureIndex()[HeightClass(merge.Range())];
    // Ranges side by side share a top row, so the walk compares pointers; it relies on the item
    // being indexed under its current range.
    auto entry = byTop.lower_bound(merge.Range().top);
    while (entry->second != &merge) ++entry;
    byTop.erase(entry);
    merge.m_removed = m_untidy = true;
    SetModify();
}

bool CT_mergeCells::AddMergeCell(const Area& range) {
    if (range.TopLeft() == range.BottomRight() || !Overlapping(range).empty()) return false;
    auto& merge = AddChild<CT_mergeCell>("mergeCell");
    merge.SetRange(range);
    Enter(merge);
    return true;
}

void CT_mergeCells::RemoveMergeCells(const Area& area) {
    for (CT_mergeCell* merge : Overlapping(area)) Withdraw(*merge);
}

void CT_mergeCells::ShiftRanges(const Shift& shift) {
    // Overlapping returns its own list of matches, so Withdraw and Enter can change the index
    // inside the loop.
    for (CT_mergeCell* merge : Overlapping(Lines(shift.axis, shift.at, LastIndex(shift.axis)))) {
        Withdraw(*merge);
        // A range outside the sheet goes back unshifted; a vanished one stays withdrawn until
        // Ranges() deletes it.
        if (!merge->Range().InSheet() || merge->ShiftRange(shift) != AdjustResult::Vanished) Enter(*merge);
    }
}

}  // namespace tabrix
