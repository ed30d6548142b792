/*
 * Changes single properties of the font in the selected cells. Each setter checks its argument and
 * passes a small edit through SetFont to SetAttr, which applies it area by area. An edit touches
 * only its own fields of the font key, so the other properties stay as they are.
 */
#include "api/font_size.h"
#include "api/formats/set_attr.h"
#include "foundation/text_limits.h"

namespace Quillmark::Tabrix7::Xlsx::IO {
namespace {

constexpr xlFontStyle kAllStyles = xlFontStyle::Bold | xlFontStyle::Italic | xlFontStyle::Strikethrough |
                                   xlFontStyle::Superscript | xlFontStyle::Subscript;

// True when wanted adds no bit to styles. Against kAllStyles this accepts any combination, such as
// bold with italic, and refuses a value with an unknown bit.
constexpr bool Includes(xlFontStyle styles, xlFontStyle wanted) {
    return (styles | wanted) == styles;
}

void SetFont(DavoVoduState& state, bool isValid, const CXlsxSheetData::KeyEdit<CFontKey>& edit) {
    SetAttr(state, isValid,
            [&](CXlsxSheetData& sheet, const Area& area) { return sheet.SetFont(area, edit); });
}

void SetFontColor(DavoVoduState& state, const ColorArgument& color) {
    SetFont(state, color.has_value(), [&](CFontKey& font) { font.color = *color; });
}

// Styles add up over calls: Bold and later Italic leave the font with both, and only Normal clears
// them. Superscript and subscript share one field, so when both are given, subscript wins by being
// tested last.
void AddStyle(CFontKey& font, xlFontStyle style) {
    if (style == xlFontStyle::Normal) {
        font.b = font.i = font.strike = false;
        font.vertAlign = 0;
    }
    font.b |= Includes(style, xlFontStyle::Bold);
    font.i |= Includes(style, xlFontStyle::Italic);
    font.strike |= Includes(style, xlFontStyle::Strikethrough);
    if (Includes(style, xlFontStyle::Superscript)) font.vertAlign = CFontKey::kSuperscript;
    if (Includes(style, xlFontStyle::Subscript)) font.vertAlign = CFontKey::kSubscript;
}

}  // namespace

void DavoVodu::set_FontName(Text name) {
    SetFont(*m_state, m_state->IsValidString(name, kMaxFontNameLength), [&](CFontKey& font) {
        font.name = name.View();
        // The theme's typeface would win over the name.
        font.scheme = 0;
    });
}

void DavoVodu::set_FontPoint(double size) {
    SetFont(*m_state, IsFontSize(size), [&](CFontKey& font) { font.sz = size; });
}

void DavoVodu::set_FontColor(Color color) {
    SetFontColor(*m_state, Decode(color));
}

void DavoVodu::set_FontColor2(xlColor color) {
    SetFontColor(*m_state, Decode(color));
}

void DavoVodu::set_FontStyle(xlFontStyle style) {
    SetFont(*m_state, Includes(kAllStyles, style), [&](CFontKey& font) { AddStyle(font, style); });
}

void DavoVodu::set_FontULine(xlFontULine underline) {
    // The enumeration's value is the table index itself, with no offset as there is for borders.
    const int index = static_cast<int>(underline);
    SetFont(*m_state, ST_UnderlineValues.Contains(index), [&](CFontKey& font) { font.u = index; });
}

}  // namespace Quillmark::Tabrix7::Xlsx::IO
