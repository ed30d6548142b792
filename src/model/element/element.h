#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/element/namespace_scope.h"
#include "model/element/schema.h"

namespace tabrix {

class CKesXml;
class CXlsxNode;
class CXmlsEntry;
class XmlWriter;

/// One attribute of an element, in its place among the others.
struct CXlsxAttrBind {
    std::string name;
    /// As read. Where the class binds the name to a field, the field holds the present value.
    std::string value;
};

/// An XML element. A class derived from it only says, in `Describe`, which attributes and children it knows;
/// all the others are kept in their places and written back. Texts and attribute values are held as an XML
/// parser delivers them, so "_xHHHH_" escapes are still in them (see ConvertCtrlChars).
///
/// A part is written again only when its root is marked modified. The operations that add, remove or set
/// something mark the element themselves; whoever assigns to a field calls SetModify.
class CXlsxBase {
public:
    using Children = std::vector<std::unique_ptr<CXlsxBase>>;

    explicit CXlsxBase(std::string_view name = {}) : m_name(name) {}
    virtual ~CXlsxBase() = default;
    CXlsxBase(const CXlsxBase&) = delete;
    CXlsxBase& operator=(const CXlsxBase&) = delete;

    /// Qualified, as in the file.
    const std::string& Name() const { return m_name; }
    /// Before a part is read into it: the root and all that is read into it or added to it match the names
    /// of their classes by namespace and local name, whatever prefixes the file gives them, and leave an
    /// element of a namespace that the class doesn't name as one that they don't know.
    void MatchByNamespace() { m_byNamespace = true; }
    /// Whether the element has this name as its class would give it: by namespace and local name where the
    /// element matches so, and as it stands otherwise.
    bool IsNamed(std::string_view className) const;
    /// Where the element matches by namespace, that of its name; kMatchedByName otherwise.
    SpaceId Space() const { return m_space; }
    CXlsxBase* Parent() const { return m_parent; }
    /// For an element that its parent holds outside the child list.
    void SetNameAndParent(CXlsxBase* parent, std::string_view name);

    const std::string& Text() const { return m_text; }
    void SetText(std::string text);

    bool IsModified() const { return m_modified; }
    /// Marks the element and its ancestors.
    void SetModify();

    /// The present value of an attribute, known or not; empty when it is absent.
    std::string_view GetAttribute(std::string_view name);
    /// The same, and quicker, for an attribute that the class binds to no field.
    std::string_view GetUnboundAttribute(std::string_view name) const;
    /// The same for an attribute under any prefix or none.
    std::string_view GetAttributeByLocalName(std::string_view localName);
    /// An empty value removes the attribute.
    void SetAttribute(std::string_view name, std::string_view value);
    /// Adds an attribute that the element doesn't have yet, as reading does: even an empty one is written.
    void AddAttribute(std::string_view name, std::string_view value);
    bool RemoveAttribute(std::string_view name);
    const std::vector<CXlsxAttrBind>& AttributeRecords() const { return m_attributes; }

    /// All children in document order, known or not.
    const Children& GetChildren() const { return m_children; }
    CXlsxBase* GetFirstChild() const { return m_children.empty() ? nullptr : m_children.front().get(); }
    /// The first child that IsNamed so.
    CXlsxBase* FindChild(std::string_view name) const;

    /// Creates a child, of the class that `Describe` gives that name, and enters it into its field. It goes
    /// to its place in the class's order of children, and to the end where there is no order for it.
    template <class T = CXlsxBase>
    T& AddChild(std::string_view name) {
        return dynamic_cast<T&>(InsertChild(PlaceOf(name), name));
    }
    /// As AddChild, but in front of `sibling`; with null, at the end.
    template <class T = CXlsxBase>
    T& AddChildBefore(const CXlsxBase* sibling, std::string_view name) {
        return dynamic_cast<T&>(InsertChild(IndexOf(sibling), name));
    }
    /// The child in `field`, which is created when there is none.
    template <class T>
    T& EnsureChild(T* const& field, std::string_view name) {
        return field ? *field : AddChild<T>(name);
    }

    /// False when it is not a child of this element.
    bool DeleteItem(const CXlsxBase* child);
    /// Deletes in one pass; gives the number deleted.
    std::size_t RemoveItems(const std::function<bool(CXlsxBase&)>& shouldGo);
    /// The same, asking only about the children of one class.
    template <class T, class Predicate>
    std::size_t RemoveItems(const Predicate& shouldGo) {
        return RemoveItems([&](CXlsxBase& child) {
            T* item = dynamic_cast<T*>(&child);
            return item && shouldGo(*item);
        });
    }
    /// The first child of that name, after deleting the others of that name, as IsNamed has it.
    CXlsxBase* FindItemKeepFirst(std::string_view name);
    /// Deletes all attributes, children and text.
    void RemoveAll();
    /// A stable sort of the children.
    void SortItems(const std::function<bool(const CXlsxBase&, const CXlsxBase&)>& less);
    /// Sorts the children of one class by `key(item)`, and puts the others behind them.
    template <class T, class Key>
    void SortItems(const Key& key) {
        SortItems([&](const CXlsxBase& a, const CXlsxBase& b) {
            const T* first = dynamic_cast<const T*>(&a);
            const T* second = dynamic_cast<const T*>(&b);
            return first && (!second || std::invoke(key, first) < std::invoke(key, second));
        });
    }

