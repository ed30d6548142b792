// Books that lack their styles, or some lists of them, as simple writers make them.
#include <functional>

#include "engine/book_engine.h"
#include "foundation/xml_tokenizer.h"
#include "platform/text.h"
#include "platform/xml_namespaces.h"
#include "support/book_test.h"
#include "support/judges.h"
#include "support/parsed_parts.h"

namespace tabrix::test {
namespace {

constexpr const char* kStylesPart = "xl/styles.xml";
constexpr const char* kContentTypesPart = "[Content_Types].xml";
constexpr const char* kBooks[] = {"without-styles", "without-styles-or-content-types",
                                  "styles-with-only-number-formats", "styles-with-only-fonts",
                                  "styles-without-fills-or-borders"};
// Red, green, blue. The library reads it back with red in the lowest byte, as 0xF7EBDD, while a
// reader such as openpyxl shows DDEBF7.
constexpr Color kBlue{0xDD, 0xEB, 0xF7};

// Runs the tokenizer to the end of each XML and relationship part and collects the names of those
// where it fails, so an empty result means that all of them could be read through.
std::string MalformedParts(const std::string& path) {
    std::string malformed;
    for (const auto& [name, bytes] : ReadParts(path)) {
        if (!name.ends_with(".xml") && !name.ends_with(".rels")) continue;
        CKesXml xml;
        if (!xml.SetBuffer(bytes) || !xml.Start() || !xml.SkipToEnd()) malformed += name + ' ';
    }
    return malformed;
}

/// A setter, and what it shows in the format of a cell that it was applied to.
struct Setter {
    const char* name;
    std::function<void(DavoVodu&)> apply;
    // Takes the report too, because a CellAttr holds just the numbers of its font and number
    // format, and those must be looked up in the book.
    std::function<bool(DavoVodu&, const CellAttr&)> shows;
};

// Compares the style as a whole, so a font that is bold and italic does not pass for a bold one.
// Colour and underline are fetched but not compared.
bool HasFont(DavoVodu& report, int index, std::string_view wantedName, double wantedSize, int wantedStyle) {
    std::string name;
    double size = 0;
    int color = 0, style = 0, underline = 0;
    report.GetFont(index, name, size, color, style, underline);
    return name == wantedName && size == wantedSize && style == wantedStyle;
}

// One test applies these one at a time, another applies them all to the same cells in this order,
// so their effects must not cancel each other: the default font comes last and must leave the bold
// and the other formats standing.
const Setter kSetters[] = {
    {"bold", [](DavoVodu& r) { r.set_FontStyle(xlFontStyle::Bold); },
     [](DavoVodu& r, const CellAttr& a) {
         std::string name;
         double size = 0;
         int color = 0, style = 0, underline = 0;
         r.GetFont(a.FntNo, name, size, color, style, underline);
         // Bold needs a record of its own after font 0, and that record must have taken over a
         // name and a size, even in a book that had no font to copy.
         return a.FntNo > 0 && style == static_cast<int>(xlFontStyle::Bold) && size > 0 && !name.empty();
     }},
    {"back colour", [](DavoVodu& r) { r.set_BackColor(kBlue); },
     [](DavoVodu&, const CellAttr& a) { return a.fPat == 1 && a.fPatBG == 0xF7EBDD; }},
    {"border", [](DavoVodu& r) { r.Box(xlBorderStyle::Thin, xlBoxType::Lattice, xlColor::Red); },
     [](DavoVodu&, const CellAttr& a) { return a.sTop == 1 && a.sLft == 1 && a.pBtm == 0xFF; }},
    {"number format", [](DavoVodu& r) { r.set_Format("0.0%"); },
     [](DavoVodu& r, const CellAttr& a) { return r.GetFormat(a.FmtNo) == "0.0%"; }},
    {"alignment", [](DavoVodu& r) { r.set_PosHorz(xlPosHorz::Center); },
     [](DavoVodu&, const CellAttr& a) { return a.alcH == 2; }},
    {"wrapped text", [](DavoVodu& r) { r.set_Str("two\nlines"); },
     [](DavoVodu&, const CellAttr& a) { return a.alcK == 1; }},
    {"default font", [](DavoVodu& r) { r.set_DefFontName("Arial Black"), r.set_DefFontPoint(14); },
     [](DavoVodu& r, const CellAttr& a) { return a.FntNo == 0 && HasFont(r, 0, "Arial Black", 14, 0); }},
};

class MissingStyles : public BookTest {
protected:
    // Closes the book of the round before without saving, so that a test can call this in a loop.
    // Returns the result of OpenBook, which is 0 on success; edits go to `saved`, and `source`
    // stays as the yardstick.
    int OpenUnusual(const char* name) {
        report.CloseBook(false);
        MakeUnusualBook(source, name);
        return report.OpenBook(saved, source);
    }

