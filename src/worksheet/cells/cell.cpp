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

template <class T>
std::unique_ptr<T> CopyOf(const std::unique_ptr<T>& held) {
    return held ? std::make_unique<T>(*held) : nullptr;
}

/// Expects the boolean's text in `text2`: "true", "false", or a number, which is true unless it is 0.
void InterpretBoolean(CXlsxCellValue& value) {
    std::optional<double> number = ParseNumberText(value.text2);
    if (value.text2 == "true" || value.text2 == "false") number = value.text2 == "true";
    if (!number) return value.SetUnreadableNumber();
    value.type = ValueType::Int32;
    value.int32 = *number != 0;
    value.text2.clear();
}

}  // namespace

// Eight bytes of head, whose bit fields leave one bit spare, and eight of content.
static_assert(sizeof(CT_c) == 16);

CT_c::Body& CT_c::EnsureBody() {
    if (!m_head.hasBody) {
        // The digits are read before the pointer overwrites them, as both share one word.
        m_content.body = new Body{m_content.digits};
        m_head.hasBody = true;
    }
    return *m_content.body;
}

void CT_c::DropBody() {
    delete GetBody();
    m_head.hasBody = false;
    m_content.digits = 0;
}

CT_c::Extras& CT_c::EnsureExtras() {
    Body& body = EnsureBody();
    if (!body.extras) body.extras = std::make_unique<Extras>();
    return *body.extras;
}

// Puts the digits where Packed() looks for them: in the cell's own word, or in the body once there
// is one.
void CT_c::Pack(const PackedNumber& number, Packing packing) {
    (m_head.hasBody ? m_content.body->digits : m_content.digits) = number.digits;
    m_head.decimals = number.decimals;
    m_head.exponent = number.exponent;
    m_head.packing = packing;
}

// Packs the text if it can, and else keeps it as a string. Space to be preserved rules out
// packing, since a packed number has no place for that flag.
void CT_c::CreateValue(std::string_view text, bool preserveSpace) {
    if (const auto number = preserveSpace ? std::nullopt : PackedNumber::Parse(text)) {
        Pack(*number, Packing::Text);
    } else {
        EnsureBody().value = std::make_unique<CT_v>(CT_v{std::string(text), preserveSpace});
    }
}

void CT_c::CreateNumber(double number) {
    const auto packed = PackedNumber::Of(number);
    packed ? Pack(*packed, Packing::Text) : CreateValue(DoubleText(number).View());
}

CT_f& CT_c::CreateFormula() {
    return *(EnsureBody().formula = std::make_unique<CT_f>());
}

// The digits stay behind but no longer count, as IsPacked() goes by the packing alone. Type and
// inline text stay too.
void CT_c::RemoveValue() {
    m_head.packing = Packing::None;
    if (Body* body = GetBody()) body->value.reset();
}

// An empty value text counts as no value, but an inline string counts even when it is empty.
bool CT_c::HasValue() const {
    const Body* body = GetBody();
    if (IsPacked() || !body) return IsPacked();
    return (body->value && !body->value->m_text.empty()) || body->inlineText ||
           (body->extras && body->extras->m_pIs);
}

// A packed 5000000000 becomes INT32_MAX and -7 becomes -1, instead of wrapping round to some other
// index. Blank text gives nothing.
std::optional<int> CT_c::ValueAsIndex() const {
    if (const auto index = Packed().Integer(); index && IsPacked()) {
        return std::clamp<std::int64_t>(*index, -1, INT32_MAX);
    }
    std::string text;
    AppendValueText(text);
    return Trim(text).empty() ? std::nullopt : std::optional(ToInt(text, -1));
}

void CT_c::AppendValueText(std::string& text) const {
    if (IsPacked()) {
        char digits[PackedNumber::kMaxLength];
        text.append(digits, Packed().Format(digits) - digits);
    } else if (const Body* body = GetBody(); body && body->value) {
        text += ConvertCtrlChars(body->value->m_text, CtrlChars::Decode);
    }
}

/// Expects the number's text in `text2` and the formula, if any, in `text`.
void CT_c::InterpretNumber(CXlsxCellValue& value) const {
    const auto number = IsPacked() ? std::nullopt : ParseNumberText(value.text2);
    if (!IsPacked() && !number) return value.SetUnreadableNumber();
    // 123456789 reads as Int32, but 1234567890 as Double, unless it was written as Int32. With a
    // formula, any number becomes a Double.
    const bool isShort = m_head.packing == Packing::Int32 || value.text2.size() <= kShortInteger;
    const auto integer = IsPacked() ? Packed().Integer() : ParseInt64(value.text2);
    if (integer && isShort && value.text.empty()) {
        value.type = ValueType::Int32;
        value.int32 = static_cast<std::int32_t>(*integer);
    } else {
        value.type = ValueType::Double;
        value.number = IsPacked() ? Packed().Value() : *number;
    }
    if (!value.text.empty()) value.text2.clear();
}

