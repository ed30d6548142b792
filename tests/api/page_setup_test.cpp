/*
 * Drives the page setup calls of a report object and checks what they leave in the workbook. The
 * tests open a small sheet or a prepared book, call setters, and then compare the values read back
 * or the XML text of a saved part. The fixture's helpers gather the getters' output parameters
 * into arrays, so that one comparison covers them together. The PageLayoutJudged tests go a step
 * further: LibreOffice converts a finished book, and the resulting PDF or flat document is
 * examined. Setters act on the sheet chosen with set_SheetNo, so the order of those calls matters.
 */
#include <array>
#include <cmath>
#include <functional>
#include <regex>

#include "foundation/cell_reference.h"
#include "foundation/number_text.h"
#include "platform/text.h"
#include "support/book_test.h"
#include "support/judges.h"

namespace tabrix::test {
namespace {

/// A sheet that the template fits to one page across, at a scale of 60 for when it doesn't.
constexpr const char* kFittedSheet =
    R"(<sheetPr><pageSetUpPr autoPageBreaks="0" fitToPage="1"/></sheetPr><sheetData/>)"
    R"(<pageSetup paperSize="9" scale="60" fitToWidth="1" fitToHeight="0" orientation="portrait"/>)";

/// A sheet named "請求書、納品書" with cells A1 to F12, the header "Confidential", the footer "&A&RPage &P"
/// and the print area A1:B2.
constexpr const char* kNamedSheetBook = "sheet-named-with-punctuation";

class PageLayout : public BookTest {
protected:
    /// Paper size, scale, orientation, print quality, page order and centring.
    std::array<int, 6> Settings() {
        // The 77 is a marker for the print quality. The tests expect it back unchanged, which
        // shows that GetPageMode2 leaves that argument alone. The two values not listed start at
        // zero.
        std::array<int, 6> values{0, 0, 0, 77};
        report.GetPageMode2(values[0], values[1], values[2], values[3]);
        report.GetSheetMode(values[4], values[5]);
        return values;
    }

    /// Left, right, top, bottom, header and footer.
    std::array<int, 6> Margins() {
        // Starting from 1 rather than 0 means that a margin of 0 in an expectation must really
        // have been written by GetMargin.
        Rectangle sides{1, 1, 1, 1};
        std::int16_t header = 1, footer = 1;
        report.GetMargin(sides, header, footer);
        // GetMargin uses the rectangle as four separate sides: X is the left margin, Width the
        // right, Y the top and Height the bottom.
        return {sides.X, sides.Width, sides.Y, sides.Height, header, footer};
    }

