// The geometry, fill, line and style of a new object.
#include "drawing/builders/builders.h"
#include "foundation/number_text.h"
#include "model/simple_types.h"

namespace tabrix {
namespace {

constexpr int kLineShadePercent = 50;

std::string PercentageText(int percent, bool strict) {
    return strict ? iToBstr(percent) + '%' : iToBstr(percent * 1000);
}

void BuildOff(CT_xfrm& transform, const CXlsxDrawValue& value) {
    auto& offset = transform.AddChild<CT_off>("a:off");
    offset.m_x = iToBstr(value.offsetX);
    offset.m_y = iToBstr(value.offsetY);
}

void BuildExt(CT_xfrm& transform, const CXlsxDrawValue& value) {
    auto& extent = transform.AddChild<CT_ext>("a:ext");
    extent.m_cx = iToBstr(value.extentX);
    extent.m_cy = iToBstr(value.extentY);
}

void BuildXfrm(CT_spPr& properties, const CXlsxDrawValue& value) {
    auto& transform = properties.AddChild<CT_xfrm>("a:xfrm");
    if (value.rotation) transform.m_rot = iToBstr(*value.rotation);
    transform.m_flipH = value.flipH ? "1" : "0";
    transform.m_flipV = value.flipV ? "1" : "0";
    BuildOff(transform, value);
    BuildExt(transform, value);
}

void BuildAvLst(CT_prstGeom& geometry, const CXlsxDrawValue& value) {
    CXlsxBase& list = geometry.AddChild("a:avLst");
    const auto& values = value.adjustValues;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (!values[i]) continue;
        auto& guide = list.AddChild<CT_gd>("a:gd");
        // A geometry with a single adjust value doesn't number it.
        guide.m_gdName = i == 0 && !values[1] ? "adj" : "adj" + std::to_string(i + 1);
        guide.m_fmla = "val " + iToBstr(*values[i]);
    }
}

void BuildPrstGeom(CT_spPr& properties, const CXlsxDrawValue& value) {
    auto& geometry = properties.AddChild<CT_prstGeom>("a:prstGeom");
    geometry.m_prst = ST_ShapeType.GetName(value.geometryIndex);
    BuildAvLst(geometry, value);
}

CT_spPr& BuildSpPr(CXlsxBaseDrw& object, const CXlsxDrawValue& value) {
    auto& properties = object.AddChild<CT_spPr>("xdr:spPr");
    BuildXfrm(properties, value);
    BuildPrstGeom(properties, value);
    return properties;
}

void BuildNoFill(FillHolder& parent) {
    parent.AddChild("a:noFill");
}

void BuildSrgbClr(ColorHolder& parent, std::string_view rgb) {
    parent.AddChild<CT_schemeClr>("a:srgbClr").m_val = rgb;
}

void BuildSchemeClr(ColorHolder& parent, std::string_view name) {
    parent.AddChild<CT_schemeClr>("a:schemeClr").m_val = name;
}

void BuildShade(CT_schemeClr& color, int percent, bool strict) {
    color.AddChild<CT_shade>("a:shade").m_val = PercentageText(percent, strict);
}

void BuildLineSolidFill(CT_ln& line, const CXlsxDrawSolidFill& color, bool strict) {
    CT_schemeClr* scheme = BuildShapeSolidFill(line, color).m_pSchemeClr;
    if (scheme) BuildShade(*scheme, kLineShadePercent, strict);
}

void BuildPrstDash(CT_ln& line, std::string_view dash) {
    line.AddChild<CT_prstDash>("a:prstDash").m_val = dash;
}

void BuildLineEnd(CT_ln& line, std::string_view name, const CXlsxDrawLn::End& end) {
    if (end.type.empty()) return;
    auto& element = line.AddChild<CT_headEnd>(name);
    element.m_type = end.type;
    element.m_w = end.width;
    element.m_len = end.length;
}

void BuildHeadEnd(CT_ln& line, const CXlsxDrawLn& value) {
    BuildLineEnd(line, "a:headEnd", value.head);
}

void BuildTailEnd(CT_ln& line, const CXlsxDrawLn& value) {
    BuildLineEnd(line, "a:tailEnd", value.tail);
}

void BuildLn(CT_spPr& properties, const CXlsxDrawLn& value, bool strict) {
    auto& line = properties.AddChild<CT_ln>("a:ln");
    line.m_w = iToBstr(value.width > 0 ? value.width : kEmuPerPixel);
    line.m_cmpd = value.compoundIndex > 0 ? ST_CompoundLine.GetName(value.compoundIndex) : "sng";
    if (value.noLine) {
        BuildNoFill(line);
    } else {
        BuildLineSolidFill(line, value.color, strict);
    }
    if (!value.dash.empty()) BuildPrstDash(line, value.dash);
    BuildHeadEnd(line, value);
    BuildTailEnd(line, value);
}

void BuildScrgbClr(ColorHolder& parent, bool strict) {
    auto& black = parent.AddChild<CT_scrgbClr>("a:scrgbClr");
    black.m_r = black.m_g = black.m_b = PercentageText(0, strict);
}

/// A reference to no style: the shape's own properties say it all.
void BuildStyleRef(CT_style& style, std::string_view name, bool strict) {
    auto& reference = style.AddChild<CT_lnRef>(name);
    reference.m_idx = "0";
    BuildScrgbClr(reference, strict);
}

void BuildStyleSchemeClr(CT_lnRef& reference) {
    BuildSchemeClr(reference, "dk1");
}

void BuildFontRef(CT_style& style) {
    auto& reference = style.AddChild<CT_lnRef>("a:fontRef");
    reference.m_idx = "minor";
    BuildStyleSchemeClr(reference);
}

}  // namespace

CT_solidFill& BuildShapeSolidFill(FillHolder& parent, const CXlsxDrawSolidFill& color) {
    auto& fill = parent.AddChild<CT_solidFill>("a:solidFill");
    if (!color.rgb.empty()) {
        BuildSrgbClr(fill, color.rgb);
    } else {
        BuildSchemeClr(fill, color.schemeIndex > 0 ? ST_SchemeColorVal.GetName(color.schemeIndex) : "lt1");
    }
    return fill;
}

void BuildPicSpPr(CT_pic& picture, const CXlsxDrawValue& value) {
    BuildSpPr(picture, value);
}

void BuildShapeSpPr(CT_sp& shape, const CXlsxDrawValue& value, bool strict) {
    CT_spPr& properties = BuildSpPr(shape, value);
    if (value.noFill) {
        BuildNoFill(properties);
    } else {
        BuildShapeSolidFill(properties, value.fill);
    }
    BuildLn(properties, value.line, strict);
}

void BuildStyle(CT_sp& shape, bool strict) {
    auto& style = shape.AddChild<CT_style>("xdr:style");
    for (const char* name : {"a:lnRef", "a:fillRef", "a:effectRef"}) BuildStyleRef(style, name, strict);
    BuildFontRef(style);
}

}  // namespace tabrix
