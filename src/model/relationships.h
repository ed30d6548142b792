#pragma once

#include <optional>

#include "foundation/package.h"
#include "foundation/part_name.h"
#include "model/element/element.h"

namespace tabrix {

struct CT_Relationship : CXlsxBase {
    std::string m_Id, m_Type, m_Target, m_TargetMode;

    bool IsExternal() const { return m_TargetMode == "External"; }
    /// The type without the standard's namespace, such as "drawing"; empty for a type from elsewhere.
    std::string_view TypeName(bool strict) const;
    /// The last step of the type, whoever defined it.
    std::string_view ShortType() const { return std::string_view(m_Type).substr(m_Type.rfind('/') + 1); }

    void Describe(Schema& s) override {
        s.Attribute("Id", m_Id).Attribute("Type", m_Type).Attribute("Target", m_Target);
        s.Attribute("TargetMode", m_TargetMode);
    }
};

enum class RelationKind { Other, Drawing, Table, Chart, PivotTable, Comments, Hyperlink, VmlDrawing };

RelationKind GetRelationKind(const CT_Relationship& relationship, bool strict);

/// Relationships are known under any prefix, since nothing of another namespace may stand among them, and
/// new ones take the prefix of the root.
class CT_Relationships : public CXlsxBase {
public:
    std::vector<CT_Relationship*> m_items;

    /// `type` is a whole type name, or one of the standard's such as "drawing". Ids are never used twice.
    CT_Relationship& AddRelationship(std::string_view type, std::string_view target, bool strict);
    /// Keeps an id that something names, though the list may lack it, from being given to a new relationship.
    void ReserveId(std::string_view id);
    /// Adds a copy of another list's relationship under the same id, with a new target when one is given.
    CT_Relationship& CopyRelationship(CT_Relationship& source, std::optional<std::string_view> target = {});
    CT_Relationship* FindById(std::string_view id) const;

    void Describe(Schema& s) override { s.Items("*:Relationship", m_items); }
    void AfterRead() override;

private:
    std::int64_t m_highestNumber = 0;
};

/// The relationships of one part, with the part that stores them.
class PartRelationships : public CT_Relationships {
public:
    /// Reads them when the package has them. `source` is the full name of the part that they belong to.
    PartRelationships(CXlsxZip& package, std::string_view source);

    /// Null while there is no such part.
    CXmlsEntry* Part() const { return m_package.FindPart(m_source.GetRelsName()); }
    /// The part is there but is not a list of relationships that we can read; it must not be replaced.
    bool IsUnreadable() const { return m_unreadable; }
    const CInternalFileName& Source() const { return m_source; }

    /// The part that a relationship names; null when it is external or missing.
    CXmlsEntry* Target(const CT_Relationship& relationship) const;
    /// Reads each target of a short type as plain elements, which match names by namespace (see
    /// CXlsxBase::IsNamed), and writes it back when `edit` has changed it.
    void EditTargets(std::string_view type, const std::function<void(CXlsxBase&)>& edit) const;
    /// Adds a relationship to the part of that full name.
    CT_Relationship& Relate(std::string_view type, std::string_view partName, bool strict);
    /// Makes them those of another part in the same folder, to which their own part is copied.
    void MoveTo(std::string_view source);

    /// Writes a modified list into its part, which it creates when there is none.
    void Save();

private:
    void LoadRelsPart();
    CXmlsEntry& CreateRelsPart();

    CXlsxZip& m_package;
    CInternalFileName m_source;
    bool m_unreadable = false;
};

}  // namespace tabrix
