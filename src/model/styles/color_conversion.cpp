/*
 * Resolves a colour key to one 0x00BBGGRR number. GetColor lets Untinted pick the base colour from
 * theme, RGB, palette or the automatic index; Tinted then turns the tint into whole percentages
 * for GetSchemeColor, which adjusts the channels one by one. Theme and RGB values have red and
 * blue swapped on the way in, so that the later steps see a single byte order.
 */
#include "model/styles/color_conversion.h"

#include <algorithm>
#include <cmath>

#include "foundation/number_text.h"
#include "model/styles/style_sheet.h"

namespace tabrix {
namespace {

constexpr std::int32_t kBlack = 0x000000;
constexpr std::int32_t kWhite = 0xFFFFFF;
constexpr int kPercent = 1000;

/// The first eight are the same as the next eight: black, white, red, green, blue, yellow, magenta and cyan.
// clang-format off
constexpr std::array<std::int32_t, kPaletteSize> Pal{
    0x000000, 0xFFFFFF, 0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF, 0xFF00FF, 0xFFFF00,
    0x000000, 0xFFFFFF, 0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF, 0xFF00FF, 0xFFFF00,
    0x000080, 0x008000, 0x800000, 0x008080, 0x800080, 0x808000, 0xC0C0C0, 0x808080,
    0xFF9999, 0x663399, 0xCCFFFF, 0xFFFFCC, 0x660066, 0x8080FF, 0xCC6600, 0xFFCCCC,
    0x800000, 0xFF00FF, 0x00FFFF, 0xFFFF00, 0x800080, 0x000080, 0x808000, 0xFF0000,
    0xFFCC00, 0xFFFFCC, 0xCCFFCC, 0x99FFFF, 0xFFCC99, 0xCC99FF, 0xFF99CC, 0x99CCFF,
    0xFF6633, 0xCCCC33, 0x00CC99, 0x00CCFF, 0x0099FF, 0x0066FF, 0x996666, 0x969696,
    0x663300, 0x669933, 0x003300, 0x003333, 0x003399, 0x663399, 0x993333, 0x333333};
// clang-format on

/// The second background of the oldest theme, whose shades scaling its channels would turn grey.
constexpr std::int32_t kTan = 0xE1ECEE;

std::int32_t ShadeOfTan(int percent) {
    // Looked up by lumMod in whole percent; one without an entry gives the unshaded tan.
    switch (percent) {
        case 10: return 0x111B1D;
        case 25: return 0x2A454A;
        case 50: return 0x548B94;
        case 75: return 0x97BEC5;
        case 90: return 0xC3D9DD;
        default: return kTan;
    }
}

/// Rounds up from a tenth on, because files hold 0.4 as 0.39997558519241921.
int RoundUp(double value) {
    // The cast cuts off the fraction, so 39.9976 + 0.9 gives 40, while 39.05 + 0.9 gives 39. This
    // suits values from 0 up.
    return static_cast<int>(value + 0.9);
}

int AdjustChannel(int channel, int modPercent, int offPercent) {
    // An offset moves the channel towards 255 by that share of the distance left, and modPercent
    // then plays no part: 100 with 40 gains 62 of 155 and becomes 162. Without an offset the
    // channel is scaled: 200 at 75 loses 50 and becomes 150.
    const int adjusted = offPercent != 0 ? channel + RoundUp((0xFF - channel) * offPercent / 100.0)
                                         : channel - channel * (100 - modPercent) / 100;
    // Keeps the result within its byte, so that shifting it back can't touch a neighbouring
    // channel.
    return std::clamp(adjusted, 0, 0xFF);
}

std::int32_t Tinted(std::int32_t color, double tint) {
    if (tint == 0) return color;
    const int percent = RoundUp(std::min(std::abs(tint), 1.0) * 1000 / 10);
    // Settled here because a lumMod of 0 means "not given" to GetSchemeColor, which would return
    // the colour unchanged.
    if (percent == 100) return tint > 0 ? kWhite : kBlack;
    return GetSchemeColor(color, (100 - percent) * kPercent, tint > 0 ? percent * kPercent : 0);
}

std::int32_t Untinted(const CColorDefine& color, int automatic, const Theme& theme, const Palette& palette) {
    // The first flag found wins, in the order theme, RGB, index. kAuto needs no test, as without
    // the others the automatic index is used anyway.
    if (color.flags & CColorDefine::kTheme) {
        return SwapRedAndBlue(theme.GetThemeSchemeColorFromThemeNo(color.theme));
    }
    if (color.flags & CColorDefine::kRgb) return SwapRedAndBlue(color.rgb);
    if (color.flags & CColorDefine::kIndexed) {
        // Index 0 is taken as the system foreground, so it is black whatever the book's palette
        // has first.
        return palette.GetPal(color.indexed == 0 ? kSystemForeground : color.indexed);
    }
    return palette.GetPal(automatic);
}

}  // namespace

Palette::Palette() : m_colors(Pal) {}

std::optional<Palette> Palette::Of(const CT_styleSheet& styles) {
    if (styles.GetPaletteCount() <= 0) return std::nullopt;
    Palette palette;
    for (int i = 0; i < kPaletteSize; ++i) {
        const CT_rgbColor* listed = styles.GetPalette(i);
        // The whole array is overwritten, so no standard colour shows through a short list.
        palette.m_colors[i] = listed ? SwapRedAndBlue(hexToUint(listed->m_rgb)) : kWhite;
    }
    return palette;
}

std::int32_t Palette::GetPal(int index) const {
    if (index >= 0 && index < kPaletteSize) return m_colors[index];
    return index == kSystemBackground ? kWhite : kBlack;
}

std::int32_t GetSchemeColor(std::int32_t color, int lumMod, int lumOff) {
    if (color == kTan) return ShadeOfTan(lumMod / kPercent);
    if (lumMod == 0) return color;
    std::int32_t adjusted = 0;
    for (const int shift : {0, 8, 16}) {
        adjusted |= AdjustChannel(color >> shift & 0xFF, lumMod / kPercent, lumOff / kPercent) << shift;
    }
    return adjusted;
}

std::int32_t GetColor(const CColorDefine& color, int automatic, const Theme& theme, const Palette& palette) {
    return Tinted(Untinted(color, automatic, theme, palette), color.tint);
}

}  // namespace tabrix
