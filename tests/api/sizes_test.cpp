/*
 * Checks how column widths and row heights are read, set, refused and saved through the report
 * object. A test opens a book around a piece of sheet markup, selects cells, sets or reads sizes,
 * and compares the saved XML with literal markup. The getters count columns and rows from 0, the
 * markup from 1. The last test goes past the report and asks the engine's own records.
 */
#include <array>
#include <cmath>

#include "engine/book_engine.h"
#include "platform/error.h"
#include "support/book_test.h"

namespace tabrix::test {
namespace {

using Sizes = BookTest;

TEST_F(Sizes, AWidthKeepsTheRestOfTheColumn) {
    Open(
        R"(<sheetFormatPr defaultRowHeight="15"/><cols><col min="1" max="10" width="5" style="0" hidden="1" )"
        R"(outlineLevel="2"/></cols><sheetData/>)");
    // The stored width differs from the one passed in: 8.43 is saved as 8.43 + 5/8 = 9.055, and
    // 0.5, being below one character, as 0.5 * 13/8 = 0.8125. Writing D also unhides it, so the
    // record for columns 1 to 10 splits in three.
    report.Cell("D1").set_ColWidth(8.43);
    EXPECT_EQ(report.get_ColWidth(), 8.43);
    report.Cell("L:L").set_ColWidth(0.5);
    EXPECT_EQ(report.GetColWidth(11), 0.5);
    EXPECT_EQ(report.GetColWidth(2), 0);
    EXPECT_EQ(report.GetColWidth(10), 8.38);
    // A reference to whole rows changes what columns without a record read: K goes from 8.38 to
    // 20, while the saved records stay as the two earlier calls left them.
    report.Cell("3:4").set_ColWidth(20);
    EXPECT_EQ(report.GetColWidth(10), 20);
    EXPECT_TRUE(Holds(Saved(),
                      R"(<cols><col min="1" max="3" width="5" style="0" hidden="1" outlineLevel="2"/>)"
                      R"(<col min="4" max="4" width="9.055" style="0" outlineLevel="2" customWidth="1"/>)"
                      R"(<col min="5" max="10" width="5" style="0" hidden="1" outlineLevel="2"/>)"
                      R"(<col min="12" max="12" width="0.8125" customWidth="1"/></cols>)"));
}

TEST_F(Sizes, AreReadWithTheirDefaults) {
    Open(
        R"(<sheetFormatPr defaultRowHeight="13.5" zeroHeight="1"/><cols><col min="1" max="1" width="2.5" )"
        R"(hidden="0"/><col min="2" max="2" hidden="true"/><col min="3" max="3" style="0"/></cols><sheetData>)"
        R"(<row r="1" ht="20" hidden="0"/><row r="2" ht="20" hidden="true"/><row r="3"/></sheetData>)");
    std::array<int, 5> sizes{-7, -7, -7, -7, -7};
    // Widths come as 256ths, 2.5 * 256 = 640, and heights as hundredths. The count of 4 leaves the
    // fifth element at -7; below, the span's length limits a far larger count.
    report.GetColWidthEx(sizes, 4);
    EXPECT_EQ(sizes, (std::array{640, 0, 2304, 2304, -7}));
    report.GetRowHeightEx(std::span(sizes).first(4), INT32_MAX);
    EXPECT_EQ(sizes, (std::array{2000, 0, 1350, 1350, -7}));
    EXPECT_EQ(report.GetRowHeight(2), 13.5);
    // Row 4 has no record, so zeroHeight makes it 0 here, although GetRowHeightEx gave 1350 for
    // it.
    EXPECT_EQ(report.GetRowHeight(3), 0);
    EXPECT_EQ(report.GetRowHeight(INT32_MIN), 0);
    EXPECT_EQ(report.GetDefCharWidth(), 8);

    report.Cell("B2:C2,9:9").set_RowHeight(15);
    EXPECT_EQ(report.get_RowHeight(), 15);
    // Whole columns change the default height: row 3, which states none, now reads 30, but row 2
    // keeps its own 15.
    report.Cell("A:A").set_RowHeight(30);
    EXPECT_EQ(report.GetRowHeight(2), 30);
    EXPECT_TRUE(Holds(Saved(), R"(<row r="2" ht="15" customHeight="1"/><row r="3"/><row r="9" ht="15" )"));
}

TEST_F(Sizes, AreRefusedWithoutAChange) {
    Open("<sheetData/>");
    const std::tuple<const char*, double, int, int> cases[] = {{"A1", NAN, 34, 34},
                                                               {"A1", INFINITY, 34, 34},
                                                               {"A1", -1, 5, 34},
                                                               {"No_name", 1, 32, 32},
                                                               {"**Missing", 1, 37, 37}};
    for (const auto& [cell, size, widthError, heightError] : cases) {
        report.Cell(cell).set_ColWidth(size);
        EXPECT_EQ(Error(), widthError) << cell << size;
        // Uses the selection made for the width, so both setters meet the same bad reference or
        // size.
        report.set_RowHeight(size);
        EXPECT_EQ(Error(), heightError) << cell << size;
    }
    EXPECT_EQ(Saved(), ReadPart(source, kSheetPart));
}

TEST_F(Sizes, TheEngineListsRecordsByPosition) {
    Open(
        "<cols><col min='7' max='9'/><col min='2' max='3'/></cols><sheetData><row r='4'/><row "
        "r='9'/></sheetData>");
    CXlsxZip package;
    CXlsxBookData book(package);
    ASSERT_TRUE(package.LoadXmlx(source) && book.GetElementData(CXlsxBookData::LoadMode::Plain));
    const CXlsxSheetData& sheet = *book.SelectSheet(0);
    // Records are ordered by place and not as the markup lists them: columns 7 to 9 come first
    // there, yet stand second here.
    EXPECT_EQ(sheet.GetCol(1).First(), 6);
    EXPECT_EQ(sheet.GetRow(1).Index(), 8);
    EXPECT_THROW(sheet.GetCol(2), XlsxException);
    EXPECT_THROW(sheet.GetRow(-1), XlsxException);
}

}  // namespace
}  // namespace tabrix::test
