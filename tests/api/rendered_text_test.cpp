/*
 * Checks the text and colour that FormatCellData makes of a value and a format code, and the codes
 * that built-in format ids stand for. The text begins with a mark character unless nothing is
 * shown, and the colour is an output argument that keeps its -1 when the chosen section names
 * none. The later tests put built-in ids into a styles part, read their codes back by cell and by
 * id, and then save and reopen the book.
 */
#include "support/book_test.h"
#include "support/judges.h"

namespace tabrix::test {
namespace {

using RenderedText = BookTest;

TEST_F(RenderedText, ShowsCommasOfDatesAndHidesValuesOfEmptySections) {
    ASSERT_EQ(Open("<sheetData/>"), 0);
    int color = -1;
    // The first argument tells which input counts: 1 takes the string, 2 and 3 take the number.
    EXPECT_EQ(report.FormatCellData(2, nullptr, 45000.75, "dddd, mmmm d, yyyy", false, color),
              "\1Wednesday, March 15, 2023");
    // The trailing comma divides by a thousand: 1234567 becomes 1234.567 and rounds to 1235. The
    // mark is written as \001 because in "\11235" the digits after it would be read as part of the
    // escape.
    EXPECT_EQ(report.FormatCellData(3, nullptr, 1234567, "#,", false, color), "\0011235");
    EXPECT_EQ(report.FormatCellData(1, "abc", 0, "@,", false, color), "\2abc,");
    EXPECT_EQ(color, -1);

    for (const double value : {5.0, -5.0, 0.0}) {
        EXPECT_EQ(report.FormatCellData(2, nullptr, value, ";;;", true, color), "") << value;
    }
    // A negative number takes the second section, which is empty, so neither text nor the first
    // section's red appears.
    EXPECT_EQ(report.FormatCellData(3, nullptr, -5, "[Red]0;", false, color), "");
    EXPECT_EQ(color, -1);
    EXPECT_EQ(report.FormatCellData(3, nullptr, 5, "[Red]0;", false, color), "\0015");
    EXPECT_EQ(color, 10);
    EXPECT_EQ(report.FormatCellData(1, "abc", 0, ";;;", false, color), "");
    // An empty code is not an empty section: the number is still shown.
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
    // The section is chosen before rounding: 999.5 misses [>=1000] and only then becomes 1000, and
    // -0.0001 keeps its minus and its red. A last section with @ is for text, so in the third case
    // zero goes to the first section, not to a third one. Where one section serves every number,
    // the sign goes before the currency, as in -$1,234.57. The last case has five spaces: one
    // before the fraction, three for the blank ?/? and one before the units.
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

/// The first row's cells name these built-in formats, which the styles part doesn't list: those of a
/// currency, and beside them dates of the same country.
constexpr int kBuiltinIds[] = {5, 6, 7, 8, 42, 44, 14, 22, 58};

// Each id gets a cell format and a cell that uses it, so that column and id share an index in
// kBuiltinIds.
class BuiltinFormats : public BookTest {
protected:
    void SetUp() override {
        std::string formats = R"(<xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/>)", cells;
        for (int i = 0; i < std::ssize(kBuiltinIds); ++i) {
            formats += R"(<xf numFmtId=")" + std::to_string(kBuiltinIds[i]) +
                       R"(" fontId="0" fillId="0" borderId="0" xfId="0" applyNumberFormat="1"/>)";
            // Format 0 is the default one, so the cell in column i uses i + 1: A1 has format 1,
            // which is id 5.
            cells += R"(<c s=")" + std::to_string(i + 1) + R"("><v>1</v></c>)";
        }
        const std::string styles = Root("styleSheet", R"(
            <fonts count="1"><font><sz val="11"/><name val="Calibri"/></font></fonts>
            <fills count="2"><fill><patternFill patternType="none"/></fill>
                <fill><patternFill patternType="gray125"/></fill></fills>
            <borders count="1"><border><left/><right/><top/><bottom/><diagonal/></border></borders>
            <cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs>
            <cellXfs>)" + formats + R"(</cellXfs>
            <cellStyles count="1"><cellStyle name="Normal" xfId="0" builtinId="0"/></cellStyles>)");
        ASSERT_EQ(Open("<sheetData><row>" + cells + "</row></sheetData>", {{"xl/styles.xml", styles}}), 0);
    }

