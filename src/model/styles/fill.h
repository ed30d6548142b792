/*
 * Models the fill of a cell: CT_fill is the keyed record, with pattern, gradient and image as
 * child elements bound by Describe. The structs leave their members public because CT_fill and
 * CT_gradientFill read and write them directly.
 */
#pragma once

#include "model/styles/color.h"

namespace tabrix {

struct CT_patternFill : CXlsxBase {
    std::string m_patternType;
    CT_color* m_pFgColor = nullptr;
    CT_color* m_pBgColor = nullptr;

    void Describe(Schema& s) override;
};

struct CT_stop : CXlsxBase {
    std::string m_position;
    CT_color* m_pColor = nullptr;

    void Describe(Schema& s) override { s.Attribute("position", m_position).Child("color", m_pColor); }
};

class CT_gradientFill : public KeyedElement<Gradient> {
    void Describe(Schema& s) override;
    void SetKeyFromText(Gradient& key) override;
    void SetTextFromKey(const Gradient& key) override;

    std::string m_type, m_left, m_right, m_top, m_bottom, m_degree;
    // The key takes the stops in this order.
    std::vector<CT_stop*> m_stops;
};

struct CT_imageFill : CXlsxBase {
    std::string m_imageId, m_texture;

    void Describe(Schema& s) override { s.Attribute("imageId", m_imageId).Attribute("texture", m_texture); }
};

class CT_fill : public KeyedElement<CFillKey> {
    void Describe(Schema& s) override;
    void SetKeyFromText(CFillKey& key) override;
    void SetTextFromKey(const CFillKey& key) override;
    void SetPattern(const CFillKey& key);
    void SetImage(const CFillKey& key);

    // Writing a key keeps one of these two and deletes the other; on reading, both are looked at.
    CT_patternFill* m_pPatternFill = nullptr;
    CT_gradientFill* m_pGradientFill = nullptr;
    CT_imageFill* m_pImageFill = nullptr;
};

}  // namespace tabrix
