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
    int Objects() {
        int count = -1, first = -1;
        report.GetShapeCnt(count, first);
        return count;
    }

    /// Inserts a row into the table whose elements have the prefix "x", and saves.
    void GrowThePrefixedTable() {
        MakeUnusualBook(source, "prefixed-table");
        ASSERT_EQ(report.OpenBook(saved, source), 0);
        report.TableRowInsert(2, 1);
        EXPECT_EQ(Error(), 0);
        report.CloseBook(true);
        ASSERT_EQ(Error(), 0);
    }

    /// Fills a cell, with a formula where `formula` says so, in the book whose calculation chain has the
    /// prefix "x", and saves.
    void FillTheBookOfThePrefixedChain(bool formula) {
        MakeUnusualBook(source, "prefixed-calc-chain");
        ASSERT_EQ(report.OpenBook(saved, source), 0);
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
        MakeUnusualBook(source, book);
        WriteFile(scratch.Path("dot.gif"), kDotGif);
        ASSERT_EQ(report.OpenBook(saved, source), 0);
        EXPECT_EQ(Objects(), 2);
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
            if (!data.bImage) continue;
            ++pictures;
            EXPECT_EQ(std::string(data.pImage.begin(), data.pImage.end()), kDotGif) << i;
        }
        EXPECT_EQ(pictures, 2);
        TextBoxData text;
        report.GetTextBoxData(1, 0, 0, text);
        EXPECT_EQ(text.strText, "filled");
        report.CloseBook(false);
    }
}

TEST_F(NamespacedParts, APrefixedCalculationChainIsKeptAndGrowsUnderItsPrefix) {
    FillTheBookOfThePrefixedChain(false);
    EXPECT_EQ(ReadPart(saved, kCalcChainPart), ReadPart(source, kCalcChainPart));
    FillTheBookOfThePrefixedChain(true);
    EXPECT_TRUE(Holds(ReadPart(saved, kCalcChainPart), R"(<x:c r="B1" i="1"/><x:c r="C1"/><x:c r="D1"/>)"));
}

TEST_F(NamespacedParts, TheCopyOfAPrefixedNoteFollowsTheNewIdOfItsThread) {
    constexpr std::string_view kOld = "{6A3E1C2B-0D4F-4E5A-9B8C-7D6E5F4A3B21}";
    CopyThePrefixedComments();
    std::string notes, threads;
    for (const auto& [name, content] : ReadParts(saved)) {
        if (name.starts_with("xl/comments") && name != "xl/comments1.xml") notes += content;
        if (name.starts_with("xl/threadedComments/") && !name.ends_with("/threadedComment1.xml")) {
            threads += content;
        }
    }
    const std::size_t at = threads.find(" id=\"{");
    ASSERT_NE(at, std::string::npos) << threads;
    const std::string id = threads.substr(at + 5, kOld.size());
    EXPECT_NE(id, kOld);
    EXPECT_TRUE(Holds(notes, "<x:author>tc=" + id + "</x:author>"));
    EXPECT_FALSE(Holds(notes, kOld));
}

TEST_F(NamespacedParts, BooksWhoseWorkbookSheetsOrStringsCarryThePrefixOfTheSpreadsheetAreRefused) {
    for (const char* book : {"prefixed-workbook", "workbook-with-prefixed-names", "prefixed-worksheet",
                             "worksheet-with-prefixed-merges", "cells-with-prefixed-values",
                             "inline-strings-with-prefixed-texts", "prefixed-shared-strings"}) {
        SCOPED_TRACE(book);
        MakeUnusualBook(source, book);
        EXPECT_NE(report.OpenBook(saved, source), 0);
        EXPECT_EQ(Error(), 1);
        EXPECT_FALSE(std::filesystem::exists(saved));
        report.CloseBook(false);
    }
}

class NamespacedPartsJudged : public NamespacedParts {};

TEST_F(NamespacedPartsJudged, LeaveSoundBooks) {
    std::vector<std::pair<std::string, std::function<void()>>> cases{
        {"prefixed-table", [&] { GrowThePrefixedTable(); }},
        {"prefixed-calc-chain", [&] { FillTheBookOfThePrefixedChain(true); }},
        {"prefixed-comments", [&] { CopyThePrefixedComments(); }}};
    for (const char* book : kDrawingBooks) cases.emplace_back(book, [this, book] { FillAndGrow(book); });
    for (const auto& [name, edit] : cases) {
        SCOPED_TRACE(name);
        edit();
        EXPECT_EQ(CheckPackage(saved, source), "");
        EXPECT_EQ(UnparsedParts(saved), "");
    }
}

}  // namespace
}  // namespace tabrix::test
