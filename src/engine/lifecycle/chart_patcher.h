#pragma once

#include "engine/lifecycle/reference_change.h"
#include "foundation/package.h"
#include "model/content_types.h"
#include "platform/xml_document.h"

namespace tabrix {

struct Reference {
    ReferenceKind kind;
    std::string text;
};

/// Rewrites the references in a chart, or in another part that the engine holds no element tree of.
class CDirectChangeChart final : public CDirectElementChange {
public:
    /// Gives the references that the part has afterwards. A part that can't be read stays as it is.
    static std::vector<Reference> Patch(CXmlsEntry& part, const ReferenceChange& change);

    bool ChangeElement(CXlsxNode node, CXlsxNode parent, int depth, std::string_view name) override;

private:
    explicit CDirectChangeChart(const ReferenceChange& change) : m_change(change) {}

    std::optional<std::string> Change(ReferenceKind kind, std::string_view text);

    const ReferenceChange& m_change;
    std::vector<Reference> m_references;
    bool m_changed = false;
    /// The element that ties a chart to a pivot table which is lost to it.
    std::string m_lostPivotSource;
};

/// Patches the charts, tables, controls and pivot caches of a package. It remembers their references, so
/// that a part is parsed again only for a change that concerns it.
class ReferringParts {
public:
    ReferringParts(CXlsxZip& package, const CT_Types& contentTypes)
        : m_package(package), m_contentTypes(contentTypes) {}

    /// Passes over a part of any other kind.
    void Patch(CXmlsEntry& part, const ReferenceChange& change);
    void PatchAll(const ReferenceChange& change);
    /// For a part that leaves the package.
    void Forget(const CXmlsEntry& part) { m_references.erase(part.FullName()); }

private:
    bool MayRefer(const CXmlsEntry& part) const;

    CXlsxZip& m_package;
    const CT_Types& m_contentTypes;
    std::unordered_map<std::string, std::vector<Reference>> m_references;
};

}  // namespace tabrix
