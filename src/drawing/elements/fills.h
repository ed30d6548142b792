/*
 * Element types for the ways to fill something: plain colour, gradient, image or nothing. Each
 * Describe ties XML names to fields, attributes as unparsed text and children as pointers that are
 * null until bound. FillHolder gathers the four choices for the elements that derive from it, and
 * a type that extends a base has to call the base's Describe as well as its own.
 */
#pragma once

#include "drawing/elements/colors.h"

namespace tabrix {

struct CT_solidFill : ColorHolder {};

/// The edges of a rectangle, as percentages of the box that it lies in.
struct CT_COMMON_has_rect_only : CXlsxBase {
    // In thousandths of a percent, measured inwards from each edge: 25000 in m_l lies a quarter of
    // the width from the left.
    std::string m_l, m_t, m_r, m_b;

    void Describe(Schema& s) override {
        s.Attribute("l", m_l).Attribute("t", m_t).Attribute("r", m_r).Attribute("b", m_b);
    }
};

struct CT_tileRect : CT_COMMON_has_rect_only {};

/// A gradient stop.
struct CT_gs : ColorHolder {
    std::string m_pos, m_corresponds;

    void Describe(Schema& s) override {
        // Without this call the stop would keep its position but lose its colour.
        ColorHolder::Describe(s);
        s.Attribute("pos", m_pos).Attribute("corresponds", m_corresponds);
    }
};

struct CT_gsLst : CXlsxBase {
    std::vector<CT_gs*> m_items;

    void Describe(Schema& s) override { s.Items("a:gs", m_items); }
};

struct CT_lin : CXlsxBase {
    // The angle is in 60000ths of a degree, clockwise, so 5400000 is 90 degrees and runs from top
    // to bottom.
    std::string m_ang, m_scaled;

    void Describe(Schema& s) override { s.Attribute("ang", m_ang).Attribute("scaled", m_scaled); }
};

struct CT_path : CXlsxBase {
    std::string m_path;
    // The area that the last stop covers. With 50000 on all four sides it shrinks to the centre
    // point.
    CT_tileRect* m_pFillToRect = nullptr;

    void Describe(Schema& s) override { s.Attribute("path", m_path).Child("a:fillToRect", m_pFillToRect); }
};

struct CT_gradFill : CXlsxBase {
    std::string m_flip, m_rotWithShape;
    CT_gsLst* m_pGsLst = nullptr;
    // DrawingML allows a linear or a path gradient, not both, so at least one of m_pLin and
    // m_pPath is normally null.
    CT_lin* m_pLin = nullptr;
    CT_path* m_pPath = nullptr;
    CT_tileRect* m_pTileRect = nullptr;

    void Describe(Schema& s) override {
        s.Attribute("flip", m_flip).Attribute("rotWithShape", m_rotWithShape);
        s.Child("a:gsLst", m_pGsLst).Child("a:lin", m_pLin).Child("a:path", m_pPath);
        s.Child("a:tileRect", m_pTileRect);
    }
};

/// The reference to a picture's image.
struct CT_blip : CXlsxBase {
    // m_embed is bound under the literal prefix r, while Embed() goes by the local name alone.
    std::string m_cstate, m_embed, m_link;

    /// The relationship id of the image part, whatever prefix the file gives the attribute.
    std::string_view Embed() { return GetAttributeByLocalName("embed"); }

    void Describe(Schema& s) override {
        s.Attribute("cstate", m_cstate).Attribute("r:embed", m_embed).Attribute("r:link", m_link);
    }
};

struct CT_stretch : CXlsxBase {
    CT_COMMON_has_rect_only* m_pFillRect = nullptr;

    void Describe(Schema& s) override { s.Child("a:fillRect", m_pFillRect); }
};

struct CT_tile : CXlsxBase {
    // Offsets are in EMU and scales in thousandths of a percent: 9525 in m_tx shifts by a pixel,
    // 50000 in m_sx halves the width.
    std::string m_tx, m_ty, m_sx, m_sy, m_flip, m_algn;

    void Describe(Schema& s) override {
        s.Attribute("tx", m_tx).Attribute("ty", m_ty).Attribute("sx", m_sx).Attribute("sy", m_sy);
        s.Attribute("flip", m_flip).Attribute("algn", m_algn);
    }
};

struct CT_blipFill : CXlsxBase {
    std::string m_dpi, m_rotWithShape;
    CT_blip* m_pBlip = nullptr;
    // The part of the image that is shown; its edges crop the source before it is stretched or
    // tiled.
    CT_COMMON_has_rect_only* m_pSrcRect = nullptr;
    CT_stretch* m_pStretch = nullptr;
    CT_tile* m_pTile = nullptr;

    void Describe(Schema& s) override {
        s.Attribute("dpi", m_dpi).Attribute("rotWithShape", m_rotWithShape);
        s.Child("a:blip", m_pBlip).Child("a:srcRect", m_pSrcRect).Child("a:stretch", m_pStretch);
        s.Child("a:tile", m_pTile);
    }
};

/// An element that says how something is filled: a shape, a group, a line or the glyphs of a run.
struct FillHolder : CXlsxBase {
    // Needs no type of its own, since its mere presence carries the meaning. When all four are
    // null, the element itself gives no fill.
    CXlsxBase* m_pNoFill = nullptr;
    CT_solidFill* m_pSolidFill = nullptr;
    CT_gradFill* m_pGradFill = nullptr;
    CT_blipFill* m_pBlipFill = nullptr;

    void Describe(Schema& s) override {
        s.Child("a:noFill", m_pNoFill).Child("a:solidFill", m_pSolidFill);
        s.Child("a:gradFill", m_pGradFill).Child("a:blipFill", m_pBlipFill);
    }
};

}  // namespace tabrix
