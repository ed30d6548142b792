/*
 * Translates between the names used in spreadsheet and drawing XML and the numbers used for them
 * in code. Each table is a constant list in which a name's position is its number, so one
 * direction searches the list and the other reads from it. Input that a table lacks raises no
 * error: an unknown name gives -1, and an index outside gives an empty name. The last table adds a
 * palette that runs parallel to its names, so the two have to be changed together.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// The values of the schema's enumerations. The public API's numbers are indexes into these tables, so their
// order is fixed. The empty name stands for an absent attribute.
namespace tabrix {

// N is deduced from the list given to the constructor, so a table declared as SimpleType{{...}}
// states no count.
template <std::size_t N>
class SimpleType {
public:
    // Views are stored, not copies, so the names must outlive the table, as string literals do.
    constexpr explicit SimpleType(const char* const (&names)[N]) { std::copy_n(names, N, m_names.begin()); }

    /// -1 for a name that the table lacks. Case matters.
    constexpr int GetIndex(std::string_view name) const {
        // In ST_BorderStyle "thin" gives 2 and "Thin" gives -1. An empty name gives 0 in a table
        // that begins with "", but -1 in one that doesn't, such as ST_LineEndSizes.
        const auto found = std::find(m_names.begin(), m_names.end(), name);
        return found == m_names.end() ? -1 : static_cast<int>(found - m_names.begin());
    }
    /// As GetIndex, but -1 for an absent attribute too.
    constexpr int GetIndexIfGiven(std::string_view name) const { return name.empty() ? -1 : GetIndex(name); }
    /// Empty outside the table.
    constexpr std::string_view GetName(int index) const { return Contains(index) ? m_names[index] : ""; }
    // True for index 0 as well, so in most tables a contained index can still have an empty name.
    constexpr bool Contains(int index) const { return index >= 0 && index < static_cast<int>(N); }

private:
    std::array<std::string_view, N> m_names;
};

// clang-format off
inline constexpr SimpleType ST_BorderStyle{{
    "", "none", "thin", "medium", "dashed", "dotted", "thick", "double", "hair", "mediumDashed", "dashDot",
    "mediumDashDot", "dashDotDot", "mediumDashDotDot", "slantDashDot"}};

inline constexpr SimpleType ST_VerticalAlignRun{{"", "baseline", "superscript", "subscript"}};

// An explicit "none" is 1 and an absent attribute 0, so the two stay distinct here.
inline constexpr SimpleType ST_FontScheme{{"", "none", "major", "minor"}};

// The two finest greys stand at the end, "gray125" at 18 and "gray0625" at 19, apart from the
// other greys at 3 to 5.
inline constexpr SimpleType ST_PatternType{{
    "", "none", "solid", "mediumGray", "darkGray", "lightGray", "darkHorizontal", "darkVertical",
    "darkDown", "darkUp", "darkGrid", "darkTrellis", "lightHorizontal", "lightVertical", "lightDown",
    "lightUp", "lightGrid", "lightTrellis", "gray125", "gray0625"}};

inline constexpr SimpleType ST_GradientType{{"", "linear", "path"}};

// Has no empty name: 0 is "landscape", and an absent attribute gives -1, not the index of
// "default".
inline constexpr SimpleType ST_Orientation{{"landscape", "default", "portrait"}};

// Indexes don't carry over between tables: "center" is 3 here but 2 in ST_VerticalAlignment.
inline constexpr SimpleType ST_HorizontalAlignment{{
    "", "general", "left", "center", "right", "fill", "justify", "centerContinuous", "distributed"}};

inline constexpr SimpleType ST_VerticalAlignment{{"", "top", "center", "bottom", "justify", "distributed"}};

// The schema's "none" is not listed, so GetIndex gives -1 for it, as for an unknown name.
inline constexpr SimpleType ST_UnderlineValues{{
    "", "single", "double", "singleAccounting", "doubleAccounting"}};

inline constexpr SimpleType ST_CompoundLine{{"", "sng", "dbl", "thickThin", "thinThick", "tri"}};

// Runs parallel to ST_VerticalAlignment under shorter names: 1 is the top, 2 the centre, 3 the
// bottom, 4 justified and 5 distributed.
inline constexpr SimpleType ST_TextAnchoringType{{"", "t", "ctr", "b", "just", "dist"}};

inline constexpr SimpleType ST_LineEndTypes{{"", "triangle", "stealth", "diamond", "oval", "arrow"}};

// Begins with a real value, so 0 means "sm", and an absent attribute can only be told by -1.
inline constexpr SimpleType ST_LineEndSizes{{"sm", "med", "lg"}};

inline constexpr SimpleType ST_PresetLineDashValues{{
    "", "sysDot", "sysDash", "dash", "dashDot", "lgDash", "lgDashDot", "lgDashDotDot"}};

// The order differs from that of ST_HorizontalAlignment: left is 5 here and 2 there.
inline constexpr SimpleType ST_TextAlignType{{"", "ctr", "dist", "just", "justLow", "l", "r", "thaiDist"}};

inline constexpr SimpleType ST_TextVerticalType{{
    "", "eaVert", "horz", "mongolianVert", "vert", "vert270", "wordArtVert", "wordArtVertRtl"}};

inline constexpr SimpleType ST_DataValidationType{{
    "", "whole", "decimal", "list", "date", "time", "textLength", "custom"}};

// The schema's default, "between", is not listed; GetIndex gives -1 when it is written out and 0
// when the attribute is absent.
inline constexpr SimpleType ST_DataValidationOperatorType{{
    "", "notBetween", "equal", "notEqual", "greaterThan", "lessThan", "greaterThanOrEqual",
    "lessThanOrEqual"}};

// A name put in the middle would renumber each shape after it, so the end is the only place for a
// new one. "line" is 1 and "rect" is 5.
inline constexpr SimpleType ST_ShapeType{{
    "", "line", "lineInv", "triangle", "rtTriangle", "rect", "diamond", "parallelogram", "trapezoid",
    "nonIsoscelesTrapezoid", "pentagon", "hexagon", "heptagon", "octagon", "decagon", "dodecagon", "star4",
    "star5", "star6", "star7", "star8", "star10", "star12", "star16", "star24", "star32", "roundRect",
    "round1Rect", "round2SameRect", "round2DiagRect", "snipRoundRect", "snip1Rect", "snip2SameRect",
    "snip2DiagRect", "plaque", "ellipse", "teardrop", "homePlate", "chevron", "pieWedge", "pie",
    "blockArc", "donut", "noSmoking", "rightArrow", "leftArrow", "upArrow", "downArrow",
    "stripedRightArrow", "notchedRightArrow", "bentUpArrow", "leftRightArrow", "upDownArrow",
    "leftUpArrow", "leftRightUpArrow", "quadArrow", "leftArrowCallout", "rightArrowCallout",
    "upArrowCallout", "downArrowCallout", "leftRightArrowCallout", "upDownArrowCallout",
    "quadArrowCallout", "bentArrow", "uturnArrow", "circularArrow", "leftCircularArrow",
    "leftRightCircularArrow", "curvedRightArrow", "curvedLeftArrow", "curvedUpArrow", "curvedDownArrow",
    "swooshArrow", "cube", "can", "lightningBolt", "heart", "sun", "moon", "smileyFace", "irregularSeal1",
    "irregularSeal2", "foldedCorner", "bevel", "frame", "halfFrame", "corner", "diagStripe", "chord",
    "arc", "leftBracket", "rightBracket", "leftBrace", "rightBrace", "bracketPair", "bracePair",
    "straightConnector1", "bentConnector2", "bentConnector3", "bentConnector4", "bentConnector5",
    "curvedConnector2", "curvedConnector3", "curvedConnector4", "curvedConnector5", "callout1", "callout2",
    "callout3", "accentCallout1", "accentCallout2", "accentCallout3", "borderCallout1", "borderCallout2",
    "borderCallout3", "accentBorderCallout1", "accentBorderCallout2", "accentBorderCallout3",
    "wedgeRectCallout", "wedgeRoundRectCallout", "wedgeEllipseCallout", "cloudCallout", "cloud", "ribbon",
    "ribbon2", "ellipseRibbon", "ellipseRibbon2", "leftRightRibbon", "verticalScroll", "horizontalScroll",
    "wave", "doubleWave", "plus", "flowChartProcess", "flowChartDecision", "flowChartInputOutput",
    "flowChartPredefinedProcess", "flowChartInternalStorage", "flowChartDocument",
    "flowChartMultidocument", "flowChartTerminator", "flowChartPreparation", "flowChartManualInput",
    "flowChartManualOperation", "flowChartConnector", "flowChartPunchedCard", "flowChartPunchedTape",
    "flowChartSummingJunction", "flowChartOr", "flowChartCollate", "flowChartSort", "flowChartExtract",
    "flowChartMerge", "flowChartOfflineStorage", "flowChartOnlineStorage", "flowChartMagneticTape",
    "flowChartMagneticDisk", "flowChartMagneticDrum", "flowChartDisplay", "flowChartDelay",
    "flowChartAlternateProcess", "flowChartOffpageConnector", "actionButtonBlank", "actionButtonHome",
    "actionButtonHelp", "actionButtonInformation", "actionButtonForwardNext", "actionButtonBackPrevious",
    "actionButtonEnd", "actionButtonBeginning", "actionButtonReturn", "actionButtonDocument",
    "actionButtonSound", "actionButtonMovie", "gear6", "gear9", "funnel", "mathPlus", "mathMinus",
    "mathMultiply", "mathDivide", "mathEqual", "mathNotEqual", "cornerTabs", "squareTabs", "plaqueTabs",
    "chartX", "chartStar", "chartPlus"}};
// clang-format on

/// The colours of a theme, with the values that they have in a book without one.
class SchemeColorType : public SimpleType<18> {
public:
    // Each name's position is also its place in kColors: "accent1" is 5 in both, which gives
    // 0x4F81BD. The names "bg1", "tx1", "bg2" and "tx2" at 13 to 16 repeat the colours of "lt1",
    // "dk1", "lt2" and "dk2" at 1 to 4.
    constexpr SchemeColorType()
        : SimpleType({"", "lt1", "dk1", "lt2", "dk2", "accent1", "accent2", "accent3", "accent4", "accent5",
                      "accent6", "hlink", "folHlink", "bg1", "tx1", "bg2", "tx2", "phClr"}) {}

    /// The size of a palette: one more than there are names.
    static constexpr int GetCount() { return kColors.size(); }
    /// 0xRRGGBB; -2 for "phClr", which stands for another colour; -1 outside the palette.
    static constexpr std::int32_t GetColorFromIndex(int index) {
        // The bound is the palette's size, not the number of names, so 18 gives 0 here although
        // Contains(18) is false. That 0 equals the black of "dk1"; only the index tells them
        // apart.
        return index >= 0 && index < GetCount() ? kColors[index] : -1;
    }

private:
    static constexpr std::int32_t kWindow = 0xFFFFFF;
    static constexpr std::int32_t kWindowText = 0x000000;
    // Negative, so it can't be taken for a colour, which lies between 0 and 0xFFFFFF.
    static constexpr std::int32_t kPlaceholder = -2;
    // The first value belongs to the empty name and the last to no name.
    static constexpr std::array<std::int32_t, 19> kColors{
        0,           kWindow,  kWindowText, 0xEEECE1,     0x1F497D, 0x4F81BD, 0xC0504D,
        0x9BBB59,    0x8064A2, 0x4BACC6,    0xF79646,     0x0000FF, 0x800080, kWindow,
        kWindowText, 0xEEECE1, 0x1F497D,    kPlaceholder, 0};
};

inline constexpr SchemeColorType ST_SchemeColorVal;

}  // namespace tabrix
