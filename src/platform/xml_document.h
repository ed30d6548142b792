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
    bool operator==(const CXlsxAttribute&) const = default;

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
    bool operator==(const CXlsxNode&) const = default;

    bool IsElement() const;
    /// CDATA is text too.
    bool IsText() const;
    std::string_view Name() const;
    /// A text node's text, or all the text directly inside an element.
    std::string Text() const;
    /// Empty when the element has no such attribute.
    std::string_view Attribute(std::string_view name) const;

    /// The namespace that the prefix (or, for none, the default) stands for here; empty when undeclared.
    std::string_view LookUpNamespace(std::string_view prefix) const;
    /// The namespace of an element's name.
    std::string_view Namespace() const;
    /// The following sibling.
    CXlsxNode Next() const;

protected:
    friend class CXlsxAttributeNodeMap;
    friend class CXlsxNodeList;
    friend class CXlsxElement;

    pugi::xml_node_struct* m_node;
};

/// An element that is being written.
class CXlsxElement : public CXlsxNode {
public:
    explicit CXlsxElement(CXlsxNode element) : CXlsxNode(element) {}

    /// A new last child of `parent`. Its prefix keeps the namespace that it was declared with; an
    /// undeclared one is declared with its customary namespace, or else with that of `parent`.
    static CXlsxElement Create(std::string_view name, CXlsxNode parent, bool strict);

    void SetAttribute(std::string_view name, std::string_view value);
    void AppendText(std::string_view text);
    /// Replaces all the content.
    void SetText(std::string_view text);
};

/// Steps through nodes or attributes, for range-for.
template <class Item>
class SiblingIterator {
public:
    explicit SiblingIterator(Item item = Item()) : m_item(item) {}
    bool operator==(const SiblingIterator&) const = default;
    Item operator*() const { return m_item; }
    SiblingIterator& operator++() {
        m_item = m_item.Next();
        return *this;
    }

private:
    Item m_item;
};

/// The attributes of an element, in document order.
class CXlsxAttributeNodeMap {
public:
    explicit CXlsxAttributeNodeMap(CXlsxNode element) : m_element(element) {}

    SiblingIterator<CXlsxAttribute> begin() const;
    SiblingIterator<CXlsxAttribute> end() const { return SiblingIterator<CXlsxAttribute>(); }

private:
    CXlsxNode m_element;
};

/// The children of a node, in document order. A node that is put in leaves its old place.
class CXlsxNodeList {
public:
    explicit CXlsxNodeList(CXlsxNode parent) : m_parent(parent) {}

    SiblingIterator<CXlsxNode> begin() const;
    SiblingIterator<CXlsxNode> end() const { return SiblingIterator<CXlsxNode>(); }

    /// Both act on the first child of that name; false when there is none.
    bool ReplaceChild(std::string_view name, CXlsxNode node);
    bool RemoveChild(std::string_view name);
    /// Removes every child.
    void RemoveChild();
    /// Puts the node after the child "sheets", or last when there is none.
    bool InsertAfterSheets(CXlsxNode node);

private:
    CXlsxNode m_parent;
};

class CDirectElementChange {
public:
    virtual ~CDirectElementChange() = default;
    /// True when the node was of interest. It may change the node's content, but not remove the node.
    virtual bool ChangeElement(CXlsxNode node, CXlsxNode parent, int depth, std::string_view name) = 0;
};

/// Shows the visitor `node` and then all that is below it, depth first. False for a null node.
bool WalkDomTree(CDirectElementChange& visitor, CXlsxNode node, CXlsxNode parent = CXlsxNode(),
                 int depth = 0);

class XmlDocument {
public:
    /// Null when the UTF-8 text does not parse. White space is kept.
    static std::unique_ptr<XmlDocument> Parse(std::string_view text);
    XmlDocument();
    ~XmlDocument();

    CXlsxNode Root() const;
    std::string_view RootNamespace() const;
    /// The whole document in UTF-8, with its declaration.
    std::string Serialize() const;

private:
    std::unique_ptr<pugi::xml_document> m_document;
};

}  // namespace tabrix
