/*
 * Checks how cell formats are read from a book's styles, changed by the setters of report and
 * saved again. SetUp opens a small book whose first row uses the formats of kStyles; a test then
 * selects a cell, calls setters on it and looks at the result through Attr, FontAt or the saved
 * styles part. The selected cell is shared state: Attr and FontAt select the cell that they read,
 * and a setter without its own Cell call works on the one selected last.
 */
#include <cmath>
#include <functional>

#include "support/book_test.h"

namespace tabrix::test {
namespace {

constexpr const char* kStylesPart = "xl/styles.xml";
// Red comes first here, but CellAttr and Font hold colours with red in the low byte. So this one
// is expected as 0x1080FF when read back and as 00FF8010 in the saved XML.
constexpr Color kOrange{0xFF, 0x80, 0x10};

/// Format 1 has something in every component and no apply flag, 2 a gradient, and 3 names what isn't there
/// and won't be: a list is filled up only to the most formats that a book may have.
const std::string kStyles = Root("styleSheet", R"(
    <numFmts><numFmt numFmtId="164" formatCode="General"/></numFmts>
    <fonts><font><sz val="10"/><name val="Arial"/><scheme val="minor"/></font>
        <font><i/><u val="double"/><sz val="14"/><color theme="3"/><name val="Serif"/></font></fonts>
    <fills><fill><patternFill patternType="none"/></fill><fill><patternFill patternType="gray125"/></fill>
        <fill><patternFill patternType="darkUp"><fgColor indexed="10"/><bgColor rgb="FF010203"/></patternFill></fill>
        <fill><gradientFill><stop position="0"><color theme="4"/></stop></gradientFill></fill></fills>
    <borders><border diagonalUp="false"/>
        <border diagonalDown="true"><left style="thick"><color indexed="12"/></left><diagonal style="hair"/></border>
    </borders>
    <cellXfs><xf numFmtId="164"><alignment vertical="center" wrapText="false"/><protection locked="true"/></xf>
        <xf numFmtId="14" fontId="1" fillId="2" borderId="1">
            <alignment horizontal="right" vertical="top" indent="2"/><protection locked="0" hidden="1"/></xf>
        <xf fillId="3"/><xf fontId="65490" fillId="65490" borderId="65490"/></cellXfs>)");

class Formats : public BookTest {
protected:
    void SetUp() override { Reopen(); }

    /// A1 to E1 have the formats 0 to 3 and one that the book lacks; F1 is a variable.
    void Reopen(const std::string& styles = kStyles) {
        // The cells have no r attribute and take their places by order, from A1. Column 8, which
        // is H, has format 1 but no cells, so new cells there start from that format. ASSERT_EQ
        // leaves only this function, and a test goes on after a failed Open.
        ASSERT_EQ(Open(R"(<cols><col min="8" max="8" style="1"/></cols><sheetData><row><c><v>1</v></c>
            <c s="1"><v>2.5</v></c><c s="2"/><c s="3"/><c s="77"/><c t="inlineStr"><is><t>**v</t></is></c>
            </row></sheetData>)",
                       {{kStylesPart, styles}}),
                  0);
    }

    // The struct starts out with its defaults, so these also show for whatever GetAttr leaves
    // alone.
    CellAttr Attr(const char* cell) {
        CellAttr attr;
        report.GetAttr(report.Cell(cell).get_AttrNo(), attr);
        return attr;
    }

    /// Name, size, colour, style and underline.
    using Font = std::tuple<std::string, double, int, int, int>;
    // Attr leads from the cell to its font number, and std::apply then spreads the tuple's five
    // elements as the output arguments of GetFont. Their order in Font must therefore be that of
    // GetFont's parameters.
    Font FontAt(const char* cell) {
        const int index = Attr(cell).FntNo;
        Font font;
        std::apply([&](auto&... outputs) { report.GetFont(index, outputs...); }, font);
        return font;
    }

    /// Opens a book of tests/fixtures/unusual in place of the one of SetUp.
    void OpenUnusual(std::string_view name) {
        report.CloseBook(false);
        MakeUnusualBook(source, name);
        ASSERT_EQ(report.OpenBook(saved, source), 0) << name;
    }

