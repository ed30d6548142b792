#include "foundation/xml_writer.h"

#include <algorithm>

#include "platform/xml_escape.h"
#include "platform/xml_namespaces.h"

namespace tabrix {

XmlWriter::XmlWriter(CXmlsEntry& part) : m_stream(part) {
    m_buffer.append(kXmlDeclaration).append("\r\n");
}

void XmlWriter::StartElement(std::string_view name) {
    Raw("<");
    m_buffer += name;
    NotePrefix(name);
    m_inStartTag = true;
    ++m_depth;
}

void XmlWriter::Attribute(std::string_view name, std::string_view value) {
    if (name.starts_with("xmlns")) {
        if (name.starts_with("xmlns:")) m_declared.push_back({name.substr(6), m_depth});
        if (m_depth == 1 && value.starts_with("http://purl.oclc.org/ooxml/")) m_strict = true;
    } else {
        NotePrefix(name);
    }
    m_buffer += ' ';
    m_buffer.append(name).append("=\"");
    EscapeToUtf8(m_buffer, value, XmlPlace::Attribute);
    m_buffer += '"';
}

void XmlWriter::Text(std::string_view text) {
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
    --m_depth;
}

void XmlWriter::NotePrefix(std::string_view name) {
    const auto colon = std::ranges::find(name, ':');
    if (colon != name.end()) m_usedInTag.emplace_back(name.begin(), colon);
}

void XmlWriter::CloseStartTag(std::string_view ending) {
    for (const std::string_view prefix : m_usedInTag) {
        if (std::ranges::find(m_declared, prefix, &Declaration::prefix) != m_declared.end()) continue;
        const std::string_view uri = NamespaceOfPrefix(prefix, m_strict);
        if (uri.empty()) continue;
        m_buffer.append(" xmlns:").append(prefix).append("=\"").append(uri) += '"';
        m_declared.push_back({prefix, m_depth});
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
