/*
 * Element types for the properties of an object that don't describe its looks: identity, locks and
 * the text box mark. Each kind of object has a wrapper derived from NonVisualProperties, which
 * binds the shared xdr:cNvPr, and most wrappers add one child specific to the kind. Locks are
 * layered likewise, with a common base that shapes and pictures extend. An override replaces the
 * base's Describe, so it calls that first to keep the shared bindings.
 */
#pragma once

#include "drawing/elements/geometry.h"

namespace tabrix {

/// What identifies an object.
struct CT_cNvPr : CXlsxBase {
    // CXlsxDrawing gathers the ids in use from the raw "id" attributes of the tree, not through
    // m_id.
    std::string m_id, m_objectName, m_descr, m_hidden;

    void Describe(Schema& s) override {
        s.Attribute("id", m_id).Attribute("name", m_objectName);
        s.Attribute("descr", m_descr).Attribute("hidden", m_hidden);
    }
};

/// What a user may not do to a shape or a picture.
struct ObjectLocks : CXlsxBase {
    // Kept as text, so that a lock the file leaves out, an empty string, stays distinct from one
    // it sets to "0".
    std::string m_noGrp, m_noSelect, m_noRot, m_noChangeAspect, m_noMove, m_noResize, m_noEditPoints;
    std::string m_noAdjustHandles, m_noChangeArrowheads, m_noChangeShapeType;

    void Describe(Schema& s) override {
        s.Attribute("noGrp", m_noGrp).Attribute("noSelect", m_noSelect).Attribute("noRot", m_noRot);
        s.Attribute("noChangeAspect", m_noChangeAspect).Attribute("noMove", m_noMove);
        s.Attribute("noResize", m_noResize).Attribute("noEditPoints", m_noEditPoints);
        s.Attribute("noAdjustHandles", m_noAdjustHandles);
        s.Attribute("noChangeArrowheads", m_noChangeArrowheads);
        s.Attribute("noChangeShapeType", m_noChangeShapeType);
    }
};

struct CT_spLocks : ObjectLocks {
    // Only shapes have this lock, as they can hold text.
    std::string m_noTextEdit;
    CT_ext* m_pExt = nullptr;

    void Describe(Schema& s) override {
        ObjectLocks::Describe(s);
        s.Attribute("noTextEdit", m_noTextEdit).Child("a:ext", m_pExt);
    }
};

struct CT_picLocks : ObjectLocks {
    // Only pictures have this lock, as cropping applies to an image.
    std::string m_noCrop;

    void Describe(Schema& s) override {
        ObjectLocks::Describe(s);
        s.Attribute("noCrop", m_noCrop);
    }
};

struct CT_cNvSpPr : CXlsxBase {
    // A true value marks the shape as a text box; an ordinary shape may hold text without it.
    std::string m_txBox;
    CT_spLocks* m_pSpLocks = nullptr;
    CT_ext* m_pExt = nullptr;

    void Describe(Schema& s) override {
        s.Attribute("txBox", m_txBox).Child("a:spLocks", m_pSpLocks).Child("a:ext", m_pExt);
    }
};

struct CT_cNvPicPr : CXlsxBase {
    CT_picLocks* m_pPicLocks = nullptr;

    void Describe(Schema& s) override { s.Child("a:picLocks", m_pPicLocks); }
};

// This type and the next bind nothing of their own, and serve to give the wrappers below a typed
// child.
struct CT_cNvCxnSpPr : CXlsxBase {};
struct CT_cNvGraphicFramePr : CXlsxBase {};

/// The non-visual properties that every kind of object has.
struct NonVisualProperties : CXlsxBase {
    // Held in the base, so the id and the name can be reached the same way whatever the kind of
    // object.
    CT_cNvPr* m_pCNvPr = nullptr;

    void Describe(Schema& s) override { s.Child("xdr:cNvPr", m_pCNvPr); }
};

// A group adds no binding, so only the shared properties have a field here.
struct CT_nvGrpSpPr : NonVisualProperties {};

struct CT_nvPicPr : NonVisualProperties {
    CT_cNvPicPr* m_pCNvPicPr = nullptr;

    void Describe(Schema& s) override {
        NonVisualProperties::Describe(s);
        s.Child("xdr:cNvPicPr", m_pCNvPicPr);
    }
};

struct CT_nvSpPr : NonVisualProperties {
    CT_cNvSpPr* m_pCNvSpPr = nullptr;

    void Describe(Schema& s) override {
        NonVisualProperties::Describe(s);
        s.Child("xdr:cNvSpPr", m_pCNvSpPr);
    }
};

struct CT_nvCxnSpPr : NonVisualProperties {
    // Connectors have their own element in place of xdr:cNvSpPr, and with it no field for a text
    // box mark.
    CT_cNvCxnSpPr* m_pCNvCxnSpPr = nullptr;

    void Describe(Schema& s) override {
        NonVisualProperties::Describe(s);
        s.Child("xdr:cNvCxnSpPr", m_pCNvCxnSpPr);
    }
};

struct CT_nvGraphicFramePr : NonVisualProperties {
    CT_cNvGraphicFramePr* m_pCNvGraphicFramePr = nullptr;

    void Describe(Schema& s) override {
        NonVisualProperties::Describe(s);
        s.Child("xdr:cNvGraphicFramePr", m_pCNvGraphicFramePr);
    }
};

}  // namespace tabrix