    // The counts start at -1, so a call that fills in nothing can't pass for an empty book.
    int XfCount() {
        int formats = -1, numberFormats = -1, fonts = -1;
        report.GetAttrCnt(formats, numberFormats, fonts);
        return formats;
    }
};

TEST_F(Formats, AreReadBack) {
    // Format 1 of kStyles in numbers. Indexed colour 12 is blue and so 0xFF0000 with red lowest,
    // and the bgColor FF010203 loses its first byte and becomes 0x030201. Sides that the border
    // doesn't name give -1 rather than 0, and diagonalDown alone gives sgDiag 1.
    const CellAttr expected{.FntNo = 1,
                            .FmtNo = 14,
                            .alcH = 3,
                            .sTop = -1,
                            .sBtm = -1,
                            .sLft = 5,
                            .sRit = -1,
                            .pLft = 0xFF0000,
                            .fPat = 8,
                            .fPatFG = 0x0000FF,
                            .fPatBG = 0x030201,
                            .sgDiag = 1,
                            .sDiag = 7,
                            .sIdnt = 2,
                            .Hidden = 1};
    EXPECT_EQ(Attr("B1"), expected);
    EXPECT_EQ(FontAt("B1"), Font("Serif", 14, 0x7D491F, 2, 2));
    // FontAt left B1 selected, so this asks for the protection of format 1.
    EXPECT_FALSE(report.get_Locked());
    EXPECT_TRUE(report.Cell("A1").get_Locked());
    // Columns count from 0 here, so 7 is H, the col element with min 8.
    EXPECT_EQ(report.GetColXfNo(7), 1);
    // With two arguments GetFormat takes the column and row of a cell, with one the number of a
    // number format. Number 14 has no numFmt in kStyles and comes from the built-in ones.
    EXPECT_EQ(report.GetFormat(1, 0), "yyyy/m/d");
    EXPECT_EQ(report.GetFormat(164), "General");
    // A place outside the sheet gives an empty code, and E1, whose format 77 isn't in the book,
    // gives the defaults, both without an error.
    EXPECT_EQ(report.GetFormat(-1, 5), "");
    EXPECT_EQ(Attr("E1"), CellAttr{});
    EXPECT_EQ(Error(), 0);
    // -1 stands for no format. Asked for one, a variable gives error 32 and the empty place A9
    // gives 35.
    for (const auto& [cell, error] : {std::pair{"**v", 32}, {"A9", 35}}) {
        EXPECT_EQ(report.Cell(cell).get_AttrNo(), -1);
        EXPECT_EQ(Error(), error);
    }
}

TEST_F(Formats, EachSetterChangesItsOwnPartAndNothingElse) {
    // Pairs of a setter call and the change expected of it, made to a copy of format 1.
    // LineRightUp adds 2 to the sgDiag of 1 and makes 3, while LineLeftUp leaves it at 1. A
    // downward turn counts on from 90, so -45 becomes 90 + 45 = 135 and Downward 180; Stacked is
    // the special value 255. Indent3 takes the indent from 2 to 3 and sets alcH too, and a text
    // with a line break turns on alcK just as set_OverReturn(true) does.
    const std::pair<std::function<void()>, void (*)(CellAttr&)> cases[] = {
        {[&] { report.set_Format("0.00"); }, [](CellAttr& a) { a.FmtNo = 2; }},
        {[&] { report.set_FontPoint(9); }, [](CellAttr& a) { a.FntNo = 2; }},
        {[&] { report.set_Pattern(xlPatternType::Gray0625); }, [](CellAttr& a) { a.fPat = 18; }},
        {[&] { report.set_Pattern(xlPatternType::None); }, [](CellAttr& a) { a.fPat = 0; }},
        {[&] { report.set_ForeColor(kOrange); }, [](CellAttr& a) { a.fPatFG = 0x1080FF; }},
        {[&] { report.set_BackColor2(xlColor::Automatic); }, [](CellAttr& a) { a.fPatBG = 0xFFFFFF; }},
        {[&] { report.set_PosHorz(xlPosHorz::Indent3); }, [](CellAttr& a) { a.alcH = 1, a.sIdnt = 3; }},
        {[&] { report.set_PosHorz(xlPosHorz::Distributed); }, [](CellAttr& a) { a.alcH = 7; }},
        {[&] { report.set_PosVert(xlPosVert::Justify); }, [](CellAttr& a) { a.alcV = 3; }},
        {[&] { report.set_PosTurn(xlPosTurn::Downward); }, [](CellAttr& a) { a.alcO97 = 180; }},
        {[&] { report.set_PosTurn(xlPosTurn{-45}); }, [](CellAttr& a) { a.alcO97 = 135; }},
        {[&] { report.set_PosTurn(xlPosTurn::Stacked); }, [](CellAttr& a) { a.alcO = 1, a.alcO97 = 255; }},
        {[&] { report.set_OverReturn(true); }, [](CellAttr& a) { a.alcK = 1; }},
        {[&] { report.set_Str("two\nlines"); }, [](CellAttr& a) { a.alcK = 1; }},
        {[&] { report.Str2("two\nlines", 1); }, [](CellAttr& a) { a.alcK = 1; }},
        {[&] { report.set_Fit(true); }, [](CellAttr& a) { a.fSFit = 1; }},
        {[&] { report.set_Locked(true); }, [](CellAttr& a) { a.Locked = 1; }},
        {[&] { report.LineTop(xlBorderStyle::Thin, kOrange); },
         [](CellAttr& a) { a.sTop = 1, a.pTop = 0x1080FF; }},
        {[&] { report.LineBottom(xlBorderStyle::Double, xlColor::Red); },
         [](CellAttr& a) { a.sBtm = 6, a.pBtm = 0xFF; }},
        {[&] { report.LineRight(xlBorderStyle::SlantDashDot, Color{}); }, [](CellAttr& a) { a.sRit = 13; }},
        {[&] { report.LineLeft(xlBorderStyle::None, xlColor::Automatic); },
         [](CellAttr& a) { a.sLft = 0, a.pLft = 0; }},
        {[&] { report.LineRightUp(xlBorderStyle::Thin, Color{}); },
         [](CellAttr& a) { a.sDiag = 1, a.sgDiag = 3; }},
        {[&] { report.LineLeftUp(xlBorderStyle::Thin, Color{}); }, [](CellAttr& a) { a.sDiag = 1; }},
    };
    // B1 and column H share format 1, so this is also what the cells below start from.
    const CellAttr before = Attr("B1");
    int row = 0;
    for (const auto& [set, change] : cases) {
        // Empty places, which start from the format of their column.
        const std::string cell = "H" + std::to_string(++row);
        // A row of its own for each case keeps the change of one setter out of the next.
        report.Cell(cell);
        set();
        CellAttr expected = before;
        change(expected);
        // Whole structs are compared, so a setter that touches a second part fails too. FntNo 2 is
        // the font added after the two of kStyles, and FmtNo 2 is the built-in number of 0.00.
        EXPECT_EQ(Attr(cell.c_str()), expected) << cell;
        EXPECT_EQ(Error(), 0);
    }
}

TEST_F(Formats, FontsChangePieceByPiece) {
    report.Cell("B1").set_FontStyle(xlFontStyle::Bold | xlFontStyle::Subscript);
    // 19 is 16 + 2 + 1, and so it still has the 2 that this font read back with in AreReadBack.
    EXPECT_EQ(FontAt("B1"), Font("Serif", 14, 0x7D491F, 19, 2));
    // B1 is still selected. Style, underline and colour change one by one, and the name and size
    // must come through untouched.
    report.set_FontStyle(xlFontStyle::Normal);
    report.set_FontULine(xlFontULine::None);
    report.set_FontColor(kOrange);
    EXPECT_EQ(FontAt("B1"), Font("Serif", 14, 0x1080FF, 0, 0));

    // The variable is in F1, so the offset of 0 columns and 1 row leads to F2, the cell that the
    // next call names directly.
    report.Cell("**v", 0, 1).set_FontColor2(xlColor::Automatic);
    report.Cell("F2").set_FontName("明朝");
    EXPECT_EQ(FontAt("F2"), Font("明朝", 10, 0, 0, 0));
    // Both steps left a font behind, as the one that F2 no longer uses stays in the list. The
    // colour goes in ahead of the name, and giving the font another name removes its scheme
    // element, which ties a font to the theme.
    EXPECT_TRUE(Holds(Saved(kStylesPart),
                      R"(<color auto="0"/><name val="Arial"/><scheme val="minor"/></font>)"
                      R"(<font><sz val="10"/><color auto="0"/><name val="明朝"/></font>)"));
}

TEST_F(Formats, ColoursMakeAFillSolidAndReplaceAGradient) {
    // A1 has the pattern none, and there a foreground colour changes nothing: the format stays 0.
    // It takes the background colour to make the fill solid.
    report.Cell("A1").set_ForeColor(kOrange);
    EXPECT_EQ(report.get_AttrNo(), 0);
    report.set_BackColor(kOrange);
    // C1 has a gradient. Here the foreground colour alone replaces it with a solid fill, and it
    // comes out as the background colour.
    report.Cell("C1").set_ForeColor(kOrange);
    for (const char* cell : {"A1", "C1"}) {
        EXPECT_EQ(Attr(cell).fPat, 1);
        EXPECT_EQ(Attr(cell).fPatBG, 0x1080FF);
    }
    // C1 is solid by now, so this time the foreground is set apart from the background, which
    // stays orange.
    report.set_ForeColor2(xlColor::Blue);
    EXPECT_EQ(Attr("C1").fPatFG, 0xFF0000);
    EXPECT_EQ(Attr("C1").fPatBG, 0x1080FF);
    // In the file a solid fill has its visible colour in fgColor, while CellAttr gives it as
    // fPatBG. The new fill follows the gradient, which stays in the list.
    EXPECT_TRUE(Holds(Saved(kStylesPart), R"(</gradientFill></fill><fill><patternFill patternType="solid">)"
                                          R"(<fgColor rgb="00FF8010"/></patternFill></fill>)"));
}

TEST_F(Formats, BoxesDrawTheirSides) {
    // The top, bottom, left and right sides of the cells on the diagonal of a square.
    const std::pair<xlBoxType, const char*> cases[] = {
        {xlBoxType::Outline, "t.l. .... .b.r "}, {xlBoxType::Lattice, "tblr tblr tblr "},
        {xlBoxType::Top, "t... t... t... "},     {xlBoxType::Bottom, ".b.. .b.. .b.. "},
        {xlBoxType::Left, "..l. ..l. ..l. "},    {xlBoxType::Right, "...r ...r ...r "}};
    for (const auto& [type, expected] : cases) {
        // Format 0 has a border without lines, so this wipes the sides that the previous case
        // drew.
        report.Cell("A3:C5").set_AttrNo(0);
        report.Box(xlBorderStyle::Thin, type, xlColor::Black);
        std::string sides;
        // A3 and C5 are opposite corners and B4 is the middle. Outline therefore leaves B4 empty,
        // while Top draws the top of B4 and C5 too and not just that of the range. An absent side
        // may be -1 or 0, hence the tests for more than 0.
        for (const char* cell : {"A3", "B4", "C5"}) {
            const CellAttr a = Attr(cell);
            sides += {a.sTop > 0 ? 't' : '.', a.sBtm > 0 ? 'b' : '.', a.sLft > 0 ? 'l' : '.',
                      a.sRit > 0 ? 'r' : '.', ' '};
        }
        EXPECT_EQ(sides, expected);
    }
}

TEST_F(Formats, ManyCellsShareFewRecords) {
    // These are 200,000 cells, yet a step adds one record: bold is 78, and the colour on top of it
    // 79. G2 takes the steps the other way round, so its colour alone is 80, and with bold it
    // equals 79 and gets that number instead of a new one.
    report.Cell("A2:E40001").set_FontStyle(xlFontStyle::Bold);
    report.set_BackColor(kOrange);
    report.Cell("G2").set_BackColor(kOrange);
    report.set_FontStyle(xlFontStyle::Bold);
    // The book names format 77, and so has 78 before the first new one.
    EXPECT_EQ(report.get_AttrNo(), 79);
    EXPECT_EQ(report.Cell("E40001").get_AttrNo(), 79);
    // 78, 79 and 80 were added. 78 and 80 remain although these cells have moved on to 79.
    EXPECT_EQ(XfCount(), 78 + 3);
}

TEST_F(Formats, CodesAreStoredInEnglishAndTellTheDataType) {
    // The code given, the code that GetFormat then returns, and the data type of B1, which holds
    // 2.5. Colour names are translated in brackets, but stay as they are within quotation marks or
    // after a backslash. General alone reads back as an empty code and is written out next to
    // other parts. A time code makes the type 3 instead of 2, and so does the quoted text of the
    // last case.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"[赤]0.00;[水色]0;[色10]0", "[Red]0.00;[Cyan]0;[Color10]0", 2},
        {R"(0"水曜"黒字"[赤]"\[赤])", R"(0"水曜"黒字"[赤]"\[赤])", 2},
        {"G/標準", "", 2},
        {R"([黄色]G/標準"円")", R"([Yellow]General"円")", 2},
        {"[h]:mm", "[h]:mm", 3},
        {R"(0" days)", R"(0" days)", 3},
    };
    for (const auto& [given, stored, type] : cases) {
        report.Cell("B1").set_Format(given);
        EXPECT_EQ(report.GetFormat(1, 0), stored);
        EXPECT_EQ(report.GetDataType(1, 0), type) << given;
    }
    // A1 holds the whole number 1, which gives type 1, and C1 is empty, which gives 0.
    EXPECT_EQ(report.GetDataType(0, 0), 1);
    EXPECT_EQ(report.GetDataType(2, 0), 0);
}

