#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/element/namespace_scope.h"

namespace tabrix {

class CXlsxBase;

/// What an element class knows: which of its fields stand for which attributes and children. The class fills
/// one in `Describe`; reading, writing, copying and editing all work from that.
///
/// Names are qualified and matched exactly, except that "*:name" matches under any prefix or none, and that
/// "*" matches every child that no earlier line took. Where the element matches by namespace (see
/// CXlsxBase::MatchByNamespace), a name without a prefix stands for that local name in the spreadsheet's
/// namespace, and one with a customary prefix ("xdr:pic") for it in that prefix's namespace, under whatever
/// prefix the file gives it.
class Schema {
public:
    /// A pointer or a list of pointers to children. The element's child list owns them.
    struct ChildField {
        const char* name;
        void* field;
        bool isList;
        std::unique_ptr<CXlsxBase> (*create)();
        /// Enters a child into the field; null empties the field.
        void (*link)(void* field, CXlsxBase* child);
    };
    struct AttributeField {
        const char* name;
        std::string* field;
    };

    explicit Schema(CXlsxBase& element);

    /// The field holds the attribute's text; empty stands for an absent attribute.
    Schema& Attribute(const char* name, std::string& field);

    /// A single child. Where a file repeats it, all are kept and the field has the last.
    template <class T>
    Schema& Child(const char* name, T*& field) {
        return Add({name, &field, false, &Create<T>,
                    [](void* slot, CXlsxBase* child) { *static_cast<T**>(slot) = static_cast<T*>(child); }});
    }

    /// Repeated children, in document order. Several names may share a list, each with a class of its own:
    /// `s.Items<CT_pic>("xdr:pic", m_objects)`.
    template <class Class = void, class T>
    Schema& Items(const char* name, std::vector<T*>& field) {
        return Add({name, &field, true, &Create<std::conditional_t<std::is_void_v<Class>, T, Class>>,
                    [](void* slot, CXlsxBase* child) {
                        auto& items = *static_cast<std::vector<T*>*>(slot);
                        if (child) {
                            items.push_back(static_cast<T*>(child));
                        } else {
                            items.clear();
                        }
                    }});
    }

    /// The order of children that the file format asks for, by which a new child finds its place. Its names
    /// match as those of children do, but for "*".
    Schema& Order(std::span<const std::string_view> names);
    /// The attribute "count", which a modified element writes as the number of its items.
    Schema& Count(std::string& field);
    /// The element is not written while it has no items.
    Schema& OmitWhenEmpty();

    std::span<const AttributeField> Attributes() const { return {m_attributes, m_attributeCount}; }
    std::span<const ChildField> Children() const { return {m_children, m_childCount}; }
    std::string* FindAttribute(std::string_view name) const;
    /// `space` is that of a child that matches by namespace.
    const ChildField* FindChild(std::string_view name, SpaceId space = kMatchedByName) const;
    /// The place of a name in the order of children, or -1.
    int Rank(std::string_view name, SpaceId space = kMatchedByName) const;
    std::string* CountField() const { return m_count; }
    bool OmitsWhenEmpty() const { return m_omitWhenEmpty; }

private:
    template <class T>
    static std::unique_ptr<CXlsxBase> Create() {
        return std::make_unique<T>();
    }
    Schema& Add(const ChildField& child);

    // A schema is built on the stack for each element that is read or written, so it doesn't allocate.
    static constexpr std::size_t kCapacity = 32;
    AttributeField m_attributes[kCapacity];
    ChildField m_children[kCapacity];
    std::size_t m_attributeCount = 0;
    std::size_t m_childCount = 0;
    std::span<const std::string_view> m_order;
    std::string* m_count = nullptr;
    bool m_omitWhenEmpty = false;
};

/// The prefix of a qualified name; empty where it has none.
inline std::string_view PrefixOfName(std::string_view name) {
    const std::size_t colon = name.find(':');
    return colon == std::string_view::npos ? std::string_view() : name.substr(0, colon);
}

/// A qualified name without its prefix.
inline std::string_view LocalName(std::string_view name) {
    return name.substr(name.find(':') + 1);
}

/// A name under the prefix of another: ("ct:Types", "Default") gives "ct:Default".
inline std::string WithPrefixOf(std::string_view qualified, std::string_view localName) {
    return std::string(qualified.substr(0, qualified.size() - LocalName(qualified).size())) += localName;
}

}  // namespace tabrix
