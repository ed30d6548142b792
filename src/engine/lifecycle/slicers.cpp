// Slicers and timelines are kept as they are, until what they filter is gone: a spreadsheet program refuses
// one that names a missing table or pivot table.
#include <algorithm>

#include "drawing/drawing.h"
#include "engine/book_engine.h"
#include "foundation/number_text.h"

namespace tabrix {
namespace {

using Test = std::function<bool(CXlsxBase&)>;

bool Holds(CXlsxBase& element, const Test& test) {
    return test(element) ||
           std::ranges::any_of(element.GetChildren(), [&](auto& c) { return Holds(*c, test); });
}

/// Deletes the descendants that pass the test, and the lists that this leaves empty. True when it leaves
/// `element` empty.
bool Prune(CXlsxBase& element, const Test& test) {
    // Example: when a slicerList is the only child of an ext, and that the only child of an
    // extLst, list and ext go and the result is true, so the caller can delete the extLst itself.
    // An element that was empty from the start stays, as nothing was removed from it.
    const auto goes = [&](CXlsxBase& child) { return test(child) || Prune(child, test); };
    return element.RemoveItems(goes) > 0 && element.GetChildren().empty();
}

// The names are kept as views in the returned test, so they must outlive it, as literals do.
Test Named(std::string_view one, std::string_view other) {
    return [=](CXlsxBase& element) {
        return LocalName(element.Name()) == one || LocalName(element.Name()) == other;
    };
}

/// A slicer's frame is alternate content: in an anchor of its own, around that anchor, or in a group.
void DeleteFrames(CXlsxBase& parent) {
    parent.RemoveItems([](CXlsxBase& child) {
        const auto* anchor = dynamic_cast<CT_twoCellAnchor*>(&child);
        // An anchor goes whole only when it has nothing in m_objects; otherwise it stays, and the
        // recursion below looks for frames among its children.
        const bool isFrame =
            anchor ? anchor->m_objects.empty() : LocalName(child.Name()) == "AlternateContent";
        return isFrame && Holds(child, Named("slicer", "timeslicer"));
    });
    for (const auto& child : parent.GetChildren()) DeleteFrames(*child);
}

}  // namespace

// Takes the slicer and timeline lists off the sheet, whatever table they belong to, then the
// frames, relationships and parts. A sheet without such a list is left as it is.
void CXlsxSheetData::DeleteSlicers() {
    CT_extLst* extensions = m_worksheet->m_pExtLst;
    const Test isList = Named("slicerList", "timelineRefs");
    if (!extensions || !Holds(*extensions, isList)) return;
    if (Prune(*extensions, isList)) m_worksheet->DeleteItem(extensions);
    if (m_drawing && m_drawing->Root()) DeleteFrames(*m_drawing->Root());

    std::vector<CXmlsEntry*> parts;
    // Parts are gathered first and deleted after the walk, because DeleteParts saves this very
    // list and must find the relationships gone.
    m_relationships->RemoveItems<CT_Relationship>([&](const CT_Relationship& relationship) {
        if (relationship.ShortType() != "slicer" && relationship.ShortType() != "timeline") return false;
        if (CXmlsEntry* part = m_relationships->Target(relationship)) parts.push_back(part);
        return true;
    });
    if (!parts.empty()) m_book.DeleteParts(parts);
}

void CXlsxBookData::DisconnectSlicers(int sheetId) {
    const auto isOnSheet = [&](CXlsxBase& element) {
        return LocalName(element.Name()) == "pivotTable" &&
               ToInt(element.GetAttribute("tabId"), -1) == sheetId;
    };
    for (const std::string_view type : {"slicerCache", "timelineCache"}) {
        // The cache itself stays even if all its pivot tables go: the result of Prune is not used.
        m_relationships->EditTargets(type, [&](CXlsxBase& cache) { Prune(cache, isOnSheet); });
    }
}

bool CXlsxBookData::DeleteSlicerCaches(const CT_table& table) {
    const auto namesTable = [&](CXlsxBase& element) {
        return LocalName(element.Name()) == "tableSlicerCache" &&
               element.GetAttribute("tableId") == table.m_id;
    };
    std::vector<CXmlsEntry*> parts;
    m_relationships->RemoveItems<CT_Relationship>([&](const CT_Relationship& relationship) {
        CXmlsEntry* part =
            relationship.ShortType() == "slicerCache" ? m_relationships->Target(relationship) : nullptr;
        CXlsxBase cache;
        // A cache that can't be read counts as not naming the table and stays.
        if (!part || !cache.GetElementData(*part) || !Holds(cache, namesTable)) return false;
        // The workbook refers to a cache in two ways, by a defined name that equals the cache's
        // name and by an entry with the relationship id; both go with it.
        Prune(m_workbook, [&](CXlsxBase& entry) {
            if (entry.Name() == "definedName") {
                return entry.GetAttribute("name") == cache.GetAttribute("name");
            }
            return LocalName(entry.Name()) == "slicerCache" &&
                   entry.GetAttributeByLocalName("id") == relationship.m_Id;
        });
        parts.push_back(part);
        return true;
    });
    if (!parts.empty()) DeleteParts(parts);
    return !parts.empty();
}

}  // namespace tabrix