TEST_F(Formats, BadArgumentsChangeNothing) {
    // 252 zeros and the bracketed colour are 255 characters as given, and more once the colour has
    // its English name. The list has the formats 0 to 3, so 4 is the first number too high for
    // set_AttrNo, and set_Joint fails because A2 is a single cell.
    const std::function<void()> calls[] = {
        [&] { report.set_Format(""); },
        [&] { report.set_Format(std::string(252, '0') + "[紫]"); },
        [&] { report.set_FontName(std::string(33, 'n')); },
        [&] { report.set_FontPoint(NAN); },
        [&] { report.set_FontPoint(409.5); },
        [&] { report.set_FontColor2(xlColor{66}); },
        [&] { report.set_FontStyle(xlFontStyle{32}); },
        [&] { report.set_FontULine(xlFontULine{5}); },
        [&] { report.set_Pattern(xlPatternType{20 << 24}); },
        [&] { report.set_BackColor2(xlColor{-1}); },
        [&] { report.set_PosHorz(xlPosHorz{28}); },
        [&] { report.set_PosVert(xlPosVert{6}); },
        [&] { report.set_PosTurn(xlPosTurn{95}); },
        [&] { report.set_PosTurn(xlPosTurn{-91}); },
        [&] { report.Box(xlBorderStyle::Thin, xlBoxType{6}, kOrange); },
        [&] { report.LineTop(xlBorderStyle{14 << 24}, kOrange); },
        [&] { report.set_AttrNo(4); },
        [&] { report.set_AttrNo(-1); },
        [&] { report.set_Joint(true); },
    };
    for (const auto& call : calls) {
        report.Initialize(1);
        report.Cell("A2");
        call();
        // A lambda has no text to print, so its place in the array tells which case failed.
        EXPECT_EQ(Error(), 34) << &call - calls;
    }
    // A refused call must leave no trace: no cell is made for A2, and the styles part is saved
    // character for character, without a stray font or fill.
    EXPECT_FALSE(Holds(Saved(), "A2"));
    EXPECT_EQ(Saved(kStylesPart), kStyles);
    // After Saved the same bad calls give 1 instead of 34, so the state of the book counts before
    // the arguments.
    for (const auto& call : calls) {
        call();
        EXPECT_EQ(Error(), 1) << &call - calls;
    }
}

