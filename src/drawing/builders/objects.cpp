#include "drawing/builders/builders.h"
#include "foundation/number_text.h"
#include "platform/xml_namespaces.h"

namespace tabrix {
namespace {

void BuildAnchorMarker(CT_twoCellAnchor& anchor, std::string_view name, const CXlsxDrawPos& position) {
    CXlsxBase& marker = anchor.AddChild(name);
    marker.AddChild("xdr:col").SetText(iToBstr(position.column));
    marker.AddChild("xdr:colOff").SetText(iToBstr(position.columnOffset));
    marker.AddChild("xdr:row").SetText(iToBstr(position.row));
    marker.AddChild("xdr:rowOff").SetText(iToBstr(position.rowOffset));
}

void BuildShapeCNvPr(NonVisualProperties& properties, const CXlsxDrawValue& value) {
    auto& identity = properties.AddChild<CT_cNvPr>("xdr:cNvPr");
    identity.m_id = iToBstr(value.id);
    identity.m_objectName = value.name;
}

void BuildPicCNvPr(CT_nvPicPr& properties, const CXlsxDrawValue& value) {
    BuildShapeCNvPr(properties, value);
    properties.m_pCNvPr->m_descr = value.description;
}

void BuildPicLocks(CT_cNvPicPr& parent) {
    parent.AddChild<CT_picLocks>("a:picLocks").m_noChangeAspect = "1";
}

void BuildCNvPicPr(CT_nvPicPr& properties) {
    BuildPicLocks(properties.AddChild<CT_cNvPicPr>("xdr:cNvPicPr"));
}

void BuildNvPicPr(CT_pic& picture, const CXlsxDrawValue& value) {
    auto& properties = picture.AddChild<CT_nvPicPr>("xdr:nvPicPr");
    BuildPicCNvPr(properties, value);
    BuildCNvPicPr(properties);
}

void BuildBlip(CT_blipFill& fill, const CXlsxDrawBlipFill& value, bool strict) {
    auto& blip = fill.AddChild<CT_blip>("a:blip");
    blip.SetAttribute("xmlns:r", NamespaceOfPrefix("r", strict));
    blip.m_embed = value.embed;
}

void BuildFillRect(CT_stretch& stretch) {
    stretch.AddChild("a:fillRect");
}

void BuildStretch(CT_blipFill& fill) {
    BuildFillRect(fill.AddChild<CT_stretch>("a:stretch"));
}

void BuildPicBlipFill(CT_pic& picture, const CXlsxDrawBlipFill& value, bool strict) {
    auto& fill = picture.AddChild<CT_blipFill>("xdr:blipFill");
    BuildBlip(fill, value, strict);
    BuildStretch(fill);
}

void BuildPic(CT_twoCellAnchor& anchor, const CXlsxDrawValue& value, bool strict) {
    auto& picture = anchor.AddChild<CT_pic>("xdr:pic");
    BuildNvPicPr(picture, value);
    BuildPicBlipFill(picture, value.pictureFill, strict);
    BuildPicSpPr(picture, value);
}

void BuildCNvSpPr(CT_nvSpPr& properties) {
    properties.AddChild<CT_cNvSpPr>("xdr:cNvSpPr").m_txBox = "1";
}

void BuildNvSpPr(CT_sp& shape, const CXlsxDrawValue& value) {
    auto& properties = shape.AddChild<CT_nvSpPr>("xdr:nvSpPr");
    BuildShapeCNvPr(properties, value);
    BuildCNvSpPr(properties);
}

void BuildSp(CT_twoCellAnchor& anchor, const CXlsxDrawValue& value, bool strict) {
    auto& shape = anchor.AddChild<CT_sp>("xdr:sp");
    BuildNvSpPr(shape, value);
    BuildShapeSpPr(shape, value, strict);
    BuildStyle(shape, strict);
    if (value.isTextBox) BuildTxBody(shape, value.text);
}

void BuildClientData(CT_twoCellAnchor& anchor) {
    anchor.AddChild("xdr:clientData");
}

}  // namespace

CT_twoCellAnchor& BuildTwoCellAnchor(CT_wsDr& root, const CXlsxDrawValue& value, bool strict) {
    auto& anchor = root.AddChild<CT_twoCellAnchor>("xdr:twoCellAnchor");
    anchor.m_editAs = "oneCell";
    BuildAnchorMarker(anchor, "xdr:from", value.from);
    BuildAnchorMarker(anchor, "xdr:to", value.to);
    if (value.kind == DrawKind::Picture) {
        BuildPic(anchor, value, strict);
    } else {
        BuildSp(anchor, value, strict);
    }
    BuildClientData(anchor);
    return anchor;
}

}  // namespace tabrix
