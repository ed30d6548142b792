// A file keeps the colour that a solid fill shows in "fgColor", where callers know it as the back colour.
// Spreadsheet programs paint a solid fill whose "fgColor" is automatic or absent black, and readers here
// take it for the sheet's white; so none is written. An automatic background is no fill at all.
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

/// As `set_Pattern(None)` leaves it: the colour that a solid fill doesn't show stays as the pattern colour.
void TakeAway(CFillKey& fill) {
    const bool isSolid = fill.patternType == CFillKey::kSolid;
    const CColorDefine pattern = isSolid ? fill.bgColor : fill.IsGradient() ? CColorDefine{} : fill.fgColor;
    fill = {.patternType = CFillKey::kNone, .fgColor = pattern};
}

void PutBackColor(CFillKey& fill, const CColorDefine& color) {
    if (fill.patternType > CFillKey::kSolid) {
        fill.bgColor = color;
    } else if (IsAutomatic(color)) {
        TakeAway(fill);
    } else {
        fill.patternType = CFillKey::kSolid;
        fill.bgColor = std::exchange(fill.fgColor, color);
    }
}

void PutForeColor(CFillKey& fill, const CColorDefine& color) {
    if (fill.IsGradient()) {
        PutBackColor(fill, color);
    } else if (fill.patternType > CFillKey::kSolid) {
        fill.fgColor = color;
    } else if (fill.patternType == CFillKey::kSolid) {
        const bool isBlackOrAutomatic = color.rgb == 0 && color.indexed == 0;
        if (fill.bgColor.flags != 0 && !isBlackOrAutomatic) {
            fill.fgColor = fill.bgColor;
        } else {
            fill.fgColor.Set_indexed(kSystemBackground);
        }
        fill.bgColor = color;
    }
}

void SetFillColor(DavoVoduState& state, const ColorArgument& color,
                  void (*put)(CFillKey&, const CColorDefine&)) {
    SetFill(state, color.has_value(), [&](CFillKey& fill) { put(fill, *color); });
}

}  // namespace

void DavoVodu::set_Pattern(xlPatternType pattern) {
    const int index = CodeOf(pattern);
    SetFill(*m_state, index > 0 && ST_PatternType.Contains(index), [&](CFillKey& fill) {
        if (index == CFillKey::kNone && fill.patternType != index) std::swap(fill.fgColor, fill.bgColor);
        fill.patternType = index;
        if (index == CFillKey::kSolid && IsAutomatic(fill.fgColor)) {
            fill.fgColor = {};
            fill.fgColor.Set_indexed(kSystemBackground);
        }
    });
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