    // Selects the cell as a side effect: a setter that is called afterwards without a Cell of its
    // own would act on this cell.
    CellAttr Attr(const char* cell) {
        CellAttr attr;
        report.GetAttr(report.Cell(cell).get_AttrNo(), attr);
        return attr;
    }

    // Format 0, which cells show that name no format.
    CellAttr DefaultAttr() {
        CellAttr attr;
        report.GetAttr(0, attr);
        return attr;
    }
};

TEST_F(MissingStyles, EverySetterWorksAsOnAnyOtherBook) {
    for (const char* book : kBooks) {
        for (const auto& [name, apply, shows] : kSetters) {
            SCOPED_TRACE(std::string(book) + ", " + name);
            // The book is made anew for each setter, since the first format gives it the styles it
            // lacks and the next setter would no longer meet the gap.
            ASSERT_EQ(OpenUnusual(book), 0);
            // A1 is a cell, A2 an empty place.
            report.Cell("A1:A2");
            apply(report);
            EXPECT_EQ(Error(), 0);
            // The first pass looks at the open book, the second at what was read back from the
            // saved file, so a format that exists in memory but is not written fails in the
            // second.
            for (int pass = 0; pass < 2; ++pass) {
                EXPECT_TRUE(shows(report, Attr("A1")));
                EXPECT_TRUE(shows(report, Attr("A2")));
                // Cells that were left alone keep their format.
                if (std::string_view(book) != "styles-without-fills-or-borders") {
                    // Both sides are read after the setter. The default font may therefore change
                    // for B1 and format 0 alike, but a format that spills over from A1:A2 shows
                    // up.
                    EXPECT_EQ(Attr("B1"), DefaultAttr());
                }
                if (pass == 0) {
                    Saved();
                    EXPECT_EQ(MalformedParts(saved), "");
                    // From here on the report holds the saved file, which is what the second pass
                    // examines.
                    ASSERT_EQ(report.ReadBook(saved), 0);
                }
            }
        }
    }
}

TEST_F(MissingStyles, FormatsThatCellsNameKeepWhatTheyShow) {
    // B1 names format 2, which the book lacks: it shows the default, and goes on to.
    ASSERT_EQ(OpenUnusual("styles-with-only-number-formats"), 0);
    report.Cell("A1").set_FontStyle(xlFontStyle::Bold);
    report.Cell("A2").set_BackColor(kBlue);
    report.Cell("A3").set_PosHorz(xlPosHorz::Right);
    // B1 keeps its number 2 although three formats were added. Had one of them been put at place
    // 2, B1 would have turned bold, blue or right-aligned without being touched.
    EXPECT_EQ(report.Cell("B1").get_AttrNo(), 2);
    EXPECT_EQ(Attr("B1"), DefaultAttr());
    // The number format that the book did bring must survive the lists that were added around it.
    EXPECT_EQ(report.GetFormat(164), "0.000");

    // Format 1 names font 1 and a border that the book lacks; new fills come after the two that are reserved.
    ASSERT_EQ(OpenUnusual("styles-without-fills-or-borders"), 0);
    // A copy taken before the edits, to be compared with C1 after them.
    const CellAttr date = Attr("C1");
    report.Cell("A1:B1").LineTop(xlBorderStyle::Thick, xlColor::Red);
    report.set_BackColor(kBlue);
    // The fill that the book lacked read as none set, and now as the empty one.
    EXPECT_EQ(date.fPat, -1);
    // The fill is the one difference allowed: -1 becomes 0, and everything else in C1 must be
    // equal.
    CellAttr unfilled = date;
    unfilled.fPat = 0;
    EXPECT_EQ(Attr("C1"), unfilled);
    EXPECT_EQ(date.FmtNo, 14);
    // Format 1 names border 1, which the book lacks, so no line is reported, not even an empty
    // one.
    EXPECT_EQ(date.sTop, -1);
    EXPECT_TRUE(HasFont(report, date.FntNo, "Arial", 12, static_cast<int>(xlFontStyle::Italic)));
    const std::string styles = Saved(kStylesPart);
    // Three fills: the empty one at 0, gray125 at 1 and the new blue one at 2. A blue fill at 0
    // would colour C1, whose format names fill 0.
    EXPECT_TRUE(Holds(styles, R"(<fills count="3"><fill><patternFill patternType="none"/></fill>)"
                              R"(<fill><patternFill patternType="gray125"/></fill>)"));
    // Format 1 names border 1, so places 0 and 1 are both filled with empty borders, and the thick
    // red line comes at 2. With a single empty border in front, the red line would land at 1 and
    // appear on C1.
    EXPECT_TRUE(Holds(styles,
                      R"(<borders count="3"><border><left/><right/><top/><bottom/><diagonal/></border>)"
                      R"(<border><left/><right/><top/><bottom/><diagonal/></border><border>)"));
    // The format itself is not renumbered; the lists are made long enough for the numbers that it
    // names.
    EXPECT_TRUE(Holds(styles, R"(<xf numFmtId="14" fontId="1" fillId="0" borderId="1")"));
    // A list that nothing here needs is not made up.
    EXPECT_FALSE(Holds(styles, "cellStyleXfs"));
}

TEST_F(MissingStyles, ABookThatIsNotFormattedKeepsItsStylesAsTheyWere) {
    for (const char* book : kBooks) {
        SCOPED_TRACE(book);
        ASSERT_EQ(OpenUnusual(book), 0);
        // Taken from the source before anything is called, so that the saved parts can be compared
        // with it byte for byte.
        const Parts before = ReadParts(source);
        // Readers and refused setters change nothing.
        CellAttr attr;
        int formats = -1, numberFormats = -1, fonts = -1, color = 0;
        std::string name;
        double size = 0;
        report.GetAttrCnt(formats, numberFormats, fonts);
        report.GetAttr(0, attr);
        report.GetAttr(1, attr);
        // Colour, style and underline all go into one variable, because the call matters here and
        // not its results.
        report.GetFont(0, name, size, color, color, color);
        // The expected text is split in two because a hex escape takes in all the hex digits that
        // follow: written together, the digits of 45000 would become part of the escape.
        EXPECT_EQ(report.FormatCellData(2, {}, 45000, report.GetFormat(0, 2), true, color),
                  "\x01"
                  "45000");
        EXPECT_EQ(report.GetFormat(1, 0), "");
        EXPECT_GT(report.GetDefColWidth(), 0);
        EXPECT_GT(report.GetColWidth(0), 0);
        EXPECT_TRUE(report.Cell("A1").get_Locked());
        report.GetPalette();
        // A size of 0 and an empty name are both refused, and a refused setter must not have
        // created styles on its way to the error.
        report.set_DefFontPoint(0);
        report.set_FontName("");
        EXPECT_EQ(Error(), 34);
        // Plain text without a line break needs no format. It gives the save a real change while
        // the styles must stay as they were.
        report.set_Str("kept");
        Saved();
        const Parts after = ReadParts(saved);
        // A part that is absent counts as an empty text on both sides, so this also catches a
        // styles part, or a relationship to one, that appears in a book that had none.
        for (const char* part : {kStylesPart, "xl/_rels/workbook.xml.rels"}) {
            EXPECT_EQ(after.contains(part) ? after.at(part) : "",
                      before.contains(part) ? before.at(part) : "")
                << part;
        }
        // A list of content types that was empty is filled, but with no styles that the book lacks.
        EXPECT_EQ(Holds(after.at(kContentTypesPart), "styles"), before.contains(kStylesPart));
    }
}

TEST_F(MissingStyles, ThatCantBeReadAreNotReplacedAndSayWhy) {
    // The font is never closed, so the XML breaks off in the middle of a record.
    const std::string unreadable = Root("styleSheet", "<fonts count=\"1\"><font>");
    ASSERT_EQ(Open("<sheetData/>", {{kStylesPart, unreadable}}), 0);
    const auto width = report.GetDefColWidth();
    for (const auto& [name, set] : std::initializer_list<std::pair<const char*, std::function<void()>>>{
             {"bold", [&] { report.set_FontStyle(xlFontStyle::Bold); }},
             {"default font name", [&] { report.set_DefFontName("Arial"); }},
             {"default font size", [&] { report.set_DefFontPoint(20); }}}) {
        // A plain text still succeeds and brings the error back to 0. Without this, the 33 of the
        // round before could pass for the error of the setter under test.
        report.set_Str(name);
        ASSERT_EQ(Error(), 0);
        set();
        EXPECT_EQ(Error(), 33) << name;
    }
    // The refused default fonts must not have changed the measures either.
    EXPECT_EQ(report.GetDefColWidth(), width);
    // A text with a line break is written, but can't wrap.
    report.Cell("B1").set_Str("two\nlines");
    // The error concerns the wrap alone. The text is in the cell all the same, as the next check
    // shows, so 33 does not mean here that nothing was written.
    EXPECT_EQ(Error(), 33);
    EXPECT_EQ(report.get_Str(), "two\nlines");
    Saved();
    EXPECT_EQ(ReadPart(saved, kStylesPart), unreadable);
}

TEST_F(MissingStyles, TheDefaultFontSetsTheWidths) {
    // Each row holds the book, the width of a character and the width of a column in its default
    // font. The two books without fonts share one result, that of the font they are taken to have;
    // the third is measured by its own font.
    const std::tuple<const char*, int, int> cases[] = {{"without-styles", 8, 2304},
                                                       {"styles-with-only-number-formats", 8, 2304},
                                                       {"styles-with-only-fonts", 7, 2340}};
    for (const auto& [book, charWidth, columnWidth] : cases) {
        SCOPED_TRACE(book);
        ASSERT_EQ(OpenUnusual(book), 0);
        EXPECT_EQ(report.GetDefCharWidth(), charWidth);
        EXPECT_EQ(report.GetDefColWidth(), columnWidth);
        // Changes the size and not the name, so the name must come from the book's font or from
        // the one that stands in for it. The characters grow to 14 in all three books, while the
        // figure for the column falls to 2194.
        report.set_DefFontPoint(20);
        EXPECT_EQ(Error(), 0);
        EXPECT_EQ(report.GetDefCharWidth(), 14);
        EXPECT_EQ(report.GetDefColWidth(), 2194);
        // The book with fonts keeps its Arial; the other two gain a first font with the name they
        // are assumed to have.
        EXPECT_TRUE(HasFont(report, 0,
                            std::string_view(book) == "styles-with-only-fonts" ? "Arial" : "ＭＳ Ｐゴシック",
                            20, 0));
    }
}

/// What a format shows: its font's name, size, colour, style and underline, its pattern and back colour.
std::string LookOf(DavoVodu& report, int xf) {
    CellAttr attr;
    report.GetAttr(xf, attr);
    // These starting values are unlike those of a real font, so an argument that GetFont left
    // alone would be visible in the text.
    std::string name = "none";
    double size = 0;
    int color = -1, style = -1, underline = -1;
    report.GetFont(attr.FntNo, name, size, color, style, underline);
    // Holds what the records say and not their numbers, so two formats that name different but
    // equal fonts compare as equal. Borders, alignment and number format are not part of it.
    return name + ' ' + std::to_string(size) + ' ' + std::to_string(color) + ' ' + std::to_string(style) +
           ' ' + std::to_string(underline) + ", fill " + std::to_string(attr.fPat) + ' ' +
           std::to_string(attr.fPatBG);
}

// In styles-shorter-than-named the book has one font and two fills; format 1 names font 2 and fill 3, and
// cells, row 2 and column J name format 2, which it lacks. These cells are left alone.
constexpr const char* kShortBook = "styles-shorter-than-named";
// None of these lies in A1:E3, the area that FormatAround changes, so any difference in them comes
// from the records that were added.
constexpr const char* kLeftAlone[] = {"G1", "H1", "F2", "G2", "H2", "J5"};

/// Bolds a cell, sets another in italics and gives a range a back colour, each of which adds records.
void FormatAround(DavoVodu& report) {
    // The order decides the numbers: the bold font is made before the italic one, and the test
    // below expects it at 3. The colour comes last and must keep the bold and the italics that lie
    // in its range.
    report.Cell("B2").set_FontStyle(xlFontStyle::Bold);
    report.Cell("A3").set_FontStyle(xlFontStyle::Italic);
    report.Cell("A1:E3").set_BackColor(kBlue);
}

TEST_F(MissingStyles, ThatAreShorterThanTheBookNamesAreFilledUpBeforeTheyGrow) {
    ASSERT_EQ(OpenUnusual(kShortBook), 0);
    FormatAround(report);
    EXPECT_EQ(Error(), 0);
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        // The numbers that the cells name must stay, in memory and after reading back. The missing
        // records are supplied to match them, not the other way round.
        EXPECT_EQ(report.Cell("G1").get_AttrNo(), 1);
        EXPECT_EQ(report.Cell("H1").get_AttrNo(), 2);
        EXPECT_EQ(report.GetColXfNo(9), 1);
        // What named nothing shows the default, and the new records came after it.
        const std::string plain = LookOf(report, 0);
        EXPECT_EQ(LookOf(report, 1), plain);
        EXPECT_EQ(LookOf(report, 2), plain);
        EXPECT_TRUE(HasFont(report, Attr("B2").FntNo, "Arial", 10, static_cast<int>(xlFontStyle::Bold)));
        // Font 0 is the book's own, and 1 and 2 are filled in because format 1 names font 2, so
        // the first new font is 3. Appended directly after font 0, the bold and italic fonts would
        // take 1 and 2, and format 1 would turn italic.
        EXPECT_EQ(Attr("B2").FntNo, 3);
        EXPECT_EQ(Attr("A1").fPatBG, 0xF7EBDD);
        if (pass == 0) {
            Saved();
            EXPECT_EQ(MalformedParts(saved), "");
            ASSERT_EQ(report.ReadBook(saved), 0);
        }
    }
    const std::string styles = ReadPart(saved, kStylesPart);
    // Five fonts: the book's own, two copies of it, the bold and the italic one.
    EXPECT_TRUE(Holds(styles,
                      R"(<fonts count="5"><font><sz val="10"/><color rgb="FF000000"/><name val="Arial"/>)"
                      R"(</font><font><sz val="10"/><color rgb="FF000000"/><name val="Arial"/></font>)"));
    // Format 1 names fill 3, so places 2 and 3 become empty fills and the solid blue one comes at
    // 4. The two at the front keep their reserved places.
    EXPECT_TRUE(Holds(styles,
                      R"(<fills count="5"><fill><patternFill patternType="none"/></fill><fill>)"
                      R"(<patternFill patternType="gray125"/></fill><fill><patternFill patternType="none"/>)"
                      R"(</fill><fill><patternFill patternType="none"/></fill><fill><patternFill )"
                      R"(patternType="solid">)"));
    // Format 1 still names font 2 and fill 3, which now exist. Format 2, which was missing, is a
    // copy of format 0, and the added formats follow it.
    EXPECT_TRUE(Holds(styles, R"(<cellXfs count="10"><xf numFmtId="0" fontId="0" fillId="0" borderId="0" )"
                              R"(xfId="0"/><xf numFmtId="0" fontId="2" fillId="3" borderId="0" xfId="0" )"
                              R"(applyFont="1" applyFill="1"/><xf numFmtId="0" fontId="0" fillId="0" )"
                              R"(borderId="0" xfId="0"/>)"));
}

TEST_F(MissingStyles, ThatAreGainedHoldCopiesOfTheFirstRecordOnly) {
    // Format 1 names font 1 of a book without fonts: it goes on showing what format 0 shows.
    ASSERT_EQ(OpenUnusual("styles-without-fonts"), 0);
    // Sets just the size, so the name of the new font has to come from the first font that the
    // book gains.
    report.Cell("C1").set_FontPoint(14);
    EXPECT_EQ(Error(), 0);
    EXPECT_EQ(LookOf(report, 1), LookOf(report, 0));
    EXPECT_TRUE(HasFont(report, Attr("C1").FntNo, "ＭＳ Ｐゴシック", 14, 0));
    // Three fonts: the first, its copy at 1 for format 1, and the one of 14 points at 2.
    EXPECT_TRUE(Holds(Saved(kStylesPart),
                      R"(<fonts count="3"><font><sz val="11"/><color theme="1"/>)"
                      R"(<name val="ＭＳ Ｐゴシック"/><family val="2"/><charset val="128"/>)"
                      R"(<scheme val="minor"/></font><font><sz val="11"/>)"));
    // Fills begin with the empty one and gray125, as every writer has them.
    ASSERT_EQ(OpenUnusual("styles-with-only-number-formats"), 0);
    report.Cell("A1").set_BackColor(kBlue);
    // No format names a font beyond 0 in this book, so one font is enough and no copies are added.
    EXPECT_TRUE(Holds(Saved(kStylesPart), R"(<fonts count="1"><font>)"));
    EXPECT_TRUE(
        Holds(ReadPart(saved, kStylesPart),
              R"(<fills count="3"><fill><patternFill patternType="none"/></fill><fill>)"
              R"(<patternFill patternType="gray125"/></fill><fill><patternFill patternType="solid">)"));
}

/// The styles part that a book without one gains is that of a new book of its version.
TEST(MissingStylesOfAVersion, AreThoseOfANewBook) {
    // The negative version yields the other spreadsheet namespace and calls the left border
    // "start", as the strict form of the standard does.
    for (const int version : {2007, 2010, 2013, -2013}) {
        SCOPED_TRACE(version);
        CXlsxZip package;
        package.CreateXmlx(version);
        // Copied into a string because the part is removed from the package next.
        const std::string template_(package.FindPart(kStylesPart)->Bytes());
        package.RemoveEntry(package.FindPart(kStylesPart));
        CXlsxBookData book(package);
        ASSERT_TRUE(book.GetElementData(CXlsxBookData::LoadMode::Plain));
        CXlsxSheetData& sheet = *book.CreateNewSheet({}, 0);
        // No formats at all yet: loading does not add the styles, the first line drawn below does.
        EXPECT_EQ(book.GetXfCount(), -1);
        ASSERT_TRUE(sheet.LeftLine(Area::Of({0, 0}), {.style = 2}));
        ASSERT_TRUE(book.SetElementData());
        const std::string styles(package.FindPart(kStylesPart)->Bytes());
        EXPECT_TRUE(Holds(styles, version == -2013 ? "<border><start style=" : "<border><left style="));
        EXPECT_TRUE(Holds(styles, SpreadsheetNamespace(version == -2013)));
        // Cuts out the text from the root element up to the fonts, which holds the namespaces that
        // the root declares. The lists behind it differ, since one book has been formatted.
        const auto root = [](const std::string& xml) {
            return xml.substr(xml.find("<styleSheet"), xml.find("<fonts") - xml.find("<styleSheet"));
        };
        EXPECT_EQ(root(styles), root(template_));
        EXPECT_TRUE(Holds(std::string(package.FindPart("[Content_Types].xml")->Bytes()),
                          R"(<Override PartName="/xl/styles.xml" ContentType=)"));
    }
}

using MissingStylesJudged = MissingStyles;

TEST_F(MissingStylesJudged, AreSoundAndOtherReadersSeeTheFormats) {
    for (const char* book : kBooks) {
        SCOPED_TRACE(book);
        ASSERT_EQ(OpenUnusual(book), 0);
        // The first half checks that a book stays sound when it is saved without gaining any
        // format.
        report.set_Str("not formatted");
        Saved();
        EXPECT_EQ(CheckPackage(saved, source), "");

        ASSERT_EQ(OpenUnusual(book), 0);
        report.Cell("A1:A2");
        // All setters hit the same two cells, so each has to build on the format that the one
        // before left behind.
        for (const Setter& setter : kSetters) setter.apply(report);
        report.Cell("D4").set_Str("new");
        Saved();
        EXPECT_EQ(CheckPackage(saved, source), "");
        const Output read = RunProgram({"/usr/bin/python3", "-W", "ignore", "-c", R"(
import sys, openpyxl
sheet = openpyxl.load_workbook(open(sys.argv[1], "rb"), read_only=True).active
for name in ("A1", "A2"):
    cell = sheet[name]
    print(name, cell.font.b, cell.fill.fgColor.rgb, cell.border.top.style, cell.number_format,
          cell.alignment.horizontal, cell.alignment.wrap_text))",
                                        saved});
        // One line per cell, for the existing A1 and the formerly empty A2. The colour has two
        // digits for alpha in front, hence 00DDEBF7.
        EXPECT_EQ(read.text,
                  "A1 True 00DDEBF7 thin 0.0% center True\nA2 True 00DDEBF7 thin 0.0% center True\n");
    }
}