    /// Takes the present attributes, text and children of `source`, in place of its own, and declares the
    /// prefixes that they name as the ancestors of `source` declared them, so that the copy means the same
    /// wherever it is written.
    void CopyFrom(CXlsxBase& source) { CopyFrom(source, NamespaceScope::Around(source)); }
    /// The same for a source that doesn't know its ancestors: `outside` holds them.
    void CopyFrom(CXlsxBase& source, const NamespaceScope& outside);

    /// Reads a new element from a document tree.
    void GetElementData(const CXlsxNode& node);
    /// Reads a new element as the root of a part; false when the part is not well-formed XML.
    bool GetElementData(CXmlsEntry& part);
    /// The same without a document tree, for the parts that can be large.
    bool ReadPart(CXmlsEntry& part);
    /// Reads a new element from the tokenizer, which stands at its start tag.
    virtual void ReadXml(CKesXml& xml);

    /// Makes a modified root the content of its part; an unmodified one leaves the part as it is.
    void SetElementData(CXmlsEntry& part);
    virtual void WriteElement(XmlWriter& out);

protected:
    virtual void Describe(Schema&) {}
    /// Derives typed values from the texts, once the element has been read or copied.
    virtual void AfterRead() {}
    /// Brings the texts up to date with the typed values, before the element is written or copied.
    virtual void BeforeWrite() {}

    // The steps of ReadXml and WriteElement, for classes that hold most of their children in a leaner form.
    void ReadXmlAttributes(const CKesXml& xml);
    void AddXmlChild(CKesXml& xml);
    void WriteAttributes(XmlWriter& out);
    void WriteChildren(XmlWriter& out);

    /// Makes a finished element, which has this one as its parent already, the last child and the last of
    /// `items`. A failure changes nothing.
    template <class T>
    void AppendItem(std::unique_ptr<T> child, std::vector<T*>& items) {
        items.push_back(child.get());
        try {
            m_children.push_back(std::move(child));
        } catch (...) {
            items.pop_back();
            throw;
        }
        SetModify();
    }

private:
    friend class Schema;

    void TakeAttribute(const Schema& schema, std::string_view name, std::string_view value, bool bind = true);
    /// Where the element matches by namespace: after all its attributes have been taken as records, the
    /// fields take the values of those that they stand for.
    void BindAttributes(const Schema& schema);
    void FinishAttributes(const Schema& schema);
    /// The name by which the class would know an attribute that the element has.
    std::string_view ClassNameOfAttribute(std::string_view name, std::string& buffer) const;
    /// The namespace of a child that is about to be read, from its name and the declaration that it has of
    /// its prefix, if any; kMatchedByName where this element matches by name.
    SpaceId SpaceOfChild(std::string_view name, std::optional<std::string_view> ownDeclaration) const;
    /// The same for a child that the code adds: the prefix of this element means its namespace, another
    /// customary prefix that prefix's namespace, and any other what it stands for here.
    SpaceId SpaceOfNewChild(std::string_view name) const;
    CXlsxBase& TakeChild(const Schema& schema, std::string_view name, SpaceId space = kMatchedByName);
    void ReadXmlChildren(CKesXml& xml);
    /// Declares on this element what the prefixes that it and its children name, but don't declare, stand for
    /// `outside`, and lists those of them that a reader may ignore there.
    void CarryNamespaces(const NamespaceScope& outside);
    void KeepTextBetweenChildren();
    void FinishReading();
    template <class Visit>
    void ForEachAttribute(const Schema& schema, const Visit& visit) const;

    std::unique_ptr<CXlsxBase> CreateChild(const Schema& schema, std::string_view name, SpaceId space);
    CXlsxBase& InsertChild(std::size_t index, std::string_view name);
    std::size_t PlaceOf(std::string_view name);
    std::size_t IndexOf(const CXlsxBase* child) const;
    void Relink();

    CXlsxBase* m_parent = nullptr;
    std::string m_name;
    std::string m_text;
    std::vector<CXlsxAttrBind> m_attributes;
    /// Text that stands between child elements is a child without a name.
    Children m_children;
    bool m_modified = false;
    bool m_byNamespace = false;
    /// Where it matches by namespace, that of its name.
    SpaceId m_space = kMatchedByName;
};

/// An element such as <b val="0"/>.
struct CT_COMMON_has_val_only : CXlsxBase {
    std::string m_val;

    void Describe(Schema& s) override { s.Attribute("val", m_val); }
};

/// An element whose text is an integer.
struct CT_COMMON_has_int_only : CXlsxBase {};

}  // namespace tabrix
