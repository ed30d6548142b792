// Parts whose elements stand under other prefixes than the customary ones, or in default namespaces.
#include <filesystem>
#include <functional>

#include "support/book_test.h"
#include "support/judges.h"
#include "support/parsed_parts.h"

namespace tabrix::test {
namespace {

using namespace std::string_view_literals;

/// One green pixel.
constexpr auto kDotGif = "GIF87a\1\0\1\0\x80\0\0\0\xA0\0\0\0\0,\0\0\0\0\1\0\1\0\0\2\2D\1\0;"sv;
constexpr int kEllipseShape = 35;
constexpr const char* kNamespacedDrawingPart = "xl/drawings/drawing1.xml";
constexpr const char* kTablePart = "xl/tables/table1.xml";
constexpr const char* kCalcChainPart = "xl/calcChain.xml";
/// Each drawing book has a picture and a text box "**Box"; one also has an anchor of a foreign namespace
/// under the prefix "xdr", which is no object.
constexpr const char* kDrawingBooks[] = {"drawing-in-default-namespaces", "drawing-under-other-prefixes"};

class NamespacedParts : public BookTest {
protected:
    // Starts from -1, so a count that was not filled in cannot pass for an empty sheet.
    int Objects() {
        int count = -1, first = -1;
        report.GetShapeCnt(count, first);
        return count;
    }

    /// Inserts a row into the table whose elements have the prefix "x", and saves.
    void GrowThePrefixedTable() {
        MakeUnusualBook(source, "prefixed-table");
        ASSERT_EQ(report.OpenBook(saved, source), 0);
        // The table covers D1:E3 before this and must cover D1:E4 after it.
        report.TableRowInsert(2, 1);
        EXPECT_EQ(Error(), 0);
        report.CloseBook(true);
        // Checked again after closing, because the book is written there and a failure to save
        // would show just now.
        ASSERT_EQ(Error(), 0);
    }

    /// Fills a cell, with a formula where `formula` says so, in the book whose calculation chain has the
    /// prefix "x", and saves.
    void FillTheBookOfThePrefixedChain(bool formula) {
        MakeUnusualBook(source, "prefixed-calc-chain");
        ASSERT_EQ(report.OpenBook(saved, source), 0);
        // The formula in D1 has to join the calculation chain; the text in A2 has no business
        // there.
        formula ? report.Cell("D1").set_Value("=C1+1") : report.Cell("A2").set_Str("note");
        report.CloseBook(true);
        ASSERT_EQ(Error(), 0);
    }

    /// Copies the sheet whose notes and threaded comments have prefixes, and saves.
    void CopyThePrefixedComments() {
        MakeUnusualBook(source, "prefixed-comments");
        ASSERT_EQ(report.OpenBook(saved, source), 0);
        report.CopySheet(0, -1, "Copy");
        EXPECT_EQ(Error(), 0);
        report.CloseBook(true);
        ASSERT_EQ(Error(), 0);
    }

