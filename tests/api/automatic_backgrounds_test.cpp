/*
 * Tests what becomes of a cell's fill when its back colour, pattern colour or pattern is changed
 * or set to automatic. Two tables of cases feed one fixture, which opens a book with a row for
 * each case, applies the calls and compares the result with the table. One pair of tests checks
 * what GetAttr reports and which fill the saved file holds. The other pair paints comparison cells
 * beside each case, converts the book with LibreOffice and leaves the comparison to a Python
 * script. SetUpCases has to run before either check, since both rely on its rows.
 */
#include <functional>
#include <regex>
#include <span>

#include "support/book_test.h"
#include "support/judges.h"
#include "support/parsed_parts.h"

namespace tabrix::test {
namespace {

constexpr const char* kBackgroundStylesPart = "xl/styles.xml";
constexpr Color kRed{0xFF, 0, 0}, kBlue{0, 0, 0xFF};
// GetAttr reports a colour as a number with red in the lowest byte, so kRed, given as red, green,
// blue, comes back as 0x0000FF.
constexpr int kBlack = 0x000000, kWhite = 0xFFFFFF, kBgrRed = 0x0000FF, kBgrYellow = 0x00FFFF,
              kBgrBlue = 0xFF0000;

/// Format n has fill n: none, a pattern without colours, solid red as spreadsheet programs write it, solid
/// with an automatic colour, a pattern of red on yellow, and a gradient.
const std::string kBackgroundStyles = Root("styleSheet", R"(
    <fonts count="2"><font><sz val="11"/><name val="Calibri"/></font><font><sz val="9"/><name val="Calibri"/></font></fonts>
    <fills count="6"><fill><patternFill patternType="none"/></fill><fill><patternFill patternType="gray125"/></fill>
        <fill><patternFill patternType="solid"><fgColor rgb="FFFF0000"/><bgColor indexed="64"/></patternFill></fill>
        <fill><patternFill patternType="solid"><fgColor auto="1"/></patternFill></fill>
        <fill><patternFill patternType="darkGray"><fgColor rgb="FFFF0000"/><bgColor rgb="FFFFFF00"/></patternFill></fill>
        <fill><gradientFill degree="90"><stop position="0"><color rgb="FFFF0000"/></stop>
            <stop position="1"><color rgb="FF0000FF"/></stop></gradientFill></fill></fills>
    <borders count="1"><border><left/><right/><top/><bottom/><diagonal/></border></borders>
    <cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs>
    <cellXfs count="6"><xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/>
        <xf numFmtId="0" fontId="0" fillId="1" borderId="0" xfId="0" applyFill="1"/>
        <xf numFmtId="0" fontId="0" fillId="2" borderId="0" xfId="0" applyFill="1"/>
        <xf numFmtId="0" fontId="0" fillId="3" borderId="0" xfId="0" applyFill="1"/>
        <xf numFmtId="0" fontId="0" fillId="4" borderId="0" xfId="0" applyFill="1"/>
        <xf numFmtId="0" fontId="0" fillId="5" borderId="0" xfId="0" applyFill="1"/></cellXfs>
    <cellStyles count="1"><cellStyle name="Normal" xfId="0" builtinId="0"/></cellStyles>)");

/// One way to come to a background: the format that the cell has first, and the calls on it.
struct Case {
    // SetUpCases puts the label into XML unescaped, so it must not contain XML's special
    // characters.
    const char* label;
    int format;
    std::function<void(DavoVodu&)> set;
    // Compared as exact text. The rgb values of the source styles begin with FF and those set
    // through the API with 00, so the text also tells an untouched colour from a new one.
    const char* fill;  ///< what the file then holds
    short pattern;     ///< and GetAttr reports
    // A solid fill shows its back colour, which the file keeps as fgColor; in the other patterns
    // here the back colour is bgColor. Solid red therefore has a red fgColor in the file and
    // reports kBgrRed as its back.
    int fore;
    int back;
};

// Takes a solid or gradient fill away altogether, but leaves a pattern in place and makes just its
// bgColor automatic.
void Automatic(DavoVodu& report) {
    report.set_BackColor2(xlColor::Automatic);
}

const Case kBackgroundCases[] = {
    {"no fill", 0, Automatic, R"(<patternFill patternType="none"/>)", 0, kBlack, kWhite},
    {"gray125", 1, Automatic, R"(<patternFill patternType="gray125"><bgColor auto="1"/></patternFill>)", 17,
     kBlack, kWhite},
    {"solid red", 2, Automatic, R"(<patternFill patternType="none"><fgColor indexed="64"/></patternFill>)", 0,
     kBlack, kWhite},
    {"solid automatic", 3, Automatic, R"(<patternFill patternType="none"/>)", 0, kBlack, kWhite},
    {"red on yellow", 4, Automatic,
     R"(<patternFill patternType="darkGray"><fgColor rgb="FFFF0000"/><bgColor auto="1"/></patternFill>)", 3,
     kBgrRed, kWhite},
    {"gradient", 5, Automatic, R"(<patternFill patternType="none"/>)", 0, kBlack, kWhite},
    {"made red", 0,
     [](DavoVodu& report) {
         // The red back colour makes a solid fill in a cell that had none, and Automatic then
         // takes that fill away again.
         report.set_BackColor(kRed);
         Automatic(report);
     },
     R"(<patternFill patternType="none"/>)", 0, kBlack, kWhite},
    {"made gray125 in red", 0,
     [](DavoVodu& report) {
         report.set_Pattern(xlPatternType::Gray125);
         report.set_ForeColor(kRed);
         Automatic(report);
     },
     R"(<patternFill patternType="gray125"><fgColor rgb="00FF0000"/><bgColor auto="1"/></patternFill>)", 17,
     kBgrRed, kWhite},
    {"made solid", 0, [](DavoVodu& report) { report.set_Pattern(xlPatternType::Solid); },
     R"(<patternFill patternType="solid"><fgColor indexed="65"/></patternFill>)", 1, kBlack, kWhite},
    {"automatic pattern colour", 4, [](DavoVodu& report) { report.set_ForeColor2(xlColor::Automatic); },
     R"(<patternFill patternType="darkGray"><fgColor auto="1"/><bgColor rgb="FFFFFF00"/></patternFill>)", 3,
     kBlack, kBgrYellow},
    {"automatic pattern colour of a solid", 2,
     [](DavoVodu& report) { report.set_ForeColor2(xlColor::Automatic); },
     R"(<patternFill patternType="solid"><fgColor rgb="FFFF0000"/><bgColor auto="1"/></patternFill>)", 1,
     kBlack, kBgrRed},
};

/// Colours of a pattern and changes of pattern, each of which leaves the back colour that the cell showed.
const Case kColourCases[] = {
    {"pattern colour of solid red", 2, [](DavoVodu& report) { report.set_ForeColor(kBlue); },
     R"(<patternFill patternType="solid"><fgColor rgb="FFFF0000"/><bgColor rgb="000000FF"/></patternFill>)",
     1, kBgrBlue, kBgrRed},
    {"back colour of solid red", 2, [](DavoVodu& report) { report.set_BackColor(kBlue); },
     R"(<patternFill patternType="solid"><fgColor rgb="000000FF"/><bgColor indexed="64"/></patternFill>)", 1,
     kBlack, kBgrBlue},
    {"solid red made none and solid again", 2,
     [](DavoVodu& report) {
         // None must not forget the red: the case expects it as fgColor once the cell is solid
         // again.
         report.set_Pattern(xlPatternType::None);
         report.set_Pattern(xlPatternType::Solid);
     },
     R"(<patternFill patternType="solid"><fgColor rgb="FFFF0000"/><bgColor indexed="64"/></patternFill>)", 1,
     kBlack, kBgrRed},
    {"solid red made a pattern", 2, [](DavoVodu& report) { report.set_Pattern(xlPatternType::DarkGray); },
     R"(<patternFill patternType="darkGray"><fgColor indexed="64"/><bgColor rgb="FFFF0000"/></patternFill>)",
     3, kBlack, kBgrRed},
    {"red on yellow made solid", 4, [](DavoVodu& report) { report.set_Pattern(xlPatternType::Solid); },
     R"(<patternFill patternType="solid"><fgColor rgb="FFFFFF00"/><bgColor rgb="FFFF0000"/></patternFill>)",
     1, kBgrRed, kBgrYellow},
    {"red on yellow made none and a pattern again", 4,
     [](DavoVodu& report) {
         // Both colours must outlast the time without a pattern, each in its own place: red as
         // fgColor, yellow as bgColor.
         report.set_Pattern(xlPatternType::None);
         report.set_Pattern(xlPatternType::DarkGray);
     },
     R"(<patternFill patternType="darkGray"><fgColor rgb="FFFF0000"/><bgColor rgb="FFFFFF00"/></patternFill>)",
     3, kBgrRed, kBgrYellow},
};

// Turns the 0-based index of a case into its sheet row, which counts from 1.
std::string Row(int index) {
    return std::to_string(index + 1);
}

/// The `index`th element `name` after `after` in `xml`, with its content.
std::string NthElement(const std::string& xml, const std::string& after, const std::string& name, int index) {
    std::size_t at = xml.find(after);
    // The bracket keeps a search for fill from stopping at fills. Index 2 takes three steps, and
    // the loop ends early once nothing more is found.
    for (int i = 0; at != std::string::npos && i <= index; ++i) at = xml.find("<" + name + ">", at + 1);
    const std::size_t end = xml.find("</" + name + ">", at);
    return at == std::string::npos || end == std::string::npos ? "" : xml.substr(at, end - at);
}

int Attribute(const std::string& element, const std::string& name) {
    std::smatch found;
    // The leading space keeps the name from matching the tail of a longer attribute name. A value
    // that does not consist of digits counts as missing.
    return std::regex_search(element, found, std::regex(" " + name + R"re(="(\d+)")re")) ? std::stoi(found[1])
                                                                                         : -1;
}

/// Cells that come to their fills as a table of cases says.
class FillCases : public BookTest {
protected:
    // Just a span is kept, so the table must outlive the fixture, as the two static tables do.
    explicit FillCases(std::span<const Case> cases) : m_cases(cases) {}

