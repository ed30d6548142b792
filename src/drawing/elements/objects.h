/*
 * Declares the element types for the objects of a drawing and ties XML names to the members that
 * hold their values. A type's Describe passes its attributes and children to a Schema, and a type
 * that extends another described one calls that one's Describe first. The objects share
 * CXlsxBaseDrw, whose Kind tells a reader which type it may cast to. Groups are objects that hold
 * objects through ObjectHolder, so the tree can be of any depth.
 */
#pragma once

#include "drawing/draw_kind.h"
#include "drawing/elements/non_visual.h"
#include "drawing/elements/text_body.h"

namespace tabrix {

/// The look of a group, and the part of a shape's look that a group has too.
struct CT_grpSpPr : FillHolder {
    std::string m_bwMode;
    CT_xfrm* m_pXfrm = nullptr;

    // The base goes first, so whatever it describes is described here too; an override without
    // this call would lose it.
    void Describe(Schema& s) override {
        FillHolder::Describe(s);
        s.Attribute("bwMode", m_bwMode).Child("a:xfrm", m_pXfrm);
    }
};

/// The look of a picture, shape or connector.
struct CT_spPr : CT_grpSpPr {
    CT_prstGeom* m_pPrstGeom = nullptr;
    CT_ln* m_pLn = nullptr;
    CT_scene3d* m_pScene3d = nullptr;
    CT_sp3d* m_pSp3d = nullptr;
    CT_ext* m_pExt = nullptr;

    void Describe(Schema& s) override {
        CT_grpSpPr::Describe(s);
        s.Child("a:prstGeom", m_pPrstGeom).Child("a:ln", m_pLn).Child("a:scene3d", m_pScene3d);
        s.Child("a:sp3d", m_pSp3d).Child("a:ext", m_pExt);
    }
};

/// An object of a drawing.
struct CXlsxBaseDrw : CXlsxBase {
    // Must agree with the concrete type: CXlsxDrawing::ReadObject switches on it and then uses
    // static_cast, which checks nothing at run time.
    virtual DrawKind Kind() const = 0;
    /// Null when the file leaves them out.
    virtual const NonVisualProperties* NonVisual() const = 0;
};

/// An anchor or a group.
struct ObjectHolder {
    /// From the back to the front.
    std::vector<CXlsxBaseDrw*> m_objects;

    // Defined after all the object types, since it names them as template arguments and CT_grpSp
    // itself derives from this struct.
    void DescribeObjects(Schema& s);
};

struct CT_pic : CXlsxBaseDrw {
    CT_nvPicPr* m_pNvPicPr = nullptr;
    // A picture gets a record only when this holds a blip with a non-empty embed id and m_pSpPr is
    // there as well.
    CT_blipFill* m_pBlipFill = nullptr;
    CT_spPr* m_pSpPr = nullptr;

    DrawKind Kind() const override { return DrawKind::Picture; }
    const NonVisualProperties* NonVisual() const override { return m_pNvPicPr; }
    void Describe(Schema& s) override {
        s.Child("xdr:nvPicPr", m_pNvPicPr).Child("xdr:blipFill", m_pBlipFill).Child("xdr:spPr", m_pSpPr);
    }
};

/// A shape or a connector.
struct StyledObject : CXlsxBaseDrw {
    std::string m_macro, m_fPublished;
    CT_spPr* m_pSpPr = nullptr;
    // ReadLook reads this before m_pSpPr, so the object's own properties are read over what the
    // style gives.
    CT_style* m_pStyle = nullptr;

    void Describe(Schema& s) override {
        s.Attribute("macro", m_macro).Attribute("fPublished", m_fPublished);
        s.Child("xdr:spPr", m_pSpPr).Child("xdr:style", m_pStyle);
    }
};

struct CT_sp : StyledObject {
    std::string m_textlink, m_fLocksText;
    CT_nvSpPr* m_pNvSpPr = nullptr;
    // When present, it makes the shape a text box with live text in the record. When null, the
    // txBox flag of the non-visual properties decides whether it is a text box.
    CT_txBody* m_pTxBody = nullptr;

