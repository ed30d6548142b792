/*
 * Walks the graph that relationships form between the parts of a package, to duplicate a part with
 * what hangs on it or to find parts that have become garbage. Copying keeps a stack of source and
 * copy pairs: handling a pair writes its relationship list, and each part copied on the way adds a
 * pair of its own. The search for garbage takes two walks: the first gathers candidates from the
 * given roots, the second starts from the rest of the package and strikes out the candidates that
 * it reaches.
 */
#include "engine/lifecycle/related_parts.h"

#include <algorithm>

#include "platform/text.h"

namespace tabrix {
namespace {

constexpr std::string_view kLeftOut[] = {"pivotTable", "slicer", "timeline"};
constexpr std::string_view kBookWide[] = {"officeDocument", "worksheet",    "chartsheet",
                                          "theme",          "externalLink", "pivotCacheDefinition"};

class PartCopier {
public:
    PartCopier(CXlsxZip& package, CT_Types& contentTypes)
        : m_package(package), m_contentTypes(contentTypes) {}

    std::vector<CXmlsEntry*> Run(const CXmlsEntry& source, const CXmlsEntry& copy) && {
        m_pending.push_back({&source, &copy, false});
        while (!m_pending.empty()) {
            // Taken by value, because CopyRelationships may push onto m_pending and move its
            // elements.
            const Pair pair = m_pending.back();
            m_pending.pop_back();
            CopyRelationships(pair);
        }
        return std::move(m_newParts);
    }

private:
    struct Pair {
        const CXmlsEntry* source;
        const CXmlsEntry* copy;
        bool sharesTargets;
    };

    void CopyRelationships(const Pair& pair) {
        const PartRelationships from(m_package, pair.source->FullName());
        const std::string toName = CInternalFileName(pair.copy->FullName()).GetRelsName();
        // A list that can't be read is copied as it stands, so its targets are neither copied nor
        // followed.
        if (from.IsUnreadable()) {
            m_package.CopyEntry(toName, *from.Part());
            return;
        }
        PartRelationships to(m_package, pair.copy->FullName());
        // The package may have had a stray list under that name.
        to.RemoveItems([](CXlsxBase&) { return true; });
        for (CT_Relationship* relationship : from.m_items) {
            const std::string_view type = relationship->ShortType();
            if (std::ranges::count(kLeftOut, type) > 0) continue;
            // Added before the target is looked up: a relationship that leads to no part stays in
            // the copy with its target as it was.
            CT_Relationship& added = to.CopyRelationship(*relationship);
            CXmlsEntry* target = from.Target(*relationship);
            if (!target) continue;
            const bool shared = pair.sharesTargets || std::ranges::count(kBookWide, type) > 0;
            added.m_Target =
                to.Source().RelativeTarget((shared ? *target : CopyOf(*target, type)).FullName());
        }
        to.Save();
    }

    CXmlsEntry& CopyOf(CXmlsEntry& part, std::string_view type) {
        // The slot doubles as a mark: a part reached twice gets one copy, and parts that refer to
        // each other don't loop.
        CXmlsEntry*& copy = m_copies[&part];
        if (copy) return *copy;
        const std::string name = FreeName(part.FullName());
        copy = m_newParts.emplace_back(&m_package.CopyEntry(name, part));
        // Without an override the type follows from the file extension, so one left over under the
        // new name must go.
        if (const CT_Override* entry = m_contentTypes.FindOverride(part.FullName())) {
            m_contentTypes.SetOverride(name, entry->m_ContentType);
        } else {
            m_contentTypes.RemoveOverride(name);
        }
        m_pending.push_back({&part, copy, type == "vmlDrawing"});
        return *copy;
    }

    std::string FreeName(std::string_view like) const {
        const int number = m_package.GetNextPartNumber(CInternalFileName::GetNumberedName(like, 0));
        return CInternalFileName::GetNumberedName(like, number);
    }

    CXlsxZip& m_package;
    CT_Types& m_contentTypes;
    std::vector<Pair> m_pending;
    std::unordered_map<const CXmlsEntry*, CXmlsEntry*> m_copies;
    std::vector<CXmlsEntry*> m_newParts;
};

/// Shows `enter(part, relationship)` the targets of the pending parts' relationships, and goes on from those
/// for which it gives true.
template <class Enter>
void Follow(CXlsxZip& package, std::vector<std::string> pending, const Enter& enter) {
    // Ends only if `enter` gives false for a part it has let through before; both callers get this
    // from inserting into or erasing from a set.
    while (!pending.empty()) {
        const CInternalFileName source(pending.back());
        pending.pop_back();
        if (!package.FindPart(source.GetRelsName())) continue;
        const PartRelationships relationships(package, source.Path());
        for (const CT_Relationship* relationship : relationships.m_items) {
            CXmlsEntry* target = relationships.Target(*relationship);
            if (target && enter(*target, *relationship)) pending.push_back(target->FullName());
        }
    }
}

}  // namespace

std::vector<CXmlsEntry*> CopyRelatedParts(CXlsxZip& package, CT_Types& contentTypes, const CXmlsEntry& source,
                                          const CXmlsEntry& copy) {
    return PartCopier(package, contentTypes).Run(source, copy);
}

std::vector<CXmlsEntry*> FindUnusedParts(CXlsxZip& package, const std::vector<CXmlsEntry*>& roots,
                                         const std::unordered_set<const CXmlsEntry*>& held, bool keepImages) {
    std::unordered_set<CXmlsEntry*> unused(roots.begin(), roots.end());
    std::vector<std::string> names;
    names.reserve(roots.size());
    for (const CXmlsEntry* root : roots) names.push_back(root->FullName());
    Follow(package, std::move(names), [&](CXmlsEntry& part, const CT_Relationship& relationship) {
        return !(keepImages && relationship.ShortType() == "image") && unused.insert(&part).second;
    });
    // Struck out before the second walk is prepared, so that held parts are among its starting
    // points and what they lead to is kept too.
    std::erase_if(unused, [&](CXmlsEntry* part) {
        return held.contains(part) || FoldCase(part->FullName()).ends_with(".rels");
    });

    // The package itself, which has no name, has relationships too.
    std::vector<std::string> others{""};
    for (const auto& part : package.Entries()) {
        if (!unused.contains(part.get())) others.push_back(part->FullName());
    }
    // Example, without `keepImages`: a deleted sheet leads to a drawing and a picture, and another
    // sheet leads to the picture. The first walk gathers all three, this one erases the picture,
    // and sheet and drawing remain. Candidates that only refer to each other are not reached, so
    // they count as unused.
    Follow(package, std::move(others), [&](CXmlsEntry& part, auto&) { return unused.erase(&part) > 0; });
    return {unused.begin(), unused.end()};
}

}  // namespace tabrix
