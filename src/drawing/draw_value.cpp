// Reads the elements of an object into its record. What an element leaves out, the record keeps.
#include "drawing/draw_value.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "drawing/elements/objects.h"
#include "foundation/number_text.h"
#include "model/simple_types.h"

namespace tabrix {
namespace {

/// In thousandths of a percent. Strict files write "50%" where the others write "50000".
int ToPercentage(std::string_view text) {
    if (!text.ends_with('%')) return ToInt(text);
    return static_cast<int>(std::clamp<double>(std::round(ToDouble(text) * 1000), INT_MIN, INT_MAX));
}

int AmountOf(const CT_shade* transform) {
    return transform ? ToPercentage(transform->m_val) : 0;
}

CXlsxDrawGradFill::Edges EdgesOf(const CT_tileRect* rect) {
    if (!rect) return {};
    return {ToPercentage(rect->m_l), ToPercentage(rect->m_t), ToPercentage(rect->m_r),
            ToPercentage(rect->m_b)};
}

CXlsxDrawScene3d_rot RotationOf(const CT_rot* rot) {
    if (!rot) return {};
    return {ToInt(rot->m_lat), ToInt(rot->m_lon), ToInt(rot->m_rev)};
}

CXlsxDrawSp3d::Bevel BevelOf(const CT_bevelB* bevel) {
    if (!bevel) return {};
    return {ToInt(bevel->m_w), ToInt(bevel->m_h)};
}

CXlsxDrawLn::End EndOf(const CT_headEnd* end) {
    if (!end) return {};
    return {end->m_type, end->m_w, end->m_len};
}

CXlsxDrawStyle::Reference ReferenceOf(const CT_lnRef* element) {
    CXlsxDrawStyle::Reference reference;
    if (!element) return reference;
    reference.index = ToInt(element->m_idx);
    if (const CT_scrgbClr* color = element->m_pScrgbClr) {
        reference.red = ToPercentage(color->m_r);
        reference.green = ToPercentage(color->m_g);
        reference.blue = ToPercentage(color->m_b);
    }
    if (element->m_pSchemeClr) {
        reference.schemeIndex = ST_SchemeColorVal.GetIndexIfGiven(element->m_pSchemeClr->m_val);
    }
    return reference;
}

CXlsxDrawTxBody_font FontOf(const CT_latin* font) {
    if (!font) return {};
    return {font->m_typeface, ToInt(font->m_pitchFamily, -1), ToInt(font->m_charset, -1)};
}

CXlsxDrawTxBody_r RunOf(const DrawingRun& element) {
    CXlsxDrawTxBody_r run;
    run.text = element.PlainText();
    if (const CT_rPr* format = element.m_pRPr) {
        run.size = ToInt(format->m_sz);
        run.underline = format->m_u;
        run.italic = ToBool(format->m_i);
        run.bold = ToBool(format->m_b);
        run.latin = FontOf(format->m_pLatin);
        run.eastAsian = FontOf(format->m_pEa);
        if (format->m_pSolidFill) run.color.Read(*format->m_pSolidFill);
    }
    return run;
}

CXlsxDrawTxBody_p ParagraphOf(const CT_p& element) {
    CXlsxDrawTxBody_p paragraph;
    if (element.m_pPPr) paragraph.alignment = element.m_pPPr->m_algn;
    for (const DrawingRun* run : element.m_runs) paragraph.runs.push_back(RunOf(*run));
    return paragraph;
}

/// An element that names no fill at all leaves the matter to the shape's style.
bool IsUnfilled(const FillHolder& element, bool byStyle) {
    if (element.m_pNoFill) return true;
    return byStyle && !element.m_pSolidFill && !element.m_pGradFill && !element.m_pBlipFill;
}

}  // namespace

void CXlsxDrawSolidFill::Read(const CT_solidFill& fill) {
    if (const CT_schemeClr* color = fill.m_pSchemeClr) {
        schemeIndex = ST_SchemeColorVal.GetIndexIfGiven(color->m_val);
        schemeAlpha = AmountOf(color->m_pAlpha);
        lumMod = AmountOf(color->m_pLumMod);
        lumOff = AmountOf(color->m_pLumOff);
        shade = AmountOf(color->m_pShade);
    }
    if (const CT_schemeClr* color = fill.m_pSrgbClr) {
        rgb = color->m_val;
        rgbAlpha = AmountOf(color->m_pAlpha);
    }
}

void CXlsxDrawGradFill::Read(const CT_gradFill& fill) {
    rotateWithShape = ToBool(fill.m_rotWithShape);
    flip = fill.m_flip;
    tileRect = EdgesOf(fill.m_pTileRect);
    if (fill.m_pPath) {
        path = fill.m_pPath->m_path;
        fillToRect = EdgesOf(fill.m_pPath->m_pFillToRect);
    }
    if (fill.m_pGsLst) {
        for (const CT_gs* stop : fill.m_pGsLst->m_items) {
            stops.push_back({ToPercentage(stop->m_pos), stop->m_pSrgbClr ? stop->m_pSrgbClr->m_val : ""});
        }
    }
    if (fill.m_pLin) {
        isLinear = true;
        linearAngle = ToInt(fill.m_pLin->m_ang);
        linearScaled = ToBool(fill.m_pLin->m_scaled);
    }
}

void CXlsxDrawBlipFill::Read(const CT_blipFill& fill) {
    if (const CT_tile* tile = fill.m_pTile) {
        tileX = ToInt(tile->m_tx);
        tileY = ToInt(tile->m_ty);
        tileScaleX = ToPercentage(tile->m_sx);
        tileScaleY = ToPercentage(tile->m_sy);
        tileFlip = tile->m_flip;
        tileAlignment = tile->m_algn;
    }
    if (fill.m_pBlip) embed = fill.m_pBlip->Embed();
}

void CXlsxDrawScene3d::Read(const CT_scene3d& scene) {
    if (const CT_camera* camera = scene.m_pCamera) {
        cameraPreset = camera->m_prst;
        cameraRotation = RotationOf(camera->m_pRot);
    }
    if (const CT_lightRig* light = scene.m_pLightRig) {
        lightRig = light->m_rig;
        lightDirection = light->m_dir;
        lightRotation = RotationOf(light->m_pRot);
    }
}

void CXlsxDrawSp3d::Read(const CT_sp3d& shape) {
    extrusionHeight = ToInt(shape.m_extrusionH);
    contourWidth = ToInt(shape.m_contourW);
    bottomBevel = BevelOf(shape.m_pBevelB);
    topBevel = BevelOf(shape.m_pBevelT);
}

void CXlsxDrawLn::Read(const CT_ln& line) {
    width = ToInt(line.m_w);
    compoundIndex = ST_CompoundLine.GetIndexIfGiven(line.m_cmpd);
    if (line.m_pSolidFill) color.Read(*line.m_pSolidFill);
    if (line.m_pPrstDash) dash = line.m_pPrstDash->m_val;
    head = EndOf(line.m_pHeadEnd);
    tail = EndOf(line.m_pTailEnd);
    noLine = IsUnfilled(line, noLine);
}

void CXlsxDrawStyle::Read(const CT_style& style) {
    line = ReferenceOf(style.m_pLnRef);
    fill = ReferenceOf(style.m_pFillRef);
    effect = ReferenceOf(style.m_pEffectRef);
    font = ReferenceOf(style.m_pFontRef);
}

void CXlsxDrawTxBody::Read(const CT_txBody& body) {
    const CT_bodyPr* layout = body.m_pBodyPr;
    if (!layout) return;
    anchorIndex = ST_TextAnchoringType.GetIndexIfGiven(layout->m_anchor);
    anchorCenter = ToBool(layout->m_anchorCtr);
    verticalIndex = ST_TextVerticalType.GetIndex(layout->m_vert);
    wrapSquare = layout->m_wrap == "square";
    rightToLeftColumns = ToBool(layout->m_rtlCol);
    leftInset = ToInt(layout->m_lIns);
    topInset = ToInt(layout->m_tIns);
    rightInset = ToInt(layout->m_rIns);
    bottomInset = ToInt(layout->m_bIns);
    for (const CT_p* paragraph : body.m_paragraphs) paragraphs.push_back(ParagraphOf(*paragraph));
}

void CXlsxDrawValue::ReadXfrm(const CT_xfrm& transform) {
    if (!transform.m_rot.empty()) rotation = ToInt(transform.m_rot);
    flipH = ToBool(transform.m_flipH);
    flipV = ToBool(transform.m_flipV);
    if (transform.m_pOff) {
        offsetX = ToInt(transform.m_pOff->m_x);
        offsetY = ToInt(transform.m_pOff->m_y);
    }
    if (transform.m_pExt) {
        if (!transform.m_pExt->m_cx.empty()) extentX = ToInt(transform.m_pExt->m_cx);
        if (!transform.m_pExt->m_cy.empty()) extentY = ToInt(transform.m_pExt->m_cy);
    }
}

void CXlsxDrawValue::ReadSpPr(const CT_spPr& properties) {
    if (properties.m_pXfrm) ReadXfrm(*properties.m_pXfrm);
    if (const CT_prstGeom* geometry = properties.m_pPrstGeom) {
        imageOrGeometry = geometry->m_prst;
        geometryIndex = ST_ShapeType.GetIndexIfGiven(geometry->m_prst);
        if (geometry->m_pAvLst) {
            for (const CT_gd* gd : geometry->m_pAvLst->m_items) {
                adjustList.push_back({gd->m_gdName, gd->m_fmla});
            }
        }
    }
    if (properties.m_pSolidFill) fill.Read(*properties.m_pSolidFill);
    if (properties.m_pGradFill) gradientFill.Read(*properties.m_pGradFill);
    if (properties.m_pBlipFill) pictureFill.Read(*properties.m_pBlipFill);
    if (properties.m_pLn) line.Read(*properties.m_pLn);
    if (properties.m_pScene3d) scene3d.Read(*properties.m_pScene3d);
    if (properties.m_pSp3d) shape3d.Read(*properties.m_pSp3d);
    noFill = IsUnfilled(properties, noFill);
}

}  // namespace tabrix