    DrawKind Kind() const override { return DrawKind::Shape; }
    const NonVisualProperties* NonVisual() const override { return m_pNvSpPr; }
    void Describe(Schema& s) override {
        StyledObject::Describe(s);
        s.Attribute("textlink", m_textlink).Attribute("fLocksText", m_fLocksText);
        s.Child("xdr:nvSpPr", m_pNvSpPr).Child("xdr:txBody", m_pTxBody);
    }
};

struct CT_cxnSp : StyledObject {
    CT_nvCxnSpPr* m_pNvCxnSpPr = nullptr;

    DrawKind Kind() const override { return DrawKind::Connector; }
    const NonVisualProperties* NonVisual() const override { return m_pNvCxnSpPr; }
    void Describe(Schema& s) override {
        StyledObject::Describe(s);
        s.Child("xdr:nvCxnSpPr", m_pNvCxnSpPr);
    }
};

// Is an object and a holder of objects at once. Flattening it puts the group's own record first
// and the records of its members after it, one level deeper.
struct CT_grpSp : CXlsxBaseDrw, ObjectHolder {
    CT_nvGrpSpPr* m_pNvGrpSpPr = nullptr;
    CT_grpSpPr* m_pGrpSpPr = nullptr;

    DrawKind Kind() const override { return DrawKind::Group; }
    const NonVisualProperties* NonVisual() const override { return m_pNvGrpSpPr; }
    void Describe(Schema& s) override {
        // ObjectHolder is not an element and has no Describe, so its list has to be added here by
        // hand.
        DescribeObjects(s);
        s.Child("xdr:nvGrpSpPr", m_pNvGrpSpPr).Child("xdr:grpSpPr", m_pGrpSpPr);
    }
};

struct CT_chart : CXlsxBase {
    // The chart itself lies in another part; this id leads to it through the drawing's
    // relationships.
    std::string m_rId;

    void Describe(Schema& s) override { s.Attribute("r:id", m_rId); }
};

struct CT_graphicData : CXlsxBase {
    std::string m_uri;
    // Stays empty for a frame with other content, such as a diagram.
    std::vector<CT_chart*> m_charts;

    void Describe(Schema& s) override { s.Attribute("uri", m_uri).Items("c:chart", m_charts); }
};

struct CT_graphic : CXlsxBase {
    std::vector<CT_graphicData*> m_items;

    void Describe(Schema& s) override { s.Items("a:graphicData", m_items); }
};

/// The frame of a chart or a diagram.
struct CT_graphicFrame : CXlsxBaseDrw {
    std::string m_macro;
    CT_nvGraphicFramePr* m_pNvGraphicFramePr = nullptr;
    CT_xfrm* m_pXfrm = nullptr;
    CT_graphic* m_pGraphic = nullptr;

    // ReadObject has no case of its own for this kind: the record gets the identity, the markers
    // and the anchor's size, and m_pXfrm is not read there.
    DrawKind Kind() const override { return DrawKind::GraphicFrame; }
    const NonVisualProperties* NonVisual() const override { return m_pNvGraphicFramePr; }
    void Describe(Schema& s) override {
        s.Attribute("macro", m_macro).Child("xdr:nvGraphicFramePr", m_pNvGraphicFramePr);
        s.Child("xdr:xfrm", m_pXfrm).Child("a:graphic", m_pGraphic);
    }
};

// The five element names feed one vector, not one each, because the stacking order runs across the
// kinds.
inline void ObjectHolder::DescribeObjects(Schema& s) {
    s.Items<CT_pic>("xdr:pic", m_objects).Items<CT_sp>("xdr:sp", m_objects);
    s.Items<CT_cxnSp>("xdr:cxnSp", m_objects).Items<CT_grpSp>("xdr:grpSp", m_objects);
    s.Items<CT_graphicFrame>("xdr:graphicFrame", m_objects);
}

}  // namespace tabrix
