#include "worksheet/columns.h"

#include <algorithm>

#include "foundation/cell_reference.h"
#include "foundation/number_text.h"
#include "foundation/sort_array.h"

namespace tabrix {

void CT_col::AfterRead() {
    m_first = std::clamp(ToInt(m_min), 1, kLastColumn + 2) - 1;
    m_last = std::clamp(ToInt(m_max), 1, kLastColumn + 1) - 1;
}

void CT_cols::AfterRead() {
    if (std::ranges::is_sorted(m_items, {}, &CT_col::First)) return;
    SortItems<CT_col>(&CT_col::First);
}

CT_col* CT_cols::FindCol(int column) const {
    const auto compare = [&](const CT_col* col) { return col->Last() < column ? -1 : col->First() > column; };
    const int index = CSortArray::Find(m_items, compare, CSortArray::Mode::Exact);
    return index < 0 ? nullptr : m_items[index];
}

}  // namespace tabrix