TEST_F(Formats, BadTargetsGetTheirErrorNumbers) {
    // A whole column and a range beyond the last column, XFD, give 32, and a variable that isn't
    // there gives 37. D1 has format 3, whose font number 65490 would need a longer list than a
    // book may have, hence 33. The 77 of E1 is within reach, so the list is filled up to it.
    const std::pair<const char*, int> cases[] = {{"A:A", 32}, {"A1:XFE1", 32},    {"**none", 37},
                                                 {"D1", 33},  {"**v_[-2:0]", 37}, {"E1", 0}};
    for (const auto& [cell, error] : cases) {
        report.Cell(cell).set_FontStyle(xlFontStyle::Bold);
        EXPECT_EQ(Error(), error) << cell;
    }
    // set_AttrNo reports the missing variable with another number, 5 in place of the 37 above.
    report.Cell("**none").set_AttrNo(1);
    EXPECT_EQ(Error(), 5);

    // A book without styles gains them at its first format. E1 names format 77, which stays a default one.
    Reopen("");
    // No cell was selected after Reopen, and the setters work on A1, as the look at its alcK below
    // shows.
    report.set_Fit(true);
    EXPECT_EQ(Error(), 0);
    report.LineTop(xlBorderStyle::Thin, kOrange);
    EXPECT_EQ(Error(), 0);
    report.set_Str("two\nlines");
    EXPECT_EQ(Error(), 0);
    EXPECT_EQ(Attr("A1").alcK, 1);
    CellAttr first;
    report.GetAttr(0, first);
    EXPECT_EQ(Attr("E1"), first);
    EXPECT_EQ(report.GetFormat(0, 0), "");
}