    /// Gives each case a row: its label in A, its cell in B.
    void SetUpCases() {
        std::string rows = "<sheetData>";
        for (int i = 0; i < std::ssize(m_cases); ++i) {
            rows += R"(<row r=")" + Row(i) + R"("><c r="A)" + Row(i) + R"(" t="inlineStr"><is><t>)" +
                    m_cases[i].label + R"(</t></is></c><c r="B)" + Row(i) + R"(" s=")" +
                    std::to_string(m_cases[i].format) + R"(" t="inlineStr"><is><t>cell</t></is></c></row>)";
        }
        // A fatal failure leaves only this method, so callers wrap it in ASSERT_NO_FATAL_FAILURE
        // to stop as well.
        ASSERT_EQ(Open(rows + "</sheetData>", {{kBackgroundStylesPart, kBackgroundStyles}}), 0);
        for (int i = 0; i < std::ssize(m_cases); ++i) {
            report.Cell("B" + Row(i));
            m_cases[i].set(report);
            EXPECT_EQ(Error(), 0) << m_cases[i].label;
        }
    }

    // Selects the cell as a side effect, so later calls on report that mean another cell must
    // select it first.
    CellAttr Attr(const std::string& cell) {
        CellAttr attr;
        report.GetAttr(report.Cell(cell).get_AttrNo(), attr);
        return attr;
    }

