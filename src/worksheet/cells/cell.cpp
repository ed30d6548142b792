// A cell's value, as it is read into a record and written from one.
#include "worksheet/cells/cell.h"

#include <algorithm>

#include "foundation/number_text.h"
#include "foundation/text_codec.h"
#include "platform/text.h"
#include "worksheet/worksheet.h"

namespace tabrix {
namespace {

using ValueType = CXlsxCellValueType;

/// Number text of up to this length can't overflow a 32-bit integer.
constexpr std::size_t kShortInteger = 9;

std::string Decoded(std::string_view text) {
    return ConvertCtrlChars(text, CtrlChars::Decode);
}

std::string Encoded(std::string_view text) {
    return ConvertCtrlChars(text, CtrlChars::Encode);
}

/// Expects the number's text in `text2` and the formula, if any, in `text`.
void InterpretNumber(CXlsxCellValue& value, bool writtenAsInt32) {
    const bool isShort = writtenAsInt32 || value.text2.size() <= kShortInteger;
    if (const auto integer = isShort && value.text.empty() ? ParseInt64(value.text2) : std::nullopt) {
        value.type = ValueType::Int32;
        value.int32 = static_cast<std::int32_t>(*integer);
    } else {
        value.type = ValueType::Double;
        value.number = ToDouble(value.text2);
    }
    if (!value.text.empty()) value.text2.clear();
}

}  // namespace

CT_c::Body& CT_c::EnsureBody() {
    if (!m_body) m_body = std::make_unique<Body>();
    return *m_body;
}

CT_c::Extras& CT_c::EnsureExtras() {
    Body& body = EnsureBody();
    if (!body.extras) body.extras = std::make_unique<Extras>();
    return *body.extras;
}

void CT_c::Pack(const PackedNumber& number, Packing packing) {
    m_digits = number.digits;
    m_decimals = number.decimals;
    m_packing = packing;
}

void CT_c::CreateValue(std::string_view text, bool preserveSpace) {
    if (const auto number = preserveSpace ? std::nullopt : PackedNumber::Parse(text)) {
        Pack(*number, Packing::Text);
    } else {
        EnsureBody().value = {std::string(text), preserveSpace};
    }
}

CT_f& CT_c::CreateFormula() {
    return *(EnsureBody().formula = std::make_unique<CT_f>());
}

void CT_c::RemoveValue() {
    m_packing = Packing::None;
    if (m_body) m_body->value.reset();
}

bool CT_c::HasValue() const {
    if (m_packing != Packing::None) return true;
    if (!m_body) return false;
    return (m_body->value && !m_body->value->m_text.empty()) || m_body->inlineText ||
           (m_body->extras && m_body->extras->m_pIs);
}

std::optional<int> CT_c::SharedStringIndex() const {
    if (m_type != CellType::Shared) return std::nullopt;
    if (m_packing != Packing::None && m_decimals == 0)
        return std::clamp<std::int64_t>(m_digits, -1, INT32_MAX);
    std::string text;
    GetValueText(text);
    return Trim(text).empty() ? std::nullopt : std::optional(ToInt(text, -1));
}

void CT_c::GetValueText(std::string& text) const {
    if (m_packing != Packing::None) {
        char digits[PackedNumber::kMaxLength];
        text.assign(digits, Packed().Format(digits) - digits);
    } else if (m_body && m_body->value) {
        text = Decoded(m_body->value->m_text);
    }
}

void CT_c::GetCellValue(CXlsxCellValue& value, const BookServices& book) const {
    value.type = ValueType::None;
    value.text.clear();
    value.text2.clear();
    value.xf = m_style;
    if (!HasValue()) return;

    if (m_type == CellType::Shared) {
        value.type = ValueType::String;
        value.text = book.GetSharedString(SharedStringIndex().value_or(-1)).value_or("");
        return;
    }
    const CT_si* richText = m_body && m_body->extras ? m_body->extras->m_pIs : nullptr;
    const bool hasInlineText = richText || (m_body && m_body->inlineText);
    if (hasInlineText && (m_type == CellType::Inline || (m_packing == Packing::None && !m_body->value))) {
        value.type = ValueType::String;
        value.text = richText ? richText->PlainText() : Decoded(m_body->inlineText.value_or(""));
        return;
    }
    if (m_type == CellType::Inline || m_type == CellType::Date) {
        value.type = m_type == CellType::Date ? ValueType::DateText : ValueType::String;
        GetValueText(value.text);
        return;
    }

    GetValueText(value.text2);
    if (CT_f* formula = Formula()) value.text = Decoded(formula->Formula());
    if (m_type == CellType::FormulaText || m_type == CellType::Error) {
        value.type = ValueType::FormulaString;
    } else if (m_type == CellType::Boolean) {
        value.type = ValueType::Int32;
        value.int32 = ToInt(value.text2, ToBool(value.text2));
        value.text2.clear();
    } else {
        InterpretNumber(value, m_packing == Packing::Int32);
    }
}

void CT_c::PrepareForValue(CT_row& row) {
    if (Formula()) {
        const CellRef position{m_column, row.Index()};
        row.SheetData().MoveSharedFormulaMaster(position, Area::Of(position));
        row.SheetData().NoteFormulasChanged();
    }
    m_packing = Packing::None;
    m_type = CellType::Absent;
    if (!m_body) return;

    std::unique_ptr<Extras> extras = std::move(m_body->extras);
    m_body.reset();
    if (!extras) return;
    // The metadata that "cm" and "vm" point at describes the old formula or value.
    for (const auto& [name, text] : extras->AttributeRecords()) {
        if (name != "cm" && name != "vm" && name != "t") EnsureExtras().AddAttribute(name, text);
    }
}

void CT_c::ApplyFormat(const CXlsxCellValue& value, CT_row& row) {
    if (value.xf >= 0) {
        m_style = value.xf;
    } else if (m_style < 0) {
        m_style = row.InheritedStyle(m_column);
    } else if (value.type == ValueType::None) {
        m_style = -1;
    }
}

void CT_c::SetCellValue(const CXlsxCellValue& value, CT_row& row) {
    row.SetModify();
    if (value.type != ValueType::None) PrepareForValue(row);
    ApplyFormat(value, row);
    if (value.type == ValueType::FormulaNumber || value.type == ValueType::FormulaString) {
        std::string text = Encoded(value.text);
        row.SheetData().NoteFormulasChanged();
        CreateFormula().SetFormula(std::move(text));
    }

    switch (value.type) {
        case ValueType::Int32: Pack({value.int32}, Packing::Int32); break;
        case ValueType::Int64: Pack({value.int64}, Packing::Text); break;
        case ValueType::Double: CreateValue(DoubleText(value.number).View()); break;
        case ValueType::String:
            Pack({row.SheetData().Worksheet().Book().AddSharedString(value.text)}, Packing::Text);
            m_type = CellType::Shared;
            break;
        case ValueType::FormulaNumber:
            if (!value.noCachedResult) CreateValue(DoubleText(value.number).View());
            break;
        case ValueType::FormulaString:
            m_type = CellType::FormulaText;
            if (!value.noCachedResult) CreateValue(Encoded(value.text2), HasOuterSpace(value.text2));
            break;
        case ValueType::DateText:
            m_type = CellType::Date;
            CreateValue(value.text);
            break;
        case ValueType::None:
        case ValueType::Clear: break;
    }
}

void CT_c::CopyFrom(const CT_c& source) {
    CT_c copy(m_column);
    copy.Pack(source.Packed(), source.m_packing);
    copy.m_style = source.m_style;
    copy.m_type = source.m_type;
    if (const Body* body = source.m_body.get()) {
        copy.EnsureBody().value = body->value;
        copy.EnsureBody().inlineText = body->inlineText;
        if (body->formula) copy.CreateFormula().CopyFrom(*body->formula);
        if (body->extras) copy.EnsureExtras().CopyFrom(*body->extras);
    }
    *this = std::move(copy);
}

}  // namespace tabrix