TEST_F(Formats, MergesNeverOverlap) {
    // B2:C3 shares B2 with the first merge and is refused. G1:G2,H1 fails as a whole because H1 is
    // a single cell, so G1:G2 isn't merged either. Undoing C2:E2 removes D1:D3, although the two
    // share only D2, and leaves A1:B2 as the one merge in the file.
    const std::tuple<const char*, bool, int> steps[] = {{"A1:B2,D1:D3", true, 0}, {"B2:C3", true, 33},
                                                        {"A:B", true, 32},        {"**v", true, 34},
                                                        {"G1:G2,H1", true, 34},   {"C2:E2", false, 0}};
    for (const auto& [cells, merge, error] : steps) {
        report.Cell(cells).set_Joint(merge);
        EXPECT_EQ(Error(), error) << cells;
    }
    EXPECT_TRUE(Holds(Saved(), R"(<mergeCells count="1"><mergeCell ref="A1:B2"/></mergeCells>)"));
}

TEST_F(Formats, ABookTakesNoMoreThanASpreadsheetProgramLoads) {
    std::string formats;
    for (int i = 0; i < 65489; ++i) formats += "<xf/>";
    Reopen(Root("styleSheet", "<cellXfs>" + formats + "</cellXfs>"));
    // A book takes 65490 formats, and this one starts with 65489. The first Right takes the last
    // free place, Left would be one too many and gives 33, and the second Right finds the record
    // of the first and needs no place.
    const std::pair<xlPosHorz, int> steps[] = {
        {xlPosHorz::Right, 0}, {xlPosHorz::Left, 33}, {xlPosHorz::Right, 0}};
    int column = 0;
    for (const auto& [alignment, error] : steps) {
        report.Pos(column++, 20).set_PosHorz(alignment);
        EXPECT_EQ(Error(), error) << column;
    }
}