    /// The index of the fill that the saved book gives a cell; -1 when it has none.
    int FillIdOf(const std::string& cell) {
        const std::string sheet = ReadPart(saved, kSheetPart);
        const std::string styles = ReadPart(saved, kBackgroundStylesPart);
        std::smatch style;
        // Needs r to stand before s in the cell's tag. The quotes around the reference keep B1
        // from matching B10.
        if (!std::regex_search(sheet, style, std::regex("<c r=\"" + cell + R"re("[^>]* s="(\d+)")re")))
            return -1;
        // Starting here passes over the xf entries of cellStyleXfs. Style 2 is then the third xf,
        // hence a loop that runs up to and including the number.
        std::size_t at = styles.find("<cellXfs");
        for (int i = 0; at != std::string::npos && i <= std::stoi(style[1]); ++i)
            at = styles.find("<xf ", at + 1);
        return at == std::string::npos ? -1
                                       : Attribute(styles.substr(at, styles.find('>', at) - at), "fillId");
    }

    /// The content of that fill.
    std::string FillOf(const std::string& cell) {
        const std::string fill =
            NthElement(ReadPart(saved, kBackgroundStylesPart), "<fills", "fill", FillIdOf(cell));
        // The result of NthElement begins with the opening tag, which the expected texts do not
        // have.
        return fill.empty() ? "" : fill.substr(std::string_view("<fill>").size());
    }

    /// What GetAttr reports for each case, and the fill that the file holds.
    void CheckReadAndSaved() {
        ASSERT_NO_FATAL_FAILURE(SetUpCases());
        for (int i = 0; i < std::ssize(m_cases); ++i) {
            const Case& c = m_cases[i];
            const CellAttr attr = Attr("B" + Row(i));
            EXPECT_EQ(attr.fPat, c.pattern) << c.label;
            EXPECT_EQ(attr.fPatFG, c.fore) << c.label;
            EXPECT_EQ(attr.fPatBG, c.back) << c.label;
        }
        Saved();
        for (int i = 0; i < std::ssize(m_cases); ++i) {
            EXPECT_EQ(FillOf("B" + Row(i)), m_cases[i].fill) << m_cases[i].label;
            // Where nothing of the fill is left, the cell shares the book's own.
            if (m_cases[i].fill == std::string_view(kBackgroundCases[0].fill)) {
                // The text has to match in full, so a fill of none that still carries an fgColor,
                // as after solid red, is not held to this.
                EXPECT_EQ(FillIdOf("B" + Row(i)), 0) << m_cases[i].label;
            }
        }
    }

    /// That LibreOffice paints each cell as GetAttr reports it, and that the book is sound.
    void CheckPainted();

    std::span<const Case> m_cases;
};

// TEST_F needs a fixture with a default constructor, so each table gets a struct that passes it
// on.
struct AutomaticBackgrounds : FillCases {
    AutomaticBackgrounds() : FillCases(kBackgroundCases) {}
};

struct FillColours : FillCases {
    FillColours() : FillCases(kColourCases) {}
};

TEST_F(AutomaticBackgrounds, AreNoFillAndReadAsTheSheetsBackground) {
    CheckReadAndSaved();
}

TEST_F(FillColours, KeepTheBackColourThatTheCellShowed) {
    CheckReadAndSaved();
}

using AutomaticBackgroundsJudged = AutomaticBackgrounds;
using FillColoursJudged = FillColours;

// The alias is the same fixture under another suite name, by which a test filter can pick out the
// LibreOffice tests.
TEST_F(AutomaticBackgroundsJudged, LibreOfficePaintsWhatGetAttrReports) {
    CheckPainted();
}

TEST_F(FillColoursJudged, LibreOfficePaintsWhatGetAttrReports) {
    CheckPainted();
}

void FillCases::CheckPainted() {
    ASSERT_NO_FATAL_FAILURE(SetUpCases());
    const auto paint = [&](const std::string& cell, int pattern, int fore, int back) {
        // Unpacks a number with red in the low byte: 0x00FFFF gives FF, FF, 00, which is yellow.
        const auto color = [](int bgr) {
            return Color{static_cast<std::uint8_t>(bgr), static_cast<std::uint8_t>(bgr >> 8),
                         static_cast<std::uint8_t>(bgr >> 16)};
        };
        report.Cell(cell).set_Str("made");
        // Pattern 0 leaves the cell without a fill, and 1 sets just the back colour, the one
        // colour that a solid fill shows.
        if (pattern > 1) {
            // The enumerators hold the reported number plus one in the top byte, so 3 becomes 4 <<
            // 24.
            report.set_Pattern(xlPatternType{(pattern + 1) << 24});
            report.set_ForeColor(color(fore));
        }
        if (pattern > 0) report.set_BackColor(color(back));
        EXPECT_EQ(Error(), 0);
    };
    // In C, a cell of the pattern and the colours that GetAttr reports for B; in D, of those that the case
    // expects.
    for (int i = 0; i < std::ssize(m_cases); ++i) {
        const CellAttr attr = Attr("B" + Row(i));
        paint("C" + Row(i), attr.fPat, attr.fPatFG, attr.fPatBG);
        paint("D" + Row(i), m_cases[i].pattern, m_cases[i].fore, m_cases[i].back);
    }
    Saved();
    EXPECT_EQ(CheckPackage(saved, source), "");
    EXPECT_EQ(UnparsedParts(saved), "");
    ConvertWithLibreOffice({saved}, "fods", scratch.Folder());
    const Output output =
        RunProgram({"/usr/bin/python3", TestFile("api/check_backgrounds.py"), scratch.Path("saved.fods")});
    // The script's exit status is the verdict, and its output is printed when that is not 0.
    EXPECT_EQ(output.status, 0) << output.text;
}

}  // namespace
}  // namespace tabrix::test
