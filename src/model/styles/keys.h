#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The records of the styles part as plain values, by which they are compared and changed. A field that names
// an ST_ table holds an index into it: 0 is "not set", and -1 a name that the table lacks.
namespace tabrix {

struct CColorDefine {
    enum Flags : int { kIndexed = 1, kAuto = 2, kRgb = 4, kTheme = 8, kTint = 0x10 };

    /// Which of the other fields are present.
    int flags = 0;
    int indexed = 0;
    bool automatic = false;
    /// 0xAARRGGBB.
    std::uint32_t rgb = 0;
    int theme = 0;
    double tint = 0;

    void Set_indexed(int value) {
        flags |= kIndexed;
        indexed = value;
    }
    void Set_auto(bool value) {
        flags |= kAuto;
        automatic = value;
    }
    void Set_rgb(std::uint32_t value) {
        flags |= kRgb;
        rgb = value;
    }
    auto operator<=>(const CColorDefine&) const = default;
};

struct CBorderDefine {
    int style = 0;  ///< ST_BorderStyle
    CColorDefine color;

    auto operator<=>(const CBorderDefine&) const = default;
};

struct CBorderKey {
    enum Side : int { kLeft, kRight, kTop, kBottom, kDiagonal, kVertical, kHorizontal, kSideCount };
    enum Direction : int { kDown = 1, kUp = 2 };

    /// The directions in which the diagonal is drawn.
    int diagonals = 0;
    std::array<CBorderDefine, kSideCount> sides;

    void Init() { *this = {}; }
    auto operator<=>(const CBorderKey&) const = default;
};

struct CFontDefine {
    static constexpr int kSingleUnderline = 1;
    static constexpr int kSuperscript = 2;
    static constexpr int kSubscript = 3;

    bool b = false;
    bool i = false;
    bool strike = false;
    bool condense = false;
    bool extend = false;
    bool outline = false;
    bool shadow = false;
    std::optional<int> charset;
    std::optional<int> family;
    int scheme = 0;     ///< ST_FontScheme
    double sz = 0;      ///< points
    int u = 0;          ///< ST_UnderlineValues
    int vertAlign = 0;  ///< ST_VerticalAlignRun
    CColorDefine color;

    auto operator<=>(const CFontDefine&) const = default;
};

struct CFontKey : CFontDefine {
    std::string name;

    auto operator<=>(const CFontKey&) const = default;
};

struct GradientStop {
    double position = 0;
    CColorDefine color;

    auto operator<=>(const GradientStop&) const = default;
};

/// Without stops there is no gradient.
struct Gradient {
    int type = 0;  ///< ST_GradientType
    double left = 0;
    double right = 0;
    double top = 0;
    double bottom = 0;
    double degree = 0;
    std::vector<GradientStop> stops;

    auto operator<=>(const Gradient&) const = default;
};

struct CFillKey {
    static constexpr int kNone = 1;
    static constexpr int kSolid = 2;
    static constexpr int kGray125 = 18;

    /// ST_PatternType. A pattern takes the place of the gradient.
    int patternType = 0;
    CColorDefine fgColor;
    CColorDefine bgColor;
    Gradient gradient;
    int imageId = 0;
    int texture = 0;

    bool IsGradient() const { return patternType <= 0 && !gradient.stops.empty(); }
    auto operator<=>(const CFillKey&) const = default;
};

struct CNumFmtKey {
    /// 0 to go by the code.
    int id = 0;
    std::string code;
};

struct CAlignmentKey {
    static constexpr int kLeft = 2;
    static constexpr int kVerticalCenter = 2;
    /// The rotation of text whose letters stand one below the other.
    static constexpr int kStacked = 255;

    int horizontal = 0;  ///< ST_HorizontalAlignment
    int vertical = 0;    ///< ST_VerticalAlignment
    int indent = 0;
    int relativeIndent = 0;
    int readingOrder = 0;
    int textRotation = 0;
    bool justifyLastLine = false;
    bool mergeCell = false;
    bool shrinkToFit = false;
    bool wrapText = false;

    void Init() { *this = {}; }
    auto operator<=>(const CAlignmentKey&) const = default;
};

struct CProtectionKey {
    bool locked = true;
    bool hidden = false;
    /// Whether the format has a protection element.
    bool present = false;

    auto operator<=>(const CProtectionKey&) const = default;
};

/// A cell format. Viewers show its components whatever the apply flags say, so all of them count.
struct CXFKey {
    enum Apply : int {
        kApplyAlignment = 1,
        kApplyBorder = 2,
        kApplyFill = 4,
        kApplyFont = 8,
        kApplyNumberFormat = 0x10,
        kApplyProtection = 0x20,
    };

    int numFmtId = 0;
    int fontId = 0;
    int fillId = 0;
    int borderId = 0;
    /// The format of its named style; -1 for none.
    int xfId = 0;
    int apply = 0;
    bool pivotButton = false;
    bool quotePrefix = false;
    CAlignmentKey alignment;
    CProtectionKey protection;

    auto operator<=>(const CXFKey&) const = default;
};

/// A named style; -1 is "not set".
struct CellStyleKey {
    std::string name;
    int xfId = -1;
    int builtinId = -1;
    int hidden = -1;
    int iLevel = -1;
};

}  // namespace tabrix
