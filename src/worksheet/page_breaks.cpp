/*
 * Adds and removes the page breaks of rows or columns; the element's own name tells which of the
 * two a list holds, and so which limit and extent apply.
 */
#include "worksheet/page_breaks.h"

#include <algorithm>

#include "foundation/cell_reference.h"
#include "foundation/number_text.h"

namespace tabrix {

void CT_brk::AfterRead() {
    m_number = ToInt(m_id);
}

bool CT_colBreaks::SetBreak(int id, bool remove) {
    if (remove) {
        const auto goes = [&](const CT_brk& item) { return id == 0 || item.m_number == id; };
        return id >= 0 && (RemoveItems<CT_brk>(goes) > 0 || id == 0);
    }
    const bool rows = Name() == "rowBreaks";
    const bool present = std::ranges::find(m_items, id, &CT_brk::m_number) != m_items.end();
    if (present || id < 1 || id > (rows ? kLastRow : kLastColumn)) return false;

    // The new break goes before the first with a higher number, so a sorted list stays sorted: 10
    // added to 5 and 20 lands before 20.
    const auto next = std::ranges::find_if(m_items, [&](const CT_brk* item) { return item->m_number > id; });
    auto& added = AddChildBefore<CT_brk>(next == m_items.end() ? nullptr : *next, "brk");
    added.m_number = id;
    added.m_id = iToBstr(id);
    added.m_max = iToBstr(rows ? kLastColumn : kLastRow);
    added.m_man = "1";
    return true;
}

void CT_colBreaks::BeforeWrite() {
    if (IsModified()) m_manualBreakCount = std::to_string(m_items.size());
}

}  // namespace tabrix
