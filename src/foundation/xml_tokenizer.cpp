/*
 * Cuts XML bytes into start tags, end tags and pieces of text, and checks their nesting on the
 * way. Next looks at the byte at m_at and the one after it, then hands over to a parsing method
 * that fills m_token and moves m_at past what it read. Start tags push their names on m_open, and
 * an end tag has to match the top of it. Refuse ends the reading for good: no token comes after
 * it.
 */
#include "foundation/xml_tokenizer.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/text.h"

namespace tabrix {
namespace {

enum CharClass : std::uint8_t {
    kNameStart = 1,
    kName = 2,
    kPlainText = 4,   ///< stands for itself in a text
    kPlainValue = 8,  ///< stands for itself in an attribute value, and doesn't end it
    kSpace = 16,
};

// Bytes from 0x80 up count as name characters, so names beyond ASCII pass without their UTF-8
// being decoded.
constexpr auto kClasses = [] {
    std::array<std::uint8_t, 256> table{};
    for (int c = 0; c < 256; ++c) {
        if (IsLetter(c) || c == '_' || c == ':' || c >= 0x80) table[c] |= kNameStart | kName;
        if (IsDigit(c) || c == '-' || c == '.') table[c] |= kName;
        // '>' is left out so that ParseText notices a possible "]]>", and '\r' because XML reads
        // line ends as '\n'.
        if (c != '<' && c != '>' && c != '&' && c != '\r') table[c] |= kPlainText;
        // Tabs and line ends are left out because XML turns them into spaces in a value. Both
        // quotes are left out, whichever of them opened the value; ParseAttribute then looks for
        // the right one.
        if (c != '<' && c != '&' && c != '"' && c != '\'' && c >= 0x20) table[c] |= kPlainValue;
        if (IsXmlSpace(c)) table[c] |= kSpace;
    }
    return table;
}();

const char* Skip(const char* at, const char* end, CharClass kind) {
    while (at < end && (kClasses[static_cast<unsigned char>(*at)] & kind)) ++at;
    return at;
}

/// Names are a few bytes long, for which a call to memcmp costs more than the comparison.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i]) return false;
    }
    return true;
}

/// The length of the "</name>" that a text begins with, or 0.
std::size_t EndTagLength(std::string_view text, std::string_view name) {
    if (text.size() < name.size() + 3 || text[0] != '<' || text[1] != '/') return 0;
    if (!SameName({text.data() + 2, name.size()}, name)) return 0;
    const char* end = text.data() + text.size();
    // Space may stand before the '>': for "row", "</row >" gives 7, while "</rows>" gives 0
    // because an 's' follows the name.
    const char* close = Skip(text.data() + 2 + name.size(), end, kSpace);
    return close < end && *close == '>' ? close + 1 - text.data() : 0;
}

}  // namespace

bool CKesXml::Start() {
    // The first token can only be a start tag, since text, CDATA and end tags are refused while
    // m_open is empty.
    return !m_rootSeen && Next();
}

bool CKesXml::SkipToEnd() {
    while (Next()) {
    }
    return !m_failed;
}

bool CKesXml::Refuse() {
    m_failed = true;
    // With no end tag due, no source and nothing left to read, a later Next can only return false.
    m_endTagDue = false;
    m_source = nullptr;
    m_at = m_end;
    return false;
}

bool CKesXml::Next() {
    // The second half of an empty-element tag: ParseStartTag has already read its bytes, so only
    // the token is still to be made.
    if (m_endTagDue) return CloseElement();
    m_decoded.clear();
    for (;;) {
        if (m_open.empty()) SkipSpace();
        if (m_at == m_end) {
            if (MoveWindow()) continue;
            // The input may end only after the root was closed. An empty document and one with
            // elements still open are refused.
            return m_rootSeen && m_open.empty() ? false : Refuse();
        }
        if (*m_at != '<') return ParseText();
        const char second = m_at + 1 < m_end ? m_at[1] : '\0';
        if (second == '/') return ParseEndTag();
        if (second != '!' && second != '?') return ParseStartTag();
        if (Rest().starts_with("<![CDATA[")) return ParseCData();
        // A document type declaration also lands in SkipComment, which turns it down because it
        // doesn't begin with "<!--".
        if (!(second == '?' ? SkipInstruction() : SkipComment())) return Refuse();
    }
}

