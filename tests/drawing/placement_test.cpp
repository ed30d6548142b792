/*
 * Lays spans of columns through SetPosition and compares both ends, as text, with the expected
 * cells and pixels, covering hidden columns, mirrored spans and the sheet's last column.
 */
#include "drawing/placement.h"

#include <gtest/gtest.h>

#include <climits>

#include "foundation/cell_reference.h"

namespace tabrix {
namespace {

/// "cell+pixels cell+pixels" of the columns, with " flipped" where the object is mirrored.
std::string Place(const Span& columns) {
    CXlsxDrawValue value;
    // The row span is fixed, so the columns decide every result here.
    if (!SetPosition(value, columns, {0, 0, -1, -1, -1, [](int) { return 20; }})) return "outside";
    const auto text = [](const CXlsxDrawPos& at) {
        return std::to_string(at.column) + '+' + std::to_string(at.columnOffset / kEmuPerPixel);
    };
    return text(value.from) + ' ' + text(value.to) + (value.flipH ? " flipped" : "");
}

TEST(DrawingPlacement, OffsetsAndLengthsRunOnThroughTheCells) {
    const auto sizeOf = [](int column) { return column == 2 ? 0 : 50; };
    const auto fourVisible = [](int column) { return column < 4 ? 50 : 0; };
    const auto allHidden = [](int) { return 0; };
    // With sizeOf, column 2 is hidden and the others are 50 wide. An offset of 10 and a length of
    // 100 make 110: columns 0 and 1 take 50 each, column 2 nothing, which leaves 3+10. An offset
    // equal to the width stays put, as in 1+50. A length overrides the end, and one that is too
    // long stops at the last visible column.
    const std::pair<Span, const char*> cases[] = {
        {{1, 3, -1, -1, -1, sizeOf}, "1+0 3+50"},
        {{1, 4, 50, 60, -1, sizeOf}, "1+50 5+10"},
        {{1, 4, 60, 0, -1, sizeOf}, "3+10 4+0"},
        {{0, 9, 10, 5, 30, sizeOf}, "0+10 0+40"},
        {{0, 0, 10, -1, 100, sizeOf}, "0+10 3+10"},
        {{4, 4, 30, 10, -1, sizeOf}, "4+10 4+30 flipped"},
        {{5, 1, 0, 0, -1, sizeOf}, "1+0 5+0 flipped"},
        {{1, 3, -7, -7, -1, sizeOf}, "1+0 3+0"},
        {{1, 3, 0, 9, 0, sizeOf}, "1+0 3+0"},
        {{1, 1, 9, -1, INT_MAX, sizeOf}, "1+9 16383+50"},
        {{1, 1, INT_MAX, -1, -1, sizeOf}, "outside"},
        {{1, 1, 0, INT_MAX, -1, sizeOf}, "outside"},
        {{1, kLastColumn + 1, 0, 0, -1, sizeOf}, "outside"},
        {{1, 1, 0, -1, 999, fourVisible}, "1+0 3+50"},
        {{1, 3, 0, 60, -1, fourVisible}, "1+0 3+50"},
        {{1, 1, 5, -1, 10, allHidden}, "1+0 1+0"},
    };
    for (const auto& [span, expected] : cases) EXPECT_EQ(Place(span), expected);
}

}  // namespace
}  // namespace tabrix
