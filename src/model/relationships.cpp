/*
 * Keeps the list of relationships of one package part, reading it from the package or starting
 * from a template when there is none. Ids that are read, copied or reserved raise one highest
 * number, and a new relationship takes the number after it. Changes to the list stay in memory
 * until Save writes them into the part.
 */
#include "model/relationships.h"

#include <algorithm>
#include <utility>

#include "foundation/number_text.h"
#include "foundation/templates.h"
#include "platform/error.h"
#include "platform/text.h"
#include "platform/xml_namespaces.h"

namespace tabrix {

std::string_view CT_Relationship::TypeName(bool strict) const {
    const std::string_view base = RelationshipTypeBase(strict);
    // The base is matched without regard to case, but the rest is returned as it stands, and
    // GetRelationKind compares that with case.
    return StartsWithNoCase(m_Type, base) ? std::string_view(m_Type).substr(base.size()) : std::string_view();
}

RelationKind GetRelationKind(const CT_Relationship& relationship, bool strict) {
    constexpr std::pair<std::string_view, RelationKind> kKinds[] = {
        {"drawing", RelationKind::Drawing},      {"table", RelationKind::Table},
        {"chart", RelationKind::Chart},          {"pivotTable", RelationKind::PivotTable},
        {"comments", RelationKind::Comments},    {"hyperlink", RelationKind::Hyperlink},
        {"vmlDrawing", RelationKind::VmlDrawing}};
    const std::string_view typeName = relationship.TypeName(strict);
    for (const auto& [name, kind] : kKinds) {
        if (name == typeName) return kind;
    }
    return RelationKind::Other;
}

void CT_Relationships::AfterRead() {
    for (const CT_Relationship* item : m_items) ReserveId(item->m_Id);
}

// "rId7" raises the highest number to at least 7, so the next new id is "rId8" or later; an id of
// another form counts as 0 and changes nothing.
void CT_Relationships::ReserveId(std::string_view id) {
    // A number too long to count on from is also one that counting will never reach.
    const std::int64_t number = StartsWithNoCase(id, "rId") ? ToInt64(id.substr(3)) : 0;
    if (number < INT64_MAX / 2) m_highestNumber = std::max(m_highestNumber, number);
}

CT_Relationship& CT_Relationships::AddRelationship(std::string_view type, std::string_view target,
                                                   bool strict) {
    auto& added = AddChild<CT_Relationship>(WithPrefixOf(Name(), "Relationship"));
    added.m_Id = "rId" + i64ToBstr(++m_highestNumber);
    // "drawing" gets the standard's base in front; a type that starts with "http:" is taken as
    // whole.
    if (!StartsWithNoCase(type, "http:")) added.m_Type = RelationshipTypeBase(strict);
    added.m_Type += type;
    added.m_Target = target;
    return added;
}

CT_Relationship& CT_Relationships::CopyRelationship(CT_Relationship& source,
                                                    std::optional<std::string_view> target) {
    auto& copy = AddChild<CT_Relationship>(WithPrefixOf(Name(), "Relationship"));
    copy.CopyFrom(source);
    if (target) copy.m_Target = *target;
    // Without this, a later AddRelationship could give the copied id away again.
    ReserveId(copy.m_Id);
    return copy;
}

CT_Relationship* CT_Relationships::FindById(std::string_view id) const {
    const auto found = std::ranges::find(m_items, id, &CT_Relationship::m_Id);
    return found == m_items.end() ? nullptr : *found;
}

PartRelationships::PartRelationships(CXlsxZip& package, std::string_view source)
    : m_package(package), m_source(source) {
    LoadRelsPart();
}

void PartRelationships::LoadRelsPart() {
    if (CXmlsEntry* part = Part()) {
        // The root may have any prefix, but a root of another name makes the part count as
        // unreadable.
        m_unreadable = !GetElementData(*part) || LocalName(Name()) != "Relationships";
    } else {
        GetElementData(XmlDocument::Parse(RelationshipsTemplate())->Root());
    }
}

CXmlsEntry& PartRelationships::CreateRelsPart() {
    return m_package.AddXmlEntry(m_source.GetRelsName(), RelationshipsTemplate());
}

CXmlsEntry* PartRelationships::Target(const CT_Relationship& relationship) const {
    return relationship.IsExternal() ? nullptr
                                     : m_package.FindPart(m_source.ResolveTarget(relationship.m_Target));
}

void PartRelationships::EditTargets(std::string_view type,
                                    const std::function<void(CXlsxBase&)>& edit) const {
    for (const CT_Relationship* relationship : m_items) {
        CXmlsEntry* part = relationship->ShortType() == type ? Target(*relationship) : nullptr;
        CXlsxBase root;
        root.MatchByNamespace();
        // External, missing and unreadable targets are passed over without an error.
        if (!part || !root.GetElementData(*part)) continue;
        edit(root);
        root.SetElementData(*part);
    }
}

CT_Relationship& PartRelationships::Relate(std::string_view type, std::string_view partName, bool strict) {
    return AddRelationship(type, m_source.RelativeTarget(partName), strict);
}

void PartRelationships::MoveTo(std::string_view source) {
    // Looked up first, because Part() derives its name from m_source, which the next line changes.
    CXmlsEntry* part = Part();
    m_source = CInternalFileName(source);
    if (part) m_package.CopyEntry(m_source.GetRelsName(), *part);
}

void PartRelationships::Save() {
    if (!IsModified()) return;
    // Reached only by a modified list; an unreadable part whose list nobody changed is left as it
    // is, without an error.
    if (m_unreadable) Fail("a relationship part that can't be read would be replaced");
    // A list that has become empty is still written over its part, but an empty list creates no
    // new one.
    if (CXmlsEntry* part = Part()) {
        SetElementData(*part);
    } else if (!m_items.empty()) {
        SetElementData(CreateRelsPart());
    }
}

}  // namespace tabrix
