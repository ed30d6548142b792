/*
 * Keeps an element's attributes and children in step with the fields that its class binds to them.
 * The element owns its children in one ordered list, and the class's fields only point into it, so
 * a child added at the end is linked directly, while moving or removing children links all of them
 * anew. Operations that need the class's layout build a Schema of the element for it. Changes are
 * marked upwards to the root.
 */
#include "model/element/element.h"

#include <algorithm>

namespace tabrix {
namespace {

/// Alternate content stands where its content would.
int RankOf(const Schema& schema, const CXlsxBase& child) {
    if (LocalName(child.Name()) != "AlternateContent") return schema.Rank(child.Name(), child.Space());
    const CXlsxBase* choice = child.GetFirstChild();
    const CXlsxBase* content = choice ? choice->GetFirstChild() : nullptr;
    // An empty AlternateContent has no rank, and PlaceOf then passes over it.
    return content ? schema.Rank(content->Name(), content->Space()) : -1;
}

}  // namespace

bool CXlsxBase::IsNamed(std::string_view className) const {
    if (m_space == kMatchedByName) return m_name == className;
    const SpaceId meant = SpaceOfClassName(className);
    // A class name that yields no namespace can only be matched literally, prefix included.
    if (meant == kMatchedByName) return m_name == className;
    return meant == m_space && LocalName(m_name) == LocalName(className);
}

SpaceId CXlsxBase::SpaceOfChild(std::string_view name, std::optional<std::string_view> ownDeclaration) const {
    if (!m_byNamespace) return kMatchedByName;
    // The child's own declaration has to be passed in and goes first, because the child doesn't
    // exist yet and a lookup from here sees only this element and those above it.
    return SpaceOfUri(ownDeclaration ? *ownDeclaration : NamespaceAt(this, PrefixOfName(name)));
}

SpaceId CXlsxBase::SpaceOfNewChild(std::string_view name) const {
    if (!m_byNamespace) return kMatchedByName;
    const std::string_view prefix = PrefixOfName(name);
    if (prefix == PrefixOfName(m_name)) return m_space;
    // An unprefixed name is left to the lookup below, since the default namespace depends on where
    // the element stands.
    if (const SpaceId customary = SpaceOfClassName(name); !prefix.empty() && customary != kMatchedByName) {
        return customary;
    }
    return SpaceOfUri(NamespaceAt(this, prefix));
}

void CXlsxBase::SetNameAndParent(CXlsxBase* parent, std::string_view name) {
    m_parent = parent;
    m_name = name;
}

void CXlsxBase::SetText(std::string text) {
    m_text = std::move(text);
    SetModify();
}

void CXlsxBase::SetModify() {
    m_modified = true;
    // The climb ends at the first marked ancestor, relying on those above it being marked already.
    // This keeps repeated changes deep in a tree cheap.
    for (CXlsxBase* above = m_parent; above && !above->m_modified; above = above->m_parent) {
        above->m_modified = true;
    }
}

std::string_view CXlsxBase::GetAttribute(std::string_view name) {
    if (const std::string* field = Schema(*this).FindAttribute(name)) return *field;
    return GetUnboundAttribute(name);
}

std::string_view CXlsxBase::GetUnboundAttribute(std::string_view name) const {
    const auto record = std::ranges::find(m_attributes, name, &CXlsxAttrBind::name);
    return record == m_attributes.end() ? std::string_view() : record->value;
}

std::string_view CXlsxBase::GetAttributeByLocalName(std::string_view localName) {
    const Schema schema(*this);
    for (const auto& [name, field] : schema.Attributes()) {
        if (LocalName(name) == localName && !field->empty()) return *field;
    }
    for (const CXlsxAttrBind& record : m_attributes) {
        // Declarations are left out because "xmlns:id" would otherwise pass for an attribute with
        // the local name "id".
        if (LocalName(record.name) == localName && !record.name.starts_with("xmlns")) return record.value;
    }
    return {};
}

void CXlsxBase::SetAttribute(std::string_view name, std::string_view value) {
    if (value.empty()) {
        RemoveAttribute(name);
        return;
    }
    const auto record = std::ranges::find(m_attributes, name, &CXlsxAttrBind::name);
    // For a bound attribute only the field changes. Its record keeps the value as read, and
    // ForEachAttribute prefers the field when writing.
    if (std::string* field = Schema(*this).FindAttribute(name)) {
        *field = value;
    } else if (record != m_attributes.end()) {
        record->value = value;
    } else {
        m_attributes.push_back({std::string(name), std::string(value)});
    }
    SetModify();
}

void CXlsxBase::AddAttribute(std::string_view name, std::string_view value) {
    TakeAttribute(Schema(*this), name, value);
}

bool CXlsxBase::RemoveAttribute(std::string_view name) {
    // Both places are cleared: an attribute that was read has a record and perhaps a field, while
    // a bound one that was set later has only the field.
    bool removed = std::erase_if(m_attributes, [&](const auto& record) { return record.name == name; }) > 0;
    if (std::string* field = Schema(*this).FindAttribute(name); field && !field->empty()) {
        field->clear();
        removed = true;
    }
    if (removed) SetModify();
    return removed;
}

CXlsxBase* CXlsxBase::FindChild(std::string_view name) const {
    const auto found =
        std::ranges::find_if(m_children, [&](const auto& child) { return child->IsNamed(name); });
    return found == m_children.end() ? nullptr : found->get();
}

std::unique_ptr<CXlsxBase> CXlsxBase::CreateChild(const Schema& schema, std::string_view name,
                                                  SpaceId space) {
    // Text between elements is a child without a name, so it never takes a class or a field from
    // the schema.
    const Schema::ChildField* known = name.empty() ? nullptr : schema.FindChild(name, space);
    auto child = known ? known->create() : std::make_unique<CXlsxBase>();
    child->SetNameAndParent(this, name);
    // Passed on before the child is read, since the child's own attributes and children are
    // matched by it.
    child->m_byNamespace = m_byNamespace;
    child->m_space = name.empty() ? kMatchedByName : space;
    return child;
}

// Doesn't mark anything as modified, because reading and copying add their children here too;
// InsertChild does the marking.
CXlsxBase& CXlsxBase::TakeChild(const Schema& schema, std::string_view name, SpaceId space) {
    CXlsxBase& child = *m_children.emplace_back(CreateChild(schema, name, space));
    if (const Schema::ChildField* known = name.empty() ? nullptr : schema.FindChild(name, space)) {
        known->link(known->field, &child);
    }
    return child;
}

CXlsxBase& CXlsxBase::InsertChild(std::size_t index, std::string_view name) {
    CXlsxBase& child = TakeChild(Schema(*this), name, SpaceOfNewChild(name));
    if (index + 1 < m_children.size()) {
        // The new child was appended and is now turned into its place: with a, b, c and index 1, d
        // gives a, d, b, c. The fields were linked in order of arrival, so they have to be filled
        // again.
        std::rotate(m_children.begin() + index, m_children.end() - 1, m_children.end());
        Relink();
    }
    child.SetModify();
    return child;
}

std::size_t CXlsxBase::PlaceOf(std::string_view name) {
    const Schema schema(*this);
    const int rank = schema.Rank(name, SpaceOfNewChild(name));
    std::size_t place = m_children.size();
    // From the end, so that adding to a long list takes one step.
    for (std::size_t i = place; rank >= 0 && i-- > 0;) {
        // With ranks 1, 3, -1, 5 and a new child of rank 3, the 5 sets the place to index 3, the
        // unranked child is passed over, and the 3 ends the search. The new child thus lands
        // behind its equals and in front of the 5. A new child without a rank skips the loop and
        // goes to the end.
        const int other = RankOf(schema, *m_children[i]);
        if (other > rank) place = i;
        if (other >= 0 && other <= rank) break;
    }
    return place;
}

std::size_t CXlsxBase::IndexOf(const CXlsxBase* child) const {
    if (!child) return m_children.size();
    // A pointer that is not among the children also gives the size, which means the end for an
    // insertion.
    return std::ranges::find(m_children, child, &std::unique_ptr<CXlsxBase>::get) - m_children.begin();
}

void CXlsxBase::Relink() {
    const Schema schema(*this);
    // The fields are emptied first, so that none keeps a pointer to a deleted child and no list
    // gets its items twice.
    for (const Schema::ChildField& known : schema.Children()) known.link(known.field, nullptr);
    for (const auto& child : m_children) {
        const Schema::ChildField* known =
            child->m_name.empty() ? nullptr : schema.FindChild(child->m_name, child->m_space);
        if (known) known->link(known->field, child.get());
    }
}

bool CXlsxBase::DeleteItem(const CXlsxBase* child) {
    return RemoveItems([child](CXlsxBase& other) { return &other == child; }) > 0;
}

std::size_t CXlsxBase::RemoveItems(const std::function<bool(CXlsxBase&)>& shouldGo) {
    // Decided before anything is deleted, so that the test may look at the fields, and may throw.
    std::vector<bool> goes;
    goes.reserve(m_children.size());
    for (const auto& child : m_children) goes.push_back(shouldGo(*child));
    for (std::size_t i = 0; i < goes.size(); ++i) {
        if (goes[i]) m_children[i].reset();
    }
    // From the resets until Relink the fields may point to deleted children, and Relink reads
    // every child's name, so the empty entries must be gone before it runs.
    const std::size_t count = std::erase(m_children, nullptr);
    if (count > 0) {
        Relink();
        SetModify();
    }
    return count;
}

CXlsxBase* CXlsxBase::FindItemKeepFirst(std::string_view name) {
    CXlsxBase* first = FindChild(name);
    // The pointer stays valid, since erasing moves the owning pointers and not the elements.
    // Without a match nothing is removed and the result is null.
    RemoveItems([&](CXlsxBase& child) { return child.IsNamed(name) && &child != first; });
    return first;
}

void CXlsxBase::RemoveAll() {
    // Name, parent and namespace stay, so CopyFrom can fill the same element again in its place.
    const Schema schema(*this);
    for (const Schema::AttributeField& known : schema.Attributes()) known.field->clear();
    m_attributes.clear();
    m_text.clear();
    m_children.clear();
    Relink();
    SetModify();
}

void CXlsxBase::SortItems(const std::function<bool(const CXlsxBase&, const CXlsxBase&)>& less) {
    std::ranges::stable_sort(m_children, [&](const auto& a, const auto& b) { return less(*a, *b); });
    // Lists such as m_items follow the order of the children, so they are rebuilt after the sort.
    Relink();
}

}  // namespace tabrix
