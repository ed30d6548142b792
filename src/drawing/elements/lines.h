#pragma once

#include "drawing/elements/fills.h"

namespace tabrix {

struct CT_prstDash : CT_COMMON_has_val_only {};

/// The decoration at either end of a line.
struct CT_headEnd : CXlsxBase {
    std::string m_type, m_w, m_len;

    void Describe(Schema& s) override {
        s.Attribute("type", m_type).Attribute("w", m_w).Attribute("len", m_len);
    }
};

/// A line, or the outline of a shape.
struct CT_ln : FillHolder {
    std::string m_w, m_cap, m_cmpd, m_algn;
    CT_prstDash* m_pPrstDash = nullptr;
    CT_headEnd* m_pHeadEnd = nullptr;
    CT_headEnd* m_pTailEnd = nullptr;

    void Describe(Schema& s) override {
        FillHolder::Describe(s);
        s.Attribute("w", m_w).Attribute("cap", m_cap).Attribute("cmpd", m_cmpd).Attribute("algn", m_algn);
        s.Child("a:prstDash", m_pPrstDash).Child("a:headEnd", m_pHeadEnd).Child("a:tailEnd", m_pTailEnd);
    }
};

/// A reference to one of the theme's line, fill, effect or font styles, and the colour to draw it in.
struct CT_lnRef : ColorHolder {
    std::string m_idx;

    void Describe(Schema& s) override {
        ColorHolder::Describe(s);
        s.Attribute("idx", m_idx);
    }
};

struct CT_style : CXlsxBase {
    CT_lnRef* m_pLnRef = nullptr;
    CT_lnRef* m_pFillRef = nullptr;
    CT_lnRef* m_pEffectRef = nullptr;
    CT_lnRef* m_pFontRef = nullptr;

    void Describe(Schema& s) override {
        s.Child("a:lnRef", m_pLnRef).Child("a:fillRef", m_pFillRef);
        s.Child("a:effectRef", m_pEffectRef).Child("a:fontRef", m_pFontRef);
    }
};

}  // namespace tabrix
