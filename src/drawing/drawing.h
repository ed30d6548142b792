#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "drawing/draw_value.h"
#include "drawing/elements/anchors.h"
#include "model/relationships.h"

namespace tabrix {

class CT_Types;
class PictureFile;

/// The drawing of one sheet: the elements and the relationships of its part, and a record for each object.
class CXlsxDrawing {
public:
    /// Reads the part and its relationships, and builds the records. The package must outlive the drawing.
    CXlsxDrawing(CXlsxZip& package, CXmlsEntry& part, bool strict);

    CXmlsEntry& Part() const { return *m_part; }
    /// Null when the part can't be read. It is then saved as it came, and takes no new object.
    CT_wsDr* Root() const { return m_root.get(); }
    /// Whoever changes them calls BuildDrawValues.
    PartRelationships& Relationships() { return m_relationships; }

    /// In document order, each group before its members. Absolute anchors and alternate content have none.
    std::vector<CXlsxDrawValue>& Values() { return m_values; }
    void BuildDrawValues();
    /// The content of an image part that a record names; empty when there is no such part.
    std::string_view ImageBytes(std::string_view partName) const;

    /// Both put the new object in front of all others. False, with nothing changed, when the drawing or the
    /// relationships that the object needs can't be read.
    bool AddShape(CXlsxDrawValue value);
    bool AddPicture(CXlsxDrawValue value, const PictureFile& file, CT_Types& contentTypes);

    /// Since it was read.
    bool IsModified() const { return (m_root && m_root->IsModified()) || m_relationships.IsModified(); }
    /// Makes it the drawing of a copy of its part, in the same folder, to which its relationships are copied.
    void MoveTo(CXmlsEntry& part);
    /// Writes what was modified into the parts.
    void Save();

private:
    void LoadWsDr();
    void CollectIds(CXlsxBase& element);
    int NextId();
    void AddAnchor(CXlsxDrawValue value, std::string_view nameStem);

    void AddAnchorDrawValues(const CT_twoCellAnchor& anchor);
    void AddDrawValues(const CXlsxBaseDrw& object, const CXlsxDrawPos& from, const CXlsxDrawPos& to,
                       const CT_ext* size, int level);
    bool ReadObject(const CXlsxBaseDrw& object, CXlsxDrawValue& value) const;
    bool ReadPicture(const CT_pic& picture, CXlsxDrawValue& value) const;
    void ResolvePictureFill(CXlsxDrawBlipFill& fill) const;
    void IndexRelationship(const CT_Relationship& relationship);
    const CT_Relationship* FindRelationship(std::string_view id) const;

    CXlsxZip& m_package;
    CXmlsEntry* m_part;
    bool m_strict;
    std::unique_ptr<CT_wsDr> m_root;
    PartRelationships m_relationships;
    std::unordered_map<std::string, const CT_Relationship*> m_relationshipsById;
    std::unordered_map<std::string, const CT_Relationship*> m_relationshipsByFoldedId;
    std::vector<CXlsxDrawValue> m_values;
    /// New ids count on from m_highestId. Those too high to count on from are only stepped over.
    int m_highestId = 1;
    std::set<int> m_hugeIds;
};

}  // namespace tabrix
