/*
 * Checks what cell values become on their way into a book, through a save and back out, including
 * formulas, dates, shared strings, template variables and cell formats. Most tests open a small
 * sheet, write through the report and compare the saved part with literal markup, so the order of
 * attributes and elements counts too. The judged tests also hand saved books to a package check
 * and to LibreOffice, and compare what it shows with what was read or written. Columns come before
 * rows in positions and offsets, both counted from 0.
 */
#include <cmath>
#include <functional>
#include <regex>

#include "support/book_test.h"
#include "support/judges.h"
#include "support/parsed_parts.h"

namespace tabrix::test {
namespace {

using namespace std::string_literals;
using Values = BookTest;
using ValuesJudged = BookTest;

// Where the saved calculation chain is looked up. The test of the chain also searches the content
// types and the workbook's relationships for "Calcs", because an entry left there would name a
// part that is gone.
constexpr const char* kChainPart = "xl/sharedCalcs.xml";

std::string InRow(std::string_view cells) {
    return R"(<sheetData><row r="1">)" + std::string(cells) + "</row></sheetData>";
}

/// Columns B and C have format 1, a font other than that of format 0. Rows 1 to 12 have a cell without a
/// format of its own in column B, and none in column C; row 13 has format 1 for its cells, row 14 names it
/// without that flag, and each has such a cell in column A; B15 holds a template variable.
constexpr const char* kUnformattedCells = "cells-without-formats-in-formatted-lines";

/// Writes into B and C of rows 1 to 12 with another member each, and into the other cells of the book.
void FillUnformattedCells(DavoVodu& report) {
    const DateTime march{2024, 3, 1};
    // The place in this list fixes the row: writer 0 works on row 1 and writer 11 on row 12. The
    // format test relies on the two Clear calls being rows 10 and 11 and the copy being row 12, so
    // a new writer must go at the end or the expectations there must move with it.
    const std::function<void()> writers[] = {
        [&] { report.set_Str("text"); },
        [&] { report.set_Long(2); },
        [&] { report.set_Int64(3); },
        [&] { report.set_Double(4.5); },
        [&] { report.set_Date(march); },
        [&] { report.set_Value(true); },
        [&] { report.set_Value(march); },
        [&] { report.set_Func("1+1"); },
        [&] { report.Func2("1+1", "two"); },
        [&] { report.Clear(xlClearMode::Values); },
        [&] { report.Clear(xlClearMode::Formats); },
        [&] {
            // Replaces the selection B12:C12 made by the loop, since a copy starts from its source
            // and names its target.
            report.Cell("A1").Copy("B12");
            report.Copy("C12");
        },
    };
    for (int row = 1; row <= std::ssize(writers); ++row) {
        // Selects B and C together, so one call meets both a cell that exists without a format and
        // a place where no cell is yet.
        report.Cell("B" + std::to_string(row) + ":C" + std::to_string(row));
        writers[row - 1]();
        EXPECT_EQ(report.get_ErrorNo(), xlErrorNo::None) << row;
    }
    report.Cell("A13,D13,A14").set_Long(13);
    report.Cell("**Name").set_Str("name");
}

/// The cell format that a saved sheet states for a cell; "none" when it states none, "no cell" without one.
std::string StatedFormat(const std::string& sheet, const std::string& reference) {
    std::smatch cell;
    // The closing quote after the reference keeps B1 from matching B12. The pattern expects r to
    // be the first attribute of the cell.
    if (!std::regex_search(sheet, cell, std::regex("<c r=\"" + reference + "\"[^>]*>"))) return "no cell";
    std::smatch format;
    // The tag needs a variable of its own: a std::smatch points into the searched string, and
    // std::regex_search does not accept a temporary string together with one.
    const std::string tag = cell.str();
    return std::regex_search(tag, format, std::regex(R"re( s="(\d+)")re")) ? format.str(1) : "none";
}

TEST_F(Values, AreReadByTheirTypeAndSavedAsTheyCame) {
    // Each entry holds the markup from the end of the r attribute on, and the value expected for
    // it. 1234567890 is expected as a double although it would fit an int, a Boolean reads as 1,
    // escapes such as _x000A_ are decoded, the texts of several runs are joined, and a time a
    // hundred-thousandth of a second before 12:30 is rounded up to it. A formula without a stored
    // answer reads as an empty text.
    const std::pair<std::string, Value> cases[] = {
        {"><v>-12345678</v>", -12345678},
        {"><v>1234567890</v>", 1234567890.0},
        {"><v>1e5</v>", 100000.0},
        {"><v>007</v>", 7},
        {R"( t="n"><v>-0.050</v>)", -0.05},
        {R"( t="b"><v>true</v>)", 1},
        {R"( t="e" vm="1"><f>1/0</f><v>#DIV/0!</v>)", "#DIV/0!"},
        {R"( t="str"><f ca="1">B1</f><v xml:space="preserve"> a_x000D_</v>)", " a\r"},
        {R"( t="inlineStr"><is><t>in_x000A_line</t></is>)", "in\nline"},
        {R"( t="inlineStr"><is><r><t>a</t></r><r><rPr><b/></rPr><t>b</t></r></is>)", "ab"},
        {R"( t="d"><v>2024-02-29T12:29:59.99999Z</v>)", DateTime{2024, 2, 29, 12, 30}},
        {"><f>B1</f>", ""},
    };
    for (const auto& [xml, value] : cases) {
        const std::string cell = R"(<c r="A1")" + xml + "</c>";
        ASSERT_EQ(Open(InRow(cell)), 0) << cell;
        EXPECT_EQ(report.get_Value(), value) << cell;
        // Changes another cell, so that the sheet has to be written anew; the markup of A1 must
        // come through that as it was.
        report.Cell("B2").set_Long(1);
        EXPECT_TRUE(Holds(Saved(), cell));
    }
}

TEST_F(Values, ComeBackAfterASave) {
    // Pairs of what is written and what is read after reopening. The sum 0.1 + 0.2 is
    // 0.30000000000000004 as a double and comes back as 0.3, a leading apostrophe is dropped, a
    // lone equals sign stays a text, and a date returns as its serial number, 45352 for the day
    // plus 0.25 for six hours. The text with a zero character needs the s suffix, or it would end
    // there; its literal _x0041_ must not turn into A.
    const std::pair<Value, Value> cases[] = {
        {-5, -5},
        {0.1 + 0.2, 0.3},
        {1e-7, 1e-7},
        {4000000000u, 4e9},
        {true, "True"},
        {"'quoted", "quoted"},
        {"=", "="},
        {" 山田\r\t\0_x0041_<&> "s, " 山田\r\t\0_x0041_<&> "s},
        {DateTime{2024, 3, 1, 6}, 45352.25},
    };
    ASSERT_EQ(report.CreateBook(saved, 1, xlVersion::Version2010), 0);
    int row = 0;
    for (const auto& [written, read] : cases) report.Pos(0, row++).set_Value(written);
    // This is 2^53 + 1, which a double cannot hold, so the number must pass through the file
    // without becoming one.
    report.Cell("B1").set_Int64(9007199254740993);
    report.Cell("B2").set_Date({2024, 3, 1, 6});
    report.CloseBook(true);

    ASSERT_EQ(report.ReadBook(saved), 0);
    row = 0;
    for (const auto& [written, read] : cases) EXPECT_EQ(report.Pos(0, row++).get_Value(), read) << row;
    EXPECT_EQ(report.Cell("B1").get_Int64(), 9007199254740993);
    EXPECT_EQ(report.Cell("B2").get_Double(), 45352.25);
    EXPECT_EQ(report.Cell("A3").get_Str(), "1E-07");
    EXPECT_EQ(Error(), 0);
    // A4 holds 4000000000, beyond the range of a 32-bit int: the getter returns 0 and sets error
    // 7. The error is read before this call as well, to show that the earlier reads set none.
    EXPECT_EQ(report.Cell("A4").get_Long(), 0);
    EXPECT_EQ(Error(), 7);
}

TEST_F(Values, ThatAreRefusedChangeNothing) {
    ASSERT_EQ(Open("<sheetData/>"), 0);
    // Calls paired with the error each must leave. The bad inputs include a day that 2023 lacks, a
    // UTF-8 sequence cut after its first byte, a text one character beyond the 32767 that a cell
    // can hold, a range that runs past the last column XFD, and an offset that added to column B
    // would overflow an int.
    const std::pair<std::function<void()>, int> cases[] = {
        {[&] { report.Cell("A1").set_Double(NAN); }, 7},
        {[&] {
             report.Cell("A1").set_Value(DateTime{2023, 2, 29});
         },
         7},
        {[&] { report.Cell("A1").Func2("=B1", HUGE_VAL); }, 7},
        {[&] { report.Cell("A1").set_Func("="); }, 100},
        {[&] { report.Cell("A1").set_Func(nullptr); }, 34},
        {[&] { report.Cell("A1").set_Str("\xC3"); }, 34},
        {[&] { report.Cell("A1").set_Str(std::string(32768, 'a')); }, 34},
        {[&] { report.Cell("A1").Long2(1, 1); }, 34},
        {[&] { report.Cell("A1").Cell(""); }, 34},
        {[&] { report.Cell("A1").Cell("A1" + std::string(511, ' ')).set_Long(1); }, 32},
        {[&] { report.Cell("XFD1:XFE1").set_Long(1); }, 32},
        {[&] { report.Cell("A", 0, 1).set_Long(1); }, 32},
        {[&] { report.Cell("B1", INT32_MAX, 0).set_Long(1); }, 32},
        {[&] { report.Cell("Unknown").set_Long(1); }, 32},
        {[&] { report.Pos(-1, 0).set_Long(1); }, 32},
        {[&] { report.Cell("**None").set_Long(1); }, 37},
        {[&] { report.Cell("**None").Long2(1, 0); }, 5},
    };
    for (const auto& [call, error] : cases) {
        report.Initialize(1);
        call();
        EXPECT_EQ(Error(), error) << &call - &cases[0].first;
    }
    // The sheet must equal the source text exactly, so a refused call may not even leave an empty
    // cell or row behind.
    EXPECT_EQ(Saved(), ReadPart(source, kSheetPart));
}

TEST_F(Values, GoWhereTheExpressionSays) {
    const std::string names =
        "<definedNames><definedName name='Tax'>Sheet1!$C$3</definedName><definedName "
        "name='Box'>Sheet1!$A$9</definedName>"
        "<definedName name='box' localSheetId='0'>Sheet1!$D$4:$E$5</definedName></definedNames>";
    // Corners may come in either order, and names match without regard to case. The suffix _[1:2]
    // moves each area one column right and two rows down, so A1 and C1 become B3 and D3. The name
    // limited to the sheet wins over the one of the whole book: Box means D4:E5, and one column to
    // the left that is C4:D5.
    const std::pair<const char*, std::string> cases[] = {{"b$3", "B3"},
                                                         {"B2:A1,D4", "A1B1A2B2D4"},
                                                         {"A1,C1_[1:2]", "B3D3"},
                                                         {"TAX", "C3"},
                                                         {"Box_[-1:0]", "C4D4C5D5"}};
    for (const auto& [expression, expected] : cases) {
        ASSERT_EQ(Open("<sheetData/>", {{kWorkbookPart, WorkbookXml("", names)}}), 0);
        report.Cell(expression).set_Long(1);
        std::string written, text;
        int col = 0, row = 0, xf = 0, kind = 0, integer = 0, status = 0;
        double number = 0;
        // GetReadBin hands out one cell per call. The first call passes 0 for more and later ones
        // 1 to go on, until status is no longer 1. A single letter for the column is enough for
        // the places used here.
        for (int more = 0;
             report.GetReadBin(col, row, xf, text, kind, number, integer, more, status), status == 1;
             more = 1) {
            written += static_cast<char>('A' + col) + std::to_string(row + 1);
        }
        EXPECT_EQ(written, expected);
    }
}

TEST_F(Values, KeepTheFormatOfACellWithoutOneAndGiveANewCellThatOfItsLine) {
    MakeUnusualBook(source, kUnformattedCells);
    ASSERT_EQ(report.OpenBook(saved, source), 0);
    FillUnformattedCells(report);
    const std::string sheet = Saved();
    // The writers of rows 10 and 11 clear and make no cell; those of row 12 copy a cell without a format.
    for (int row = 1; row <= 12; ++row) {
        const std::string number = std::to_string(row);
        EXPECT_EQ(StatedFormat(sheet, "B" + number), "none") << row;
        // In column C, writers that create a cell give it the column's format 1, the clearing ones
        // create none, and the copy brings along the missing format of its source.
        EXPECT_EQ(StatedFormat(sheet, "C" + number), row == 12 ? "none" : row >= 10 ? "no cell" : "1") << row;
    }
    for (const char* reference : {"A13", "A14", "B15"}) EXPECT_EQ(StatedFormat(sheet, reference), "none");
    // D13 is new in a row that applies its format to its cells, so it takes the row's.
    EXPECT_EQ(StatedFormat(sheet, "D13"), "1");
}

TEST_F(Values, FillTemplateVariables) {
    const std::string sheet = InRow(
        "<c t='s' s='0'><v>0</v></c><c t='inlineStr'><is><t>**NAME</t></is></c><c t='s'><v>1</v></c>"
        "<c t='str'><f>X1</f><v>**Other</v></c>");
    const Parts parts{
        {kStringsPart, Root("sst", "<si><r><t>**</t></r><r><t>Name</t></r></si><si><t>*Not</t></si>")}};
    ASSERT_EQ(Open(sheet, parts), 0);
    // Three variables: A1, whose two runs join to **Name, the inline text in B1, and the text
    // answer of the formula in D1. C1 holds *Not, which lacks the full keyword.
    EXPECT_EQ(report.VarNameCount(), 3);
    EXPECT_EQ(report.GetVarNames().at(1).name, "**NAME");
    EXPECT_EQ(report.VarNamePos("**name", 1), (Point{1, 0}));
    // The second argument picks the occurrence, counted from 0. Only A1 and B1 match, so 2 gives
    // (-1, -1) and error 37.
    EXPECT_EQ(report.VarNamePos("**name", 2), (Point{-1, -1}));
    EXPECT_EQ(Error(), 37);
    // One column to the left of A1 is off the sheet. That refuses the write for both matches,
    // although for B1 the target would exist.
    report.Cell("**Name", -1, 0).set_Long(1);
    EXPECT_EQ(Error(), 32);
    // An offset of one row down fills A2 and B2. In the saved sheet the variables are gone, D1
    // with its formula too, while the cells remain and A1 keeps its format.
    report.Cell("**Name", 0, 1).set_Long(5);
    const std::string xml = Saved();
    EXPECT_TRUE(Holds(xml, R"(<c r="A1" s="0"/><c r="B1"/><c r="C1" t="s"><v>1</v></c><c r="D1"/>)"));
    EXPECT_TRUE(Holds(xml, R"(<c r="A2"><v>5</v></c><c r="B2"><v>5</v></c>)"));

    report.set_KeyWord("*");
    report.set_VarInsertMode(xlVarInsertMode::SkipFormulaTexts);
    ASSERT_EQ(Open(sheet, parts), 0);
    // Keyword and mode are changed again after opening, yet the checks follow what held when the
    // book was opened: *Not counts as a variable, and the formula's text does not.
    report.set_KeyWord("**");
    report.set_VarInsertMode(xlVarInsertMode::All);
    EXPECT_TRUE(report.VarCheck("*Not"));
    EXPECT_FALSE(report.VarCheck("**Other"));
}

TEST_F(Values, KeepTheirPlacesInIrregularSheets) {
    ASSERT_EQ(Open("<dimension ref='B2'/><sheetFormatPr defaultRowHeight='18' customHeight='true'/>"
                   "<cols><col min='4' max='9' style='7'/></cols><sheetData><row r='5' s='3'><c "
                   "r='C5'/><c/><c r='A5'/></row>"
                   "<row><c/></row><row r='2'/></sheetData>"),
              0);
    // Cells without a reference follow the one before, so the one after C5 is D5, and a row
    // without a number after row 5 is row 6. New E1 takes style 7 from its column, but E5 takes
    // style 3 because its row states one. The new row 1 gets the sheet's custom default height,
    // and rows, cells and dimension are saved in order.
    report.Cell("E1,E5").set_Long(1);
    const std::string xml = Saved();
    EXPECT_TRUE(Holds(xml, R"(<dimension ref="A1:E6"/>)"));
    EXPECT_TRUE(Holds(
        xml,
        R"(<row r="1" spans="5:5" ht="18" customHeight="1"><c r="E1" s="7"><v>1</v></c></row><row r="2"/>)"
        R"(<row r="5" s="3"><c r="A5"/><c r="C5"/><c r="D5"/><c r="E5" s="3"><v>1</v></c></row>)"
        R"(<row r="6"><c r="A6"/></row>)"));
}

TEST_F(Values, OfARowStatedTwiceKeepAllThatItSaid) {
    ASSERT_EQ(Open("<sheetData><row r='1' ht='30' customHeight='1'><c r='B1'><v>2</v></c></row>"
                   "<row r='1' ht='9' hidden='1'><c r='C1'><v>3</v></c></row></sheetData>"),
              0);
    // For an attribute that both statements give, the first one stays: ht is 30 and not 9. What
    // only the second says, here hidden, is added, and the cells of both are joined.
    report.Cell("A1").set_Long(1);
    EXPECT_TRUE(Holds(Saved(), R"(<row r="1" ht="30" customHeight="1" hidden="1"><c r="A1"><v>1</v></c>)"
                               R"(<c r="B1"><v>2</v></c><c r="C1"><v>3</v></c></row>)"));
}

TEST_F(Values, ReuseOnlyPlainSharedStrings) {
    const std::string items =
        R"(<si><r><t>rich</t></r></si><si><t>plain</t><phoneticPr fontId="1"/></si><si><t>_x0041_</t></si>)";
    ASSERT_EQ(Open("<sheetData/>",
                   {{kStringsPart, "<sst count='10' uniqueCount='3'>" + items + "<extLst/></sst>"}}),
              0);
    // The writes replace each other in one cell. "plain" is found although it has phonetic
    // properties, "A" is found behind its escape, and "rich" exists only as a run, so it gets a
    // new item that the last write uses again.
    for (const char* text : {"plain", "A", "rich", "rich"}) report.set_Str(text);
    EXPECT_EQ(report.SharedStringCount(), 4);
    // One cell ends up with a shared string, which raises count from the stated 10 to 11. The new
    // item goes after the old ones and before extLst.
    EXPECT_TRUE(
        Holds(Saved(kStringsPart), R"(<sst count="11" uniqueCount="4">)" + items +
                                       R"(<si><t>rich</t><phoneticPr fontId="1"/></si><extLst/></sst>)"));
}

/// A1 and B1 name strings that have a text and then runs, C1 is such a string in its cell.
constexpr const char* kTextAndRunsBook = "strings-with-a-text-and-runs";
// The full texts expected for A1, B1 and C1 in that order, each the leading text followed by those
// of its runs.
constexpr const char* kTextsAndRuns[] = {"BeforeHierarchy", "Tax 10%", "Inline"};

TEST_F(Values, OfATextWithRunsAfterItAreAllOfTheirTexts) {
    MakeUnusualBook(source, kTextAndRunsBook);
    ASSERT_EQ(report.OpenBook(saved, source), 0);
    const std::vector<ReadCell> cells = AllCells(report);
    ASSERT_EQ(cells.size(), std::size(kTextsAndRuns));
    for (int column = 0; const char* text : kTextsAndRuns) {
        EXPECT_EQ(report.Pos(column, 0).get_Str(), text);
        EXPECT_EQ(cells[column].text, text);
        ++column;
    }
    EXPECT_EQ(report.SharedStringData(1), kTextsAndRuns[0]);
    EXPECT_EQ(report.SharedStringData(2), kTextsAndRuns[1]);

    // They are not plain, so a cell that is given the same text gets a string of its own.
    report.Cell("D1").set_Str(kTextsAndRuns[0]);
    EXPECT_EQ(report.SharedStringCount(), 4);
    const Parts before = ReadParts(source);
    Saved();
    const std::string strings = ReadPart(saved, kStringsPart);
    // Cuts out the old items from the first one up to the end of the list. They must be saved
    // character for character, with the new string directly behind them.
    const std::string items = before.at(kStringsPart).substr(before.at(kStringsPart).find("<si>"));
    EXPECT_TRUE(Holds(strings, items.substr(0, items.find("</sst>")) + "<si><t>BeforeHierarchy</t>"));
    EXPECT_TRUE(Holds(ReadPart(saved, kSheetPart),
                      R"(<c r="C1" t="inlineStr"><is><t>In</t><r><rPr><i/></rPr><t>line</t></r></is></c>)"));
    ASSERT_EQ(report.ReadBook(saved), 0);
    EXPECT_EQ(report.Cell("A1").get_Str(), kTextsAndRuns[0]);
}

TEST_F(ValuesJudged, OfATextWithRunsAfterItAreWhatLibreOfficeShows) {
    MakeUnusualBook(source, kTextAndRunsBook);
    ASSERT_EQ(report.OpenBook(saved, source), 0);
    std::string read;
    // Builds the line expected in the CSV file: the texts joined by commas, then the one written
    // into D1.
    for (int column = 0; column < 3; ++column) read += report.Pos(column, 0).get_Str() + ',';
    report.Cell("D1").set_Str(kTextsAndRuns[0]);
    read += kTextsAndRuns[0];
    Saved();
    EXPECT_EQ(CheckPackage(saved, source), "");
    EXPECT_EQ(UnparsedParts(saved), "");
    ConvertWithLibreOffice({saved}, "csv:Text - txt - csv (StarCalc):44,34,76", scratch.Folder());
    EXPECT_EQ(ReadFile(scratch.Path("saved.csv")), read + '\n');
}

TEST_F(Values, KeepTheCalculationChainTrue) {
    ASSERT_EQ(Open(InRow("<c><f>1+1</f><v>2</v></c>"), {{kWorkbookPart, WorkbookXml("", "<extLst/>")}}), 0);
    report.Cell("B2").Func2("=A1", "x");
    report.set_InitFormulaAnswer(true);
    report.set_FullCalcOnLoad(true);
    // The source has no chain, so one is built with both formulas. Only the first entry names the
    // sheet, since later ones carry its number on.
    EXPECT_TRUE(Holds(Saved(kChainPart), R"(<c r="A1" i="1"/><c r="B2"/>)"));
    // With the initial answer asked for, A1 loses its stored 2. B2 keeps only the text type of its
    // answer, and the equals sign before its formula is not stored.
    EXPECT_TRUE(Holds(Saved(), R"(<c r="A1"><f>1+1</f></c>)"));
    EXPECT_TRUE(Holds(Saved(), R"(<c r="B2" t="str"><f>A1</f></c>)"));
    // The calcPr element must stand between sheets and extLst, as the schema fixes the order of
    // the workbook's children.
    EXPECT_TRUE(Holds(Saved(kWorkbookPart), R"(</sheets><calcPr fullCalcOnLoad="1"/><extLst/>)"));

    ASSERT_EQ(report.OpenBook(saved, nullptr), 0);
    // Numbers replace the last two formulas, so the chain part must vanish along with its content
    // type and its relationship.
    report.Cell("A1,B2").set_Long(0);
    EXPECT_EQ(Saved(kChainPart), "");
    EXPECT_FALSE(Holds(Saved("[Content_Types].xml") + Saved("xl/_rels/workbook.xml.rels"), "Calcs"));
}

TEST_F(Values, LeaveASharedFormulaWithAMaster) {
    const std::string dependant = "<c><f t='shared' si='0'/></c>";
    const auto group = [&](const std::string& range) {
        return "<sheetData><row><c><f t='shared' si='0' ref='" + range + "'>D1+$D$1</f></c>" + dependant +
               "</row>";
    };
    ASSERT_EQ(Open(group("A1:C1") + "</sheetData>"), 0);
    // Overwrites A1, the master of the group. B1 takes over with the range B1:C1, and its formula
    // moves one column: D1 becomes E1, while $D$1 stays.
    report.set_Long(1);
    EXPECT_TRUE(Holds(Saved(), R"(<f t="shared" ref="B1:C1" si="0">E1+$D$1</f>)"));

    ASSERT_EQ(Open(group("A1:B2") + "<row>" + dependant + "</row></sheetData>"), 0);
    // With A1 gone, B1 and A2 remain, and neither is the upper left corner of the rest. Each gets
    // an ordinary formula, moved to its place: E1 for B1 and D2 for A2.
    report.set_Long(1);
    EXPECT_TRUE(Holds(Saved(), R"(<c r="B1"><f>E1+$D$1</f></c></row><row r="2"><c r="A2"><f>D2+$D$1</f>)"));
}

TEST_F(Values, CountDatesAsTheBookDoes) {
    ASSERT_EQ(Open("<sheetData/>", {{kWorkbookPart, WorkbookXml("<workbookPr date1904='true'/>")}}), 0);
    report.set_Value(DateTime{1904, 1, 2, 12});
    // In the 1904 date system January 1, 1904 is day 0, so noon on the next day is 1.5; counted
    // from 1900 it would be 1463.5.
    EXPECT_EQ(report.get_Double(), 1.5);
    report.Cell("B1").set_Date({1904, 1, 2, 12});
    EXPECT_EQ(AllCells(report).back().number, 1.5);
}

TEST_F(Values, OfFormulasAndDatesTakeTheFormThatTheirTypeAndBookAsk) {
    ASSERT_EQ(report.CreateBook(saved, 2, xlVersion::Strict2013), 0);
    EXPECT_EQ(report.get_SheetCount(), 2);
    // This kind of book stores dates as ISO text with type d instead of a serial number.
    report.Cell("A1").set_Value(DateTime{2024, 3, 1, 6});
    report.Cell("B1").Func2("=A1+1", 5);
    // An empty Value leaves the formula without an answer, whereas DBNull in the next call stores
    // an empty text as the answer. A Boolean answer becomes the text True.
    report.Cell("C1").Func2("A1+1", Value{});
    report.Cell("D1").Func2("A1+1", DBNull{});
    report.Cell("E1").Func2("A1+1", true);
    EXPECT_TRUE(Holds(
        Saved(), R"(<c r="A1" t="d"><v>2024-03-01T06:00:00</v></c>)"
                 R"(<c r="B1"><f>A1+1</f><v>5</v></c><c r="C1"><f>A1+1</f></c>)"
                 R"(<c r="D1" t="str"><f>A1+1</f><v></v></c><c r="E1" t="str"><f>A1+1</f><v>True</v></c>)"));
}

TEST_F(Values, AnArrayShrinksWhenAFormulaIsWrittenIntoIt) {
    Open(InRow(R"(<c r="A1"><f t="array" ref="A1:B1">{1,2}</f></c>)"
               R"(<c r="C1"><f t="array" ref="C1:E1">{1,2,3}</f></c><c r="D1"><f ca="1"/></c>)"));
    // A formula in B1 takes that cell out of the array A1:B1, which shrinks to A1. The number
    // written into E1 below leaves the range C1:E1 as it is.
    report.Cell("B1").set_Func("1+1");
    report.Cell("E1").set_Long(3);
    EXPECT_TRUE(Holds(Saved(), R"(ref="A1">{1,2})"));
    EXPECT_TRUE(Holds(Saved(), R"(ref="C1:E1">{1,2,3})"));
}

TEST_F(ValuesJudged, LeaveEachCellInTheFontThatLibreOfficeShowedAtItsPlace) {
    MakeUnusualBook(source, kUnformattedCells);
    ASSERT_EQ(report.OpenBook(saved, source), 0);
    FillUnformattedCells(report);
    report.CloseBook(true);
    EXPECT_EQ(CheckPackage(saved, source), "");

    ConvertWithLibreOffice({source, saved}, "fods", scratch.Folder());
    // The empty third argument is the slot for the file. It is filled before each run, so both
    // runs ask for the same cells in the same order and their outputs can be compared whole.
    std::vector<std::string> shown{"/usr/bin/python3", TestFile("support/cell_looks.py"), ""};
    for (int row = 1; row <= 12; ++row) {
        for (const char* column : {"B", "C"}) shown.push_back(column + std::to_string(row));
    }
    shown.insert(shown.end(), {"A13", "D13", "A14", "B15"});
    shown[2] = scratch.Path("template.fods");
    const Output before = RunProgram(shown);
    shown[2] = scratch.Path("saved.fods");
    const Output after = RunProgram(shown);
    ASSERT_EQ(before.status, 0) << before.text;
    // LibreOffice shows a cell without a format in a line with one in the line's: it can tell only where a
    // row names a format without the flag that applies it to its cells.
    EXPECT_TRUE(Holds(before.text, "B1 font-name=Times New Roman font-size=12pt "));
    EXPECT_TRUE(Holds(before.text, "A14 font-name=Arial font-size=10pt "));
    // The saved book now states formats for some cells that did not exist before, yet not one of
    // the listed cells may look different.
    EXPECT_EQ(after.text, before.text);
}

TEST_F(ValuesJudged, InNewBooksOfEveryVersionAreShown) {
    std::vector<std::string> paths;
    for (const int version : {2007, 2010, 2013, -2013}) {
        paths.push_back(scratch.Path("v" + std::to_string(version) + ".xlsx"));
        ASSERT_EQ(report.CreateBook(paths.back(), 2, static_cast<xlVersion>(version)), 0);
        report.Cell("A1").set_Str("山田");
        report.Cell("B1").set_Long(40);
        report.Cell("C1").set_Double(2.5);
        // A text that starts with an equals sign and has more behind it becomes a formula.
        // LibreOffice must show 40 + 2.5 = 42.5 for it.
        report.Cell("D1").set_Value("=B1+C1");
        report.Cell("E1").set_Date({2024, 3, 1});
        report.Cell("F1").set_Func("YEAR(E1)");
        report.CloseBook(true);
        EXPECT_EQ(CheckPackage(paths.back()), "");
    }
    ConvertWithLibreOffice(paths, "csv:Text - txt - csv (StarCalc):44,34,76", scratch.Folder());
    for (const std::string& path : paths) {
        const std::string shown = ReadFile(path.substr(0, path.size() - 4) + "csv");
        // The date in E1 lies between the two compared pieces, so its display form is left open.
        // F1 still proves the day arrived, as its year must be 2024.
        EXPECT_TRUE(shown.starts_with("山田,40,2.5,42.5,") && shown.ends_with(",2024\n")) << shown;
    }
}

}  // namespace
}  // namespace tabrix::test