// The cases go from special to general: no value, shared string, inline string, other text and
// dates, then formula texts, booleans and numbers.
void CT_c::GetCellValue(CXlsxCellValue& value, const BookServices& book) const {
    value.type = ValueType::None;
    value.text.clear();
    value.text2.clear();
    value.xf = Style();
    if (!HasValue()) {
        // An empty number doesn't read, but a formula with an empty result has not been calculated.
        const Body* body = GetBody();
        const bool isNumber =
            Type() == CellType::Absent || Type() == CellType::Number || Type() == CellType::Boolean;
        if (isNumber && body && body->value && !body->formula) value.SetUnreadableNumber();
        return;
    }

    if (Type() == CellType::Shared) {
        value.type = ValueType::String;
        // A missing or unknown index gives an empty string, not an empty cell.
        value.text = book.GetSharedString(SharedStringIndex().value_or(-1)).value_or("");
        return;
    }
    const Body* body = GetBody();
    const CT_si* richText = body && body->extras ? body->extras->m_pIs : nullptr;
    const bool hasInlineText = richText || (body && body->inlineText);
    // Inline text also counts under another type, but only when the cell has no other value.
    if (hasInlineText && (Type() == CellType::Inline || (!IsPacked() && !body->value))) {
        value.type = ValueType::String;
        value.text =
            richText ? richText->PlainText() : ConvertCtrlChars(*body->inlineText, CtrlChars::Decode);
        return;
    }
    if (Type() == CellType::Inline || Type() == CellType::Date) {
        value.type = Type() == CellType::Date ? ValueType::DateText : ValueType::String;
        AppendValueText(value.text);
        return;
    }

    // From here on `text2` holds the result and `text` the formula, as InterpretBoolean and
    // InterpretNumber expect.
    AppendValueText(value.text2);
    if (CT_f* formula = Formula()) value.text = ConvertCtrlChars(formula->Formula(), CtrlChars::Decode);
    // An error such as #DIV/0! comes out like a formula's text, even without a formula.
    if (Type() == CellType::FormulaText || Type() == CellType::Error) {
        value.type = ValueType::FormulaString;
    } else if (Type() == CellType::Boolean) {
        InterpretBoolean(value);
    } else {
        InterpretNumber(value);
    }
}

void CT_c::PrepareForValue(CT_row& row) {
    if (Formula()) {
        // The shared group has to be handed on before DropBody deletes the formula that leads it.
        const CellRef position{Column(), row.Index()};
        row.SheetData().MoveSharedFormulaMaster(position, Area::Of(position));
        row.SheetData().NoteFormulasChanged();
    }
    m_head.packing = Packing::None;
    m_head.type = CellType::Absent;
    if (!m_head.hasBody) return;

    // Taken out first, because DropBody would delete them. A new body is made only if an attribute
    // is kept, so other cells shrink back to two words.
    const std::unique_ptr<Extras> extras = std::move(GetBody()->extras);
    DropBody();
    if (!extras) return;
    // The metadata that "cm" and "vm" point at describes the old formula or value.
    for (const auto& [name, text] : extras->AttributeRecords()) {
        if (name != "cm" && name != "vm" && name != "t") EnsureExtras().AddAttribute(name, text);
    }
}

// A stated format wins. Without one, a new cell inherits, a cell that gets a value or is cleared
// keeps its own, and a record of type None takes the format away.
void CT_c::ApplyFormat(const CXlsxCellValue& value, CT_row& row, bool created) {
    if (value.xf >= 0) {
        m_head.style = value.xf;
    } else if (created) {
        m_head.style = row.InheritedStyle(Column());
    } else if (value.type == ValueType::None) {
        m_head.style = -1;
    }
}

void CT_c::SetCellValue(const CXlsxCellValue& value, CT_row& row, bool created) {
    row.SetModify();
    // Type None changes only the format, while Clear empties the cell and then writes nothing.
    if (value.type != ValueType::None) PrepareForValue(row);
    ApplyFormat(value, row, created);
    if (value.type == ValueType::FormulaNumber || value.type == ValueType::FormulaString) {
        std::string text = ConvertCtrlChars(value.text, CtrlChars::Encode);
        row.SheetData().NoteFormulasChanged();
        CreateFormula().SetFormula(std::move(text));
    }

    switch (value.type) {
        // The packing remembers the type: 2000000000 written as Int32 reads back as Int32, but
        // written as Int64 it reads back as Double, having ten digits.
        case ValueType::Int32: Pack({value.int32}, Packing::Int32); break;
        case ValueType::Int64: Pack({value.int64}, Packing::Text); break;
        case ValueType::Double: CreateNumber(value.number); break;
        case ValueType::String:
            // The cell holds only the index of the shared string, packed like a number; the type
            // tells the two apart.
            Pack({row.SheetData().Worksheet().Book().AddSharedString(value.text)}, Packing::Text);
            m_head.type = CellType::Shared;
            break;
        case ValueType::FormulaNumber:
            if (!value.noCachedResult) CreateNumber(value.number);
            break;
        case ValueType::FormulaString:
            m_head.type = CellType::FormulaText;
            if (!value.noCachedResult) {
                // A result such as 42 may get packed here; the type FormulaText still makes it
                // read back as text.
                CreateValue(ConvertCtrlChars(value.text2, CtrlChars::Encode), HasOuterSpace(value.text2));
            }
            break;
        case ValueType::DateText:
            m_head.type = CellType::Date;
            CreateValue(value.text);
            break;
        case ValueType::None:
        case ValueType::Clear: break;
    }
}

void CT_c::CopyFrom(const CT_c& source, const NamespaceScope& outside) {
    // Built apart and then swapped in, so the old content lasts until the copy is complete and
    // goes with `copy`.
    CT_c copy(Column());
    // Done while `copy` has no body yet; EnsureBody then carries the digits over.
    copy.Pack(source.Packed(), source.m_head.packing);
    copy.m_head.style = source.Style();
    copy.m_head.type = source.Type();
    if (const Body* body = source.GetBody()) {
        copy.EnsureBody().value = CopyOf(body->value);
        copy.EnsureBody().inlineText = CopyOf(body->inlineText);
        if (body->formula) copy.CreateFormula().CopyFrom(*body->formula, outside);
        if (body->extras) copy.EnsureExtras().CopyFrom(*body->extras, outside);
    }
    *this = std::move(copy);
}

}  // namespace tabrix
