// Turns the tree of a drawing into its list of records. An object that lacks what its kind needs gets none.
#include "drawing/drawing.h"
#include "foundation/number_text.h"
#include "platform/text.h"

namespace tabrix {
namespace {

/// Each record has a copy of its image's name, so a huge one that all of them name would fill the memory.
constexpr std::size_t kLongestImageTarget = 4096;

// A missing marker gives a default position, so an anchor without an end still gets its records. A
// missing child element counts as 0.
CXlsxDrawPos PositionOf(const CT_from* marker) {
    if (!marker) return {};
    const auto number = [](const CXlsxBase* element) { return element ? ToInt(element->Text()) : 0; };
    // The order is that of the fields of CXlsxDrawPos: the column and its offset, then the row and
    // its offset.
    return {number(marker->m_pCol), number(marker->m_pColOff), number(marker->m_pRow),
            number(marker->m_pRowOff)};
}

bool ReadIdentity(const CXlsxBaseDrw& object, CXlsxDrawValue& value) {
    const CT_cNvPr* identity = object.NonVisual() ? object.NonVisual()->m_pCNvPr : nullptr;
    if (!identity) return false;
    value.kind = object.Kind();
    value.id = ToInt(identity->m_id);
    value.name = identity->m_objectName;
    value.description = identity->m_descr;
    // An id of 0 or below rules the object out, just as a missing identity does. The fields are
    // filled by then, but the caller drops the value.
    return value.id > 0;
}

void ReadLook(const StyledObject& object, CXlsxDrawValue& value) {
    if (object.m_pStyle) value.style.Read(*object.m_pStyle);
    // Index 0 in a style reference means no fill or no line. Both flags are set before the
    // object's own properties are read, so that those have the last word.
    value.noFill = value.style.fill.index == 0;
    value.line.noLine = value.style.line.index == 0;
    if (object.m_pSpPr) value.ReadSpPr(*object.m_pSpPr);
}

void ReadText(const CT_sp& shape, CXlsxDrawValue& value) {
    // m_pNvSpPr is not checked here: ReadIdentity has to have succeeded first, which proves that
    // it is not null.
    const CT_cNvSpPr* flags = shape.m_pNvSpPr->m_pCNvSpPr;
    value.isTextBox = shape.m_pTxBody || (flags && ToBool(flags->m_txBox));
    value.liveText = shape.m_pTxBody;
    if (shape.m_pTxBody) value.text.Read(*shape.m_pTxBody);
}

// Without a transform the size that came from the anchor stays.
void ReadTransform(const CT_grpSpPr* properties, CXlsxDrawValue& value) {
    if (properties && properties->m_pXfrm) value.ReadXfrm(*properties->m_pXfrm);
}

}  // namespace

void CXlsxDrawing::BuildDrawValues() {
    m_values.clear();
    m_relationshipsById.clear();
    m_relationshipsByFoldedId.clear();
    if (!m_root) return;
    // All relationships are indexed before the first anchor, since pictures and picture fills look
    // them up while their records are built.
    for (const CT_Relationship* relationship : m_relationships.m_items) IndexRelationship(*relationship);
    for (const CT_twoCellAnchor* anchor : m_root->m_anchors) AddAnchorDrawValues(*anchor);
}

void CXlsxDrawing::IndexRelationship(const CT_Relationship& relationship) {
    // A target of 4096 bytes is still indexed, one of 4097 is not; its id is then looked up in
    // vain, as if it were unknown.
    if (relationship.m_Target.size() > kLongestImageTarget) return;
    m_relationshipsById.emplace(relationship.m_Id, &relationship);
    // Ids that differ only in case, such as rId1 and RID1, share one key here, and the first one
    // keeps it.
    m_relationshipsByFoldedId.emplace(FoldCase(relationship.m_Id), &relationship);
}

const CT_Relationship* CXlsxDrawing::FindRelationship(std::string_view id) const {
    const auto found = m_relationshipsById.find(std::string(id));
    return found == m_relationshipsById.end() ? nullptr : found->second;
}

void CXlsxDrawing::AddAnchorDrawValues(const CT_twoCellAnchor& anchor) {
    // Without a start marker there is no place to give, so none of the anchor's objects gets a
    // record.
    if (!anchor.m_pFrom) return;
    for (const CXlsxBaseDrw* object : anchor.m_objects) {
        AddDrawValues(*object, PositionOf(anchor.m_pFrom), PositionOf(anchor.m_pTo), anchor.m_pExt, 0);
    }
}

/// An object tied to one cell has its size in the anchor, and a size in its own transform is read over that
/// one. A chart's frame gives none, and some writers leave a picture's transform empty.
void CXlsxDrawing::AddDrawValues(const CXlsxBaseDrw& object, const CXlsxDrawPos& from, const CXlsxDrawPos& to,
                                 const CT_ext* size, int level) {
    CXlsxDrawValue value;
    if (size) {
        value.extentX = ToInt(size->m_cx);
        value.extentY = ToInt(size->m_cy);
    }
    // A group that fails here takes its members with it, as they are reached only further down.
    if (!ReadObject(object, value)) return;
    value.from = from;
    value.to = to;
    value.level = level;
    // Pushed before the members are visited, so a group stands directly before its contents. The
    // value is moved from and must not be used below.
    m_values.push_back(std::move(value));
    if (object.Kind() != DrawKind::Group) return;
    for (const CXlsxBaseDrw* member : static_cast<const CT_grpSp&>(object).m_objects) {
        // Members get the markers and the size of the outermost anchor. A picture in a group
        // within a group has level 2.
        AddDrawValues(*member, from, to, size, level + 1);
    }
}

bool CXlsxDrawing::ReadObject(const CXlsxBaseDrw& object, CXlsxDrawValue& value) const {
    if (!ReadIdentity(object, value)) return false;
    switch (object.Kind()) {
        case DrawKind::Picture: return ReadPicture(static_cast<const CT_pic&>(object), value);
        case DrawKind::Group: ReadTransform(static_cast<const CT_grpSp&>(object).m_pGrpSpPr, value); break;
        // A shape is read for its text and then, like a connector, for its look.
        case DrawKind::Shape: ReadText(static_cast<const CT_sp&>(object), value); [[fallthrough]];
        case DrawKind::Connector:
            ReadLook(static_cast<const StyledObject&>(object), value);
            // Has to follow ReadLook, which fills in the embed id that is resolved here.
            ResolvePictureFill(value.pictureFill);
            break;
        default: break;
    }
    return true;
}

bool CXlsxDrawing::ReadPicture(const CT_pic& picture, CXlsxDrawValue& value) const {
    CT_blip* blip = picture.m_pBlipFill ? picture.m_pBlipFill->m_pBlip : nullptr;
    if (!blip || blip->Embed().empty() || !picture.m_pSpPr) return false;
    // An id that is not found keeps the record, without an image name; one that leads to a missing
    // or empty image drops the picture.
    if (const CT_Relationship* relationship = FindRelationship(blip->Embed())) {
        CXmlsEntry* image = m_relationships.Target(*relationship);
        if (!image || image->IsEmpty()) return false;
        value.imageOrGeometry = image->FullName();
    }
    ReadTransform(picture.m_pSpPr, value);
    return true;
}

/// Unlike a picture's, a fill's relationship id may differ in case.
void CXlsxDrawing::ResolvePictureFill(CXlsxDrawBlipFill& fill) const {
    if (fill.embed.empty()) return;
    const CT_Relationship* relationship = FindRelationship(fill.embed);
    // The exact id is tried first, so that rId1 and RID1 each find their own relationship when
    // both exist.
    if (!relationship) {
        const auto found = m_relationshipsByFoldedId.find(FoldCase(fill.embed));
        if (found == m_relationshipsByFoldedId.end()) return;
        relationship = found->second;
    }
    // The target is kept even when no part stands behind it; only imagePart needs the part.
    fill.target = relationship->m_Target;
    if (const CXmlsEntry* image = m_relationships.Target(*relationship)) fill.imagePart = image->FullName();
}

}  // namespace tabrix
