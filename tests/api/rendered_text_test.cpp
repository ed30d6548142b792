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

struct Rendered {
    double value;
    const char* format;
    std::string text;  ///< with its mark
    int color = -1;
};

TEST_F(RenderedText, ShowsNumbersBySectionsOfNumbersWithTheirSignsInFront) {
    ASSERT_EQ(Open("<sheetData/>"), 0);
    const Rendered cases[] = {
        {999.5, R"([>=1000]#,##0,"K";0;@)", "\0011000"},
        {0, R"([<0]"neg";[>0]"pos";"zero";"t:"@)", "\1zero"},
        {0, R"([Blue]"p"0;"n"0;@)", "\1p0", 12},
        {-1234.5678, R"("$"#,##0.00)", "\1-$1,234.57"},
        {-1234, "[Red]¥#,##0;@", "\1-¥1,234", 10},
        {12.345, "0.0E-00", "\0011.2E01"},
        {-0.0001, "0;[Red]-0", "\1-0", 10},
        {-0.5, "0 ?/?", "\1-0 1/2"},
        {0, R"(# ?/? "units")", "\0010     units"},
    };
    for (const auto& [value, format, text, expectedColor] : cases) {
        int color = -1;
        EXPECT_EQ(report.FormatCellData(2, nullptr, value, format, true, color), text)
            << value << " as " << format;
        EXPECT_EQ(color, expectedColor) << value << " as " << format;
    }
    EXPECT_EQ(Error(), 0);
}

}  // namespace
}  // namespace tabrix::test