    /// Fills the text box, adds a picture and a shape, and saves.
    void FillAndGrow(const char* book) {
        // The picture goes into the scratch folder first, since AddImage takes a path.
        MakeUnusualBook(source, book);
        WriteFile(scratch.Path("dot.gif"), kDotGif);
        ASSERT_EQ(report.OpenBook(saved, source), 0);
        // The picture and the text box. The anchor of the foreign namespace must not be counted,
        // although its prefix is the customary one for drawings.
        EXPECT_EQ(Objects(), 2);
        // The box is addressed by the name that it holds as its text, and the new text replaces
        // that name.
        report.Cell("**Box").set_Str("filled");
        EXPECT_EQ(Error(), 0);
        report.Cell("E6").AddImage(scratch.Path("dot.gif"), 0, 0, -1, -1, 20, 20, {}, 0);
        report.Cell("B6:C8").AddShape(kEllipseShape, -1, -1, -1, -1, -1, -1, {}, 0);
        EXPECT_EQ(Objects(), 4);
        report.CloseBook(true);
        ASSERT_EQ(Error(), 0);
    }
};

TEST_F(NamespacedParts, APrefixedTableGrowsWithItsFilterAndLeavesAForeignOneAlone) {
    GrowThePrefixedTable();
    const std::string table = ReadPart(saved, kTablePart);
    EXPECT_TRUE(Holds(table, R"(displayName="Stock" ref="D1:E4">)"));
    // The table's own filter grows along with it. The second one has the same local name but
    // another prefix and namespace, so it keeps D1:E3; matching by local name alone would change
    // both.
    EXPECT_TRUE(Holds(table, R"(<x:autoFilter ref="D1:E4"/><f:autoFilter ref="D1:E3"/>)"));
    EXPECT_TRUE(Holds(table, R"(<x:tableColumn id="2" name="Count"/>)"));
}

TEST_F(NamespacedParts, DrawingsAreReadByNamespaceWhateverTheirPrefixes) {
    for (const char* book : kDrawingBooks) {
        SCOPED_TRACE(book);
        FillAndGrow(book);
        const std::string drawing = ReadPart(saved, kNamespacedDrawingPart);
        EXPECT_FALSE(Holds(drawing, "**Box"));
        EXPECT_TRUE(Holds(drawing, ">filled<"));
        // True for one of the two books. Its foreign element must come through the save as it was,
        // even though the drawing around it was rewritten.
        if (Holds(drawing, "urn:example:not-a-drawing")) {
            EXPECT_TRUE(Holds(drawing, R"(<xdr:cNvPr id="9" name="Not a shape"/>)"));
        }

        ASSERT_EQ(report.ReadBook(saved), 0);
        ASSERT_EQ(Objects(), 4);
        int pictures = 0;
        for (int i = 0; i < 4; ++i) {
            ShapeData data;
            ShapePos position;
            report.GetShapeData(i, data, position);
            // Passes over the text box and the ellipse, which leaves the picture of the book and
            // the added one.
            if (!data.bImage) continue;
            ++pictures;
            // Both pictures are the same dot, so one comparison serves for the old and the new.
            EXPECT_EQ(std::string(data.pImage.begin(), data.pImage.end()), kDotGif) << i;
        }
        EXPECT_EQ(pictures, 2);
        TextBoxData text;
        // The box is still the second object, at index 1: what was added comes after it.
        report.GetTextBoxData(1, 0, 0, text);
        EXPECT_EQ(text.strText, "filled");
        // Releases the saved book before the next round writes its files.
        report.CloseBook(false);
    }
}

TEST_F(NamespacedParts, APrefixedCalculationChainIsKeptAndGrowsUnderItsPrefix) {
    FillTheBookOfThePrefixedChain(false);
    // Without a new formula the part stays the same byte for byte.
    EXPECT_EQ(ReadPart(saved, kCalcChainPart), ReadPart(source, kCalcChainPart));
    FillTheBookOfThePrefixedChain(true);
    // The new entry takes over the prefix of its neighbours. Like C1 it has no sheet number: in a
    // calculation chain, an entry without one belongs to the sheet of the entry before it.
    EXPECT_TRUE(Holds(ReadPart(saved, kCalcChainPart), R"(<x:c r="B1" i="1"/><x:c r="C1"/><x:c r="D1"/>)"));
}

TEST_F(NamespacedParts, TheCopyOfAPrefixedNoteFollowsTheNewIdOfItsThread) {
    constexpr std::string_view kOld = "{6A3E1C2B-0D4F-4E5A-9B8C-7D6E5F4A3B21}";
    CopyThePrefixedComments();
    std::string notes, threads;
    for (const auto& [name, content] : ReadParts(saved)) {
        // Leaves out the notes of the original sheet, which rightly keep the old id, so that just
        // those of the copy are searched.
        if (name.starts_with("xl/comments") && name != "xl/comments1.xml") notes += content;
        if (name.starts_with("xl/threadedComments/") && !name.ends_with("/threadedComment1.xml")) {
            threads += content;
        }
    }
    // The leading space matters: without it the search could stop at an attribute whose name
    // merely ends in "id".
    const std::size_t at = threads.find(" id=\"{");
    ASSERT_NE(at, std::string::npos) << threads;
    // The five characters skipped are the space, id, the equals sign and the quote, so the text
    // starts at the brace. An id has a fixed length, so the old one gives the size.
    const std::string id = threads.substr(at + 5, kOld.size());
    EXPECT_NE(id, kOld);
    // A note is tied to its thread by an author of the form tc= and the id. With the old id, the
    // copied note would point to the thread of the original sheet.
    EXPECT_TRUE(Holds(notes, "<x:author>tc=" + id + "</x:author>"));
    EXPECT_FALSE(Holds(notes, kOld));
}

TEST_F(NamespacedParts, BooksWhoseWorkbookSheetsStringsOrStylesCarryThePrefixOfTheSpreadsheetAreRefused) {
    for (const char* book : {"prefixed-workbook", "workbook-with-prefixed-names", "prefixed-worksheet",
                             "worksheet-with-prefixed-merges", "cells-with-prefixed-values",
                             "inline-strings-with-prefixed-texts", "prefixed-shared-strings",
                             "strings-with-prefixed-records", "styles-with-prefixed-records"}) {
        SCOPED_TRACE(book);
        MakeUnusualBook(source, book);
        // These books are refused on opening, before any output exists, so no half-written file is
        // left behind.
        EXPECT_NE(report.OpenBook(saved, source), 0);
        EXPECT_EQ(Error(), 1);
        EXPECT_FALSE(std::filesystem::exists(saved));
        report.CloseBook(false);
    }
}

constexpr const char* kStyleSheetPart = "xl/styles.xml";
constexpr std::string_view kSpreadsheetUri = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";

/// A root that declares the prefix "x" for the spreadsheet's namespace, which is its default one as well.
std::string RootDeclaringX(const std::string& name, const std::string& content) {
    return "<" + name + " xmlns=\"" + std::string(kSpreadsheetUri) + "\" xmlns:x=\"" +
           std::string(kSpreadsheetUri) + "\">" + content + "</" + name + ">";
}

/// Styles with this font and this format, and `after` after their lists.
std::string StylesWith(const std::string& font, const std::string& format, const std::string& after = {}) {
    return RootDeclaringX(
        "styleSheet",
        "<fonts count=\"1\">" + font +
            "</fonts><fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill><fill>"
            "<patternFill patternType=\"gray125\"/></fill></fills><borders count=\"1\"><border>"
            "<left/><right/><top/><bottom/><diagonal/></border></borders><cellXfs count=\"1\">" +
            format + "</cellXfs>" + after);
}

constexpr const char* kFont = R"(<font><sz val="10"/><name val="Arial"/></font>)";
constexpr const char* kFormat = R"(<xf numFmtId="0" fontId="0" fillId="0" borderId="0"/>)";

TEST_F(NamespacedParts, StringsAndStylesWithARecordUnderThePrefixOfTheSpreadsheetAreRefused) {
    // Each part has one kind of prefixed element, at different depths: a text, a run, a property
    // inside a run, a phonetic text, a font, its size and a format. The one with y declares its
    // prefix on the record and not on the root, so looking at the root alone would not find it.
    const Parts refused[] = {
        {{kStringsPart, RootDeclaringX("sst", "<si><x:t>first</x:t></si>")}},
        {{kStringsPart, RootDeclaringX("sst", "<si><x:r><t>first</t></x:r></si>")}},
        {{kStringsPart, RootDeclaringX("sst", "<si><r><rPr><x:b/></rPr><t>first</t></r></si>")}},
        {{kStringsPart,
          RootDeclaringX("sst", R"(<si><t>first</t><rPh sb="0" eb="1"><x:t>f</x:t></rPh></si>)")}},
        {{kStringsPart,
          Root("sst", "<si xmlns:y=\"" + std::string(kSpreadsheetUri) + "\"><y:t>first</y:t></si>")}},
        {{kStyleSheetPart, StylesWith(R"(<x:font><sz val="10"/><name val="Arial"/></x:font>)", kFormat)}},
        {{kStyleSheetPart, StylesWith(R"(<font><x:sz val="14"/><name val="Arial"/></font>)", kFormat)}},
        {{kStyleSheetPart, StylesWith(kFont, R"(<x:xf numFmtId="0" fontId="0" fillId="0" borderId="0"/>)")}},
    };
    for (const Parts& parts : refused) {
        SCOPED_TRACE(parts.begin()->second);
        EXPECT_EQ(Open("<sheetData/>", parts), -1);
        EXPECT_EQ(Error(), 1);
    }
}

TEST_F(NamespacedParts, StringsAndStylesWithRecordsOfOtherNamespacesOrInExtensionsAreRead) {
    // The inner element is called t like a real text but belongs to another namespace. If it were
    // read, the string would come out as "firstno".
    const std::string foreign = R"(<o:note xmlns:o="urn:example:other"><o:t>no</o:t></o:note>)";
    // Extensions may use the spreadsheet's prefix freely, so the refusal must not reach into them.
    const std::string extensions =
        R"(<extLst><ext uri="{78C0D931-6437-407d-A8EE-F0AAD7539E65}"><x:t>no</x:t>)"
        "</ext></extLst>";
    // The same goes for alternative content: the x:b in it is no reason to refuse the font around
    // it.
    const std::string alternative =
        R"(<mc:AlternateContent xmlns:mc="http://schemas.openxmlformats.org/markup-compatibility/2006">)"
        R"(<mc:Choice Requires="x"><x:b/></mc:Choice></mc:AlternateContent>)";
    // In the second part a phonetic text stands between two runs. The string is "fir" and "st"
    // joined, and the phonetic "f" must stay out of it.
    const Parts read[] = {
        {{kStringsPart, RootDeclaringX("sst", "<si><t>first</t>" + foreign + "</si>")}},
        {{kStringsPart, RootDeclaringX("sst", R"(<si><r><rPr><b/><sz val="11"/></rPr><t>fir</t></r>)"
                                              R"(<rPh sb="0" eb="1"><t>f</t></rPh><r><t>st</t></r></si>)")}},
        {{kStringsPart, RootDeclaringX("sst", "<si><t>first</t></si>" + extensions)}},
        {{kStyleSheetPart,
          StylesWith("<font><sz val=\"10\"/>" + foreign + alternative + "</font>", kFormat, extensions)}},
    };
    for (const Parts& parts : read) {
        SCOPED_TRACE(parts.begin()->second);
        // One cell that names string 0 and format 0, so reading it depends on the first record of
        // either part.
        ASSERT_EQ(
            Open(R"(<sheetData><row r="1"><c r="A1" s="0" t="s"><v>0</v></c></row></sheetData>)", parts), 0);
        EXPECT_EQ(report.Cell("A1").get_Str(), "first");
        std::string name;
        double size = 0;
        int color = 0, style = 0, underline = 0;
        report.GetFont(0, name, size, color, style, underline);
        // Only the parts that bring their own styles fix the size; it must be read past the
        // foreign and alternative elements beside it.
        if (parts.contains(kStyleSheetPart)) {
            EXPECT_EQ(size, 10);
        }
    }
}

class NamespacedPartsJudged : public NamespacedParts {};

TEST_F(NamespacedPartsJudged, LeaveSoundBooks) {
    std::vector<std::pair<std::string, std::function<void()>>> cases{
        {"prefixed-table", [&] { GrowThePrefixedTable(); }},
        {"prefixed-calc-chain", [&] { FillTheBookOfThePrefixedChain(true); }},
        {"prefixed-comments", [&] { CopyThePrefixedComments(); }}};
    // Takes the pointer by value, because the function runs after this loop has ended and its
    // variable is gone.
    for (const char* book : kDrawingBooks) cases.emplace_back(book, [this, book] { FillAndGrow(book); });
    for (const auto& [name, edit] : cases) {
        SCOPED_TRACE(name);
        // Runs one of the edits of the tests above, which leaves `source` and `saved` behind for
        // the two judges.
        edit();
        EXPECT_EQ(CheckPackage(saved, source), "");
        EXPECT_EQ(UnparsedParts(saved), "");
    }
}

}  // namespace
}  // namespace tabrix::test
