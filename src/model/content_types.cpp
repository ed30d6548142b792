/*
 * Finds and maintains the content types of a package's parts, given either by file extension or
 * for a single part. Overrides are also indexed by part name in m_byPartName, which AfterRead
 * fills and SetOverride and RemoveOverride keep in step with the elements. TypeOf asks the
 * overrides first and falls back on the defaults.
 */
#include "model/content_types.h"

#include <algorithm>

#include "foundation/part_name.h"
#include "platform/text.h"

namespace tabrix {
namespace {

std::string KeyOf(std::string_view partName) {
    // Folded because part names are compared without regard to case; each lookup in m_byPartName
    // has to go through here.
    return FoldCase(NormalizePartPath(partName, true));
}

std::string_view ExtensionOf(std::string_view partName) {
    // For "/xl/workbook.xml" this is "xml". Without a dot, rfind gives npos, npos + 1 is 0, and
    // the whole name comes back.
    return partName.substr(partName.rfind('.') + 1);
}

}  // namespace

void CT_Types::Describe(Schema& s) {
    static constexpr std::string_view kOrder[] = {"*:Default", "*:Override"};
    s.Items("*:Default", m_defaults).Items("*:Override", m_overrides).Order(kOrder);
}

void CT_Types::AfterRead() {
    // Where two overrides name the same part, emplace keeps the first.
    for (CT_Override* entry : m_overrides) m_byPartName.emplace(KeyOf(entry->m_PartName), entry);
}

CT_Default* CT_Types::FindDefault(std::string_view extension) const {
    const auto found = std::ranges::find_if(
        m_defaults, [&](auto* entry) { return EqualsNoCase(entry->m_Extension, extension); });
    return found == m_defaults.end() ? nullptr : *found;
}

CT_Default& CT_Types::SetDefault(std::string_view extension, std::string_view contentType, bool replace) {
    CT_Default* entry = FindDefault(extension);
    // The entry returned may have another content type than the one asked for; Register compares
    // them for that reason.
    if (entry && !replace) return *entry;
    if (!entry) {
        entry = &AddChild<CT_Default>(WithPrefixOf(Name(), "Default"));
        entry->m_Extension = extension;
    }
    entry->SetAttribute("ContentType", contentType);
    return *entry;
}

CT_Override* CT_Types::FindOverride(std::string_view partName) const {
    const auto found = m_byPartName.find(KeyOf(partName));
    return found == m_byPartName.end() ? nullptr : found->second;
}

CT_Override& CT_Types::SetOverride(std::string_view partName, std::string_view contentType) {
    // A reference to the slot in the index, so assigning the new element also enters it there.
    CT_Override*& entry = m_byPartName[KeyOf(partName)];
    if (!entry) {
        entry = &AddChild<CT_Override>(WithPrefixOf(Name(), "Override"));
        entry->m_PartName = NormalizePartPath(partName, true);
    }
    entry->SetAttribute("ContentType", contentType);
    return *entry;
}

CT_Override& CT_Types::AddOfficeOverride(std::string_view partName, std::string_view suffix) {
    return SetOverride(partName, "application/vnd.openxmlformats-officedocument" + std::string(suffix));
}

bool CT_Types::RemoveOverride(std::string_view partName) {
    // Taken out of the index before the element is deleted, so that no pointer to it is left
    // behind.
    const auto entry = m_byPartName.extract(KeyOf(partName));
    return entry && DeleteItem(entry.mapped());
}

std::string_view CT_Types::TypeOf(std::string_view partName) const {
    if (const CT_Override* entry = FindOverride(partName)) return entry->m_ContentType;
    const CT_Default* entry = FindDefault(ExtensionOf(partName));
    return entry ? entry->m_ContentType : std::string_view();
}

void CT_Types::Register(std::string_view partName, std::string_view contentType) {
    // An old override would win over the default in TypeOf, even where the default now fits.
    RemoveOverride(partName);
    if (SetDefault(ExtensionOf(partName), contentType).m_ContentType != contentType) {
        SetOverride(partName, contentType);
    }
}

}  // namespace tabrix
