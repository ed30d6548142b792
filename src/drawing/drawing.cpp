/*
 * Keeps one sheet's drawing as an element tree, beside a list of records read from it. Loading
 * fills the tree, notes the ids in use and then builds the records. A new object goes the other
 * way: a record gets an id and a name, is built into the tree as an anchor, and is read back from
 * there as a record. Without a root both ways of adding refuse, and Save leaves the part alone.
 */
#include "drawing/drawing.h"

#include <algorithm>
#include <climits>

#include "drawing/builders/builders.h"
#include "drawing/picture_file.h"
#include "foundation/number_text.h"
#include "model/content_types.h"
#include "platform/xml_namespaces.h"

namespace tabrix {
namespace {

// Counting starts below this bound, 1073741823 for a 32-bit int. Were an id of 2147483647 taken as
// the highest, the next increment would overflow.
constexpr int kHugeId = INT_MAX / 2;
constexpr std::string_view kImagePartPrefix = "xl/media/image";

/// New elements have the customary prefixes, which a drawing may lack or use for something else.
void DeclarePrefixes(CT_twoCellAnchor& anchor, bool strict) {
    for (const std::string prefix : {"xdr", "a"}) {
        const std::string attribute = "xmlns:" + prefix;
        const std::string_view space = NamespaceOfPrefix(prefix, strict);
        // The parent is asked, so the anchor must already hang in the tree.
        if (anchor.Parent()->GetAttribute(attribute) != space) anchor.SetAttribute(attribute, space);
    }
}

}  // namespace

CXlsxDrawing::CXlsxDrawing(CXlsxZip& package, CXmlsEntry& part, bool strict)
    : m_package(package), m_part(&part), m_strict(strict), m_relationships(package, part.FullName()) {
    LoadWsDr();
    BuildDrawValues();
}

void CXlsxDrawing::LoadWsDr() {
    auto root = std::make_unique<CT_wsDr>();
    root->MatchByNamespace();
    // The root stays local until both checks pass, so a failure leaves m_root null and no ids
    // collected.
    if (!root->GetElementData(*m_part)) return;
    // A root that declares no namespace is taken by its local name, as it always was.
    if (root->Space() == kMatchedByName ? LocalName(root->Name()) != "wsDr" : !root->IsNamed("xdr:wsDr"))
        return;
    CollectIds(*root);
    m_root = std::move(root);
}

/// Also those of the objects that get no record, under whatever prefix.
void CXlsxDrawing::CollectIds(CXlsxBase& element) {
    // With ids 2, 7 and 2147483647, m_highestId becomes 7, the last goes into m_hugeIds, and the
    // next new id is 8.
    if (LocalName(element.Name()) == "cNvPr") {
        const int id = ToInt(element.GetAttribute("id"));
        if (id < kHugeId) {
            m_highestId = std::max(m_highestId, id);
        } else {
            m_hugeIds.insert(id);
        }
    }
    for (const auto& child : element.GetChildren()) CollectIds(*child);
}

int CXlsxDrawing::NextId() {
    do {
        ++m_highestId;
    } while (m_hugeIds.contains(m_highestId));
    return m_highestId;
}

std::string_view CXlsxDrawing::ImageBytes(std::string_view partName) const {
    CXmlsEntry* part = m_package.FindPart(partName);
    return part ? part->Bytes() : std::string_view();
}

/// An object without a name is called by the stem and a number.
void CXlsxDrawing::AddAnchor(CXlsxDrawValue value, std::string_view nameStem) {
    value.id = NextId();
    // In a drawing without objects the first id is 2, because m_highestId starts at 1, and the
    // number in the name is then 1.
    if (value.name.empty()) value.name = std::string(nameStem) + iToBstr(value.id - 1);
    CT_twoCellAnchor& anchor = BuildTwoCellAnchor(*m_root, value, m_strict);
    DeclarePrefixes(anchor, m_strict);
    AddAnchorDrawValues(anchor);
}

bool CXlsxDrawing::AddShape(CXlsxDrawValue value) {
    if (!m_root) return false;
    value.name.clear();  // only a picture takes the caller's
    AddAnchor(std::move(value), "図形 ");
    return true;
}

bool CXlsxDrawing::AddPicture(CXlsxDrawValue value, const PictureFile& file, CT_Types& contentTypes) {
    // Both conditions are tested before the package, the content types or the relationships are
    // touched.
    if (!m_root || m_relationships.IsUnreadable()) return false;
    const std::string partName = m_package.NextPartName(kImagePartPrefix, file.PartExtension());
    contentTypes.Register(partName, file.ContentType());
    m_package.AddBinaryEntry(partName, file.Bytes());
    const CT_Relationship& relationship = m_relationships.Relate("image", partName, m_strict);
    // Indexed before AddAnchor, which builds the record that refers to this id.
    IndexRelationship(relationship);

    value.description = file.FileName();
    value.pictureFill.embed = relationship.m_Id;
    AddAnchor(std::move(value), "図 ");
    return true;
}

void CXlsxDrawing::MoveTo(CXmlsEntry& part) {
    // The tree and the records stay as they are; a later Save writes them to the new part.
    m_part = &part;
    m_relationships.MoveTo(part.FullName());
}

void CXlsxDrawing::Save() {
    if (m_root) m_root->SetElementData(*m_part);
    m_relationships.Save();
}

}  // namespace tabrix