    std::string OddHeader() {
        std::string header, footer;
        report.GetHeaderFooter2(header, footer);
        return header;
    }
};

// The setters differ in what a negative argument means. SetPageMode2 and SetMargin2 keep the
// present value, while PageMode and SetMargin put a default in its place for the paper, the scale
// and the margins.
TEST_F(PageLayout, KeepsOrDefaultsWhatIsNegative) {
    ASSERT_EQ(Open("<sheetData/>"), 0);
    EXPECT_EQ(Settings(), (std::array{9, 100, 2, 77, 0, 0}));
    EXPECT_EQ(Margins(), (std::array{0, 0, 0, 0, 0, 0}));

    // SetPageMode2 takes the orientation first and the paper third, whereas Settings() lists the
    // paper first. The scale of 400 is the largest accepted, as 401 is refused in the next test.
    report.SetPageMode2(0, 400, 8, 0);
    report.SetSheetMode(true, true, true, true, 1, 5);
    // This replaces the centring of 5 given by SetSheetMode just before, so 2 is read back while
    // the page order of 1 stays.
    report.SetPrintCenter(2);
    report.SetPageMode2(-1, 10, -1, 0);
    EXPECT_EQ(Settings(), (std::array{8, 10, 0, 77, 1, 2}));
    report.SetMargin2(1, 2, 3, 4, 5, 6);
    // Zero is a real margin and replaces the 1, while the negative values keep 2 to 5. The footer
    // of 100000 doesn't fit the 16-bit output and is read back as INT16_MAX instead of wrapping
    // round.
    report.SetMargin2(0, -1, -1, -1, -1, 100'000);
    EXPECT_EQ(Margins(), (std::array{0, 2, 3, 4, 5, INT16_MAX}));

    // The last two arguments are the header and footer margins. Paper and scale return to 9 and
    // 100 and the page order to 0, but the orientation of 0 and the centring of 2 survive.
    report.PageMode(-1, -1, -1, -1, 7);
    // Left and bottom fall back to 20 and 25. The footer margin of 7 from PageMode stays, so
    // SetMargin doesn't reset it.
    report.SetMargin(-1, 11, 12, -1);
    EXPECT_EQ(Settings(), (std::array{9, 100, 0, 77, 0, 2}));
    EXPECT_EQ(Margins(), (std::array{20, 11, 12, 25, 13, 7}));
}

TEST_F(PageLayout, RefusesBadArgumentsAndWritesNothing) {
    const std::string hundred(100, 'x'), half(126, 'x');
    // Several calls sit just past a limit. Indexes count from zero, so column 16384 and row
    // 1048576 are one beyond the last. Two halves with their section codes make 2 * (126 + 2) =
    // 256 characters, one more than the 255 that the merging test below has accepted. For titles
    // -1 means none, so -2 is the first bad value. NAN needs its own case because every ordered
    // comparison with it is false.
    const std::function<void()> calls[] = {
        [&] { report.PageMode(9, 9, 0, 1, 1); },         [&] { report.PageMode(9, 100, 3, 1, 1); },
        [&] { report.SetPageMode2(0, 401, 9, 0); },      [&] { report.SetPageMode2(0, 0, 9, 0); },
        [&] { report.PrintArea(-1, 0, 1, 1); },          [&] { report.PrintArea(0, 0, 16384, 1); },
        [&] { report.PrintTitle(-2, 0, 0, 0); },         [&] { report.PrintTitle(0, 1048576, -1, -1); },
        [&] { report.PrintTitle(0, 0, 16384, -1); },     [&] { report.Header(hundred, hundred, hundred); },
        [&] { report.Footer(half, half, ""); },          [&] { report.Header("\xFF", "", ""); },
        [&] { report.SetPaperSize(6553.6, 1, "", ""); }, [&] { report.SetPaperSize(1, -1, "", ""); },
        [&] { report.SetPaperSize(NAN, 1, "", ""); }};
    const auto expectEachToSet = [&](int error) {
        for (const auto& call : calls) {
            // Runs before each call, so that the number expected here is not simply the one left
            // by the call before.
            report.Initialize(1);
            call();
            // The subtraction gives the index of the failing call. It works only because the loop
            // variable is a reference into the array; with a copy the two pointers would be
            // unrelated.
            EXPECT_EQ(Error(), error) << "call " << &call - calls;
        }
    };
    // With no book open the same bad arguments give 1, not 34, so the missing book is reported
    // ahead of the arguments.
    expectEachToSet(1);
    ASSERT_EQ(Open("<sheetData/>"), 0);
    expectEachToSet(34);
    report.Header2("a", "", "", static_cast<xlHeaderFooterType>(3));
    EXPECT_EQ(Error(), 5);
    // The saved sheet must equal the source exactly, so a refused call may not leave even an empty
    // element or a default attribute behind.
    EXPECT_EQ(Saved(), ReadPart(source, kSheetPart));
    EXPECT_FALSE(Holds(Saved(kWorkbookPart), "definedName"));
}

TEST_F(PageLayout, AScaleThatIsGivenStopsFittingToPages) {
    struct ScaleCall {
        std::function<void()> call;
        bool fitted;
        // The attribute expected in the saved sheet, which also labels a failing case.
        const char* scale;
    };
    // Only a valid scale ends the fitting. With -1 both setters leave the sheet fitted, but
    // SetPageMode2 keeps the 60 while PageMode resets it to 100. A scale of 5 is too small, so
    // that call changes neither the fitting nor the scale.
    const ScaleCall cases[] = {
        {[&] { report.SetPageMode2(-1, 75, -1, 0); }, false, R"(scale="75")"},
        {[&] { report.PageMode(9, 75, -1, -1, -1); }, false, R"(scale="75")"},
        {[&] { report.SetPageMode2(-1, -1, 8, 0); }, true, R"(scale="60")"},
        {[&] { report.PageMode(9, -1, -1, -1, -1); }, true, R"(scale="100")"},
        {[&] { report.SetPageMode2(-1, 5, -1, 0); }, true, R"(scale="60")"},
    };
    for (const auto& [call, fitted, scale] : cases) {
        // Opened afresh for each case, since a call that ends the fitting would spoil the starting
        // point of the next.
        ASSERT_EQ(Open(kFittedSheet), 0);
        call();
        const std::string sheet = Saved();
        // When fitting ends, just the fitToPage attribute goes; autoPageBreaks beside it has to
        // survive.
        EXPECT_TRUE(Holds(sheet, fitted ? R"(<pageSetUpPr autoPageBreaks="0" fitToPage="1"/>)"
                                        : R"(<pageSetUpPr autoPageBreaks="0"/>)"))
            << scale;
        EXPECT_TRUE(Holds(sheet, scale));
    }
}

TEST_F(PageLayout, KeepsThePaperOfAPageSetupThatNamesNone) {
    // Sheets 1 and 2 have a page setup without a paper size, 3 names A4, and 4 has no page setup.
    MakeUnusualBook(source, "page-setups-without-paper");
    ASSERT_EQ(report.OpenBook(saved, source), 0);
    // Leaves the fourth sheet selected, so code that runs after it must choose its sheet again.
    const auto papers = [&] {
        std::array<int, 4> found{};
        for (int sheet = 0; sheet < 4; ++sheet) {
            report.set_SheetNo(sheet);
            found[sheet] = Settings()[0];
        }
        return found;
    };
    // A page setup that names no paper reads as 1, Letter, but a sheet without any page setup
    // reads as 9, A4.
    EXPECT_EQ(papers(), (std::array{1, 1, 9, 9}));

    const std::function<void()> keepingThePaper[] = {
        [&] { report.SetPageMode2(-1, 80, -1, 0); },
        [&] { report.SetPageMode2(static_cast<int>(xlOrientation::Landscape), -1, -1, 0); },
        [&] { report.SetPageMode2(-1, 80, -1, 0); },
        [&] { report.SetPageMode2(-1, 80, -1, 0); },
    };
    for (int sheet = 0; sheet < 4; ++sheet) {
        report.set_SheetNo(sheet);
        keepingThePaper[sheet]();
        EXPECT_EQ(Error(), 0);
        // Centring is written to the same sheets as well, to show that this setter doesn't bring
        // in a paper size either.
        report.SetSheetMode(false, false, false, false, 0, sheet % 2);
    }
    EXPECT_EQ(papers(), (std::array{1, 1, 9, 9}));
    report.CloseBook(true);
    // Reading back 1 can't tell an absent paper size from a written one, so the XML itself is
    // searched.
    EXPECT_FALSE(Holds(ReadPart(saved, "xl/worksheets/sheet1.xml"), "paperSize"));
    EXPECT_FALSE(Holds(ReadPart(saved, "xl/worksheets/sheet2.xml"), "paperSize"));
    EXPECT_TRUE(Holds(ReadPart(saved, "xl/worksheets/sheet3.xml"), R"(<pageSetup paperSize="9")"));
    EXPECT_TRUE(Holds(ReadPart(saved, "xl/worksheets/sheet4.xml"), R"(<pageSetup paperSize="9")"));

    // What names a paper still does so, and a page setup that is made here, in a new book too, names A4.
    ASSERT_EQ(report.OpenBook(saved, source), 0);
    // Here -1 for the paper means the default, not the present one, so the first sheet changes
    // from 1 to 9.
    report.PageMode(-1, -1, -1, -1, -1);
    report.set_SheetNo(1);
    report.SetPageMode2(-1, -1, static_cast<int>(xlPaperSize::Letter), 0);
    EXPECT_EQ(papers(), (std::array{9, 1, 9, 9}));
    // The second sheet read as 1 before the call too. Only the attribute in the file proves that
    // Letter was now written.
    EXPECT_TRUE(Holds(Saved("xl/worksheets/sheet2.xml"), R"( paperSize="1")"));
    ASSERT_EQ(report.CreateBook(saved, 1, xlVersion::Version2013), 0);
    report.SetSheetMode(false, false, false, false, 0, 1);
    EXPECT_EQ(Settings()[0], 9);
    EXPECT_TRUE(Holds(Saved(), R"(<pageSetup paperSize="9")"));
}

// Guards a round trip: a caller that reads the page mode and writes it back unchanged must not end
// the fitting by accident.
TEST_F(PageLayout, KeepsAFittedSheetFittedWhenWhatWasReadIsWrittenBack) {
    const std::function<void(const std::array<int, 6>&)> writers[] = {
        [&](const std::array<int, 6>& read) { report.SetPageMode2(read[2], read[1], read[0], read[3]); },
        [&](const std::array<int, 6>& read) { report.PageMode(read[0], read[1], read[2], -1, -1); },
    };
    for (const auto& writeBack : writers) {
        ASSERT_EQ(Open(kFittedSheet), 0);
        const std::array<int, 6> read = Settings();
        // The scale reads as -1 although the file says 60. If 60 were returned, writing it back
        // would count as a given scale and remove fitToPage.
        EXPECT_EQ(read, (std::array{9, -1, 2, 77, 0, 0}));
        writeBack(read);
        EXPECT_EQ(Error(), 0);
        EXPECT_EQ(Settings(), read);
        EXPECT_TRUE(Holds(Saved(), R"(<pageSetUpPr autoPageBreaks="0" fitToPage="1"/>)"));
    }
}

TEST_F(PageLayout, NamesThePrintAreaAndTitles) {
    // The numbers are two rows, then two columns, counted from zero, with -1 for an end not given.
    // Ends may come in either order, and a single end stands for one row or column. In the last
    // case 4 and -1 give row 5, and 27 and 2 give columns C to AB, since Z is 25 and AA is 26.
    // Columns are written before rows.
    const std::pair<std::array<int, 4>, std::string> cases[] = {
        {{1, 0, -1, -1}, "Sheet2!$1:$2"},
        {{-1, -1, -1, 0}, "Sheet2!$A:$A"},
        {{4, -1, 27, 2}, "Sheet2!$C:$AB,Sheet2!$5:$5"}};
    for (const auto& [given, formula] : cases) {
        ASSERT_EQ(report.CreateBook(saved, 2, xlVersion::Version2013), 0);
        report.set_SheetNo(1);
        report.PrintArea(0, 0, 0, 0);
        // Replaces the area set just before instead of adding to it. The corners are given in
        // reverse, and (3,4) to (0,0) still becomes A1:D5.
        report.PrintArea(3, 4, 0, 0);
        report.PrintTitle(given[0], given[1], given[2], given[3]);
        // With all four ends absent the call leaves the titles as they are; it doesn't clear them.
        report.PrintTitle(-1, -1, -1, -1);
        EXPECT_TRUE(
            Holds(Saved(kWorkbookPart),
                  R"(<definedNames><definedName name="_xlnm.Print_Area" localSheetId="1">Sheet2!$A$1:$D$5)"
                  R"(</definedName><definedName name="_xlnm.Print_Titles" localSheetId="1">)" +
                      formula + "<"));
    }

    // A name with a space has to be in quotes within the formula, and those appear as &apos; in
    // the XML.
    ASSERT_EQ(Open("<sheetData/>", {{kWorkbookPart, ReplaceAll(WorkbookXml(""), "Sheet1", "My list")}}), 0);
    report.PrintArea(0, 0, 1, 1);
    EXPECT_TRUE(Holds(Saved(kWorkbookPart), ">&apos;My list&apos;!$A$1:$B$2<"));
}

TEST_F(PageLayout, MergesHeaderSectionsWithThePresentOnes) {
    // The _x000D_ is the file format's escape for a carriage return, which is why the text reads
    // back with \r.
    ASSERT_EQ(Open("<sheetData/><headerFooter><oddHeader>&amp;Cold_x000D_</oddHeader>"
                   "<evenFooter>&amp;Leven&amp;Cgone</evenFooter></headerFooter>"),
              0);
    report.Header("", "", "");
    EXPECT_EQ(OddHeader(), "&Cold\r");
    // The null centre keeps the old text, and the sections come out in the order left, centre,
    // right.
    report.Header("P&&L", nullptr, "&P of &N");
    EXPECT_EQ(OddHeader(), "&LP&&L&Cold\r&R&P of &N");
    // The longest footer allowed: "&L&F" has 4 characters, "&R" has 2, and 249 more make 255.
    report.Footer("&F", "", std::string(249, 'x'));

    std::array<std::string, 6> s;
    // The 7 is the number of pages and replaces &N. The codes &P and && stay as they are, and &F
    // shows as "(FileName)".
    report.GetHeaderFooter(s[0], s[1], s[2], s[3], s[4], s[5], 7);
    EXPECT_EQ(
        s, (std::array<std::string, 6>{"P&&L", "old\r", "&P of 7", "(FileName)", "", std::string(249, 'x')}));

    // Unlike Header and Footer, where an empty string keeps a section, Footer2 removes the centre
    // for "" and keeps the left for null.
    report.Footer2(nullptr, "", "right", xlHeaderFooterType::Even);
    report.set_HeaderFooterMode(xlHeaderFooterMode::DifferentOddEven);
    EXPECT_TRUE(Holds(Saved(), R"(<headerFooter differentOddEven="1">)"));
    EXPECT_TRUE(Holds(Saved(), "</oddFooter><evenFooter>&amp;Leven&amp;Rright</evenFooter>"));
    report.set_HeaderFooterMode(xlHeaderFooterMode::None);
    EXPECT_EQ(Error(), 4);
}

TEST_F(PageLayout, KeepsTheTextBeforeTheFirstSectionAndQuotesTheSheetInPrintedAreas) {
    MakeUnusualBook(source, kNamedSheetBook);
    ASSERT_EQ(report.OpenBook(saved, source), 0);
    std::array<std::string, 6> s;
    report.GetHeaderFooter(s[0], s[1], s[2], s[3], s[4], s[5], 1);
    // Text ahead of any section code belongs to the centre, so "Confidential" and "&A" are found
    // there and the left sections are empty.
    EXPECT_EQ(s, (std::array<std::string, 6>{"", "Confidential", "", "", "&A", "Page &P"}));
    report.Footer(nullptr, nullptr, nullptr);
    std::string header, footer;
    report.GetHeaderFooter2(header, footer);
    // The footer reads back with an explicit &C, which the template's text lacked.
    EXPECT_EQ(footer, "&C&A&RPage &P");

    const std::vector<Rectangle> area = report.GetPrintArea();
    // Width and Height hold the last column and row, not a size: A1:B2 gives 1 and 1. They can
    // therefore go straight back into PrintArea as its second corner.
    ASSERT_EQ(area, (std::vector<Rectangle>{{0, 0, 1, 1}}));
    report.PrintArea(area[0].X, area[0].Y, area[0].Width, area[0].Height);
    EXPECT_TRUE(Holds(Saved(kWorkbookPart), ">&apos;請求書、納品書&apos;!$A$1:$B$2<"));

    MakeUnusualBook(source, kNamedSheetBook);
    ASSERT_EQ(report.OpenBook(saved, source), 0);
    report.Footer(nullptr, nullptr, "Page &P of &N");
    report.PrintArea(0, 0, 3, 9);
    report.PrintTitle(0, 0, -1, -1);
    EXPECT_TRUE(Holds(Saved(), "<oddFooter>&amp;C&amp;A&amp;RPage &amp;P of &amp;N</oddFooter>"));
    EXPECT_TRUE(Holds(Saved(kWorkbookPart), ">&apos;請求書、納品書&apos;!$A$1:$D$10<"));
    EXPECT_TRUE(Holds(Saved(kWorkbookPart), ">&apos;請求書、納品書&apos;!$1:$1<"));
}

TEST_F(PageLayout, RendersAHeaderWithoutABook) {
    std::array<TextInfo, 2> runs;
    runs[0].strFontName = "Default";
    int length = 0;
    // Asks for the right section of page 3 of 5, on a sheet named "List". The first run takes its
    // font from the name preset in runs[0], as no font code comes before it; the codes after it
    // start a second run.
    ASSERT_EQ(report.FormatHeaderFooter(R"(&R&A &"Arial,斜体"&12&E&P/&N)", runs, 2, 3, 5, "List", length), 2);
    const auto fields = [](const TextInfo& run) {
        return std::tuple(run.strText, run.strFontName, run.dblFontPoint, run.nFontStyle, run.nFontULine,
                          run.nFontColor);
    };
    EXPECT_EQ(fields(runs[0]), std::tuple("List ", "Default", 0, 0, 0, 8));
    EXPECT_EQ(fields(runs[1]), std::tuple("3/5", "Arial", 12, 2, 2, 8));
    EXPECT_EQ(length, 50);
    EXPECT_EQ(Error(), 0);

    // Each &B switches bold, so this makes three runs, a, b and c, but the array has room for two.
    // The answer is 0 with error 34.
    EXPECT_EQ(report.FormatHeaderFooter("a&Bb&Bc", runs, 1, 1, 1, nullptr, length), 0);
    EXPECT_EQ(Error(), 34);
}

TEST_F(PageLayout, ShowsCellsAsTheyPrint) {
    ASSERT_EQ(Open("<sheetData/>"), 0);
    int color = -5;
    EXPECT_EQ(report.FormatCellData(3, "ignored", 42, "@", false, color), "42");
    EXPECT_EQ(report.FormatCellData(1, "abc", 42, nullptr, false, color), "\2abc");
    // The colour is written only when the format names one, so the -5 has survived both calls.
    EXPECT_EQ(color, -5);
    // The second section of a format serves negative numbers and gets the value without its sign,
    // so just the literal brackets mark it as negative.
    EXPECT_EQ(report.FormatCellData(2, nullptr, -1.0 / 3, "0;[Red](General)", true, color),
              "\1(0.333333333333333)");
    EXPECT_EQ(color, 10);

    ASSERT_EQ(Open("<sheetData/>", {{kWorkbookPart, WorkbookXml(R"(<workbookPr date1904="1"/>)")}}), 0);
    // In a book that counts from 1904 this date is day 43890, not 45352. Formatting must use the
    // same starting day to arrive at the date again.
    report.Cell("A1").set_Value(DateTime{2024, 3, 1});
    EXPECT_EQ(report.FormatCellData(2, nullptr, report.get_Double(), "ddd yyyy-mm-dd", false, color),
              "\1Fri 2024-03-01");
    // 1.5 days are 36 hours. The escape needs all three octal digits, because "\136" would be read
    // as a single character.
    EXPECT_EQ(report.FormatCellData(2, nullptr, 1.5, "[h]", false, color), "\00136");
}

using PageLayoutJudged = BookTest;

// Each cell holds its own address, so the words on a page show which cells were printed. The area
// A1:B7 is cut after rows 3 and 5, and row 1 repeats on each page. Column C and rows 8 and 9 must
// not appear.
TEST_F(PageLayoutJudged, IsWhatLibreOfficePrints) {
    ASSERT_EQ(Open(R"(<sheetData/><rowBreaks count="2" manualBreakCount="2">)"
                   R"(<brk id="3" max="16383" man="1"/><brk id="5" max="16383" man="1"/></rowBreaks>)"),
              0);
    for (int row = 0; row < 9; ++row) {
        for (int column = 0; column < 3; ++column) report.Pos(column, row).set_Str(GetCellStr({column, row}));
    }
    report.SetPageMode2(0, 100, static_cast<int>(xlPaperSize::A5), 0);
    report.SetMargin2(50, 10, 40, 20, 10, 10);
    report.PrintArea(0, 0, 1, 6);
    report.PrintTitle(0, 0, -1, -1);
    // Both flags are needed, as the First and Even headers apply only where the sheet says that
    // those pages differ.
    report.set_HeaderFooterMode(xlHeaderFooterMode::DifferentFirst | xlHeaderFooterMode::DifferentOddEven);
    report.Header2("", "First", "", xlHeaderFooterType::First);
    report.Header2("", "Even", "", xlHeaderFooterType::Even);
    report.Header("P&&L", "", "&A");
    report.Footer("", "&P/&N", "");
    report.CloseBook(true);
    EXPECT_EQ(CheckPackage(saved), "");

    ConvertWithLibreOffice({saved}, "pdf", scratch.Folder());
    const std::string boxes = RunProgram({"pdftotext", "-bbox", scratch.Path("saved.pdf"), "-"}).text;
    // Matches either the start of a page, filling groups 1 and 2, or a word, filling group 3. The
    // loop uses group 3 to tell them apart.
    const std::regex item(R"re(<page width="(\d+)\S* height="(\d+)|>([^<]+)</word>)re");
    std::string words;
    for (std::sregex_iterator match(boxes.begin(), boxes.end(), item), end; match != end; ++match) {
        words += match->format((*match)[3].matched ? "$3 " : "[$1x$2] ");
    }
    // Pages of 595 by 419 points are A5 on its side. The odd header and the footer show on page 3
    // alone, as the first and even pages have no footer text of their own.
    EXPECT_EQ(words,
              "[595x419] First A1 A2 A3 B1 B2 B3 "
              "[595x419] Even A1 A4 A5 B1 B4 B5 "
              "[595x419] P&amp;L A1 A6 A7 Sheet1 B1 B6 B7 3/3 ");

    // The first cell's text starts just inside the margins.
    std::smatch corner;
    ASSERT_TRUE(std::regex_search(boxes, corner, std::regex(R"re(xMin="(\S+)" yMin="(\S+)"[^>]*>A1<)re")));
    constexpr double kPointsPerMillimetre = 72 / 25.4;
    // The left margin is 50 mm and the top one 40 mm. The extra millimetre and the tolerance allow
    // for the gap between the cell's edge and its text.
    EXPECT_NEAR(ToDouble(corner.str(1)) / kPointsPerMillimetre, 51, 1.5);
    EXPECT_NEAR(ToDouble(corner.str(2)) / kPointsPerMillimetre, 41, 1.5);
}

TEST_F(PageLayoutJudged, PrintsTheAreaTitlesAndFooterCentreOfASheetWhoseNameNeedsQuotes) {
    MakeUnusualBook(source, kNamedSheetBook);
    ASSERT_EQ(report.OpenBook(saved, source), 0);
    report.Footer(nullptr, nullptr, "Page &P of &N");
    report.PrintArea(0, 0, 3, 9);
    report.PrintTitle(0, 0, -1, -1);
    report.CloseBook(true);
    EXPECT_EQ(CheckPackage(saved, source), "");

    ConvertWithLibreOffice({saved}, "pdf", scratch.Folder());
    const std::string boxes = RunProgram({"pdftotext", "-bbox", scratch.Path("saved.pdf"), "-"}).text;
    std::smatch page;
    ASSERT_TRUE(std::regex_search(boxes, page, std::regex(R"re(<page width="(\S+)")re")));
    const std::regex item(R"re(<word xMin="(\S+)" yMin="\S+" xMax="(\S+)"[^>]*>([^<]+)</word>)re");
    std::string words, centred;
    for (std::sregex_iterator word(boxes.begin(), boxes.end(), item), end; word != end; ++word) {
        words += word->str(3) + ' ';
        const double middle = (ToDouble(word->str(1)) + ToDouble(word->str(2))) / 2;
        // A word counts as centred when its middle lies within 2 points of the page's middle.
        if (std::abs(middle - ToDouble(page.str(1)) / 2) < 2) centred += word->str(3) + ' ';
    }
    std::string cells;
    // Columns form the outer loop because the extracted text runs down each column in turn.
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 10; ++row) cells += GetCellStr({column, row}) + ' ';
    }
    EXPECT_EQ(words, "Confidential " + cells + "請求書、納品書 Page 1 of 1 ");
    EXPECT_EQ(centred, "Confidential 請求書、納品書 ");

