#pragma once

#include "drawing/elements/alternate_content.h"
#include "drawing/elements/objects.h"

namespace tabrix {

struct CT_clientData : CXlsxBase {
    std::string m_fLocksWithSheet, m_fPrintsWithSheet;

    void Describe(Schema& s) override {
        s.Attribute("fLocksWithSheet", m_fLocksWithSheet).Attribute("fPrintsWithSheet", m_fPrintsWithSheet);
    }
};

/// Ties an object to the cells. A one-cell anchor is the same with a size in place of the end marker.
struct CT_twoCellAnchor : CXlsxBase, ObjectHolder {
    std::string m_editAs;
    CT_from* m_pFrom = nullptr;
    CT_from* m_pTo = nullptr;
    CT_ext* m_pExt = nullptr;
    CT_clientData* m_pClientData = nullptr;

    void Describe(Schema& s) override {
        s.Attribute("editAs", m_editAs).Child("xdr:from", m_pFrom).Child("xdr:to", m_pTo);
        s.Child("xdr:ext", m_pExt);
        DescribeObjects(s);
        s.Child("xdr:clientData", m_pClientData);
    }
};

/// The root of a drawing part. Absolute anchors stand between the others as plain elements.
struct CT_wsDr : CXlsxBase {
    std::vector<CT_twoCellAnchor*> m_anchors;
    std::vector<CT_AlternateContent*> m_alternateContents;

    void Describe(Schema& s) override {
        s.Items("xdr:twoCellAnchor", m_anchors).Items("xdr:oneCellAnchor", m_anchors);
        s.Items("mc:AlternateContent", m_alternateContents);
    }
};

}  // namespace tabrix
