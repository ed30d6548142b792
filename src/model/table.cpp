#include "model/table.h"

#include <algorithm>

#include "foundation/number_text.h"
#include "foundation/text_codec.h"

namespace tabrix {
namespace {

bool Deletes(const Shift& shift, int index) {
    return index >= shift.at && index - shift.at < -shift.count;
}

/// The sort state and its conditions have ranges of their own, and go with the last of their cells.
void ShiftSorting(CXlsxBase& parent, const Shift& shift) {
    parent.RemoveItems([&](CXlsxBase& child) {
        if (!LocalName(child.Name()).starts_with("sort")) return false;
        std::string range(child.GetAttribute("ref"));
        const AdjustResult result = ShiftRangeText(range, shift);
        if (result == AdjustResult::Changed) child.SetAttribute("ref", range);
        return result == AdjustResult::Vanished;
    });
    for (const auto& child : parent.GetChildren()) ShiftSorting(*child, shift);
}

}  // namespace

void CT_tableColumns::ShiftColumns(int at, int count) {
    int index = 0;
    RemoveItems<CT_tableColumn>([&](auto&) { return Deletes({Axis::Columns, at, count}, index++); });
    if (at <= 0 || at >= std::ssize(m_items)) return;

    std::int64_t id = 0;
    for (const CT_tableColumn* column : m_items) id = std::max<std::int64_t>(id, ToInt(column->m_id));
    const CT_tableColumn* next = m_items[at];
    for (int i = 0; i < count; ++i) {
        auto& added = AddChildBefore<CT_tableColumn>(next, WithPrefixOf(Name(), "tableColumn"));
        added.m_id = i64ToBstr(++id);
        added.m_columnName = "列" + added.m_id;
    }
}

void CT_table::Describe(Schema& s) {
    s.Attribute("id", m_id).Attribute("name", m_tableName).Attribute("displayName", m_displayName);
    s.Attribute("ref", m_ref).Attribute("totalsRowShown", m_totalsRowShown);
    s.Attribute("headerRowCount", m_headerRowCount).Attribute("totalsRowCount", m_totalsRowCount);
    s.Child("autoFilter", m_pAutoFilter).Child("tableColumns", m_pTableColumns);
}

std::vector<std::string> CT_table::Names() const {
    std::vector<std::string> names{m_tableName, m_displayName};
    std::erase(names, "");
    return names;
}

std::optional<Area> CT_table::GetArea() const {
    const auto area = RangeToXY(m_ref);
    return area && area->InSheet() ? std::optional(area->Normalized()) : std::nullopt;
}

int CT_table::HeaderRows() const {
    return std::clamp(ToInt(m_headerRowCount, 1), 0, kLastRow);
}

int CT_table::TotalsRows() const {
    return std::clamp(ToInt(m_totalsRowCount), 0, kLastRow);
}

TableLocation CT_table::Locate(int sheetId) const {
    TableLocation location{sheetId, GetArea().value_or(Area{}), HeaderRows(), TotalsRows(), {}};
    if (!m_pTableColumns) return location;
    for (const CT_tableColumn* column : m_pTableColumns->m_items) {
        location.columns.push_back(ConvertCtrlChars(column->m_columnName, CtrlChars::Decode));
    }
    return location;
}

AdjustResult CT_table::Adjust(const Shift& shift) {
    const auto before = GetArea();
    if (!before) return AdjustResult::Unchanged;
    Area area = *before;
    const AdjustResult result = ShiftArea(area, shift);
    if (result != AdjustResult::Changed) return result;

    // A range that is pushed against the edge of the sheet is cut short, which a table can't be.
    const bool rows = shift.axis == Axis::Rows;
    const int last = rows ? before->bottom : before->right;
    if (shift.count >= LastIndex(shift.axis) - last) return AdjustResult::Vanished;
    if (rows && !MendRows(*before, area, shift)) return AdjustResult::Vanished;
    if (!rows && m_pTableColumns) m_pTableColumns->ShiftColumns(shift.at - before->left, shift.count);

    SetAttribute("ref", GetRangeStr(area));
    area.bottom -= TotalsRows();
    if (m_pAutoFilter && !m_pAutoFilter->m_ref.empty()) m_pAutoFilter->SetAttribute("ref", GetRangeStr(area));
    ShiftSorting(*this, shift);
    return result;
}

/// A table goes on without a deleted header or totals row, but it must have a row of data. Under a header it
/// takes the next row for that; false when a totals row is in the way.
bool CT_table::MendRows(const Area& before, Area& after, const Shift& shift) {
    if (HeaderRows() > 0 && Deletes(shift, before.top)) {
        m_headerRowCount = "0";
        DeleteItem(m_pAutoFilter);
    }
    if (TotalsRows() > 0 && Deletes(shift, before.bottom)) RemoveAttribute("totalsRowCount");
    if (after.top + HeaderRows() + TotalsRows() <= after.bottom) return true;
    ++after.bottom;
    return TotalsRows() == 0;
}

}  // namespace tabrix