    ConvertWithLibreOffice({saved}, "fods", scratch.Folder());
    const std::string converted = ReadFile(scratch.Path("saved.fods"));
    std::smatch titles;
    ASSERT_TRUE(
        std::regex_search(converted, titles, std::regex("<table:table-header-rows>[\\s\\S]*?</table")));
    EXPECT_TRUE(Holds(titles.str(), ">A1<"));
    EXPECT_FALSE(Holds(titles.str(), ">A2<"));
}

TEST_F(PageLayoutJudged, PrintsAtTheScaleGivenToAFittedSheet) {
    const auto printedScale = [&](const std::string& book) {
        ConvertWithLibreOffice({book}, "fods", scratch.Folder());
        // Swaps the four letters "xlsx" for "fods". This finds the result only for books that lie
        // in the scratch folder, where the conversion writes.
        const std::string converted = ReadFile(book.substr(0, book.size() - 4) + "fods");
        std::smatch scale;
        std::regex_search(converted, scale,
                          std::regex(R"re(<style:page-layout-properties [^>]*(style:scale-to[^ /]*))re"));
        // Without a match this is an empty string, so the comparison below fails instead of
        // passing unnoticed.
        return scale.str(1);
    };
    ASSERT_EQ(Open(kFittedSheet), 0);
    report.SetPageMode2(-1, 75, -1, 0);
    report.CloseBook(true);
    EXPECT_EQ(CheckPackage(saved, source), "");
    // The untouched source is converted as well, to show that LibreOffice did fit it to one page
    // across before the change.
    EXPECT_EQ(printedScale(source), R"(style:scale-to-X="1")");
    EXPECT_EQ(printedScale(saved), R"(style:scale-to="75%")");
}

TEST_F(PageLayoutJudged, PrintsOnThePaperThatTheTemplateHad) {
    MakeUnusualBook(source, "page-setups-without-paper");
    ASSERT_EQ(report.OpenBook(saved, source), 0);
    for (int sheet = 0; sheet < 4; ++sheet) {
        report.set_SheetNo(sheet);
        if (sheet == 1) {
            report.SetPageMode2(static_cast<int>(xlOrientation::Landscape), -1, -1, 0);
        } else {
            report.SetPageMode2(-1, 80, -1, 0);
        }
    }
    report.CloseBook(true);
    EXPECT_EQ(CheckPackage(saved, source), "");

    ConvertWithLibreOffice({saved}, "pdf", scratch.Folder());
    const std::string boxes = RunProgram({"pdftotext", "-bbox", scratch.Path("saved.pdf"), "-"}).text;
    const std::regex page(R"re(<page width="(\d+)\S* height="(\d+))re");
    std::string pages;
    for (std::sregex_iterator match(boxes.begin(), boxes.end(), page), end; match != end; ++match) {
        pages += match->format("$1x$2 ");
    }
    // In whole points: Letter upright, Letter on its side, then A4 twice. A paper size wrongly
    // added to the first two sheets would change their numbers.
    EXPECT_EQ(pages, "612x792 792x612 595x841 595x841 ");
}

TEST_F(PageLayoutJudged, PrintsAFittedSheetFittedWhenWhatWasReadIsWrittenBack) {
    ASSERT_EQ(Open(kFittedSheet), 0);
    int paper = 0, scale = 0, orientation = 0, quality = 0;
    report.GetPageMode2(paper, scale, orientation, quality);
    // The arguments must be reordered, since the getter gives the paper first and the setter takes
    // the orientation first.
    report.SetPageMode2(orientation, scale, paper, quality);
    report.CloseBook(true);
    EXPECT_EQ(CheckPackage(saved, source), "");
    ConvertWithLibreOffice({saved}, "fods", scratch.Folder());
    EXPECT_TRUE(Holds(ReadFile(scratch.Path("saved.fods")), R"(style:scale-to-X="1")"));
}

TEST_F(PageLayoutJudged, PutsTheExampleInvoiceOnOneA4PageWithAFooter) {
    ASSERT_EQ(RunProgram({TABRIX_INVOICE, scratch.Folder(), TestFile("../examples/invoice/logo.png")}).status,
              0);
    ConvertWithLibreOffice({scratch.Path("invoice.xlsx")}, "pdf", scratch.Folder());
    const std::string info = RunProgram({"pdfinfo", scratch.Path("invoice.pdf")}).text;
    // The line breaks on both sides make the count exactly 1, so that 10 or more pages can't
    // match.
    EXPECT_TRUE(std::regex_search(info, std::regex(R"(\nPages: +1\n)"))) << info;
    EXPECT_TRUE(Holds(info, "(A4)"));
    const std::string text = RunProgram({"pdftotext", "-layout", scratch.Path("invoice.pdf"), "-"}).text;
    // The total must be followed by the three footer sections and then by nothing but white space,
    // which includes the form feed that ends a page.
    EXPECT_TRUE(std::regex_search(
        text,
        std::regex(R"(£6,334\.08\s+Evergreen Gardens Ltd +Thank you for your business +Page 1 of 1\s*$)")))
        << text;
}

}  // namespace
}  // namespace tabrix::test
