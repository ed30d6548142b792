/*
 * Element types for an object's transform and preset shape, with numbers kept as the file's text.
 */
#pragma once

#include "model/element/element.h"

namespace tabrix {

struct CT_off : CXlsxBase {
    std::string m_x, m_y;

    void Describe(Schema& s) override { s.Attribute("x", m_x).Attribute("y", m_y); }
};

struct CT_ext : CXlsxBase {
    // In EMU: at 9525 to the pixel, 952500 is 100 pixels.
    std::string m_cx, m_cy;

    void Describe(Schema& s) override { s.Attribute("cx", m_cx).Attribute("cy", m_cy); }
};

/// The place, size, rotation and mirroring of an object.
struct CT_xfrm : CXlsxBase {
    // The rotation is in 60000ths of a degree, clockwise, so 2700000 is 45 degrees.
    std::string m_rot, m_flipH, m_flipV;
    CT_off* m_pOff = nullptr;
    CT_ext* m_pExt = nullptr;

    void Describe(Schema& s) override {
        s.Attribute("rot", m_rot).Attribute("flipH", m_flipH).Attribute("flipV", m_flipV);
        s.Child("a:off", m_pOff).Child("a:ext", m_pExt);
    }
};

/// One adjust value of a preset geometry.
struct CT_gd : CXlsxBase {
    // In an adjust list the formula is usually a constant, such as "val 16667".
    std::string m_gdName, m_fmla;

    void Describe(Schema& s) override { s.Attribute("name", m_gdName).Attribute("fmla", m_fmla); }
};

struct CT_avLst : CXlsxBase {
    std::vector<CT_gd*> m_items;

    void Describe(Schema& s) override { s.Items("a:gd", m_items); }
};

struct CT_prstGeom : CXlsxBase {
    std::string m_prst;
    // May be null or empty, in which case the preset's default adjust values apply.
    CT_avLst* m_pAvLst = nullptr;

    void Describe(Schema& s) override { s.Attribute("prst", m_prst).Child("a:avLst", m_pAvLst); }
};

}  // namespace tabrix
