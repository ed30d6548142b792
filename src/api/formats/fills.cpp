// Callers know a fill by the colour of its pattern and the colour behind it, which is the one that a solid
// fill shows. A file keeps a pattern's colour in "fgColor" and the other in "bgColor", except that a solid
// fill keeps the colour that it shows in "fgColor"; so the two change places where a fill becomes solid or
// stops being so. Spreadsheet programs paint a solid fill whose "fgColor" is automatic or absent black, and
// readers here take it for the sheet's white; so none is written. An automatic background is no fill at all.
#include <utility>

#include "api/formats/set_attr.h"

namespace Quillmark::Tabrix7::Xlsx::IO {
namespace {

constexpr bool kFillAuto = true;

void SetFill(DavoVoduState& state, bool isValid, const CXlsxSheetData::KeyEdit<CFillKey>& edit) {
    SetAttr(state, isValid,
            [&](CXlsxSheetData& sheet, const Area& area) { return sheet.SetFill(area, edit); });
}

bool IsAutomatic(const CColorDefine& color) {
    return !(color.flags & (CColorDefine::kIndexed | CColorDefine::kRgb | CColorDefine::kTheme));
}

/// Where a fill that is not solid keeps the colour of its pattern; the other is its back colour.
CColorDefine& PatternColor(CFillKey& fill) {
    return fill.patternType == CFillKey::kSolid ? fill.bgColor : fill.fgColor;
}

CColorDefine& BackColor(CFillKey& fill) {
    return fill.patternType == CFillKey::kSolid ? fill.fgColor : fill.bgColor;
}

/// Gives the fill a pattern, or none, with the colours that it had.
void ChangePattern(CFillKey& fill, int pattern) {
    if (fill.IsGradient()) fill.fgColor = fill.bgColor = {}, fill.gradient = {};
    const bool wasSolid = fill.patternType == CFillKey::kSolid;
    fill.patternType = pattern;
    if (wasSolid != (pattern == CFillKey::kSolid)) std::swap(fill.fgColor, fill.bgColor);
    if (pattern == CFillKey::kSolid && IsAutomatic(fill.fgColor)) {
        fill.fgColor = {};
        fill.fgColor.Set_indexed(kSystemBackground);
    }
}

/// As `set_Pattern(None)` leaves it, but without a back colour: the pattern colour stays for a later pattern.
void TakeAway(CFillKey& fill) {
    const CColorDefine pattern = fill.IsGradient() ? CColorDefine{} : PatternColor(fill);
    fill = {.patternType = CFillKey::kNone, .fgColor = pattern};
}

void PutBackColor(CFillKey& fill, const CColorDefine& color) {
    if (fill.patternType > CFillKey::kSolid) {
        fill.bgColor = color;
    } else if (IsAutomatic(color)) {
        TakeAway(fill);
    } else {
        if (fill.patternType != CFillKey::kSolid) ChangePattern(fill, CFillKey::kSolid);
        BackColor(fill) = color;
    }
}

/// A solid fill keeps the colour that it shows; a cell without a fill stays without one.
void PutForeColor(CFillKey& fill, const CColorDefine& color) {
    if (fill.IsGradient()) {
        PutBackColor(fill, color);
    } else if (fill.patternType >= CFillKey::kSolid) {
        PatternColor(fill) = color;
    }
}

void SetFillColor(DavoVoduState& state, const ColorArgument& color,
                  void (*put)(CFillKey&, const CColorDefine&)) {
    SetFill(state, color.has_value(), [&](CFillKey& fill) { put(fill, *color); });
}

}  // namespace

void DavoVodu::set_Pattern(xlPatternType pattern) {
    const int index = CodeOf(pattern);
    SetFill(*m_state, index > 0 && ST_PatternType.Contains(index),
            [&](CFillKey& fill) { ChangePattern(fill, index); });
}

void DavoVodu::set_ForeColor(Color color) {
    SetFillColor(*m_state, Decode(color), PutForeColor);
}

void DavoVodu::set_ForeColor2(xlColor color) {
    SetFillColor(*m_state, Decode(color, kFillAuto), PutForeColor);
}

void DavoVodu::set_BackColor(Color color) {
    SetFillColor(*m_state, Decode(color), PutBackColor);
}

void DavoVodu::set_BackColor2(xlColor color) {
    SetFillColor(*m_state, Decode(color, kFillAuto), PutBackColor);
}

}  // namespace Quillmark::Tabrix7::Xlsx::IO
