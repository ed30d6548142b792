/*
 * Implements the node, attribute and list handles, which hold only pugixml's raw pointers and are
 * wrapped again for each call. Copying a handle is therefore cheap and copies no XML, and a null
 * handle reads as empty. Changes act directly on the shared tree, so every other handle to the
 * same node sees them. Namespaces are not stored but looked up through the ancestors each time, so
 * the answer depends on where a node stands.
 */
#include <pugixml.hpp>

#include "platform/error.h"
#include "platform/xml_document.h"
#include "platform/xml_namespaces.h"

namespace tabrix {
namespace {

pugi::xml_node FindChild(pugi::xml_node parent, std::string_view name) {
    // A predicate is used because a string_view need not end in a NUL, as pugixml's lookups by
    // name may require. The first match wins.
    return parent.find_child([name](pugi::xml_node child) { return name == child.name(); });
}

pugi::xml_attribute FindAttribute(pugi::xml_node element, std::string_view name) {
    return element.find_attribute([name](pugi::xml_attribute attribute) { return name == attribute.name(); });
}

std::string_view PrefixOf(std::string_view name) {
    const std::size_t colon = name.find(':');
    // "xdr:pic" gives "xdr", and "row" gives an empty prefix, which stands for the default
    // namespace.
    return colon == std::string_view::npos ? std::string_view() : name.substr(0, colon);
}

std::string DeclarationName(std::string_view prefix) {
    return prefix.empty() ? "xmlns" : "xmlns:" + std::string(prefix);
}

}  // namespace

std::string_view CXlsxAttribute::Name() const {
    return pugi::xml_attribute(m_attribute).name();
}

std::string_view CXlsxAttribute::Value() const {
    return pugi::xml_attribute(m_attribute).value();
}

CXlsxAttribute CXlsxAttribute::Next() const {
    return CXlsxAttribute(pugi::xml_attribute(m_attribute).next_attribute().internal_object());
}

bool CXlsxNode::IsElement() const {
    return pugi::xml_node(m_node).type() == pugi::node_element;
}

bool CXlsxNode::IsText() const {
    const pugi::xml_node_type type = pugi::xml_node(m_node).type();
    return type == pugi::node_pcdata || type == pugi::node_cdata;
}

std::string_view CXlsxNode::Name() const {
    return pugi::xml_node(m_node).name();
}

std::string CXlsxNode::Text() const {
    if (IsText()) return pugi::xml_node(m_node).value();
    std::string text;
    for (const CXlsxNode child : CXlsxNodeList(*this)) {
        // Text of nested elements is left out: <a>x<b>y</b>z</a> gives "xz" for a.
        if (child.IsText()) text += pugi::xml_node(child.m_node).value();
    }
    return text;
}

std::string_view CXlsxNode::Attribute(std::string_view name) const {
    // A missing attribute and one with an empty value look the same here.
    return FindAttribute(pugi::xml_node(m_node), name).value();
}

std::string_view CXlsxNode::LookUpNamespace(std::string_view prefix) const {
    const std::string name = DeclarationName(prefix);
    // The search starts at the node itself and goes upwards, so the innermost declaration wins. An
    // empty one, xmlns="", also ends the search and gives an empty result.
    for (pugi::xml_node node(m_node); node; node = node.parent()) {
        if (const pugi::xml_attribute declaration = FindAttribute(node, name)) return declaration.value();
    }
    return {};
}

std::string_view CXlsxNode::Namespace() const {
    return LookUpNamespace(PrefixOf(Name()));
}

CXlsxNode CXlsxNode::Next() const {
    return CXlsxNode(pugi::xml_node(m_node).next_sibling().internal_object());
}

CXlsxElement CXlsxElement::Create(std::string_view name, CXlsxNode parent, bool strict) {
    // The element has to be in the tree before its namespace is looked up, or its ancestors'
    // declarations would not be found.
    pugi::xml_node node = Allocated(pugi::xml_node(parent.m_node).append_child(pugi::node_element));
    Allocated(node.set_name(std::string(name).c_str()));
    CXlsxElement element{CXlsxNode(node.internal_object())};

    const std::string_view prefix = PrefixOf(name);
    // Only a prefix that is undeclared at this place gets a declaration. An element without a
    // prefix gets none and falls under the default namespace in force.
    if (!prefix.empty() && element.Namespace().empty()) {
        const std::string_view customary = NamespaceOfPrefix(prefix, strict);
        element.SetAttribute(DeclarationName(prefix), customary.empty() ? parent.Namespace() : customary);
    }
    return element;
}

void CXlsxElement::SetAttribute(std::string_view name, std::string_view value) {
    pugi::xml_node element(m_node);
    pugi::xml_attribute attribute = FindAttribute(element, name);
    // An existing attribute keeps its place and only changes its value; a new one goes last. The
    // copies into std::string supply the closing NUL that the view may lack.
    if (!attribute) attribute = Allocated(element.append_attribute(std::string(name).c_str()));
    Allocated(attribute.set_value(std::string(value).c_str()));
}

void CXlsxElement::AppendText(std::string_view text) {
    pugi::xml_node node = Allocated(pugi::xml_node(m_node).append_child(pugi::node_pcdata));
    // The text is stored raw. Escaping happens on serializing, so text escaped beforehand would
    // come out escaped twice.
    Allocated(node.set_value(text.data(), text.size()));
}

void CXlsxElement::SetText(std::string_view text) {
    // This removes all child nodes, elements included, but leaves the attributes.
    CXlsxNodeList(*this).RemoveChild();
    AppendText(text);
}

SiblingIterator<CXlsxAttribute> CXlsxAttributeNodeMap::begin() const {
    const pugi::xml_attribute first = pugi::xml_node(m_element.m_node).first_attribute();
    return SiblingIterator(CXlsxAttribute(first.internal_object()));
}

SiblingIterator<CXlsxNode> CXlsxNodeList::begin() const {
    // Without children this is a null node, which equals end(). Stepping past the last sibling
    // gives the same null.
    return SiblingIterator(CXlsxNode(pugi::xml_node(m_parent.m_node).first_child().internal_object()));
}

bool CXlsxNodeList::ReplaceChild(std::string_view name, CXlsxNode node) {
    pugi::xml_node parent(m_parent.m_node);
    const pugi::xml_node old = FindChild(parent, name);
    // Moving the node in before removing the old child keeps the position. Without an old child
    // the move fails and nothing changes. pugixml moves nodes only within one document.
    return parent.insert_move_before(pugi::xml_node(node.m_node), old) && parent.remove_child(old);
}

bool CXlsxNodeList::RemoveChild(std::string_view name) {
    pugi::xml_node parent(m_parent.m_node);
    return parent.remove_child(FindChild(parent, name));
}

void CXlsxNodeList::RemoveChild() {
    pugi::xml_node(m_parent.m_node).remove_children();
}

bool CXlsxNodeList::InsertAfterSheets(CXlsxNode node) {
    pugi::xml_node parent(m_parent.m_node);
    const pugi::xml_node moved(node.m_node);
    // The name is compared with its prefix, so an element written as "x:sheets" is not found and
    // the node goes last.
    const pugi::xml_node sheets = parent.child("sheets");
    return sheets ? parent.insert_move_after(moved, sheets) : parent.append_move(moved);
}

bool WalkDomTree(CDirectElementChange& visitor, CXlsxNode node, CXlsxNode parent, int depth) {
    if (!node) return false;
    // The result is ignored: it neither ends the walk nor skips the children. Text nodes are shown
    // too, with an empty name.
    visitor.ChangeElement(node, parent, depth, node.Name());
    // The children are read after the visit, so those that the visitor adds to the node are walked
    // as well. Each level adds 1 to the depth and one recursive call.
    for (const CXlsxNode child : CXlsxNodeList(node)) WalkDomTree(visitor, child, node, depth + 1);
    return true;
}

}  // namespace tabrix
