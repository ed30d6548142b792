#include <gtest/gtest.h>

#include <span>

#include "format/format_edit.h"

namespace tabrix {
namespace {

struct NumberShown {
    double value;
    std::string_view format;
    std::string text;  ///< without its mark, which is that of a number
};

void ExpectNumbersShown(std::span<const NumberShown> cases) {
    for (const auto& [value, format, text] : cases) {
        EXPECT_EQ(FormatEdit(value, format, {.precision15 = true}).text, kNumberMark + text)
            << value << " as " << format;
    }
}

// As LibreOffice shows them.

TEST(FormatSections, ANumberNeverGoesToATextSection) {
    const NumberShown cases[] = {
        // Where no condition holds, the last section that shows numbers
        {999.5, R"([>=1000]#,##0,"K";0;@)", "1000"},
        {1500, R"([>=1000]#,##0,"K";0;@)", "2K"},
        {0.4, R"([>=1000]#,##0,"K";0;@)", "0"},
        {0, R"([<0]"neg";[>0]"pos";"zero";"t:"@)", "zero"},
        {5, R"([<0]"neg";[>0]"pos";"zero";"t:"@)", "pos"},
        {0, R"([<0]"neg";[>0]"pos";"t:"@)", "pos"},
        {5, "[>10]0;0.0;@", "5.0"},
        {50, "[>10]0;0.0;@", "50"},
        {0, R"([=1]"one";"o"0;"t:"@)", "o0"},
        {1, R"([=1]"one";"o"0;"t:"@)", "one"},
        {5, R"([>10]"a"0;"b"@)", "a5"},
        {-5, R"([>10]"a"0;"b"@)", "-a5"},
        // Zero, where the third section is for text
        {0, R"("p"0;"n"0;@)", "p0"},
        {-5, R"("p"0;"n"0;@)", "n5"},
        {0, "0;-0;@", "0"},
    };
    ExpectNumbersShown(cases);
}

TEST(FormatSigns, StandInFrontOfWhatASectionShows) {
    const NumberShown cases[] = {
        {-1234.5678, R"("$"#,##0.00)", "-$1,234.57"},
        {1234.5678, R"("$"#,##0.00)", "$1,234.57"},
        {-0.001, R"("$"#,##0.00)", "$0.00"},
        {-1234, "¥#,##0", "-¥1,234"},
        {-1234, "¥#,##0;@", "-¥1,234"},
        {-0.4, "¥#,##0", "¥0"},
        {-5, R"("x"0)", "-x5"},
        {-5, "???", "-  5"},
        {-1234.5, R"(_("$"* #,##0.00_))", "- $\x04 1,234.50 "},
        {-5, "[$€-407] #,##0.00", "-€ 5.00"},
        {-5, R"(\(0\))", "-(5)"},
        {-5, R"("a" 0 "b")", "-a 5 b"},
        {-0.05, R"("x"0%)", "-x5%"},
        {-5, R"("x"0.0E+00)", "-x5.0E+00"},
        {-1.5, R"("x"General)", "-x1.5"},
        {-5, R"([<0]"neg";0)", "neg"},
        // The minus of a section stays where the value rounds to zero
        {-0.0001, "0;-0", "-0"},
        {-0.4, "0;-0", "-0"},
        {-0.6, "0;-0", "-1"},
        {-0.2, R"(0_ ;\-0_ )", "-0 "},
        {-0.0001, "#,##0;[Red]-#,##0", "-0"},
        {-0.0001, "0;-0%", "-0%"},
        {-0.4, R"(0;-0;"z")", "-0"},
        {-0.0001, "[<0]-0;0", "-0"},
        {0.0001, R"(\-0)", "-0"},
        {-0.0001, "0", "0"},
    };
    ExpectNumbersShown(cases);
}

TEST(FormatExponents, ShowAPlusOnlyWhereTheFormatHasOne) {
    const NumberShown cases[] = {
        {12.345, "0.0E-00", "1.2E01"},    {0.012345, "0.0E-00", "1.2E-02"},
        {-12.345, "0.0E-00", "-1.2E01"},  {0, "0.0E-00", "0.0E00"},
        {12345, "##0.0E-0", "12.3E3"},    {0.00012345, "##0.0E-0", "123.5E-6"},
        {12.345, "0.0e-00", "1.2e01"},    {12.345, "0.0E00", "1.2E01"},
        {0.012345, "0.0E00", "1.2E-02"},  {12.345, "0.0E+00", "1.2E+01"},
        {0.012345, "0.0E+00", "1.2E-02"}, {12.345, R"("x"0.0E-00"y")", "x1.2E01y"},
    };
    ExpectNumbersShown(cases);
}

TEST(FormatFractions, HaveTheirSignInFrontAndShowZeroAsAWholeNumber) {
    const NumberShown cases[] = {
        {-0.5, "0 ?/?", "-0 1/2"},
        {-2.25, "0 ?/?", "-2 1/4"},
        {-0.5, "# ?/?", "- 1/2"},
        {-0.5, "?/?", "-1/2"},
        {-0.01, R"(# ??/??)", "-  1/99"},
        {-0.01, R"(??/??)", "- 1/99"},
        {-1234.5, R"(#,### ?/? "u")", "-1,234 1/2 u"},
        {-0.5, R"("x"0 ?/?)", "-x0 1/2"},
        {-0.5, "# ?/?;(# ?/?)", "( 1/2)"},
        // Zero keeps the literals around it
        {0, R"(# ?/? "units")", "0     units"},
        {0.01, R"(# ?/? "units")", "0     units"},
        {0, R"(# ??/?? "x")", "0       x"},
        {0, R"(0 0/0 "u")", "0 0/1 u"},
        {0, R"(\a# ?/?)", "a0    "},
        {0, R"([Red]# ?/?" in")", "0     in"},
        {-0.01, "# ?/?;(# ?/?)", "(0    )"},
        {-0.01, R"(# ?/? "u";-# ?/? "u")", "-0     u"},
        // Without a whole part, zero is a fraction
        {0, "?/?", "0/1"},
        {0, R"(??/??)", " 0/1 "},
        {0, R"(?/8 "u")", "0/8 u"},
    };
    ExpectNumbersShown(cases);
}

}  // namespace
}  // namespace tabrix
