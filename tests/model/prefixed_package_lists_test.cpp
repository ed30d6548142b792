// Content types and relationships whose elements carry a namespace prefix.
#include "support/book_test.h"
#include "support/judges.h"
#include "support/parsed_parts.h"

namespace tabrix::test {
namespace {

using namespace std::string_view_literals;

// The sv suffix keeps the full length; read as a plain C string, the data would end at its first
// zero, after seven bytes.
constexpr auto kGif = "GIF87a\1\0\1\0\x80\0\0\0\xA0\0\0\0\0,\0\0\0\0\1\0\1\0\0\2\2D\1\0;"sv;
constexpr const char* kTypesPart = "[Content_Types].xml";
constexpr const char* kWorkbookRels = "xl/_rels/workbook.xml.rels";
constexpr const char* kSheetRels = "xl/worksheets/_rels/sheet1.xml.rels";

// Moves on by one character after each hit, so overlapping hits count too: aa occurs twice in aaa.
std::size_t Count(std::string_view text, std::string_view piece) {
    std::size_t count = 0;
    for (std::size_t at = text.find(piece); at != std::string_view::npos; at = text.find(piece, at + 1))
        ++count;
    return count;
}

// Makes a book whose package list uses a prefix, grows it through the report and judges the saved
// result. The tests differ in the kind of list that has the prefix.
class PrefixedPackageListsJudged : public BookTest {
protected:
    /// Opens the book, adds a string, a picture, a sheet and a copy of a sheet to it, and saves it.
    void GrowAndSave(const char* book) {
        MakeUnusualBook(source, book);
        // The picture has to be on disk before AddImage is given its path.
        WriteFile(scratch.Path("logo.gif"), kGif);
        ASSERT_EQ(report.OpenBook(saved, source), 0);
        report.Cell("B1").set_Str("new");
        report.AddImage(scratch.Path("logo.gif"), 0, 0, -1, -1, -1, -1, {}, 0);
        report.AddSheet(1, 1);
        report.CopySheet(0, 2, "Copy");
        report.CloseBook(true);
        // A failure here ends only this helper; the test still goes on to its own checks.
        ASSERT_EQ(Error(), 0);

        ASSERT_EQ(report.ReadBook(saved), 0);
        // The sheet of the source, the added one and the copy make three.
        EXPECT_EQ(report.get_SheetCount(), 3);
        EXPECT_EQ(report.Cell("B1").get_Str(), "new");
        report.CloseBook(false);
    }

    void ExpectSound() {
        // Both judges return their complaints as text, so comparing with an empty string prints
        // them on failure.
        EXPECT_EQ(CheckPackage(saved, source), "");
        EXPECT_EQ(UnparsedParts(saved), "");
    }
};

TEST_F(PrefixedPackageListsJudged, OfContentTypesAreReadAndGrowUnderTheirPrefix) {
    GrowAndSave("prefixed-content-types");
    ExpectSound();
    const std::string types = ReadPart(saved, kTypesPart);
    // An entry whose prefix was not understood would be missed and added again, which a count of 2
    // would show.
    EXPECT_EQ(Count(types, "Extension=\"rels\""), 1u) << types;
    EXPECT_EQ(Count(types, "PartName=\"/xl/sharedStrings.xml\""), 1u) << types;
    EXPECT_FALSE(Holds(types, "<Default"));
    EXPECT_FALSE(Holds(types, "<Override"));
    for (const char* entry :
         {R"(<ct:Default Extension="gif")", R"(<ct:Override PartName="/xl/drawings/drawing1.xml")",
          R"(<ct:Override PartName="/xl/worksheets/sheet2.xml")"}) {
        EXPECT_TRUE(Holds(types, entry));
    }
}

TEST_F(PrefixedPackageListsJudged, OfRelationshipsAreReadAndGrowUnderTheirPrefix) {
    GrowAndSave("prefixed-relationships");
    ExpectSound();
    const std::string book = ReadPart(saved, kWorkbookRels);
    const std::string sheet = ReadPart(saved, kSheetRels);
    // The space after the name keeps the root element Relationships from matching, here and in the
    // count below.
    EXPECT_FALSE(Holds(book + sheet, "<Relationship "));
    EXPECT_EQ(Count(book, "<pr:Relationship "), 6u) << book;
    EXPECT_TRUE(Holds(
        sheet, R"(<pr:Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/)"
               R"(2006/relationships/hyperlink" Target="https://example.com/" TargetMode="External"/>)"));
    // The hyperlink keeps rId1, so the new drawing has to take the next id.
    EXPECT_TRUE(Holds(sheet,
                      R"(<pr:Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/)"
                      R"(2006/relationships/drawing")"));
    // The copy's list is a new part, and copies the hyperlink.
    EXPECT_TRUE(Holds(ReadPart(saved, "xl/worksheets/_rels/sheet3.xml.rels"), "https://example.com/"));
}

}  // namespace
}  // namespace tabrix::test
