#pragma once

#include "model/element/element.h"

namespace tabrix {

/// A colour transform: shade, alpha, luminance modulation or luminance offset.
struct CT_shade : CT_COMMON_has_val_only {};

/// A colour of any model but scRGB.
struct CT_schemeClr : CXlsxBase {
    std::string m_val;
    CT_shade* m_pShade = nullptr;
    CT_shade* m_pAlpha = nullptr;
    CT_shade* m_pLumMod = nullptr;
    CT_shade* m_pLumOff = nullptr;

    void Describe(Schema& s) override {
        s.Attribute("val", m_val).Child("a:shade", m_pShade).Child("a:alpha", m_pAlpha);
        s.Child("a:lumMod", m_pLumMod).Child("a:lumOff", m_pLumOff);
    }
};

struct CT_scrgbClr : CXlsxBase {
    std::string m_r, m_g, m_b;
    CT_shade* m_pAlpha = nullptr;

    void Describe(Schema& s) override {
        s.Attribute("r", m_r).Attribute("g", m_g).Attribute("b", m_b).Child("a:alpha", m_pAlpha);
    }
};

/// An element that holds a colour, in one of the six models.
struct ColorHolder : CXlsxBase {
    CT_schemeClr* m_pSchemeClr = nullptr;
    CT_schemeClr* m_pSrgbClr = nullptr;
    CT_schemeClr* m_pHslClr = nullptr;
    CT_schemeClr* m_pPrstClr = nullptr;
    CT_schemeClr* m_pSysClr = nullptr;
    CT_scrgbClr* m_pScrgbClr = nullptr;

    void Describe(Schema& s) override {
        s.Child("a:schemeClr", m_pSchemeClr).Child("a:srgbClr", m_pSrgbClr).Child("a:hslClr", m_pHslClr);
        s.Child("a:prstClr", m_pPrstClr).Child("a:sysClr", m_pSysClr).Child("a:scrgbClr", m_pScrgbClr);
    }
};

}  // namespace tabrix
