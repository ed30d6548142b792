/*
 * Writes values, formulas and cell formats into the selected cells and text boxes. Each setter
 * builds a ValueWriter for one call; its methods check the input, fill the state's shared value
 * and end in Write, which visits every selected area and puts the outcome into the state's error.
 * The setters that take a format number use the same methods, but the presence of that number
 * changes some rules. A failed guard leaves the writer without a sheet, and from then on nothing
 * is written.
 */
#include <cmath>

#include "api/cells/date_time.h"
#include "api/state.h"
#include "drawing/elements/text_body.h"
#include "foundation/number_text.h"
#include "foundation/text_limits.h"
#include "platform/text.h"

namespace Quillmark::Tabrix7::Xlsx::IO {
namespace {

using ValueType = CXlsxCellValueType;

/// Writes one value into the selection. With a format it follows the rules of the members that take one.
class ValueWriter {
public:
    // An absent format and one of -1 both reach the cell as -1, but they are not the same: -1
    // still counts as given, so the rules for calls with a format apply.
    explicit ValueWriter(DavoVoduState& state, std::optional<int> xf = {})
        : m_state(state), m_sheet(state.EditSheet()), m_value(state.m_value), m_xf(xf) {
        if (m_sheet && xf &&
            !state.Require(*xf == -1 || m_sheet->Book().HasXf(*xf), xlErrorNo::InvalidArgument)) {
            m_sheet = nullptr;
        }
    }

    void Str(Text text) {
        std::string_view view = text.View();
        // One leading apostrophe is dropped and marks the rest as text. Through Any, '=1+2 does
        // not begin with an equals sign, so it lands here and is stored as the string =1+2 instead
        // of a formula.
        if (view.starts_with('\'')) view.remove_prefix(1);
        if (!m_sheet || text.IsNull() || !m_state.IsValidText(view, kMaxTextLength)) return;
        m_value.text = view;
        Write(ValueType::String);
    }

    void Long(std::int32_t value) {
        m_value.int32 = value;
        Write(ValueType::Int32);
    }

    void Int64(std::int64_t value) {
        m_value.int64 = value;
        Write(ValueType::Int64);
    }

    void Double(double value) {
        if (SetNumber(value)) Write(ValueType::Double);
    }

    void Date(const DateTime& date) {
        if (!m_sheet || !m_state.Require(IsValidDate(date), xlErrorNo::BadValue)) return;
        m_value.text = ToIsoText(date);
        Write(ValueType::DateText);
    }

    /// Writes nothing but the format.
    void Format() {
        // An absent format compares as less than 0, so it is refused here just as -1 is.
        if (m_sheet && m_state.Require(m_xf >= 0, xlErrorNo::InvalidArgument)) Write(ValueType::None);
    }

    void Any(const Value& value) {
        if (!m_sheet) return;
        const auto* date = std::get_if<DateTime>(&value);
        // Only a strict book, and only without a given format, gets a date as ISO text. Other
        // dates fall through to NumberOf and are written as serial numbers.
        if (date && !m_xf && m_sheet->Book().IsStrict()) return Date(*date);
        // This must precede NumberOf, which would take the integer as well and write it as a
        // double.
        if (const auto* integer = std::get_if<std::int32_t>(&value)) return Long(*integer);
        if (const auto number = NumberOf(value)) return Double(*number);
        const Text text = TextOf(value);
        // A lone equals sign is stored as text, and so is a formula passed together with a format.
        const bool isFormula = !m_xf && text.View().size() > 1 && text.View().starts_with('=');
        isFormula ? Formula(text, {}) : Str(text);
    }

    void Formula(Text formula, const Value& result) {
        if (!m_sheet || !m_state.IsValidString(formula)) return;
        const std::string_view given = formula.View();
        // Strips leading equals signs and blanks, so that " =SUM(A1)" becomes "SUM(A1)". Where
        // nothing else is left, find_first_not_of gives npos, and the minimum turns that into the
        // length, because substr throws for a start beyond the end.
        const std::string_view text =
            given.substr(std::min(given.find_first_not_of("= \t\r\n"), given.size()));
        // The length counts the text as given: "=A" passes, "A" alone is too short, and "==" fails
        // because nothing remains.
        if (!m_state.Require(Utf16Length(given) > 1 && !text.empty(), xlErrorNo::FormulaTooShort)) return;

        const auto number = NumberOf(result);
        const Text resultText = TextOf(result);
        if (!m_state.IsValidText(text, kMaxFormulaLength) ||
            !m_state.IsValidText(resultText, kMaxTextLength)) {
            return;
        }
        if (number && !SetNumber(*number)) return;
        m_value.text = text;
        m_value.text2 = resultText.View();
        // A result of 5 is kept as a number and "x" as a string. With neither, the formula is
        // written as a numeric one, flagged as having no cached result.
        m_value.noCachedResult = !number && resultText.IsNull();
        Write(resultText.IsNull() ? ValueType::FormulaNumber : ValueType::FormulaString);
    }

private:
    /// A date that has no serial number gives NaN.
    std::optional<double> NumberOf(const Value& value) const {
        return std::visit(
            [&]<class T>(const T& held) -> std::optional<double> {
                if constexpr (std::is_same_v<T, DateTime>) {
                    // NaN rather than nothing makes the date still count as a number, so SetNumber
                    // refuses it with BadValue instead of the caller going on to treat it as text.
                    return ToSerial(held, m_sheet->Book().Workbook().CountsFrom1904()).value_or(NAN);
                } else if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
                    // The type bool is arithmetic as well and is left out on purpose: it is
                    // written as the text "True" or "False", not as 1 or 0.
                    return static_cast<double>(held);
                } else {
                    return std::nullopt;
                }
            },
            value);
    }

