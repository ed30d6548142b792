/*
 * Checks defined names as a sheet sees them: looking them up, changing their areas, and following
 * deleted rows and inserted columns. OpenWith makes a book with the sheet Other at 0 and Sheet1 at
 * 1 and selects Sheet1; the tests then read names back as rectangles or as saved formulas.
 * Rectangles are left, top, right and bottom from 0. A right and bottom of -1 mean a single cell,
 * and -1 for both columns means whole rows.
 */
#include "platform/text.h"
#include "support/book_test.h"

namespace tabrix::test {
namespace {

using Rectangles = std::vector<Rectangle>;
// Stands in a result for an area on a sheet other than the selected one.
constexpr Rectangle kElsewhere{-1, -1, -1, -1};

class Names : public BookTest {
protected:
    /// Each name is its attributes and its formula. Sheet1 comes after a sheet with a higher id.
    void OpenWith(const std::vector<std::pair<std::string, std::string>>& names) {
        std::string xml;
        for (const auto& [attributes, formula] : names) {
            // The attributes start with the quoted name itself, and others such as localSheetId
            // follow it.
            xml += "<definedName name=" + attributes + ">" + formula + "</definedName>";
        }
        const std::string workbook = WorkbookXml("", "<definedNames>" + xml + "</definedNames>");
        Open(
            "<sheetData/>",
            {{kWorkbookPart, ReplaceAll(workbook, "<sheets>", "<sheets><sheet name='Other' sheetId='7'/>")}});
        report.set_SheetNo(1);
    }
};

TEST_F(Names, TheSheetsOwnComeFirstWhileTheyLieOnIt) {
    OpenWith({{"'Total'", "Sheet1!$A$1"},
              {"'total' localSheetId='1'", "Other!$A$1,Sheet1!$B$2:$C$3,Sheet1!$5:$6"},
              {"'Far'", "Other!$D$4"},
              {"'_xlnm.Print_Area' localSheetId='0'", "Other!$A$1:$B$2"}});
    // Case doesn't matter, and the sheet's own total wins over the Total of the book. Its area on
    // Other keeps its place in the list as kElsewhere.
    EXPECT_EQ(report.NameRangePos("TOTAL"), (Rectangles{kElsewhere, {1, 1, 2, 2}, {-1, 4, -1, 5}}));
    // The first area of the sheet's own name isn't on the sheet, so the position comes from the
    // book's Total in A1.
    EXPECT_EQ(report.NamePos("Total"), (Point{0, 0}));
    EXPECT_EQ(report.NamePos("Far"), (Point{-1, -1}));
    EXPECT_EQ(report.RangeNames(), (std::vector<std::string>{"Total", "total", "", ""}));
    EXPECT_EQ(report.GetPrintArea(), Rectangles{});
    EXPECT_EQ(report.NameSheetNo("Total"), 1);
    EXPECT_EQ(report.NameSheetNo("Missing"), -1);
    Rectangle area;
    EXPECT_EQ(report.NameSheetNo("Far", 0, area), 0);
    EXPECT_EQ(area, (Rectangle{3, 3, -1, -1}));
    EXPECT_EQ(Error(), 0);

    report.DeleteName("TOTAL", 1);
    EXPECT_EQ(report.NameRangePos("Total"), (Rectangles{{0, 0, -1, -1}}));
    // The print area of Other goes here, and Total goes with its only area, which leaves Far.
    report.DeleteName("_xlnm.print_area", -2);
    report.DeleteRange("Total", {0, 0, -1, -1});
    EXPECT_EQ(report.RangeNames().size(), 1u);
}

TEST_F(Names, AreasAreChangedAddedAndRemoved) {
    OpenWith({{"'List'", "Sheet1!$A$1,Other!A1,Sheet1!$B$2"}});
    // A left column of -1 with a right column of 2 is taken as column A, so this area becomes
    // A5:C10.
    report.ModifyRange("List", {1, 1, -1, -1}, {-1, 4, 2, 9});
    report.AppendRange("List", {3, -1, 4, -1});
    report.DeleteRange("List", {0, 0, -1, -1});
    report.AppendRange("Missing", {0, 0, 1, 1});
    EXPECT_EQ(Error(), 0);
    // No side at all, a column past the last one, 16383, a bottom without a right, and a number
    // below -1.
    for (const Rectangle& bad : Rectangles{kElsewhere, {0, 0, 16384, 0}, {0, 0, -1, 5}, {-2, 0, 1, 1}}) {
        report.Initialize(1);
        report.AppendRange("List", bad);
        EXPECT_EQ(Error(), 32);
        report.Initialize(1);
        report.ModifyRange("List", {0, 4, 2, 9}, bad);
        EXPECT_EQ(Error(), 32);
    }
    report.Initialize(1);
    // A1 was removed above, so there is no such area left to change.
    report.ModifyRange("List", {0, 0, -1, -1}, {0, 0, 1, 1});
    EXPECT_EQ(Error(), 32);
    EXPECT_TRUE(Holds(Saved(kWorkbookPart), ">Other!A1,Sheet1!$A$5:$C$10,Sheet1!$D:$E<"));
}

TEST_F(Names, FollowTheirCellsAndGoWithTheLast) {
    OpenWith({{"'Gone'", "Sheet1!$A$2:$B$3"},
              {"'Half'", "Sheet1!$A$2,Sheet1!$A$1:$A$9"},
              {"'Far'", "Other!$A$2"}});
    // Rows 2 and 3 go. Gone lies wholly in them and is removed, while Half keeps #REF! for A2 and
    // its other area shrinks from nine rows to seven. The #REF! gives no rectangle, not even
    // kElsewhere.
    report.RowDelete(1, 2);
    EXPECT_EQ(report.NameRangePos("Half"), (Rectangles{{0, 0, 0, 6}}));
    report.ColumnInsert(0, 1);
    EXPECT_TRUE(Holds(Saved(kWorkbookPart),
                      R"(<definedNames><definedName name="Half">Sheet1!#REF!,)"
                      R"(Sheet1!$B$1:$B$7</definedName><definedName name="Far">Other!$A$2<)"));
}

}  // namespace
}  // namespace tabrix::test
