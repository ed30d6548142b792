// How a sheet is shown, and what it lets a user enter.
#include "engine/sheet_engine.h"
#include "foundation/number_text.h"
#include "platform/text.h"

namespace tabrix {
namespace {

constexpr int kSmallestZoom = 10;
constexpr int kDefaultZoom = 100;
constexpr int kLargestZoom = 400;

// A sheet can have several views, one for each window of the book; the operations below read and
// change just the first. Null when there is none.
CT_sheetView* FirstView(const CT_worksheet& worksheet) {
    const CT_sheetViews* views = worksheet.m_pSheetViews;
    return views && !views->m_items.empty() ? views->m_items.front() : nullptr;
}

}  // namespace

// Anything but the two hidden states counts as visible, an empty state included.
bool CXlsxSheetData::IsVisible() const {
    return !EqualsNoCase(GetSheetState(), "hidden") && !EqualsNoCase(GetSheetState(), "veryHidden");
}

// The element alone doesn't protect the sheet; its flag has to be on as well.
bool CXlsxSheetData::IsProtected() const {
    return m_worksheet->m_pSheetProtection && ToBool(m_worksheet->m_pSheetProtection->m_sheet);
}

bool CXlsxSheetData::GetTabSelected() const {
    const CT_sheetView* view = FirstView(*m_worksheet);
    return view && ToBool(view->m_tabSelected);
}

bool CXlsxSheetData::SetTabSelected(bool selected) {
    CT_sheetView* view = FirstView(*m_worksheet);
    // A flag that already has the wanted value is not written, so a view that says nothing of it
    // is left alone when `selected` is false.
    if (view && GetTabSelected() != selected) view->SetAttribute("tabSelected", FlagText(selected));
    return view != nullptr;
}

bool CXlsxSheetData::GetShowZeros() const {
    const CT_sheetView* view = FirstView(*m_worksheet);
    // Zeros are shown unless the view says otherwise, so a missing view or attribute gives true.
    return !view || ToBool(view->m_showZeros, true);
}

bool CXlsxSheetData::SetZoom(int percent) {
    CT_sheetView* view = FirstView(*m_worksheet);
    if (!view || percent < kSmallestZoom || percent > kLargestZoom) return false;
    // 100 is the default and is passed as an empty text; 150 becomes "150".
    const std::string text = percent == kDefaultZoom ? "" : iToBstr(percent);
    view->SetAttribute("zoomScale", text);
    // The zoom of the normal view is stated apart from the current one, so both are set to keep
    // them in step.
    view->SetAttribute("zoomScaleNormal", text);
    return true;
}

bool CXlsxSheetData::SetShowGridLines(bool show) {
    CT_sheetView* view = FirstView(*m_worksheet);
    // Grid lines are shown by default, so only hiding them needs a value.
    if (view) view->SetAttribute("showGridLines", show ? "" : "0");
    return view != nullptr;
}

int CXlsxSheetData::GetDataValidationCount() const {
    const CT_dataValidations* list = m_worksheet->m_pDataValidations;
    return list ? static_cast<int>(list->m_items.size()) : 0;
}

const CT_dataValidation* CXlsxSheetData::GetDataValidation(int index) const {
    // The count is 0 without a list, so this check also guards the dereference below.
    const bool exists = index >= 0 && index < GetDataValidationCount();
    return exists ? m_worksheet->m_pDataValidations->m_items[index] : nullptr;
}

}  // namespace tabrix
