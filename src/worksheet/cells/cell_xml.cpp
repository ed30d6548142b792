// A cell as XML. This is where most of the time of loading and saving a large book goes.
#include <algorithm>
#include <charconv>

#include "foundation/number_text.h"
#include "foundation/xml_tokenizer.h"
#include "foundation/xml_writer.h"
#include "platform/error.h"
#include "worksheet/cells/cell.h"

namespace tabrix {
namespace {

/// In the order of CellType.
constexpr std::string_view kTypeNames[] = {"", "n", "s", "b", "e", "str", "d", "inlineStr"};

std::string_view NameOf(CellType type) {
    return kTypeNames[static_cast<int>(type)];
}

// Gives the end of what it wrote, so that calls can be nested. It doesn't check for room: the
// callers' buffers must be large enough.
char* Append(char* out, std::string_view text) {
    return std::ranges::copy(text, out).out;
}

}  // namespace

std::optional<CellRef> CT_c::ReadXml(CKesXml& xml) {
    std::optional<CellRef> position;
    for (const auto& [name, value] : xml.Token().attributes) {
        const char letter = name.size() == 1 ? name[0] : '\0';
        // For any other attribute this is the end of the table. So is it for a "t" that the table
        // doesn't know, which is then kept as an extra attribute and leaves the type as it was.
        const auto* type = letter == 't' ? std::ranges::find(kTypeNames, value) : std::end(kTypeNames);
        if (letter == 'r') {
            position = A1toXY(value);
            if (!value.empty() && !(position && position->InSheet())) Fail("a cell lies outside the sheet");
        } else if (letter == 's') {
            // Every negative number becomes -1, the one value for no style, and WriteElement then
            // leaves "s" out.
            m_head.style = std::max(ToInt(value, -1), -1);
        } else if (type != std::end(kTypeNames)) {
            m_head.type = static_cast<CellType>(type - kTypeNames);
        } else {
            EnsureExtras().AddAttribute(name, value);
        }
    }

    // The usual cell has nothing but a "v", which is taken here without building an element. Any
    // other content goes through ReadChild, one child at a time.
    if (const auto text = xml.TakeOnlyChildText('v')) {
        CreateValue(*text);
    } else {
        // The level is computed once, before NextChild moves on from the token of the cell itself.
        for (const int level = xml.Token().level + 1; xml.NextChild(level);) {
            if (xml.Token().IsTag()) ReadChild(xml);
        }
    }
    return position;
}

void CT_c::ReadChild(CKesXml& xml) {
    const std::string_view name = xml.Token().name;
    if (name == "f") return CreateFormula().ReadXml(xml);
    if (name == "v") {
        CXlsxBase value;
        value.ReadXml(xml);
        // A second "v" replaces the value of the first.
        RemoveValue();
        return CreateValue(value.Text(), value.GetAttribute("xml:space") == "preserve");
    }
    // Only the names that matter to a cell are refused: "x:v" fails, while "x:other" is kept with
    // the extras.
    if (const std::string_view local = LocalName(name);
        local != name && (local == "f" || local == "v" || local == "is")) {
        Fail("the content of a cell carries a prefix");
    }
    // A string that is just one plain "t" is held as text. With attributes or other parts, "is"
    // becomes an element among the extras, so that they aren't lost.
    if (name == "is" && xml.Token().attributes.empty()) {
        if (const auto text = xml.TakeOnlyChildText('t')) {
            EnsureBody().inlineText = std::make_unique<std::string>(*text);
            return;
        }
    }
    Extras& extras = EnsureExtras();
    extras.AddXmlChild(xml);
    if (name != "is") return;
    // As a cell's own children, the parts of its string are taken by their local names.
    for (const auto& child : extras.m_pIs->GetChildren()) {
        const std::string_view local = LocalName(child->Name());
        if (local != child->Name() &&
            (local == "t" || local == "r" || local == "rPh" || local == "phoneticPr")) {
            Fail("an inline string carries a prefix");
        }
    }
}

void CT_c::WriteElement(XmlWriter& out, std::string_view rowNumber) const {
    char text[128];
    char* const reference = Append(text, "<c r=\"");
    char* at = Append(Append(reference, CCells().SetXY(Column(), -1)), rowNumber);
    // From `reference` to `at` lies just the reference, such as B7, without the tag in front of
    // it.
    if (m_head.hasBody) return WriteWithBody(out, {reference, at});

    if (Style() >= 0) at = std::to_chars(Append(at, "\" s=\""), std::end(text), Style()).ptr;
    if (Type() != CellType::Absent) at = Append(Append(at, "\" t=\""), NameOf(Type()));
    if (!IsPacked()) {
        at = Append(at, "\"/>");
    } else {
        at = Append(Packed().Format(Append(at, "\"><v>")), "</v></c>");
    }
    out.Raw({text, at});
}

void CT_c::WriteWithBody(XmlWriter& out, std::string_view reference) const {
    const Body& body = *GetBody();
    out.StartElement("c");
    out.Attribute("r", reference);
    if (Style() >= 0) out.Attribute("s", iToBstr(Style()));
    if (Type() != CellType::Absent) out.Attribute("t", NameOf(Type()));
    if (body.extras) body.extras->WriteAttributes(out);

    // The order of the children is fixed: formula, value, inline string, then the extras. A packed
    // number can stand beside a formula, so it is written here too.
    if (body.formula) body.formula->WriteElement(out);
    if (IsPacked()) {
        // The 8 characters make room for the two tags, which take 7.
        char text[PackedNumber::kMaxLength + 8];
        out.Raw({text, Append(Packed().Format(Append(text, "<v>")), "</v>")});
    } else if (body.value) {
        out.Raw(body.value->m_preserveSpace ? R"(<v xml:space="preserve">)" : "<v>");
        out.Text(body.value->m_text);
        out.Raw("</v>");
    }
    if (body.inlineText) {
        out.Raw("<is><t>");
        out.Text(*body.inlineText);
        out.Raw("</t></is>");
    }
    if (body.extras) body.extras->WriteChildren(out);
    out.EndElement("c");
}

}  // namespace tabrix