TEST_F(MissingStyles, UnderANamespacePrefixAreRefused) {
    // Their lists would not be found, and the first format would give the part a second set.
    const std::string prefixedList = ReplaceAll(
        ReadFile(TestFile("fixtures/unusual/styles-shorter-than-named/xl/styles.xml")), "<fonts count=\"1\">",
        R"(<x:fonts xmlns:x="http://schemas.openxmlformats.org/spreadsheetml/2006/main" count="1">)");
    ASSERT_EQ(OpenUnusual("prefixed-styles"), -1);
    EXPECT_EQ(Error(), 1);
    EXPECT_EQ(report.ReadBook(source), -1);
    EXPECT_EQ(Error(), 1);
    // Here just the fonts list has the prefix, while the root and the other lists are plain. Both
    // its tags must be replaced, or the part would be refused as broken XML and prove nothing
    // about prefixes.
    EXPECT_EQ(Open("<sheetData/>", {{kStylesPart, ReplaceAll(prefixedList, "</fonts>", "</x:fonts>")}}), -1);
    EXPECT_EQ(Error(), 1);
}

TEST_F(MissingStylesJudged, ThatAreShorterThanTheBookNamesLeaveWhatNobodyTouchedAsLibreOfficeShowedIt) {
    // Returns the looks of the cells left alone as one text, and shows the script's output if it
    // fails.
    const auto looks = [&](const std::string& book) {
        std::vector<std::string> command{"/usr/bin/python3", TestFile("support/cell_looks.py"), book};
        command.insert(command.end(), std::begin(kLeftAlone), std::end(kLeftAlone));
        const Output output = RunProgram(command);
        EXPECT_EQ(output.status, 0) << output.text;
        return output.text;
    };
    ASSERT_EQ(OpenUnusual(kShortBook), 0);
    FormatAround(report);
    Saved();
    EXPECT_EQ(CheckPackage(saved, source), "");
    EXPECT_EQ(UnparsedParts(saved), "");
    // Both files go through the same converter, so its own defaults cancel out in the comparison.
    ConvertWithLibreOffice({source, saved}, "fods", scratch.Folder());
    const std::string before = looks(scratch.Path("template.fods"));
    // Ties the comparison to a known look; two outputs that were equal but empty would otherwise
    // agree.
    EXPECT_TRUE(Holds(before,
                      "G1 font-name=Arial font-size=10pt font-weight=normal font-style=normal color=#000000 "
                      "background-color=transparent"));
    EXPECT_EQ(looks(scratch.Path("saved.fods")), before);
}

TEST_F(MissingStylesJudged, ThatAreGainedShowTheFormatsThatNamedNothingAsTheFirst) {
    const auto look = [&](const std::string& book, const char* cell) {
        const Output output = RunProgram({"/usr/bin/python3", TestFile("support/cell_looks.py"), book, cell});
        EXPECT_EQ(output.status, 0) << output.text;
        // Drops the cell's name in front of the first space, so that the looks of two different
        // cells can be compared.
        return output.text.substr(output.text.find(' '));
    };
    // B1 has format 1, which names font 1, and D1 format 0. Before, both show LibreOffice's default.
    ASSERT_EQ(OpenUnusual("styles-without-fonts"), 0);
    report.Cell("C1").set_FontPoint(14);
    Saved();
    EXPECT_EQ(CheckPackage(saved, source), "");
    EXPECT_EQ(UnparsedParts(saved), "");
    ConvertWithLibreOffice({source, saved}, "fods", scratch.Folder());
    // Shows that the two cells looked alike before the edit, which is what the saved book has to
    // preserve.
    EXPECT_EQ(look(scratch.Path("template.fods"), "B1"), look(scratch.Path("template.fods"), "D1"));
    const std::string shown = look(scratch.Path("saved.fods"), "B1");
    EXPECT_EQ(shown, look(scratch.Path("saved.fods"), "D1"));
    // The shared look is now that of the gained first font, of 11 points, while C1 alone was asked
    // for 14.
    EXPECT_TRUE(Holds(shown, "font-size=11pt"));
    EXPECT_TRUE(Holds(look(scratch.Path("saved.fods"), "C1"), "font-size=14pt"));
}

TEST_F(MissingStylesJudged, ThatCantBeReadTakeATextThatCantWrap) {
    ASSERT_EQ(Open("<sheetData/>", {{kStylesPart, Root("styleSheet", "<fonts count=\"1\"><font>")}}), 0);
    report.Cell("B1").set_Str("two\nlines");
    EXPECT_EQ(Error(), 33);
    Saved();
    EXPECT_EQ(CheckPackage(saved, source), "");
    // The broken part is still there and still broken: it is passed through, neither repaired nor
    // dropped.
    EXPECT_TRUE(Holds(UnparsedParts(saved), kStylesPart));
    EXPECT_EQ(ReadParts(saved).at(kStylesPart), ReadParts(source).at(kStylesPart));
}

}  // namespace
}  // namespace tabrix::test
