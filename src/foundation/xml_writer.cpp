/*
 * Builds XML text in m_buffer and passes it on to the part's stream in large pieces. A start tag
 * stays open in the buffer while its attributes arrive, and the next content or the element's end
 * closes it through CloseStartTag. Only then are its namespace declarations settled, since an
 * attribute may use a prefix before the tag declares it. The declarations and ignorable namespaces
 * in scope are kept on stacks with the depth of their element, and EndElement takes them off.
 */
#include "foundation/xml_writer.h"

#include <algorithm>

#include "platform/xml_escape.h"
#include "platform/xml_namespaces.h"

namespace tabrix {
namespace {

std::string_view PrefixOf(std::string_view name) {
    const std::size_t colon = name.find(':');
    return colon == std::string_view::npos ? std::string_view() : name.substr(0, colon);
}

}  // namespace

XmlWriter::XmlWriter(CXmlsEntry& part) : m_stream(part) {
    m_buffer.append(kXmlDeclaration).append("\r\n");
}

void XmlWriter::StartElement(std::string_view name) {
    // Raw first closes the parent's start tag. It may also flush, which is harmless here because
    // no offsets into the buffer are held between tags.
    Raw("<");
    m_buffer += name;
    NotePrefix(name);
    m_inStartTag = true;
    ++m_depth;
}

void XmlWriter::Attribute(std::string_view name, std::string_view value) {
    // The offsets take in the leading space, so that SettleDeclarations can cut out the whole
    // attribute.
    const std::size_t begin = m_buffer.size();
    m_buffer += ' ';
    m_buffer.append(name).append("=\"");
    EscapeToUtf8(m_buffer, value, XmlPlace::Attribute);
    m_buffer += '"';
    if (name.starts_with("xmlns")) {
        if (name.starts_with("xmlns:"))
            m_declarationsInTag.push_back({begin, m_buffer.size(), name.substr(6), std::string(value)});
        // Only the root's declarations count, and they have to come before its start tag is
        // closed, when m_strict first chooses a namespace.
        if (m_depth == 1 && value.starts_with("http://purl.oclc.org/ooxml/")) m_strict = true;
    } else {
        NotePrefix(name);
        if (!PrefixOf(name).empty() && name.substr(PrefixOf(name).size() + 1) == "Ignorable") {
            m_ignorableInTag.push_back({begin, m_buffer.size(), name, std::string(value)});
        }
    }
}

void XmlWriter::Text(std::string_view text) {
    // An empty text leaves the start tag open, so the element can still end in "/>".
    if (text.empty()) return;
    if (m_inStartTag) CloseStartTag(">");
    EscapeToUtf8(m_buffer, text, XmlPlace::Text);
}

void XmlWriter::EndElement(std::string_view name) {
    if (m_inStartTag) {
        CloseStartTag("/>");
    } else {
        m_buffer.append("</").append(name) += '>';
    }
    while (!m_declared.empty() && m_declared.back().depth == m_depth) m_declared.pop_back();
    while (!m_ignorable.empty() && m_ignorable.back().depth == m_depth) m_ignorable.pop_back();
    --m_depth;
}

std::string_view XmlWriter::Resolve(std::string_view prefix) const {
    // From the innermost declaration outwards, as an inner one hides an outer one with the same
    // prefix.
    for (auto declaration = m_declared.rbegin(); declaration != m_declared.rend(); ++declaration) {
        if (declaration->prefix == prefix) return declaration->uri;
    }
    return {};
}

bool XmlWriter::IsIgnorable(std::string_view uri) const {
    return std::ranges::find(m_ignorable, uri, &Ignorable::uri) != m_ignorable.end();
}

void XmlWriter::NotePrefix(std::string_view name) {
    if (const std::string_view prefix = PrefixOf(name); !prefix.empty()) m_usedInTag.push_back(prefix);
}

void XmlWriter::SettleDeclarations() {
    struct Edit {
        std::size_t begin, end;
        std::string replacement;
    };
    std::vector<Edit> edits;
    std::vector<std::string_view> repeated;
    for (const Written& declaration : m_declarationsInTag) {
        // None of this tag's declarations are in m_declared yet, so Resolve tells what the
        // surrounding elements declare.
        if (!declaration.value.empty() && Resolve(declaration.name) == declaration.value) {
            edits.push_back({declaration.begin, declaration.end, {}});
            repeated.push_back(declaration.name);
        }
    }
    for (const Written& declaration : m_declarationsInTag) {
        if (std::ranges::find(repeated, declaration.name) == repeated.end()) {
            m_declared.push_back({declaration.name, declaration.value, m_depth});
        }
    }
    for (const Written& list : m_ignorableInTag) {
        // The prefix is looked up after the tag's own declarations were added, since the tag may
        // itself declare it.
        if (Resolve(PrefixOf(list.name)) != kMarkupCompatibility) continue;
        std::string kept;
        bool changed = false;
        for (std::string_view rest = list.value; !rest.empty();) {
            const std::size_t space = std::min(rest.find(' '), rest.size());
            const std::string_view prefix = rest.substr(0, space);
            rest.remove_prefix(std::min(space + 1, rest.size()));
            if (prefix.empty()) continue;
            const std::string_view uri = Resolve(prefix);
            // An entry goes only if its declaration is being left out and its namespace is
            // ignorable already. With "a b", where that holds for b alone, the list becomes "a";
            // if it holds for both, the whole attribute goes.
            if (std::ranges::find(repeated, prefix) != repeated.end() && IsIgnorable(uri)) {
                changed = true;
                continue;
            }
            if (!uri.empty()) m_ignorable.push_back({std::string(uri), m_depth});
            kept.append(kept.empty() ? "" : " ").append(prefix);
        }
        if (!changed) continue;
        std::string replacement;
        if (!kept.empty()) replacement.append(" ").append(list.name).append("=\"").append(kept) += '"';
        edits.push_back({list.begin, list.end, std::move(replacement)});
    }
    // From the back to the front, so that a replacement doesn't shift the offsets of those still
    // to be made.
    std::ranges::sort(edits, std::ranges::greater(), &Edit::begin);
    for (const Edit& edit : edits) m_buffer.replace(edit.begin, edit.end - edit.begin, edit.replacement);
    m_declarationsInTag.clear();
    m_ignorableInTag.clear();
}

void XmlWriter::CloseStartTag(std::string_view ending) {
    if (!m_declarationsInTag.empty() || !m_ignorableInTag.empty()) SettleDeclarations();
    for (const std::string_view prefix : m_usedInTag) {
        // This also finds what the loop itself has added, so a prefix used several times in a tag
        // is declared once.
        if (std::ranges::find(m_declared, prefix, &Declaration::prefix) != m_declared.end()) continue;
        const std::string_view uri = NamespaceOfPrefix(prefix, m_strict);
        // A prefix without a known namespace is written as it is, with no declaration.
        if (uri.empty()) continue;
        m_buffer.append(" xmlns:").append(prefix).append("=\"").append(uri) += '"';
        m_declared.push_back({prefix, std::string(uri), m_depth});
    }
    m_usedInTag.clear();
    m_buffer += ending;
    m_inStartTag = false;
}

void XmlWriter::Flush() {
    m_stream.Write(m_buffer);
    m_buffer.clear();
}

void XmlWriter::Finish() {
    m_buffer += "\r\n";
    Flush();
    m_stream.Commit();
}

}  // namespace tabrix
