#include "support/book_test.h"

namespace tabrix::test {
namespace {

using RenderedText = BookTest;

TEST_F(RenderedText, ShowsCommasOfDatesAndHidesValuesOfEmptySections) {
    ASSERT_EQ(Open("<sheetData/>"), 0);
    int color = -1;
    EXPECT_EQ(report.FormatCellData(2, nullptr, 45000.75, "dddd, mmmm d, yyyy", false, color),
              "\1Wednesday, March 15, 2023");
    EXPECT_EQ(report.FormatCellData(3, nullptr, 1234567, "#,", false, color), "\0011235");
    EXPECT_EQ(report.FormatCellData(1, "abc", 0, "@,", false, color), "\2abc,");
    EXPECT_EQ(color, -1);

    for (const double value : {5.0, -5.0, 0.0}) {
        EXPECT_EQ(report.FormatCellData(2, nullptr, value, ";;;", true, color), "") << value;
    }
    EXPECT_EQ(report.FormatCellData(3, nullptr, -5, "[Red]0;", false, color), "");
    EXPECT_EQ(color, -1);
    EXPECT_EQ(report.FormatCellData(3, nullptr, 5, "[Red]0;", false, color), "\0015");
    EXPECT_EQ(color, 10);
    EXPECT_EQ(report.FormatCellData(1, "abc", 0, ";;;", false, color), "");
    EXPECT_EQ(report.FormatCellData(2, nullptr, -5, "", false, color), "\1-5");
    EXPECT_EQ(Error(), 0);
}

}  // namespace
}  // namespace tabrix::test
