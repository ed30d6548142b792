/*
 * Reads cell values and converts them to the type that the caller asks for. The getters load the
 * first selected cell into the state's one shared value, and the helpers IntegerOf and NumberOf
 * convert it, giving nothing where that fails; the getter then raises BadValue and returns a
 * neutral result. GetReadBin instead walks the cells of a sheet, one per call, and reports a kind
 * with each. FormatCellData takes that kind back and renders the value with a number format.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "api/cells/date_time.h"
#include "api/state.h"
#include "format/format_edit.h"
#include "foundation/number_text.h"
#include "platform/text.h"

namespace Quillmark::Tabrix7::Xlsx::IO {
namespace {

using ValueType = CXlsxCellValueType;

// These numbers leave through GetReadBin and come back into FormatCellData as plain integers, so
// callers depend on them.
enum ValueKind { kEmpty = 0, kText = 1, kNumber = 2, kInteger = 3 };

/// The first selected cell's value; of the type None where there is no cell.
const CXlsxCellValue& ReadCurrent(DavoVoduState& state) {
    // The value is shared and still holds what was last read or written; without this reset an
    // empty selection would return that again. The reference returned is good only until the next
    // read or write.
    state.m_value.type = ValueType::None;
    if (const CT_c* cell = state.CurrentCell()) cell->GetCellValue(state.m_value, *state.m_pBookInfo->book);
    return state.m_value;
}

/// A string, a date's text, the text that a formula gave, or that of a number that doesn't read.
const std::string& TextOf(const CXlsxCellValue& value) {
    return value.type == ValueType::FormulaString || value.IsUnreadableNumber() ? value.text2 : value.text;
}

std::optional<double> SerialOf(std::string_view isoText, bool from1904) {
    const auto date = ParseIsoText(isoText);
    return date ? ToSerial(*date, from1904) : std::nullopt;
}

// The order of the tests matters: an unreadable number must be turned away before the code below
// uses its number.
std::optional<std::int64_t> IntegerOf(const CXlsxCellValue& value) {
    if (value.type == ValueType::None || value.type == ValueType::DateText) return 0;
    if (value.type == ValueType::Int32) return value.int32;
    if (value.IsUnreadableNumber()) return std::nullopt;
    if (value.type != ValueType::Double) return ParseInt64(TextOf(value));
    // From the text where that is an integer: a double doesn't hold all those of 64 bits.
    if (const auto exact = ParseInt64(value.text2)) return exact;
    // Rounds to the nearest integer, with halves going to the even one: 2.5 leaves a remainder of
    // 0.5 and gives 2, while 3.5 leaves -0.5 and gives 4.
    const double rounded = value.number - std::remainder(value.number, 1.0);
    // Casting a double outside the range of 64 bits is undefined, so the size is checked first.
    // NaN fails the comparison too, and an infinity has become NaN in the subtraction.
    return std::abs(rounded) < 0x1p63 ? std::optional(static_cast<std::int64_t>(rounded)) : std::nullopt;
}

std::optional<double> NumberOf(const CXlsxCellValue& value, bool from1904 = false) {
    switch (value.type) {
        case ValueType::None: return 0;
        case ValueType::Int32: return value.int32;
        case ValueType::Double:
            return value.IsUnreadableNumber() ? std::nullopt : std::optional(value.number);
        case ValueType::DateText: return SerialOf(value.text, from1904);
        default: return ParseDouble(TextOf(value));
    }
}

// A failed conversion returns 0, which is also a proper value; only the BadValue error tells the
// two apart.
template <class Number>
Number Converted(DavoVoduState& state, std::optional<Number> number) {
    state.Require(number.has_value(), xlErrorNo::BadValue);
    return number.value_or(0);
}

}  // namespace

std::string DavoVodu::get_Str() {
    const CXlsxCellValue& value = ReadCurrent(*m_state);
    if (value.type == ValueType::None) return {};
    if (value.type == ValueType::Int32) return iToBstr(value.int32);
    if (value.type != ValueType::Double || value.IsUnreadableNumber()) return TextOf(value);
    std::string text = dblToBstr(value.number);
    std::ranges::replace(text, 'e', 'E');
    return text;
}

std::int32_t DavoVodu::get_Long() {
    const std::int64_t value = get_Int64();
    // A value that get_Int64 could not convert arrives as 0 and is in range, so this check
    // concerns integers too large for 32 bits: 2147483648 raises BadValue and gives 0.
    return m_state->Require(std::in_range<std::int32_t>(value), xlErrorNo::BadValue)
               ? static_cast<std::int32_t>(value)
               : 0;
}

std::int64_t DavoVodu::get_Int64() {
    return Converted(*m_state, IntegerOf(ReadCurrent(*m_state)));
}

double DavoVodu::get_Double() {
    return Converted(*m_state, NumberOf(ReadCurrent(*m_state)));
}

Value DavoVodu::get_Value() {
    const CXlsxCellValue& value = ReadCurrent(*m_state);
    switch (value.type) {
        case ValueType::None: return std::string();
        case ValueType::Int32: return value.int32;
        case ValueType::Double:
            if (!value.IsUnreadableNumber()) return value.number;
            m_state->SetError(xlErrorNo::BadValue);
            return std::string();
        case ValueType::DateText:
            if (const auto date = ParseIsoText(value.text)) return *date;
            m_state->SetError(xlErrorNo::BadValue);
            return std::string();
        default: return TextOf(value);
    }
}

// A continued of 0 starts again at the first cell; another value goes on from the position kept in
// the sheet's cell data. Status is 1 for a cell and -1 at the end or without a sheet, and then the
// other outputs stay as they were. Of text, number and integer, only the one that kind names is
// written, and none for an empty cell.
void DavoVodu::GetReadBin(int& col, int& row, int& xf, std::string& text, int& kind, double& number,
                          int& integer, int continued, int& status) {
    status = -1;
    CXlsxSheetData* sheet = m_state->Sheet();
    if (!sheet) return;
    if (continued == 0) sheet->SheetData().start({0, 0});
    const PlacedCell found = sheet->SheetData().next();
    if (!found) return;

    CXlsxCellValue& value = m_state->m_value;
    found.cell->GetCellValue(value, sheet->Book());
    status = 1;
    col = found.cell->Column();
    row = found.row->Index();
    xf = std::max(value.xf, 0);
    const bool numeric = value.type == ValueType::Double || value.type == ValueType::DateText;
    const bool from1904 = value.type == ValueType::DateText && sheet->Book().Workbook().CountsFrom1904();
    if (value.type == ValueType::None) {
        kind = kEmpty;
    } else if (value.type == ValueType::Int32) {
        kind = kInteger;
        integer = value.int32;
    } else if (const auto converted = numeric ? NumberOf(value, from1904) : std::nullopt) {
        kind = kNumber;
        number = *converted;
    } else {
        // A number or date that can't be converted raises BadValue but is still handed over, as
        // text.
        m_state->Require(!numeric, xlErrorNo::BadValue);
        kind = kText;
        text = TextOf(value);
    }
}

int DavoVodu::SharedStringCount() {
    const CXlsxSheetData* sheet = m_state->Sheet();
    return sheet ? sheet->Book().GetSharedStringCount() : 0;
}

std::string DavoVodu::SharedStringData(int index) {
    const CXlsxSheetData* sheet = m_state->Sheet();
    return std::string(sheet ? sheet->Book().GetSharedString(index).value_or("") : "");
}

std::string DavoVodu::FormatCellData(int kind, Text text, double number, Text format, bool precision15,
                                     int& color) {
    const CXlsxSheetData* sheet = m_state->Sheet();
    // An integer must also be passed in number, since there is no separate parameter for it. The
    // text is validated only when it is the value to be shown.
    const bool numeric = kind == kNumber || kind == kInteger;
    if (!sheet || !m_state->IsValidText(format) || !(numeric || m_state->IsValidText(text))) return {};

    const NumberOptions options{precision15, sheet->Book().Workbook().CountsFrom1904()};
    RenderedValue shown =
        numeric ? FormatEdit(number, format.View(), options) : FormatEdit(text.View(), format.View());
    // The caller's colour stays unless the format names one.
    color = shown.color.value_or(color);
    if (numeric && shown.text.starts_with(kTextMark)) shown.text.erase(0, 1);
    // The text is a member of a local object, so a plain return would copy it.
    return std::move(shown.text);
}

}  // namespace Quillmark::Tabrix7::Xlsx::IO
