#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "model/styles/keys.h"
#include "model/styles/theme.h"

// From the ways in which a book names a colour to 0x00BBGGRR, in which callers get it.
namespace tabrix {

class CT_styleSheet;

constexpr int kPaletteSize = 64;
constexpr int kSystemForeground = 64;
constexpr int kSystemBackground = 65;

/// Between 0xRRGGBB and 0xBBGGRR; the highest byte is dropped.
constexpr std::int32_t SwapRedAndBlue(std::uint32_t color) {
    return static_cast<std::int32_t>((color & 0xFF) << 16 | (color & 0xFF00) | (color >> 16 & 0xFF));
}

/// The indexed colours; a new one has the standard ones.
class Palette {
public:
    Palette();
    /// The book's own, with white where it lists too few; nothing when it lists none.
    static std::optional<Palette> Of(const CT_styleSheet& styles);

    /// Black for an index that is neither in the palette nor the system background.
    std::int32_t GetPal(int index) const;

private:
    std::array<std::int32_t, kPaletteSize> m_colors;
};

/// Lightens or darkens a 0x00BBGGRR colour. Both amounts are in thousandths of a percent; 0 is "not given".
std::int32_t GetSchemeColor(std::int32_t color, int lumMod, int lumOff);

/// `automatic` is the index that stands for an automatic or absent colour.
std::int32_t GetColor(const CColorDefine& color, int automatic, const Theme& theme, const Palette& palette);

}  // namespace tabrix
