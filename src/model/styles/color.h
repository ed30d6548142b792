/*
 * Models colours that are named by index, RGB, theme or as automatic, and the lists of them that a
 * book keeps. CT_color has a key into which its text is parsed; the other types just bind text or
 * child elements to public members.
 */
#pragma once

#include "model/styles/keyed_element.h"

namespace tabrix {

/// Any colour element: "color", "fgColor", "bgColor".
class CT_color : public KeyedElement<CColorDefine> {
    void Describe(Schema& s) override;
    void SetKeyFromText(CColorDefine& key) override;
    void SetTextFromKey(const CColorDefine& key) override;

    std::string m_indexed, m_auto, m_rgb, m_theme, m_tint;
};

struct CT_rgbColor : CXlsxBase {
    std::string m_rgb;

    void Describe(Schema& s) override { s.Attribute("rgb", m_rgb); }
};

/// The book's own palette.
struct CT_indexedColors : CXlsxBase {
    std::vector<CT_rgbColor*> m_items;

    void Describe(Schema& s) override { s.Items("rgbColor", m_items); }
};

// Has the same items as the indexed palette, but is a type of its own beside it in CT_colors.
struct CT_themeColors : CT_indexedColors {};

struct CT_mruColors : CXlsxBase {
    // Full colour elements, so an entry may also name a theme colour or carry a tint.
    std::vector<CT_color*> m_items;

    void Describe(Schema& s) override { s.Items("color", m_items); }
};

struct CT_colors : CXlsxBase {
    CT_indexedColors* m_pIndexedColors = nullptr;
    CT_mruColors* m_pMruColors = nullptr;
    CT_themeColors* m_pThemeColors = nullptr;

    void Describe(Schema& s) override {
        s.Child("indexedColors", m_pIndexedColors).Child("mruColors", m_pMruColors);
        s.Child("themeColors", m_pThemeColors);
    }
};

}  // namespace tabrix