std::optional<std::string_view> CKesXml::TakeOnlyChildText(char child) {
    const char open[] = {'<', child, '>'};
    const char close[] = {'<', '/', child, '>'};
    // An element with m_endTagDue set has no content. At kMaxDepth the child would be one level
    // too deep, so Next is left to refuse it.
    if (m_endTagDue || m_open.size() == kMaxDepth || !Rest().starts_with({open, sizeof open})) {
        return std::nullopt;
    }
    // Stops at the first byte that needs decoding or checking; the closing tag is then not found
    // there and the caller reads the element token by token. At "<c>" followed by "<v>12</v></c>",
    // the text is "12". Up to the assignment to m_at nothing has changed, so each early return
    // leaves the tokenizer where it was.
    const std::string_view text(m_at + sizeof open, Skip(m_at + sizeof open, m_end, kPlainText));
    std::string_view after(text.data() + text.size(), m_end);
    if (!after.starts_with({close, sizeof close})) return std::nullopt;
    after.remove_prefix(sizeof close);
    const std::size_t length = EndTagLength(after, m_token.name);
    if (length == 0) return std::nullopt;
    m_at = after.data() + length;
    CloseElement();
    return text;
}

void CKesXml::SkipSpace() {
    m_at = Skip(m_at, m_end, kSpace);
}

std::string_view CKesXml::ScanName() {
    const char* start = m_at;
    if (m_at < m_end && (kClasses[static_cast<unsigned char>(*m_at)] & kNameStart)) {
        m_at = Skip(m_at + 1, m_end, kName);
    }
    return {start, m_at};
}

bool CKesXml::ParseStartTag() {
    ++m_at;
    m_token.name = ScanName();
    // A start tag with nothing open after the root was seen would be a second root.
    if (m_token.name.empty() || m_open.size() == kMaxDepth || (m_rootSeen && m_open.empty())) return Refuse();
    m_token.attributes.clear();
    for (;;) {
        const char* before = m_at;
        SkipSpace();
        if (m_at == m_end) return Refuse();
        if (*m_at == '>' || *m_at == '/') break;
        // If SkipSpace didn't move, nothing separates this attribute from what precedes it, as in
        // a="1"b="2".
        if (m_at == before || !ParseAttribute()) return Refuse();
    }
    m_endTagDue = *m_at == '/';
    if (m_endTagDue && (++m_at == m_end || *m_at != '>')) return Refuse();
    ++m_at;
    if (m_token.attributes.size() > 1 && HasDuplicateAttribute()) return Refuse();

    m_rootSeen = true;
    m_open.push_back(m_token.name);
    m_token.kind = CXmlToken::Kind::StartTag;
    m_token.level = static_cast<int>(m_open.size());
    return true;
}

bool CKesXml::ParseAttribute() {
    const std::string_view name = ScanName();
    SkipSpace();
    if (name.empty() || m_at == m_end || *m_at++ != '=') return false;
    SkipSpace();
    if (m_at == m_end || (*m_at != '"' && *m_at != '\'')) return false;
    const char quote = *m_at++;

    const char* plainEnd = Skip(m_at, m_end, kPlainValue);
    // The value goes on past the plain bytes to its own quote. A '<' before that is an error in
    // XML. Only a value with such a tail is decoded; the others remain views of the input.
    const char* close = plainEnd;
    while (close < m_end && *close != quote && *close != '<') ++close;
    if (close == m_end || *close != quote) return false;
    std::string_view value(m_at, close);
    if (close != plainEnd && !Decode(value, XmlContent::Attribute)) return false;
    m_at = close + 1;
    m_token.attributes.push_back({name, value});
    return true;
}

