// Cells that a file gives out of the order of their columns.
#include <gtest/gtest.h>

#include <ctime>

#include "foundation/package_entry.h"
#include "support/book_test.h"
#include "support/judges.h"
#include "worksheet/cells/sheet_data.h"

namespace tabrix::test {
namespace {

constexpr const char* kDescendingBook = "cells-in-descending-order";

class ReadOrder : public BookTest {};
// An empty class of its own, since the suite takes its name from the fixture and "Judged" in it
// has the test skipped without the shared folder.
class ReadOrderJudged : public BookTest {};

TEST_F(ReadOrder, CellsFromRightToLeftAreReadIntoTheirPlaces) {
    MakeUnusualBook(source, kDescendingBook);
    ASSERT_EQ(report.OpenBook(saved, source), 0);
    // The tens digit of a value is its row and the units digit its column, so a misplaced cell
    // shows at once.
    for (const auto& [cell, value] :
         {std::pair{"A1", 11}, {"C1", 13}, {"A2", 21}, {"B2", 22}, {"C2", 23}, {"A3", 31}, {"C3", 33}}) {
        EXPECT_EQ(report.Cell(cell).get_Double(), value) << cell;
    }
    // B1 has the formula C1*2, and C1 is 13.
    EXPECT_EQ(report.Cell("B1").get_Str(), "26");
    EXPECT_EQ(report.Cell("D1").get_Str(), "d");
    // The file has no B3, so it reads as empty, and "1,2" is missing from the order below.
    EXPECT_EQ(report.Cell("B3").get_Str(), "");

    std::vector<std::string> order;
    for (const ReadCell& cell : AllCells(report))
        order.push_back(std::to_string(cell.col) + ',' + std::to_string(cell.row));
    EXPECT_EQ(order,
              (std::vector<std::string>{"0,0", "1,0", "2,0", "3,0", "0,1", "1,1", "2,1", "0,2", "2,2"}));

    // Fills the gap between A3 and C3, which shows that a later insertion finds its place among
    // cells that were read in reverse.
    report.Cell("B3").set_Long(32);
    const std::string sheet = Saved();
    EXPECT_TRUE(Holds(sheet, R"(<row r="1"><c r="A1"><v>11</v></c><c r="B1"><f>C1*2</f><v>26</v></c>)"
                             R"(<c r="C1"><v>13</v></c><c r="D1" t="inlineStr">)"));
    EXPECT_TRUE(Holds(sheet, R"(<row r="3"><c r="A3"><v>31</v></c><c r="B3"><v>32</v></c><c r="C3">)"));
}

TEST_F(ReadOrder, ACellStatedTwiceRefusesTheBookInAnyOrder) {
    // The repeated cell is next to its twin, then apart from it. In the third row the cell without
    // a reference follows B1, which makes it a second C1.
    for (const char* cells : {R"(<c r="A1"/><c r="A1"/>)", R"(<c r="B1"/><c r="A1"/><c r="B1"/>)",
                              R"(<c r="C1"/><c r="B1"/><c/>)"}) {
        EXPECT_NE(Open(std::string("<sheetData><row r=\"1\">") + cells + "</row></sheetData>"), 0) << cells;
    }
    EXPECT_EQ(
        Open(R"(<sheetData><row r="1"><c r="C1"/><c r="B1"/></row><row r="1"><c r="A1"/></row></sheetData>)"),
        0);
    // A row stated twice is one row.
    const std::vector<ReadCell> cells = AllCells(report);
    // Stops the test here if the count is wrong, as the lines below index the vector.
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[0].col, 0);
    EXPECT_EQ(cells[2].col, 2);
}

/// CPU seconds that reading rows of that many cells takes, the quickest of three.
double ReadingTime(int width, bool descending) {
    std::string xml = "<sheetData>";
    for (int row = 1; row <= 4; ++row) {
        xml += "<row r=\"" + std::to_string(row) + "\">";
        for (int i = 0; i < width; ++i) {
            // With a width of 16384, a descending row starts at column 16383 and ends at 0.
            const int column = descending ? width - 1 - i : i;
            xml.append("<c r=\"").append(CCells().SetXY(column, row - 1));
            xml += "\"><v>" + std::to_string(column) + "</v></c>";
        }
        xml += "</row>";
    }
    xml += "</sheetData>";
    double quickest = 1e9;
    for (int run = 0; run < 3; ++run) {
        CXmlsEntry part("sheet.xml");
        part.SetBytes(xml);
        CT_sheetData data;
        // clock counts the CPU time of this process, so other programs' load hardly matters. The
        // part and the sheet data are made before it starts.
        const std::clock_t start = std::clock();
        EXPECT_TRUE(data.ReadPart(part));
        quickest = std::min(quickest, double(std::clock() - start) / CLOCKS_PER_SEC);
        // Rows count from 0 here, so this is the last of the four.
        EXPECT_EQ(data.FindRow(3)->Cells().size(), std::size_t(width));
        // Column 7 at index 7 shows that the cells ended up sorted; the width must be above 7 for
        // it.
        EXPECT_EQ(data.FindRow(3)->Cells()[7].Column(), 7);
    }
    return quickest;
}

TEST(ReadOrderTime, CellsFromRightToLeftTakeAboutAsLongAsFromLeftToRight) {
    // 16384 is the full width of a sheet. Inserting each cell at the front would move about 134
    // million cells per row, which the limit below would show.
    const double ascending = ReadingTime(16384, false), descending = ReadingTime(16384, true);
    // The added hundredth of a second covers the clock's noise when both times are tiny: 0.02 s
    // ascending allows 0.07 s.
    EXPECT_LT(descending, 3 * ascending + 0.01) << ascending << " s from left to right";
}

TEST_F(ReadOrderJudged, ABookOfCellsFromRightToLeftIsSavedSound) {
    MakeUnusualBook(source, kDescendingBook);
    ASSERT_EQ(report.OpenBook(saved, source), 0);
    Saved();
    // The source is the baseline, so its own oddities don't count against the saved book.
    EXPECT_EQ(CheckPackage(saved, source), "");
}

}  // namespace
}  // namespace tabrix::test
