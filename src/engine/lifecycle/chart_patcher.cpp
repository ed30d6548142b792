/*
 * Applies a change to parts that are edited as XML documents, and remembers what they refer to.
 * ReferringParts decides whether a part is worth parsing; CDirectChangeChart walks its tree,
 * rewrites matching texts and attributes, and hands back the references as they now stand. The
 * next change is tried on those remembered texts first.
 */
#include "engine/lifecycle/chart_patcher.h"

#include <algorithm>

namespace tabrix {

std::vector<Reference> CDirectChangeChart::Patch(CXmlsEntry& part, const ReferenceChange& change) {
    CDirectChangeChart patcher(change);
    if (const XmlDocument* document = part.Document()) {
        WalkDomTree(patcher, document->Root());
        // The lost element is removed after the walk, so that the tree doesn't lose a node while
        // it is being walked.
        if (!patcher.m_lostPivotSource.empty()) {
            CXlsxNodeList(document->Root()).RemoveChild(patcher.m_lostPivotSource);
        }
        // An unchanged part keeps its original bytes.
        if (patcher.m_changed) part.SetBytes(document->Serialize());
    }
    part.Release();
    return std::move(patcher.m_references);
}

// True when the element holds a reference, whether or not that has changed.
bool CDirectChangeChart::ChangeElement(CXlsxNode node, CXlsxNode parent, int, std::string_view name) {
    if (!node.IsElement()) return false;
    const std::size_t known = m_references.size();
    // Elements called name are common, so this one counts only directly below pivotSource.
    const bool namesPivotTable = LocalName(name) == "name" && LocalName(parent.Name()) == "pivotSource";
    if (const auto kind = namesPivotTable ? ReferenceKind::Loose : KindOfText(name)) {
        if (const auto changed = Change(*kind, node.Text())) {
            CXlsxElement(node).SetText(*changed);
            // An empty result means that the pivot table can't be followed, so the parent is noted
            // for removal.
            if (changed->empty()) m_lostPivotSource = parent.Name();
        }
    }
    for (const CXlsxAttribute attribute : CXlsxAttributeNodeMap(node)) {
        const auto kind = KindOfAttribute(name, attribute.Name(), !node.Attribute("r:id").empty());
        const auto changed = kind ? Change(*kind, attribute.Value()) : std::nullopt;
        if (changed) CXlsxElement(node).SetAttribute(attribute.Name(), *changed);
    }
    return m_references.size() > known;
}

std::optional<std::string> CDirectChangeChart::Change(ReferenceKind kind, std::string_view text) {
    auto changed = m_change.Apply(kind, text);
    // Recorded even when unchanged, and in its new form otherwise, so that later changes are
    // tested against the current text.
    m_references.push_back({kind, changed.value_or(std::string(text))});
    m_changed |= changed.has_value();
    return changed;
}

bool ReferringParts::MayRefer(const CXmlsEntry& part) const {
    // clang-format off
    constexpr std::string_view kEndings[] = {
        ".chart+xml", ".chartex+xml", ".chartshapes+xml", ".table+xml", ".controlproperties+xml",
        ".vmlDrawing", ".pivotCacheDefinition+xml", "macrosheet+xml"};
    // clang-format on
    const std::string_view type = m_contentTypes.TypeOf(part.FullName());
    return std::ranges::any_of(kEndings, [&](std::string_view ending) { return type.ends_with(ending); });
}

void ReferringParts::Patch(CXmlsEntry& part, const ReferenceChange& change) {
    const auto changes = [&](const Reference& r) { return change.Apply(r.kind, r.text).has_value(); };
    // A part of another kind also gets an entry, an empty one. No change concerns an empty list,
    // so its type is not looked up again until Forget.
    const auto [known, isNew] = m_references.try_emplace(part.FullName());
    if (isNew ? MayRefer(part) : std::ranges::any_of(known->second, changes)) {
        known->second = CDirectChangeChart::Patch(part, change);
    }
}

void ReferringParts::PatchAll(const ReferenceChange& change) {
    for (const auto& part : m_package.Entries()) Patch(*part, change);
}

}  // namespace tabrix