TEST_F(Formats, ABooksOwnPaletteIsUsedOnceItWasAskedFor) {
    EXPECT_TRUE(report.GetPalette().empty());
    // The palette has 64 colours whether the book lists fewer or more: after 56 it is filled up
    // and ends in white, and 70 are cut to the first 64.
    for (const int count : {56, 70}) {
        std::string colors;
        for (int i = 0; i < count; ++i) colors += R"(<rgbColor rgb="00FF8010"/>)";
        std::string styles = kStyles;
        // The last < begins the closing tag of the root, so the colours become its last child.
        // styles is a fresh copy in each round, so palettes don't pile up.
        Reopen(styles.insert(styles.rfind('<'),
                             "<colors><indexedColors>" + colors + "</indexedColors></colors>"));
        // This call comes before Attr, as the test is about colours read after it. Indexed colour
        // 12, the left side of B1, is then orange and no longer blue.
        const std::vector<Color> palette = report.GetPalette();
        ASSERT_EQ(palette.size(), 64U);
        EXPECT_EQ(palette.back(), count < 64 ? Color({255, 255, 255}) : kOrange);
        EXPECT_EQ(Attr("B1").pLft, 0x1080FF);
    }
}

TEST_F(Formats, AFontWithoutASizeOrANameShowsThoseOfTheFirstFont) {
    // A1 to C1 of the book with a font without a size and one without a name, and then books whose first
    // font lacks them: that shows the size and the name of a new book's default font.
    const std::tuple<const char*, const char*, std::string, double> cases[] = {
        {"fonts-without-sizes-or-names", "A1", "Times New Roman", 11},
        {"fonts-without-sizes-or-names", "B1", "Arial", 9},
        {"fonts-without-sizes-or-names", "C1", "Arial", 11},
        {"a-font-without-a-size", "A1", "Arial", 11},
        {R"(<font><sz val="14"/><name val="Serif"/></font><font><b/></font>)", "B1", "Serif", 14},
        {"<font><b/></font>", "A1", "ＭＳ Ｐゴシック", 11},
    };
    for (const auto& [book, cell, name, size] : cases) {
        // A case is the name of a book or, if it starts with <, the fonts for a book made here. In
        // that one A1 uses font 0 and B1 font 1, so the case for B1 shows what a second font takes
        // from the first.
        if (std::string_view(book).starts_with("<")) {
            Reopen(Root("styleSheet", std::string("<fonts>") + book +
                                          R"(</fonts><cellXfs><xf/><xf fontId="1"/>)"
                                          "</cellXfs>"));
        } else {
            OpenUnusual(book);
        }
        const Font shown = FontAt(cell);
        EXPECT_EQ(std::get<0>(shown), name) << book << ' ' << cell;
        EXPECT_EQ(std::get<1>(shown), size) << book << ' ' << cell;
    }
    // The fonts are saved as they came.
    OpenUnusual("fonts-without-sizes-or-names");
    const std::string before = ReadPart(source, kStylesPart);
    // A changed cell gives the book something to save. The sizes and names that are filled in for
    // readers must not get into the styles part.
    report.Cell("D1").set_Str("saved");
    EXPECT_EQ(Saved(kStylesPart), before);
    // They follow the default font.
    OpenUnusual("fonts-without-sizes-or-names");
    // Only what a font lacks follows the new default: A1 takes the size 14 and keeps its name, and
    // B1 takes the name and keeps its size 9.
    report.set_DefFontName("Serif");
    report.set_DefFontPoint(14);
    EXPECT_EQ(FontAt("A1"), Font("Times New Roman", 14, 0, 1, 0));
    EXPECT_EQ(FontAt("B1"), Font("Serif", 9, 0, 2, 0));
}