    /// How each cell of the first row shows a value: as the number formats of a viewer in Japan.
    void ExpectYen() {
        // Listed in the order of kBuiltinIds. The minus follows the yen sign here because the
        // codes write it there themselves. In the accounting formats \4 stands where the code has
        // an asterisk, and the character to repeat, a space, comes after it.
        const struct {
            double value;
            std::string text;
            int color = -1;
        } cases[] = {
            {-1234, "\1¥-1,234"},     {-1234, "\1¥-1,234", 10},          {1234.5, "\1¥1,234.50"},
            {-0.001, "\1¥-0.00", 10}, {1234, "\1 ¥\4 1,234 "},           {-1234.5, "\1 ¥\4 -1,234.50 "},
            {45000, "\0012023/3/15"}, {45000.75, "\0012023/3/15 18:00"}, {45000, "\1平成35年3月15日"},
        };
        for (int col = 0; col < std::ssize(cases); ++col) {
            const std::string format = report.GetFormat(col, 0);
            EXPECT_EQ(format, report.GetFormat(kBuiltinIds[col]));
            int color = -1;
            EXPECT_EQ(report.FormatCellData(2, nullptr, cases[col].value, format, true, color),
                      cases[col].text)
                << format;
            EXPECT_EQ(color, cases[col].color) << format;
        }
        EXPECT_EQ(report.GetFormat(5), R"("¥"#,##0;"¥"\-#,##0)");
        EXPECT_EQ(report.GetFormat(44), R"(_ "¥"* #,##0.00_ ;_ "¥"* \-#,##0.00_ ;_ "¥"* "-"??_ ;_ @_ )");
    }
};

TEST_F(BuiltinFormats, ShowTheYenOfAViewerInJapan) {
    ExpectYen();
    EXPECT_EQ(Error(), 0);
}

using BuiltinFormatsJudged = BuiltinFormats;

TEST_F(BuiltinFormatsJudged, StayAsTheyWereAndTheirCodesTakeTheirIdsInANewBook) {
    report.Cell("A2").set_Double(-1234);
    // The format goes to the cell that the last Cell call chose, here A2.
    report.set_Format(R"("¥"#,##0;"¥"\-#,##0)");
    report.Cell("B2").set_Double(1234);
    report.set_Format(R"(_ "¥"* #,##0_ ;_ "¥"* \-#,##0_ ;_ "¥"* "-"_ ;_ @_ )");
    EXPECT_EQ(Error(), 0);
    report.CloseBook(true);
    EXPECT_EQ(CheckPackage(saved, source), "");

    // The saved book is now the source, so codes and ids have to come from what was written to the
    // file.
    ASSERT_EQ(report.OpenBook(scratch.Path("again.xlsx"), saved), 0);
    ExpectYen();
    int color = -1;
    EXPECT_EQ(report.FormatCellData(2, nullptr, -1234, report.GetFormat(0, 1), true, color), "\1¥-1,234");
    EXPECT_EQ(report.FormatCellData(2, nullptr, 1234, report.GetFormat(1, 1), true, color), "\1 ¥\4 1,234 ");
    report.CloseBook(false);

    // In a book that doesn't use the id, the code takes it, and the list says which code that is.
    const std::string fresh = scratch.Path("fresh.xlsx");
    ASSERT_EQ(report.CreateBook(fresh, 1, xlVersion::Version2007), 0);
    report.Cell("A1").set_Double(-1234);
    report.set_Format(R"("¥"#,##0.00;[Red]"¥"\-#,##0.00)");
    report.CloseBook(true);
    EXPECT_EQ(CheckPackage(fresh), "");
    EXPECT_TRUE(Holds(ReadPart(fresh, "xl/styles.xml"), R"(<numFmt numFmtId="8" formatCode="&quot;¥&quot;)"));
}

}  // namespace
}  // namespace tabrix::test