    /// Null for a number, a date, and no value.
    static Text TextOf(const Value& value) {
        if (const auto* text = std::get_if<std::string>(&value)) return *text;
        if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "True" : "False";
        return std::holds_alternative<DBNull>(value) ? "" : nullptr;
    }

    bool SetNumber(double number) {
        m_value.number = number;
        return m_sheet && m_state.Require(std::isfinite(number), xlErrorNo::BadValue);
    }

    // The caller must have filled the member of m_value that belongs to the type, since only the
    // type and the format are set here.
    void Write(ValueType type) {
        if (!m_sheet) return;
        m_value.type = type;
        m_value.xf = m_xf.value_or(-1);
        m_unwrapped = false;
        xlErrorNo error = m_state.m_cell.ForEachArea(
            *m_sheet, [&](const Area& area) { return WriteArea(area); },
            [&](CT_txBody& box) { WriteTextBox(box); });
        // Calls with a format report a missing variable as WriteFailed.
        if (m_xf && error == xlErrorNo::VariableNotFound) error = xlErrorNo::WriteFailed;
        // The text is everywhere, but where the book's styles can't be read it doesn't wrap.
        if (error == xlErrorNo::None && m_unwrapped) error = xlErrorNo::AttributeRefused;
        m_state.SetError(error);
    }

    // Both edges of the area are included. A refusal to wrap is only noted in m_unwrapped and None
    // is returned all the same, so it doesn't count as an error of the area; Write reports it at
    // the end.
    xlErrorNo WriteArea(const Area& area) {
        for (int row = area.top; row <= area.bottom; ++row) {
            for (int column = area.left; column <= area.right; ++column) {
                m_sheet->WriteValue({column, row}, m_value);
            }
        }
        if (m_value.type == ValueType::String && m_value.text.find('\n') != std::string::npos &&
            !m_sheet->SetAlignment(area, [](CAlignmentKey& alignment) { alignment.wrapText = true; })) {
            m_unwrapped = true;
        }
        return xlErrorNo::None;
    }

    /// A text box has no use for a formula or a cell format.
    void WriteTextBox(CT_txBody& box) const {
        if (m_xf) return;
        switch (m_value.type) {
            case ValueType::String:
            case ValueType::DateText: box.ChangeString(m_value.text); break;
            case ValueType::Int32: box.ChangeString(iToBstr(m_value.int32)); break;
            case ValueType::Int64: box.ChangeString(i64ToBstr(m_value.int64)); break;
            case ValueType::Double: box.ChangeString(dblToBstr(m_value.number)); break;
            default: break;
        }
    }

    DavoVoduState& m_state;
    /// Null when a guard has failed.
    Editing<CXlsxSheetData> m_sheet;
    // The same object that the getters read into, so a write replaces what they last loaded.
    CXlsxCellValue& m_value;
    std::optional<int> m_xf;
    /// Whether a text with a line break could not be made to wrap somewhere.
    bool m_unwrapped = false;
};

}  // namespace

void DavoVodu::set_Str(Text text) {
    ValueWriter(*m_state).Str(text);
}

void DavoVodu::set_Long(std::int32_t value) {
    ValueWriter(*m_state).Long(value);
}

void DavoVodu::set_Int64(std::int64_t value) {
    ValueWriter(*m_state).Int64(value);
}

void DavoVodu::set_Double(double value) {
    ValueWriter(*m_state).Double(value);
}

void DavoVodu::set_Date(const DateTime& value) {
    ValueWriter(*m_state).Date(value);
}

void DavoVodu::set_Value(const Value& value) {
    ValueWriter(*m_state).Any(value);
}

void DavoVodu::set_Func(Text formula) {
    ValueWriter(*m_state).Formula(formula, {});
}

void DavoVodu::Func2(Text formula, const Value& cachedResult) {
    ValueWriter(*m_state).Formula(formula, cachedResult);
}

// Passing a format, even -1, also means that selected text boxes are left alone.
void DavoVodu::Str2(Text text, int xf) {
    ValueWriter(*m_state, xf).Str(text);
}

void DavoVodu::Long2(std::int32_t value, int xf) {
    ValueWriter(*m_state, xf).Long(value);
}

void DavoVodu::Int642(std::int64_t value, int xf) {
    ValueWriter(*m_state, xf).Int64(value);
}

void DavoVodu::Double2(double value, int xf) {
    ValueWriter(*m_state, xf).Double(value);
}

void DavoVodu::Value2(const Value& value, int xf) {
    ValueWriter(*m_state, xf).Any(value);
}

void DavoVodu::set_AttrNo(int xf) {
    ValueWriter(*m_state, xf).Format();
}

}  // namespace Quillmark::Tabrix7::Xlsx::IO
