#pragma once

#include <cstdint>

namespace Quillmark::Tabrix7::Xlsx::IO {

// clang-format off
/// An index into the book's palette. The names are those of the standard palette, which a book may replace.
enum class xlColor : int {
    Automatic = 0,
    BasicWhite, BasicRed, BasicGreen, BasicBlue, BasicYellow, BasicMagenta, BasicCyan,
    Black = 8, White, Red, BrightGreen, Blue, Yellow, Pink, Turquoise,
    DarkRed = 16, Green, DarkBlue, DarkYellow, Violet, Teal, Gray25, Gray50,
    ChartFill1 = 24, ChartFill2, ChartFill3, ChartFill4, ChartFill5, ChartFill6, ChartFill7, ChartFill8,
    ChartLine1 = 32, ChartLine2, ChartLine3, ChartLine4, ChartLine5, ChartLine6, ChartLine7, ChartLine8,
    SkyBlue = 40, LightTurquoise, LightGreen, LightYellow, PaleBlue, Rose, Lavender, Tan,
    LightBlue = 48, Aqua, Lime, Gold, LightOrange, Orange, BlueGray, Gray40,
    DarkTeal = 56, SeaGreen, DarkGreen, OliveGreen, Brown, Plum, Indigo, Gray80,
    SystemForeground = 64, SystemBackground,
};
// clang-format on

/// The lower 24 bits are ignored.
enum class xlBorderStyle : int {
    None = 0,
    Thin = 1 << 24,
    Medium = 2 << 24,
    Dashed = 3 << 24,
    Dotted = 4 << 24,
    Thick = 5 << 24,
    Double = 6 << 24,
    Hair = 7 << 24,
    MediumDashed = 8 << 24,
    DashDot = 9 << 24,
    MediumDashDot = 10 << 24,
    DashDotDot = 11 << 24,
    MediumDashDotDot = 12 << 24,
    SlantDashDot = 13 << 24,
};

/// The lower 24 bits are ignored.
enum class xlPatternType : int {
    None = 1 << 24,
    Solid = 2 << 24,
    MediumGray = 3 << 24,
    DarkGray = 4 << 24,
    LightGray = 5 << 24,
    DarkHorizontal = 6 << 24,
    DarkVertical = 7 << 24,
    DarkDown = 8 << 24,
    DarkUp = 9 << 24,
    DarkGrid = 10 << 24,
    DarkTrellis = 11 << 24,
    LightHorizontal = 12 << 24,
    LightVertical = 13 << 24,
    LightDown = 14 << 24,
    LightUp = 15 << 24,
    LightGrid = 16 << 24,
    LightTrellis = 17 << 24,
    Gray125 = 18 << 24,
    Gray0625 = 19 << 24,
};

/// Combine them with `|`.
enum class xlFontStyle : int {
    Normal = 0,
    Bold = 1,
    Italic = 2,
    Strikethrough = 4,
    Superscript = 8,
    Subscript = 16,
};

constexpr xlFontStyle operator|(xlFontStyle a, xlFontStyle b) {
    return static_cast<xlFontStyle>(static_cast<int>(a) | static_cast<int>(b));
}

enum class xlFontULine : int { None = 0, Single, Double, SingleAccounting, DoubleAccounting };

// clang-format off
/// The values up to 19 align to the left, with that indent.
enum class xlPosHorz : int {
    Indent0 = 0, Indent1, Indent2, Indent3, Indent4, Indent5, Indent6, Indent7, Indent8, Indent9,
    Indent10, Indent11, Indent12, Indent13, Indent14, Indent15, Indent16, Indent17, Indent18, Indent19,
    General = 20, Left, Center, Right, Fill, Justify, CenterContinuous, Distributed,
};
// clang-format on

enum class xlPosVert : int { Top = 1, Center, Bottom, Justify, Distributed };

/// Beside these, every value from -90 to 90 is that many degrees counterclockwise: `xlPosTurn{45}`. Any
/// other is refused.
enum class xlPosTurn : int {
    Horizontal = 100,
    Stacked = 101,  ///< upright letters, one below the other
    Upward = 102,
    Downward = 103,
};

/// Any other value is refused.
enum class xlBoxType : int {
    Outline = 0,
    Lattice = 1,  ///< all four sides of every cell
    Top = 2,      ///< this and the following: that side of every cell
    Bottom = 3,
    Left = 4,
    Right = 5,
};

/// A cell format, as `DavoVodu::GetAttr` gives it. Colours are 0x00BBGGRR, and flags 0 or 1.
struct CellAttr {
    std::int16_t FntNo = 0;  ///< the font, for `GetFont`
    std::int16_t FmtNo = 0;  ///< the number format, for `GetFormat`
    std::int16_t alcH = 0;   ///< 0 general, 1 left, 2 centre, and so on in the order of `xlPosHorz`
    std::int16_t alcK = 0;   ///< the text wraps
    std::int16_t alcV = 0;   ///< 0 top, 1 centre, 2 bottom, 3 justified, 4 distributed
    std::int16_t alcO = 0;   ///< the letters are stacked
    /// The styles of the four sides: `xlBorderStyle` shifted right by 24, or -1 where none was ever set.
    std::int16_t sTop = 0, sBtm = 0, sLft = 0, sRit = 0;
    /// Their colours.
    std::int32_t pTop = 0, pBtm = 0, pLft = 0, pRit = 0;
    std::int16_t fPat = 0;    ///< 0 none, 1 solid, and so on in the order of `xlPatternType`; -1 not set
    std::int32_t fPatFG = 0;  ///< the colour of the pattern
    std::int32_t fPatBG = 0;  ///< the colour behind it, which is the one that a solid fill shows
    std::int16_t fSFit = 0;   ///< the text shrinks to fit
    std::int16_t fMCell = 0;  ///< the format's own merge flag, which merging cells doesn't set
    std::int16_t sgDiag = 0;  ///< the diagonals: 1 down, 2 up, 3 both
    std::int16_t sDiag = 0;   ///< their style, as that of a side
    std::int32_t pDiag = 0;   ///< their colour
    std::int16_t sIdnt = 0;   ///< the indent
    std::int16_t alcO97 = 0;  ///< 0 to 90 degrees up, 90 plus the degrees down, or 255 for stacked
    std::int16_t Locked = 0;
    std::int16_t Hidden = 0;  ///< a protected sheet hides the formula

    bool operator==(const CellAttr&) const = default;
};

}  // namespace Quillmark::Tabrix7::Xlsx::IO
