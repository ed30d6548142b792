/*
 * Checks what FormatEdit shows for number formats with commas and for formats with empty sections.
 * Tables pair a format and a value with the expected text, and the loops put the mark for numbers
 * or for text in front before comparing. A comma may group digits, scale by a thousand, stand as
 * text or vanish, depending on what surrounds it. Further tests bound the output for very many
 * commas and tell a hidden value, which has no mark either, from a shown one.
 */
#include <gtest/gtest.h>

#include "format/format_edit.h"

namespace tabrix {
namespace {

struct ShownValue {
    std::string_view format;
    double value;
    std::string text;  ///< without its mark
};

// As LibreOffice shows them.
const ShownValue kCommas[] = {
    // Dates and times: the comma is text
    {"mmm d, yyyy", 45000.75, "Mar 15, 2023"},
    {"dddd, mmmm d, yyyy", 45000.75, "Wednesday, March 15, 2023"},
    {"[$-409]dddd, mmmm d, yyyy", 45000.75, "Wednesday, March 15, 2023"},
    {"d,m,yy", 45000.75, "15,3,23"},
    {",yyyy", 45000, ",2023"},
    {"d,,m", 45000, "15,,3"},
    {"h:mm, AM/PM", 45000.75, "6:00, PM"},
    {"h:mm:ss.00,", 45000.75, "18:00:00.00,"},
    {"[h],mm", 1.5, "36,00"},
    {"[ss],", 0.01, "864,"},
    // Thousands separators between placeholders
    {"0,0", 1234567, "1,234,567"},
    {"#,#", 1234567, "1,234,567"},
    {"0 ,0", 1234567, "1,234,56 7"},
    {"#,##0.0,0", 1234567.891, "1,234,567.89"},
    {"#,### ?/?", 1234.5, "1,234 1/2"},
    {"#,##0.00E+00", 1234, "1,234.00E+00"},
    // Scaling: by the thousand for each comma behind the placeholders, without separators
    {"#,", 1234567, "1235"},
    {"#,##0,", 1234567, "1,235"},
    {"0.0,,", 1234567, "1.2"},
    {"0,,,", 1234567890, "1"},
    {"#,##0.00,", 1234567, "1,234.57"},
    {R"(0,"K")", 1234567, "1235K"},
    {"0,%", 1234567, "123457%"},
    {R"(#,##0,"x",)", 1234567890, "1,234,568x,"},
    // Neither: the comma is text, or in a fraction and an exponent nothing
    {",0", 1234567, ",1234567"},
    {R"("a",0)", 1234567, "a,1234567"},
    {"0 ,", 1234567, "1234567 ,"},
    {R"(0"x",)", 1234567, "1234567x,"},
    {"0%,", 1234567, "123456700%,"},
    {"General,", 1234567, "1234567,"},
    {",", 5, ","},
    {"# ?/?,", 1234.5, "1234 1/2"},
    {"0.00E+00,", 1234567, "1.23E+06"},
    {R"(0.0E+0"x",)", 1234567, "1.2E+6x"},
};

// Scaling comes before rounding and combines with percent: 1234567 as "0,%" is 1234.567 times 100,
// shown as 123457%. A comma between placeholders still groups when a literal stands beside it, so
// "0 ,0" gives 1,234,56 7 with the space before the last digit.
TEST(FormatCommas, GroupScaleOrShowAsText) {
    for (const auto& [format, value, text] : kCommas) {
        EXPECT_EQ(FormatEdit(value, format).text, kNumberMark + text) << value << " as " << format;
    }
    // Text goes to the section with @, whichever place that has: in "0,;@" it is the second, so
    // the comma of the first is not seen.
    const std::pair<std::string_view, std::string> texts[] = {
        {"@,", "abc,"}, {R"("x",@)", "x,abc"}, {"0;0;0;@,,", "abc,,"}, {"0,;@", "abc"}};
    for (const auto& [format, text] : texts) {
        EXPECT_EQ(FormatEdit("abc", format).text, kTextMark + text) << format;
    }
}

TEST(FormatCommas, CostNoMoreThanTheirNumber) {
    const std::string commas(100'000, ',');
    // A hundred commas already bring 1e300 down to 1, and the rest take it to zero.
    EXPECT_EQ(FormatEdit(1e300, "0" + commas).text, kNumberMark + std::string("0"));
    // Cut to what a cell holds.
    EXPECT_EQ(FormatEdit(1, "0 " + commas).text, (kNumberMark + ("1 " + commas)).substr(0, 32767));
    // Behind a date the commas are text. The mark is added before the cut, so it counts towards
    // the 32767.
    EXPECT_EQ(FormatEdit(1, "yyyy" + commas).text, (kNumberMark + ("1900" + commas)).substr(0, 32767));
}

// A value that falls to an empty section gives an empty string, not a mark followed by nothing.
// With "[>10]0;;" the value 5 fails the condition and lands in the empty second section, while 50
// below is shown by the first. The rows leave text at its empty default.
TEST(FormatEmptySections, HideTheirValuesWithoutAMark) {
    const ShownValue hidden[] = {{";;;", 5},        {";;;", -5},     {";;;", 0},    {"0;;", -5},
                                 {"0;;", 0},        {"0;", -5e20},   {";0", 5},     {";0;0", 5},
                                 {";", -5},         {"[>10]0;;", 5}, {"[<0]0;", 5}, {"[DBNum1];;", 5},
                                 {"[DBNum1];-0", 5}};
    for (const auto& [format, value, text] : hidden) {
        EXPECT_EQ(FormatEdit(value, format).text, "") << value << " as " << format;
    }
    EXPECT_EQ(FormatEdit("abc", ";;;").text, "");

    // A format without any semicolon has no empty section to hide behind: "" shows -5 as it is,
    // and "[DBNum1]" alone still shows the number, though "[DBNum1];;" hides it.
    const ShownValue shown[] = {{"[>10]0;;", 50, "50"},
                                {R"(;"b")", -5, "b"},
                                {R"(0;;"z")", 0, "z"},
                                {"", -5, "-5"},
                                {"[DBNum1]", 5, "五"}};
    for (const auto& [format, value, text] : shown) {
        EXPECT_EQ(FormatEdit(value, format).text, kNumberMark + text) << value << " as " << format;
    }
    // Three sections leave none for text, so the empty third one does not hide it; the empty
    // fourth one in ";;;" does.
    EXPECT_EQ(FormatEdit("abc", "0;0;").text, kTextMark + std::string("abc"));
}

}  // namespace
}  // namespace tabrix
