#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace pugi {
class xml_document;
struct xml_node_struct;
struct xml_attribute_struct;
}  // namespace pugi

// The only way into the XML library. Nodes, attributes and the views they give are borrowed from their
// document. Names are qualified names, prefix included.
namespace tabrix {

class CXlsxAttribute {
public:
    explicit CXlsxAttribute(pugi::xml_attribute_struct* attribute = nullptr) : m_attribute(attribute) {}
    explicit operator bool() const { return m_attribute != nullptr; }

    std::string_view Name() const;
    std::string_view Value() const;
    CXlsxAttribute Next() const;

private:
    pugi::xml_attribute_struct* m_attribute;
};

class CXlsxNode {
public:
    explicit CXlsxNode(pugi::xml_node_struct* node = nullptr) : m_node(node) {}
    explicit operator bool() const { return m_node != nullptr; }

    bool IsElement() const;
    /// CDATA is text too.
    bool IsText() const;
    std::string_view Name() const;
    /// A text node's text, or all the text directly inside an element.
    std::string Text() const;
    /// Empty when the element has no such attribute.
    std::string_view Attribute(std::string_view name) const;

protected:
    pugi::xml_node_struct* m_node;
};

// CXlsxAttributeNodeMap(element) and CXlsxNodeList(node) are ranges over the attributes and the child nodes.

class XmlDocument {
public:
    /// Null when the UTF-8 text does not parse. White space is kept.
    static std::unique_ptr<XmlDocument> Parse(std::string_view text);

    CXlsxNode Root() const;
    std::string_view RootNamespace() const;
    /// The whole document in UTF-8, with its declaration.
    std::string Serialize() const;
};

}  // namespace tabrix
