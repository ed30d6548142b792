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

void BuildNvPicPr(CT_pic& picture) {
    CXlsxBase& properties = picture.AddChild("xdr:nvPicPr");
    properties.AddChild("xdr:cNvPr");
    properties.AddChild("xdr:cNvPicPr").AddChild<CT_picLocks>("a:picLocks").m_noChangeAspect = "1";
}

void BuildPicBlipFill(CT_pic& picture, bool strict) {
    CXlsxBase& fill = picture.AddChild("xdr:blipFill");
    fill.AddChild("a:blip").SetAttribute("xmlns:r", NamespaceOfPrefix("r", strict));
    fill.AddChild("a:stretch").AddChild("a:fillRect");
}

void BuildPic(CT_twoCellAnchor& anchor, const CXlsxDrawValue& value, bool strict) {
    auto& picture = anchor.AddChild<CT_pic>("xdr:pic");
    BuildNvPicPr(picture);
    BuildPicBlipFill(picture, strict);
    BuildPicSpPr(picture, value);
}

void BuildNvSpPr(CT_sp& shape) {
    CXlsxBase& properties = shape.AddChild("xdr:nvSpPr");
    properties.AddChild("xdr:cNvPr");
    properties.AddChild<CT_cNvSpPr>("xdr:cNvSpPr").m_txBox = "1";
}

void BuildSp(CT_twoCellAnchor& anchor, const CXlsxDrawValue& value, bool strict) {
    auto& shape = anchor.AddChild<CT_sp>("xdr:sp");
    BuildNvSpPr(shape);
    BuildShapeSpPr(shape, value, strict);
    BuildStyle(shape, strict);
    if (value.isTextBox) BuildTxBody(shape, value.text);
}

}  // namespace

CT_twoCellAnchor& BuildTwoCellAnchor(CT_wsDr& root, const CXlsxDrawValue& value, bool strict) {
    auto& anchor = root.AddChild<CT_twoCellAnchor>("xdr:twoCellAnchor");
    anchor.m_editAs = "oneCell";
    BuildAnchorMarker(anchor, "xdr:from", value.from);
    BuildAnchorMarker(anchor, "xdr:to", value.to);
    value.kind == DrawKind::Picture ? BuildPic(anchor, value, strict) : BuildSp(anchor, value, strict);
    anchor.AddChild("xdr:clientData");
    return anchor;
}

}  // namespace tabrix
