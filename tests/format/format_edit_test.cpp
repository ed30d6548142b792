#include "format/format_edit.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <random>

#include "format/fraction_layout.h"
#include "platform/text.h"

namespace tabrix {
namespace {

struct Case {
    double value;
    std::string_view format;
    std::string text;  ///< without its mark
    bool precision15 = false;
};

const Case kCases[] = {
    // Placeholders, separators and scaling
    {1234.567, "#,##0.00", "1,234.57"},
    {1234.567, "0.0%", "123456.7%"},
    {1234.567, "#,##0,", "1"},
    {1234567, R"(#,##0,.0"K")", "1,234.6K"},
    {1250000, "0.0,,", "1.3"},
    {5, "0,000", "0,005"},
    {0.5, "#.##", ".5"},
    {12.5, ".00", "12.50"},
    {0.5, "??.??", " 0.5 "},
    {0, R"("-"??)", "-  "},
    {0, "#", ""},
    {1234567, "000-0000", "123-4567"},
    // Rounding
    {1.5, "0", "2"},
    {1.005, "0.00", "1.01"},
    {999.996, "#,##0.00", "1,000.00"},
    {0.0004, "0.00", "0.00"},
    {1234567890123456, "0", "1234567890120000"},
    {1234567890123456, "0", "1234567890123460", true},
    {1e100, "0", "1" + std::string(100, '0')},
    // Signs
    {-5, "000", "-005"},
    {-5, "???", "-  5"},
    {-123456, "#,##0", "-123,456"},
    {-0.5, "#.##", "-.5"},
    {-5, R"("$"0)", "-$5"},
    {-0.002, "0%", "0%"},
    {-4e-16, "0.000", "0.000"},
    {-0.2, R"(0_ ;\-0_ )", "-0 "},
    {-5, "0;-000", "-005"},
    // Sections and conditions
    {-5, "0;(0)", "(5)"},
    {0, R"(0;-0;"zero")", "zero"},
    {-5, "0.00;@", "-5.00"},
    {5, R"(0";"\;0)", "0;;5"},
    {100, R"([<100]"low";[<=100]"edge";"high")", "edge"},
    {101, R"([<100]"low";[<=100]"edge";"high")", "high"},
    {3, R"([<>0]"some";"none")", "some"},
    {-5, "[>100]0;0.0", "-5.0"},
    {-5, R"([>0]"+"0;[<0]"-"0;General)", "-5"},
    {5, "[Blue]0;[<0]-0", "5"},
    // Literals
    {1234.5, R"(_("$"* #,##0.00_))", " $\x04 1,234.50 "},
    {5, "*＊0_円", "\x04＊5 "},
    {5, R"([$€-407]0[$-409] [$kr])", "€5 kr"},
    {5, "USD 0.0 kg", "USD 5.0 kg"},
    {5, "Fr. 0/h", "Fr. 5/h"},
    // General, and no format
    {123.456, "General", "123.456"},
    {-1e15, "GENERAL", "-1000000000000000"},
    {-1.5, R"(General;"▲"General)", "▲1.5"},
    {2.0 / 3, "General", "0.666666666667"},
    {8.2, "General", "8.2", true},
    {93.28790283203125, "General", "93.2879028320313", true},
    {1e100, "General", "1E+100"},
    {-2.5e-300, "General", "-2.5E-300"},
    {-12345678901, "", "-12345678901"},
    {1.2345678901234e13, "", "1.23457E+13"},
    {0.0000001, "", "1.000E-07"},
    {1e100, "", "1.00000E+100"},
    {0, "", "0"},
    {NAN, "0.00", "#NUM!"},
    {-HUGE_VAL, "yyyy", "#NUM!"},
    // Exponents
    {1.5e20, "0.00E+00", "1.50E+20"},
    {-1.5e-200, "0.00e-0", "-1.50e-200"},
    {9.99, "0.0E+0", "1.0E+1"},
    {0, "0.00E+00", "0.00E+00"},
    {12345, "##0.0E+0", "12.3E+3"},
    {0.00012345, "##0.0E+0", "123.5E-6"},
    {999960, "##0.0E+0", "1.0E+6"},
    // Fractions
    {0.5, "# ?/?", " 1/2"},
    {-0.5, "# ?/?", "- 1/2"},
    {-2.66, "# ?/?", "-2 2/3"},
    {1.75, "# ?/4", "1 3/4"},
    {1.99, "# ?/4", "2    "},
    {2, "# ?\?/??", "2      "},
    {2, "0 0/0", "2 0/1"},
    {1.25, "# ?\?/??", "1  1/4 "},
    {1.25, R"(0 00/00\")", "1 01/04\""},
    {3.14159265, "# ??\?/???", "3  16/113"},
    {0.5, "# ???\?/????", "    1/2   "},
    {-1.5, "?/?", "-3/2"},
    {0.125, "# ?/?%", "12 1/2%"},
    {0.01, "# ?/?", "0    "},
    // Dates and times
    {45000.75, "yyyy/mm/dd h:mm AM/PM", "2023/03/15 6:00 PM"},
    {45000, "h:mm:ss a/p", "12:00:00 a"},
    {45000, "aaa aaaa ddd dddd aa", "水 水曜日 Wed Wednesday aa"},
    {45000, "yy m mmm mmmm mmmmm mmmmmm", "23 3 Mar March M March"},
    {45000.76, "hh:mm dd/mm/yyyy", "18:14 15/03/2023"},
    {45000.76, "M/D/YYYY MM:SS", "3/15/2023 14:24"},
    {45000.76, "h:nn:00", "18:14:00"},
    {45000.9999999, "ddd d h:mm:ss", "Thu 16 0:00:00"},
    {45000 + 61.26 / 86400, "mm:ss.0", "01:01.3"},
    {59.9996 / 86400, "m:ss.0000 \"s\"", "1:00.0000 s"},
    {1, "yyyy/m/d", "1900/1/1"},
    {59, "yyyy/m/d", "1900/2/28"},
    {60, "yyyy/m/d", "1900/2/28"},
    {61, "yyyy/m/d", "1900/3/1"},
    {36585, "yyyy/m/d", "2000/2/29"},
    {2958465.5, "yyyy/m/d h", "9999/12/31 12"},
    {2958466, "yyyy/m/d", ""},
    {-657436, "yyyy/m/d", ""},
    {1.5, "[h]:mm", "36:00"},
    {-1.5, "[h]:mm", "-36:00"},
    {0.001, "[mm]:ss [s]", "01:26 86"},
    {45000.75, R"([$-F800]dddd\,\ mmmm\ dd\,\ yyyy)", "2023年3月15日"},
    {45000.75, R"([$-F400]h:mm:ss\ AM/PM)", "18:00:00"},
    // Eras
    {32516, R"(ggge"年")", "平成1年"},
    {32515, R"(ggge"年")", "昭和64年"},
    {32515.9999999, "ge.m.d", "H1.1.8"},
    {43586, "ge-m-d", "H31-5-1"},
    {9855, "ggyy", "大15"},
    {9856, "ggee", "昭01"},
    {4594, "ge", "M45"},
    {4595, "ge", "T1"},
    {-12500, "ggge", "明治-2"},
    // Numerals
    {12345, "[DBNum1]General", "一万二千三百四十五"},
    {12345, "[DBNum2][$-411]General", "壱萬弐阡参百四拾伍"},
    {12345, "[DBNum3]General", "１２３４５"},
    {12345, "[DBNum3][$-411]", "１万２千３百４十５"},
    {10, "[DBNum2]General", "壱拾"},
    {1e8, "[DBNum1]General", "一億"},
    {-1011000, "[DBNum1]General", "-百一万千"},
    {1.05, "[Red][DBNum1]General", "一.〇五"},
    {0.5, "[DBNum1]General", "〇.五"},
    {1e15, "[DBNum1]General", "千兆"},
    {1e16, "[DBNum1]General", "一〇〇〇〇〇〇〇〇〇〇〇〇〇〇〇〇"},
    {2024, "[DBNum1]#,##0", "二,〇二四"},
    {2024, "[DBNum1][$-FFFF]0", "2024"},
    {45000, "[DBNum1]yyyy年mm月d日 ddd", "二〇二三年三月十五日 Wed"},
    {45000, "[DBNum3]ggge年mm月", "平成３５年０３月"},
};

TEST(FormatEdit, ShowsNumbers) {
    for (const auto& [value, format, text, precision15] : kCases) {
        EXPECT_EQ(FormatEdit(value, format, {precision15}).text, kNumberMark + text)
            << value << " as " << format;
    }
    EXPECT_EQ(FormatEdit(1.5, "@").text, kTextMark + std::string("1.5"));
    EXPECT_EQ(FormatEdit(0, "0;;").text, "");
}

TEST(FormatEdit, ShowsText) {
    const std::pair<std::string_view, std::string> cases[] = {{"", "abc"},
                                                              {"General", "abc"},
                                                              {"0;0;0", "abc"},
                                                              {R"(0"@")", "abc"},
                                                              {R"(@"様"@)", "abc様abc"},
                                                              {"0;_(@_)", " abc "},
                                                              {R"(0;0;0;"text")", "text"}};
    for (const auto& [format, text] : cases) {
        EXPECT_EQ(FormatEdit("abc", format).text, kTextMark + text) << format;
    }
    EXPECT_EQ(FormatEdit("abc", ";;;").text, "");
    EXPECT_EQ(FormatEdit("", R"("x"@)").text, "");
}

TEST(FormatEdit, GivesTheColourOfTheChosenSection) {
    const std::pair<std::string_view, std::optional<int>> cases[] = {{"[Red]0", 10},     {"0.0[cyan]", 15},
                                                                     {"[Color10]0", 17}, {"[COLOR56]0", 63},
                                                                     {"[Color57]0", {}}, {"0;[Red]0", {}}};
    for (const auto& [format, color] : cases) EXPECT_EQ(FormatEdit(1, format).color, color) << format;
    EXPECT_EQ(FormatEdit("abc", "[Red]0;[Blue]@").color, 12);
}

TEST(FormatEdit, FindsTheNearestFraction) {
    for (int i = 0; i <= 997; ++i) {
        const double value = i / 997.0;
        double nearest = 1;
        for (int k = 1; k < 100; ++k) {
            nearest = std::min(nearest, std::abs(value - std::round(value * k) / k));
        }
        const auto [numerator, denominator] = GetFraction(value, 2);
        EXPECT_NEAR(std::abs(value - static_cast<double>(numerator) / denominator), nearest, 1e-12) << value;
        EXPECT_LT(denominator, 100);
    }
}

TEST(FormatEdit, SurvivesAnyFormat) {
    constexpr std::string_view kPieces[] = {
        "0",       "#", "?",  "????????", ".", ",",   "%", "/",   "E+",    "e",   "7",        "99999999999",
        ";",       "@", "\"", "\\",       "_", "*",   "[", "]",   "[<",    "[h]", "[DBNum1]", "[$",
        "General", "y", "m",  "d",        "s", "s.0", "g", "aaa", "AM/PM", "年",  " "};
    constexpr double kValues[] = {0,       -0.0, 0.3,     -1.5,     45000.75,
                                  -657434, 1e19, DBL_MAX, -DBL_MAX, DBL_TRUE_MIN};
    std::mt19937 random;
    for (int i = 0; i < 3000; ++i) {
        std::string format;
        for (auto count = random() % 8; count > 0; --count) format += kPieces[random() % std::size(kPieces)];
        for (const double value : kValues) {
            EXPECT_TRUE(IsUtf8(FormatEdit(value, format, {i % 2 == 0}).text)) << format;
        }
        EXPECT_TRUE(IsUtf8(FormatEdit("語", format).text)) << format;
    }
}

TEST(FormatEdit, CutsWhatNoCellCouldHold) {
    const std::string repeats(100'000, '@');
    EXPECT_EQ(Utf16Length(FormatEdit(ReplaceAll(repeats, "@", "語"), repeats).text), 32767);
    EXPECT_EQ(FormatEdit(1, std::string(100'000, '0')).text.size(), 32767);
}

}  // namespace
}  // namespace tabrix
