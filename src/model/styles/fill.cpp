/*
 * Translates fills between elements and keys. CT_fill reads its pattern, gradient and image into
 * one key; on writing it keeps either the pattern or the gradient and treats the image apart from
 * both. Gradients convert themselves through a key of their own, while the pattern and image
 * elements have none and are read and written by CT_fill.
 */
#include "model/styles/fill.h"

#include "foundation/number_text.h"
#include "model/simple_types.h"

namespace tabrix {

void CT_patternFill::Describe(Schema& s) {
    static constexpr std::string_view kOrder[] = {"fgColor", "bgColor"};
    s.Attribute("patternType", m_patternType);
    s.Child("fgColor", m_pFgColor).Child("bgColor", m_pBgColor).Order(kOrder);
}

void CT_gradientFill::Describe(Schema& s) {
    s.Attribute("type", m_type).Attribute("left", m_left).Attribute("right", m_right).Attribute("top", m_top);
    s.Attribute("bottom", m_bottom).Attribute("degree", m_degree).Items("stop", m_stops);
}

void CT_gradientFill::SetKeyFromText(Gradient& key) {
    key.type = ST_GradientType.GetIndex(m_type);
    key.left = ToDouble(m_left);
    key.right = ToDouble(m_right);
    key.top = ToDouble(m_top);
    key.bottom = ToDouble(m_bottom);
    key.degree = ToDouble(m_degree);
    // Appended in list order, so the key has to arrive with no stops.
    for (CT_stop* stop : m_stops) key.stops.push_back({ToDouble(stop->m_position), KeyOf(stop->m_pColor)});
}

void CT_gradientFill::SetTextFromKey(const Gradient& key) {
    constexpr int kDecimals = 9;
    SetNameText(m_type, ST_GradientType, key.type);
    m_left = FixedText(key.left, kDecimals);
    m_right = FixedText(key.right, kDecimals);
    m_top = FixedText(key.top, kDecimals);
    m_bottom = FixedText(key.bottom, kDecimals);
    // Unlike the four edges, an angle of 0 is left out.
    m_degree = key.degree != 0 ? FixedText(key.degree, kDecimals) : "";
    // Stops are rebuilt, not matched with the old ones; without this the new ones would join those
    // already there. Children with other names stay.
    RemoveItems([](CXlsxBase& child) { return child.Name() == "stop"; });
    for (const auto& [position, color] : key.stops) {
        auto& stop = AddChild<CT_stop>("stop");
        stop.m_position = dblToBstr(position);
        stop.AddChild<CT_color>("color").SetKey(color);
    }
}

void CT_fill::Describe(Schema& s) {
    s.Child("patternFill", m_pPatternFill).Child("gradientFill", m_pGradientFill);
    s.Child("imageFill", m_pImageFill);
}

void CT_fill::SetKeyFromText(CFillKey& key) {
    // Without a patternFill these three fields keep the values that the key came with.
    if (m_pPatternFill) {
        key.patternType = ST_PatternType.GetIndex(m_pPatternFill->m_patternType);
        key.fgColor = KeyOf(m_pPatternFill->m_pFgColor);
        key.bgColor = KeyOf(m_pPatternFill->m_pBgColor);
    }
    key.gradient = KeyOf(m_pGradientFill);
    if (m_pImageFill) {
        key.imageId = ToInt(m_pImageFill->m_imageId);
        key.texture = ToInt(m_pImageFill->m_texture);
    }
}

void CT_fill::SetTextFromKey(const CFillKey& key) {
    if (key.IsGradient()) {
        // A fill holds one or the other in SpreadsheetML, so the former kind goes before the new
        // one is written.
        DeleteItem(m_pPatternFill);
        SetKeyedChild(*this, m_pGradientFill, "gradientFill", key.gradient);
    } else {
        DeleteItem(m_pGradientFill);
        SetPattern(key);
    }
    SetImage(key);
}

void CT_fill::SetPattern(const CFillKey& key) {
    // CT_patternFill has no key of its own, so its three parts are set from the key of the fill.
    CT_patternFill& pattern = EnsureChild(m_pPatternFill, "patternFill");
    SetNameText(pattern.m_patternType, ST_PatternType, key.patternType);
    SetKeyedChild(pattern, pattern.m_pFgColor, "fgColor", key.fgColor);
    SetKeyedChild(pattern, pattern.m_pBgColor, "bgColor", key.bgColor);
}

void CT_fill::SetImage(const CFillKey& key) {
    // An id of 0 or less means no image, and removes an element left from before.
    if (key.imageId <= 0) {
        DeleteItem(m_pImageFill);
        return;
    }
    CT_imageFill& image = EnsureChild(m_pImageFill, "imageFill");
    image.m_imageId = iToBstr(key.imageId);
    image.m_texture = NonZeroText(key.texture);
}

}  // namespace tabrix