bool CKesXml::HasDuplicateAttribute() const {
    const auto& attributes = m_token.attributes;
    // Comparing 16 names pairwise takes at most 120 comparisons. Beyond that, sorting keeps a tag
    // with very many attributes from taking quadratic time.
    constexpr std::size_t kFew = 16;
    if (attributes.size() > kFew) {
        std::vector<std::string_view> names;
        names.reserve(attributes.size());
        for (const auto& attribute : attributes) names.push_back(attribute.name);
        std::ranges::sort(names);
        return std::ranges::adjacent_find(names) != names.end();
    }
    for (std::size_t i = 1; i < attributes.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (SameName(attributes[i].name, attributes[j].name)) return true;
        }
    }
    return false;
}

bool CKesXml::ParseEndTag() {
    const std::size_t length = m_open.empty() ? 0 : EndTagLength(Rest(), m_open.back());
    if (length == 0) return Refuse();
    m_at += length;
    return CloseElement();
}

bool CKesXml::CloseElement() {
    m_endTagDue = false;
    m_token.kind = CXmlToken::Kind::EndTag;
    // Taken before the pop, so that an end tag has the same level as its start tag. m_open must
    // not be empty here.
    m_token.level = static_cast<int>(m_open.size());
    m_token.name = m_open.back();
    m_open.pop_back();
    return true;
}

bool CKesXml::ParseText() {
    const char* plainEnd = Skip(m_at, m_end, kPlainText);
    const char* stop = std::find(plainEnd, m_end, '<');
    if (m_open.empty()) return Refuse();
    m_token.text = {m_at, stop};
    if (stop != plainEnd) {
        // Has to be checked on the raw text: "]]&gt;" is allowed, but would look the same once
        // decoded.
        if (m_token.text.find("]]>") != std::string_view::npos) return Refuse();
        if (!Decode(m_token.text, XmlContent::Text)) return Refuse();
    }
    m_at = stop;
    m_token.kind = CXmlToken::Kind::Text;
    m_token.level = static_cast<int>(m_open.size()) + 1;
    return true;
}

bool CKesXml::ParseCData() {
    constexpr std::size_t kOpening = std::string_view("<![CDATA[").size();
    // FindAhead may move the window, but the offset counts from m_at and so stays right. In
    // "<![CDATA[ab]]>" it is 11: the text has 11 - 9 = 2 bytes, and m_at moves on by 14.
    const std::size_t close = FindAhead("]]>", kOpening);
    if (m_open.empty() || close == std::string_view::npos) return Refuse();
    m_token.text = Rest().substr(kOpening, close - kOpening);
    m_at += close + 3;
    m_token.kind = CXmlToken::Kind::Text;
    m_token.level = static_cast<int>(m_open.size()) + 1;
    return Decode(m_token.text, XmlContent::CData);
}

bool CKesXml::SkipComment() {
    if (!Rest().starts_with("<!--")) return false;
    // The first "--" after the opening has to belong to the closing "-->", as XML allows none
    // inside a comment.
    const std::size_t close = FindAhead("--", 4);
    if (close == std::string_view::npos || !Rest().substr(close).starts_with("-->")) return false;
    m_at += close + 3;
    return true;
}

bool CKesXml::SkipInstruction() {
    m_at += 2;
    const std::string_view target = ScanName();
    if (target.empty() || (m_rootSeen && EqualsNoCase(target, "xml"))) return false;
    if (!Rest().starts_with("?>") && (m_at == m_end || !IsXmlSpace(*m_at))) return false;
    const std::size_t close = FindAhead("?>", 0);
    if (close == std::string_view::npos) return false;
    m_at += close + 2;
    return true;
}

bool CKesXml::Decode(std::string_view& raw, XmlContent content) {
    // A list, because adding to it doesn't move the strings already there: the values of earlier
    // attributes in the same tag are views of them.
    std::string& decoded = m_decoded.emplace_front();
    if (!DecodeEntities(decoded, raw, content)) return false;
    raw = decoded;
    return true;
}

}  // namespace tabrix
