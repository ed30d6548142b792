// Which tab is active, and which one the tab bar begins with.
#include <algorithm>

#include "engine/book_engine.h"
#include "foundation/number_text.h"

namespace tabrix {
namespace {

// Null when the book has no list of views or an empty one. The getters and setters of tabs work on
// this view alone, while MoveTabs goes through all of them.
CT_workbookView* FirstView(const CT_workbook& workbook) {
    const CT_bookViews* views = workbook.m_pBookViews;
    return views && !views->m_items.empty() ? views->m_items.front() : nullptr;
}

}  // namespace

int CXlsxBookData::GetActiveSheet() const {
    const CT_workbookView* view = FirstView(m_workbook);
    return view ? ToInt(view->m_activeTab) : -1;
}

int CXlsxBookData::GetFirstSheet() const {
    const CT_workbookView* view = FirstView(m_workbook);
    return view ? ToInt(view->m_firstSheet) : 0;
}

bool CXlsxBookData::SetActiveSheet(int position) {
    return SetTab("activeTab", GetActiveSheet(), position);
}

bool CXlsxBookData::SetFirstSheet(int position) {
    return SetTab("firstSheet", GetFirstSheet(), position);
}

bool CXlsxBookData::SetTab(std::string_view attribute, int present, int position) {
    CT_workbookView* view = FirstView(m_workbook);
    if (!view || !HasSheet(position)) return false;
    // Setting the position that is already there succeeds without touching the attribute.
    if (position != present) view->SetAttribute(attribute, iToBstr(position));
    return true;
}

void CXlsxBookData::DeselectTabs() {
    ForEachWorksheet([](CXlsxSheetData& sheet) { sheet.SetTabSelected(false); });
    // Chart sheets have no worksheet, so the loop above passes them over; they are reached through
    // their relationships and edited in their parts.
    m_relationships->EditTargets("chartsheet", [](CXlsxBase& sheet) {
        const CXlsxBase* views = sheet.FindChild("sheetViews");
        if (views && views->GetFirstChild()) views->GetFirstChild()->RemoveAttribute("tabSelected");
    });
}

/// A book has a view for each of its windows.
void CXlsxBookData::MoveTabs(int position, int step) {
    if (!m_workbook.m_pBookViews) return;
    for (CT_workbookView* view : m_workbook.m_pBookViews->m_items) {
        for (const std::string_view attribute : {"activeTab", "firstSheet"}) {
            const int tab = ToInt(view->GetAttribute(attribute));
            if (tab < 1 || tab < position || tab > GetSheetCount()) continue;
            // With a sheet inserted at 2 and a step of 1, tab 3 becomes 4 and goes on showing the
            // same sheet, while tab 1 stays.
            view->SetAttribute(attribute, iToBstr(tab + step));
        }
    }
}

/// After a delete, no view may show a sheet that is hidden or gone.
void CXlsxBookData::ActivateVisibleSheet() {
    const auto isVisible = [&](int position) {
        return HasSheet(position) && m_sheets[position]->IsVisible();
    };
    // The upper bound is one past the last sheet on purpose of the search below: with three sheets
    // left and tab 3 active, it starts at 3, finds nothing there or at 4, and settles on 2.
    // Without a view it starts at 0.
    int active = std::clamp(GetActiveSheet(), 0, GetSheetCount());
    // Looks outwards one step at a time, to the right first: from a hidden tab 1 between two
    // visible ones it goes to 2. Steps past either end count as not visible.
    for (int distance = 1; !isVisible(active) && distance <= GetSheetCount(); ++distance) {
        if (isVisible(active + distance)) {
            active += distance;
        } else if (isVisible(active - distance)) {
            active -= distance;
        }
    }
    SetActiveSheet(active);

    const CXlsxBase* customViews = m_workbook.FindChild("customWorkbookViews");
    if (!customViews || !HasSheet(active)) return;
    // An id beyond the range of an int keys no sheet here, yet names the one sheet that states it.
    const auto namesASheet = [&](std::int64_t sheetId) {
        if (sheetId <= INT32_MAX) return FindSheetByStatedId(static_cast<int>(sheetId)) != nullptr;
        // Two sheets that state the same large id cancel each other out, as they do for smaller
        // ids.
        return std::ranges::count_if(
                   m_sheets, [&](const auto& sheet) { return sheet->StatedSheetId() == sheetId; }) == 1;
    };
    for (const auto& view : customViews->GetChildren()) {
        const std::int64_t sheetId = ToInt64(view->GetAttribute("activeSheetId"));
        // An id that still names a sheet is kept, and so is a missing one. The active sheet can
        // only stand in if the file itself states its id; a reserved one would mean nothing to
        // other readers of the view.
        if (sheetId > 0 && !namesASheet(sheetId) && m_sheets[active]->StatesSheetId()) {
            view->SetAttribute("activeSheetId", iToBstr(m_sheets[active]->SheetId()));
        }
    }
}

}  // namespace tabrix
