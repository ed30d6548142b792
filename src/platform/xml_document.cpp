/*
 * Parses UTF-8 text into a pugixml tree that the document owns, and writes such a tree back out.
 * Serializing puts down a declaration of its own and then recurses through the nodes, escaping
 * text and attribute values on the way. The nodes handed out point into the tree and are valid
 * only as long as the document.
 */
#include "platform/xml_document.h"

#include <new>
#include <pugixml.hpp>

#include "platform/xml_escape.h"

namespace tabrix {
namespace {

void WriteNode(std::string& out, pugi::xml_node node);

void WriteElement(std::string& out, pugi::xml_node element) {
    out.append("<").append(element.name());
    for (const pugi::xml_attribute attribute : element.attributes()) {
        out.append(" ").append(attribute.name()).append("=\"");
        EscapeToUtf8(out, attribute.value(), XmlPlace::Attribute);
        out += '"';
    }
    // An element without children takes the short form, so <a></a> is written back as <a/>.
    if (!element.first_child()) {
        out += "/>";
        return;
    }
    out += '>';
    for (const pugi::xml_node child : element.children()) WriteNode(out, child);
    out.append("</").append(element.name()).append(">");
}

void WriteNode(std::string& out, pugi::xml_node node) {
    switch (node.type()) {
        case pugi::node_element: WriteElement(out, node); break;
        case pugi::node_comment: out.append("<!--").append(node.value()).append("-->"); break;
        case pugi::node_pi:
            out.append("<?").append(node.name()).append(" ").append(node.value()).append("?>");
            break;
        // CDATA arrives here as well and is written as ordinary escaped text.
        default: EscapeToUtf8(out, node.value(), XmlPlace::Text);
    }
}

}  // namespace

XmlDocument::XmlDocument() : m_document(std::make_unique<pugi::xml_document>()) {}

// Defined here because the header only declares pugi::xml_document, and unique_ptr needs the
// complete type to delete it.
XmlDocument::~XmlDocument() = default;

std::unique_ptr<XmlDocument> XmlDocument::Parse(std::string_view text) {
    // The source's XML declaration and DOCTYPE are not among the kept parts, so Serialize can't
    // write a second declaration.
    constexpr unsigned kKeepAll =
        pugi::parse_default | pugi::parse_ws_pcdata | pugi::parse_comments | pugi::parse_pi;
    auto document = std::make_unique<XmlDocument>();
    const pugi::xml_parse_result result =
        document->m_document->load_buffer(text.data(), text.size(), kKeepAll, pugi::encoding_utf8);
    // Lack of memory is thrown, so that null means only that the text did not parse.
    if (result.status == pugi::status_out_of_memory) throw std::bad_alloc();
    return result ? std::move(document) : nullptr;
}

CXlsxNode XmlDocument::Root() const {
    return CXlsxNode(m_document->document_element().internal_object());
}

std::string_view XmlDocument::RootNamespace() const {
    return Root().Namespace();
}

std::string XmlDocument::Serialize() const {
    std::string out(kXmlDeclaration);
    out += "\r\n";
    for (const pugi::xml_node node : m_document->children()) WriteNode(out, node);
    return out;
}

}  // namespace tabrix
