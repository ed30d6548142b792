/*
 * Converts a colour between its attribute text and a key whose flags record which attributes are
 * present, so that theme 0 or tint 0 stays distinct from none.
 */
#include "model/styles/color.h"

#include "foundation/number_text.h"

namespace tabrix {

void CT_color::Describe(Schema& s) {
    s.Attribute("indexed", m_indexed).Attribute("auto", m_auto).Attribute("rgb", m_rgb);
    s.Attribute("theme", m_theme).Attribute("tint", m_tint);
}

void CT_color::SetKeyFromText(CColorDefine& key) {
    if (!m_indexed.empty()) key.Set_indexed(ToInt(m_indexed));
    if (!m_auto.empty()) key.Set_auto(ToBool(m_auto));
    if (!m_rgb.empty()) key.Set_rgb(hexToUint(m_rgb));
    if (!m_theme.empty()) key.flags |= CColorDefine::kTheme;
    if (!m_tint.empty()) key.flags |= CColorDefine::kTint;
    key.theme = ToInt(m_theme);
    key.tint = ToDouble(m_tint);
}

void CT_color::SetTextFromKey(const CColorDefine& key) {
    constexpr int kTintDecimals = 17;
    // A clear flag empties the text, so a form that the colour had before doesn't linger beside
    // the new one.
    m_indexed = key.flags & CColorDefine::kIndexed ? iToBstr(key.indexed) : "";
    m_auto = key.flags & CColorDefine::kAuto ? iToBstr(key.automatic) : "";
    // Padded to eight digits: 0x00FF0000 becomes "00FF0000".
    m_rgb = key.flags & CColorDefine::kRgb ? FormatBstr("%08X", key.rgb) : "";
    m_theme = key.flags & CColorDefine::kTheme ? iToBstr(key.theme) : "";
    m_tint = key.flags & CColorDefine::kTint ? FixedText(key.tint, kTintDecimals) : "";
}

}  // namespace tabrix