TEST_F(Formats, IndexedColoursOneToSevenAreWhiteAndTheBasicColours) {
    // The place in the array is the colour's index less 1. Red is in the low byte, so index 2 is
    // red and index 4 is blue.
    constexpr int kBasic[] = {0xFFFFFF, 0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF, 0xFF00FF, 0xFFFF00};
    // A1 to A7 have fonts in the indexed colours 1 to 7, and A8 in 0, which is black.
    OpenUnusual("fonts-in-basic-indexed-colours");
    for (int i = 0; i < 8; ++i) {
        const std::string cell = "A" + std::to_string(i + 1);
        EXPECT_EQ(std::get<2>(FontAt(cell.c_str())), i < 7 ? kBasic[i] : 0) << cell;
    }
    // The colours that the setters write as indexed 1 to 7.
    report.CloseBook(false);
    ASSERT_EQ(report.CreateBook(saved, 1, xlVersion::Version2007), 0);
    for (int i = 0; i < 7; ++i) {
        // Pos takes the column first, so these are the cells B1 to B7. Font and fill have separate
        // colours, and both are checked.
        report.Pos(1, i).set_FontColor2(xlColor{i + 1});
        report.set_BackColor2(xlColor{i + 1});
        EXPECT_EQ(std::get<2>(FontAt(("B" + std::to_string(i + 1)).c_str())), kBasic[i]) << i + 1;
        EXPECT_EQ(Attr(("B" + std::to_string(i + 1)).c_str()).fPatBG, kBasic[i]) << i + 1;
    }
    EXPECT_TRUE(Holds(Saved(kStylesPart), R"(<color indexed="2"/>)"));
    // A book's own palette comes before them.
    std::string styles = ReadFile(TestFile("fixtures/unusual/fonts-in-basic-indexed-colours/xl/styles.xml"));
    std::string colors;
    // Eight colours cover the indexes 0 to 7, and GetPalette still gives 64. Reopen brings back
    // its own sheet, in which C1 has format 2 of these styles.
    for (int i = 0; i < 8; ++i) colors += R"(<rgbColor rgb="00FF8010"/>)";
    Reopen(
        styles.insert(styles.rfind('<'), "<colors><indexedColors>" + colors + "</indexedColors></colors>"));
    EXPECT_EQ(report.GetPalette().size(), 64U);
    EXPECT_EQ(std::get<2>(FontAt("C1")), 0x1080FF);
}

}  // namespace
}  // namespace tabrix::test
