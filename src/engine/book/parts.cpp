// The parts that a workbook has at most one of, and the small services on top of them.
#include <algorithm>

#include "engine/book_engine.h"
#include "foundation/templates.h"

namespace tabrix {

// Null stands for a part that the book lacks, so callers must expect gaps. The workbook's
// relationships have to be loaded before this is called.
std::vector<CXmlsEntry*> CXlsxBookData::BookParts() const {
    return {m_package.FindPart("_rels/.rels"),
            m_contentTypesPart,
            m_workbookPart,
            m_relationships->Part(),
            m_themePart,
            m_styles.part,
            m_strings.part,
            m_calcChain.part,
            m_custom.part};
}

/// Of several, the first that leads to a part.
CT_Relationship* CXlsxBookData::FindRelationship(const SinglePart& kind) const {
    CT_Relationship* dangling = nullptr;
    for (CT_Relationship* relationship : m_relationships->m_items) {
        // A book may mix the strict and the transitional names of a type, so both count, whichever
        // the book itself uses.
        if (relationship->TypeName(m_strict) != kind.type && relationship->TypeName(!m_strict) != kind.type) {
            continue;
        }
        if (m_relationships->Target(*relationship)) return relationship;
        // Kept only as a fallback, so that CreateSinglePart can reuse it instead of adding a
        // second relationship of the same type.
        if (!dangling) dangling = relationship;
    }
    return dangling;
}

CXmlsEntry* CXlsxBookData::FindSinglePart(const SinglePart& kind) const {
    const CT_Relationship* relationship = FindRelationship(kind);
    return relationship ? m_relationships->Target(*relationship) : nullptr;
}

/// A relationship that pointed at nothing now points at the new part.
CXmlsEntry& CXlsxBookData::CreateSinglePart(const SinglePart& kind, std::string_view xml) {
    std::string name(kind.defaultName);
    // Every try starts from the default name again, so the numbers replace each other and don't
    // pile up in the name.
    for (int number = 1; m_package.FindPart(name); ++number) {
        name = CInternalFileName::GetNumberedName(kind.defaultName, number);
    }
    const CInternalFileName& source = m_relationships->Source();
    if (CT_Relationship* dangling = FindRelationship(kind)) {
        // The override of the old target goes first, while the relationship still tells what that
        // target was.
        m_contentTypes.RemoveOverride(source.ResolveTarget(dangling->m_Target));
        dangling->SetAttribute("Target", source.RelativeTarget(name));
        // Left at "External", the mode would make the new target an outside address and not a part
        // of the package.
        dangling->RemoveAttribute("TargetMode");
    } else {
        m_relationships->Relate(kind.type, name, m_strict);
    }
    m_contentTypes.AddOfficeOverride(name, kind.contentSuffix);
    return m_package.AddXmlEntry(name, xml);
}

void CXlsxBookData::RemoveSinglePart(const SinglePart& kind) {
    const CXmlsEntry* part = FindSinglePart(kind);
    if (!part) return;
    m_contentTypes.RemoveOverride(part->FullName());
    // The relationship is looked up while the part still exists. Once the entry is gone it would
    // count as dangling, and another of the same type could be found in its place.
    m_relationships->DeleteItem(FindRelationship(kind));
    m_package.RemoveEntry(part);
}

void CXlsxBookData::CreateSharedStrings() {
    auto root = std::make_unique<CT_sst>();
    CXmlsEntry& part = CreateSinglePart(kSharedStrings, SharedStringsTemplate(m_strict));
    root->ReadPart(part);
    m_strings = {std::move(root), &part};
}

std::optional<std::string_view> CXlsxBookData::GetSharedString(int index) const {
    return m_strings.root ? m_strings.root->GetString(index) : std::nullopt;
}

int CXlsxBookData::AddSharedString(std::string_view text) {
    if (!m_strings.root) CreateSharedStrings();
    return m_strings.root->GetStringIndex(text);
}

int CXlsxBookData::PhoneticFont(int wanted) const {
    // With wanted = 2, five fonts give 2 and two fonts give 1. A book without a font list has a
    // count of -1, which gives 0. The wanted index must not be negative, as it is the upper bound
    // of the clamp.
    return std::clamp(GetFontCount() - 1, 0, wanted);
}

CT_definedName* CXlsxBookData::GetDefinedName(int position) const {
    const CT_definedNames* names = m_workbook.m_pDefinedNames;
    return names && position >= 0 && position < std::ssize(names->m_items) ? names->m_items[position]
                                                                           : nullptr;
}

int CXlsxBookData::SearchDefinedNameNo(const CDefinedNameKey& key) {
    // EnsureChild would add an empty list to the workbook, so a mere search in a book without
    // names ends here.
    if (!m_workbook.m_pDefinedNames && !key.formula) return -1;
    return m_workbook.EnsureChild(m_workbook.m_pDefinedNames, "definedNames").FindOrAddDefinedName(key);
}

}  // namespace tabrix
