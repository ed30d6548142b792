// Where the tokenizer's bytes come from. Of a source it sees a window that always ends before a "<", so that
// no tag, text or character is cut in two; only a comment, an instruction or a CDATA section can be.
#include "foundation/xml_encoding.h"
#include "foundation/xml_tokenizer.h"

namespace tabrix {

std::unique_ptr<XmlDocument> ParseWellFormed(std::string_view bytes) {
    CKesXml xml;
    return xml.SetBuffer(bytes) && xml.SkipToEnd() ? XmlDocument::Parse(xml.Document()) : nullptr;
}

bool CKesXml::SetBuffer(std::string_view bytes) {
    *this = CKesXml();
    return TakeWhole(bytes);
}

bool CKesXml::TakeWhole(std::string_view bytes) {
    const auto text = DecodeXmlPart(bytes, m_converted);
    if (!text) return Refuse();
    m_document = *text;
    m_at = m_document.data();
    m_end = m_at + m_document.size();
    return true;
}

bool CKesXml::SetSource(Source source) {
    *this = CKesXml();
    source(m_buffer);
    if (!BeginsAsUtf8(m_buffer)) {
        while (source(m_buffer)) {
        }
        return TakeWhole(m_buffer);
    }
    m_source = std::move(source);
    m_keptNames.resize(kMaxDepth);
    m_at = m_end = WithoutByteOrderMark(m_buffer).data();
    return true;
}

void CKesXml::KeepOpenNames() {
    for (std::size_t i = 0; i < m_open.size(); ++i) {
        if (m_open[i].data() != m_keptNames[i].data()) m_open[i] = m_keptNames[i] = m_open[i];
    }
}

bool CKesXml::MoveWindow() {
    if (!m_source) return false;
    KeepOpenNames();
    const std::size_t unread = Rest().size();
    m_buffer.erase(0, m_at - m_buffer.data());

    // At least doubled, or a long comment would be searched once for each of its pieces.
    std::size_t size = unread;
    while (m_source && size <= 2 * unread) {
        const std::size_t before = m_buffer.size();
        if (!m_source(m_buffer)) m_source = nullptr;
        const std::size_t last = m_source ? std::string_view(m_buffer).substr(before).rfind('<') : 0;
        if (last != std::string_view::npos) size = before + last;
    }
    m_at = m_buffer.data();
    m_end = m_at + size;
    return HoldsOnlyXmlCharacters(Rest().substr(unread)) || Refuse();
}

std::size_t CKesXml::FindAhead(std::string_view text, std::size_t from) {
    std::size_t found = Rest().find(text, from);
    while (found == std::string_view::npos && MoveWindow()) found = Rest().find(text, from);
    return found;
}

}  // namespace tabrix
