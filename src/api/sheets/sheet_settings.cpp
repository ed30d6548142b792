// The view, the default font, the used range, the tables and the validations of the current sheet.
#include "api/font_size.h"
#include "api/rectangle.h"
#include "api/state.h"
#include "foundation/number_text.h"
#include "foundation/text_codec.h"
#include "foundation/text_limits.h"
#include "model/simple_types.h"

namespace Quillmark::Tabrix7::Xlsx::IO {
namespace {

template <class Value>
void SetView(DavoVoduState& state, bool (CXlsxSheetData::*set)(Value), Value value) {
    if (const auto sheet = state.EditSheet()) state.Report((*sheet.*set)(value), xlErrorNo::InvalidArgument);
}

/// In points, and a whole number of pixels.
double RowHeightFor(double fontSize) {
    if (fontSize < 11) return static_cast<int>(fontSize + 6) * kPointsPerPixel;
    return static_cast<int>(FontPixels(fontSize) * 1.2) * kPointsPerPixel;
}

Point LastPosition(DavoVoduState& state, bool valuesOnly, xlMaxEndPoint endPoint) {
    const CXlsxSheetData* sheet = state.Sheet();
    if (!sheet) return kNowhere;
    const auto last = sheet->SheetData().GetLastPos(valuesOnly, endPoint == xlMaxEndPoint::WidestColumn);
    return state.Require(last.has_value(), xlErrorNo::NoCell) ? ToPoint(*last) : kNowhere;
}

std::string Decoded(std::string_view text) {
    return ConvertCtrlChars(text, CtrlChars::Decode);
}

void ReadLimit(const CT_formula* formula, double& number, std::string& text) {
    if (!formula) return;
    if (const auto parsed = ParseDouble(formula->Text())) {
        number = *parsed;
    } else {
        text = Decoded(formula->Text());
    }
}

}  // namespace

bool DavoVodu::get_TabSelected() {
    const CXlsxSheetData* sheet = m_state->Sheet();
    return sheet && sheet->GetTabSelected();
}

void DavoVodu::set_TabSelected(bool selected) {
    SetView(*m_state, &CXlsxSheetData::SetTabSelected, selected);
}

void DavoVodu::set_ModeGrid(bool show) {
    SetView(*m_state, &CXlsxSheetData::SetShowGridLines, show);
}

void DavoVodu::set_Zoom(int percent) {
    SetView(*m_state, &CXlsxSheetData::SetZoom, percent);
}

bool DavoVodu::get_IsProtectedSheet() {
    if (!m_state->IsValid()) return false;
    const CXlsxSheetData* sheet = m_state->Sheet();
    return !sheet || sheet->IsProtected();
}

bool DavoVodu::get_IsVisibleSheet() {
    const CXlsxSheetData* sheet = m_state->Sheet();
    return !sheet || sheet->IsVisible();
}

bool DavoVodu::get_IsDspZeros() {
    const CXlsxSheetData* sheet = m_state->Sheet();
    return !sheet || sheet->GetShowZeros();
}

bool DavoVodu::get_ChangeRefSheetAddress() {
    const CXlsxSheetData* sheet = m_state->Sheet();
    return sheet && sheet->m_changeRefSheetAddress;
}

void DavoVodu::set_ChangeRefSheetAddress(bool on) {
    if (CXlsxSheetData* sheet = m_state->Sheet()) sheet->m_changeRefSheetAddress = on;
}

void DavoVodu::set_DefFontName(Text name) {
    const auto book = m_state->EditBook();
    if (!book || !m_state->IsValidString(name, kMaxFontNameLength)) return;
    if (!m_state->Require(book->SetDefaultFont(name.View(), 0), xlErrorNo::AttributeRefused)) return;
    tagBOOKINFO& record = *m_state->m_pBookInfo;
    record.defaultColumnWidth = record.defaultCharWidth = 0;
}

void DavoVodu::set_DefFontPoint(double size) {
    const auto book = m_state->EditBook();
    if (!book || !m_state->Require(IsFontSize(size), xlErrorNo::InvalidArgument)) return;
    if (!m_state->Require(book->SetDefaultFont({}, size), xlErrorNo::AttributeRefused)) return;
    tagBOOKINFO& record = *m_state->m_pBookInfo;
    record.defaultFontSize = size;
    record.SetDefaultWidth();
    if (record.sheet) record.sheet->SetRowHeight(CXlsxSheetData::kDefault, RowHeightFor(size));
}

Point DavoVodu::MaxData(xlMaxEndPoint endPoint) {
    return LastPosition(*m_state, true, endPoint);
}

Point DavoVodu::MaxArea(xlMaxEndPoint endPoint) {
    return LastPosition(*m_state, false, endPoint);
}

void DavoVodu::TableRowInsert(int row, int count) {
    if (const auto sheet = m_state->SheetForSpan(Axis::Rows, row, count)) {
        sheet->TableModify(0, 0, row, count);
    }
}

void DavoVodu::TableRowDelete(int row, int count) {
    if (const auto sheet = m_state->SheetForSpan(Axis::Rows, row, count)) {
        sheet->TableModify(0, 0, row, -count);
    }
}

int DavoVodu::GetDataValidationCount() {
    const CXlsxSheetData* sheet = m_state->Sheet();
    return sheet ? sheet->GetDataValidationCount() : 0;
}

DataValidation DavoVodu::GetDataValidation(int index) {
    const CXlsxSheetData* sheet = m_state->Sheet();
    const CT_dataValidation* rule = sheet ? sheet->GetDataValidation(index) : nullptr;
    if (!rule) return {};
    DataValidation record;
    record.type = ST_DataValidationType.GetIndexIfGiven(rule->m_type);
    record._operator = ST_DataValidationOperatorType.GetIndexIfGiven(rule->m_operator);
    record.allowBlank = ToBool(rule->m_allowBlank);
    record.showInputMessage = ToBool(rule->m_showInputMessage);
    record.showErrorMessage = ToBool(rule->m_showErrorMessage);
    record.errorTitle = Decoded(rule->m_errorTitle);
    record.error = Decoded(rule->m_error);
    record.promptTitle = Decoded(rule->m_promptTitle);
    record.prompt = Decoded(rule->m_prompt);
    record.sqref = rule->m_sqref;
    if (rule->m_type != "list" && rule->m_type != "custom") {
        ReadLimit(rule->m_pFormula1, record.min, record.data);
        ReadLimit(rule->m_pFormula2, record.max, record.data2);
    } else if (rule->m_pFormula1) {
        record.data = Decoded(rule->m_pFormula1->Text());
    }
    return record;
}

}  // namespace Quillmark::Tabrix7::Xlsx::IO
