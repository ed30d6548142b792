// Cell expressions that list several areas: all of them are written or none, each with its own offset.
#include <functional>
#include <set>

#include "support/book_test.h"
#include "support/judges.h"
#include "support/parsed_parts.h"

namespace tabrix::test {
namespace {

/// **Total at B2 and B5, **Sum at D3.
const std::string kListSheet = R"(<sheetFormatPr defaultRowHeight="13.5"/><sheetData>)"
                               R"(<row r="2"><c r="B2" t="s"><v>0</v></c></row>)"
                               R"(<row r="3"><c r="D3" t="s"><v>1</v></c></row>)"
                               R"(<row r="5"><c r="B5" t="s"><v>0</v></c></row></sheetData>)";
// The order matters: the cells of kListSheet point here by index, 0 for **Total and 1 for **Sum.
const Parts kListVariables = {{kStringsPart, Root("sst", "<si><t>**Total</t></si><si><t>**Sum</t></si>")}};

using ListCells = std::set<std::pair<int, int>>;

// One call of Cell and what a write through it must leave. Columns and rows count from 0, so C3 is
// {2, 2}.
struct ListCase {
    const char* expression;
    int dx, dy;  ///< as Cell takes them
    xlErrorNo error;
    /// Column and row of each cell written; none when the write fails.
    ListCells written;
};

// A suffix is columns, then rows, and the number of suffixes decides whom they move. In
// "A1_[1:1],C3" the single one moves both areas, to {1, 1} and {3, 3}. With dy 2 the offset of
// Cell counts as a second suffix, at the end: A1 keeps its own and C3 goes to {2, 4}. With two
// suffixes inside the list, an area that has none stays where it is, as C3 does in the fourth
// case.
const ListCase kLists[] = {
    {"A1,C3", 0, 0, xlErrorNo::None, {{0, 0}, {2, 2}}},
    {"B2_[1:2]", 0, 0, xlErrorNo::None, {{2, 3}}},
    // Each area with a suffix of its own takes it.
    {"A1_[1:1],C3_[2:2]", 0, 0, xlErrorNo::None, {{1, 1}, {4, 4}}},
    {"A1_[1:1],C3,E1:E2_[0:3]", 0, 0, xlErrorNo::None, {{1, 1}, {2, 2}, {4, 3}, {4, 4}}},
    {"**Total_[1:0],**Sum_[0:1]", 0, 0, xlErrorNo::None, {{2, 1}, {2, 4}, {3, 3}}},
    {"A1_[1:1],C3", 0, 2, xlErrorNo::None, {{1, 1}, {2, 4}}},
    // A single suffix, as Cell puts at the end, moves every area.
    {"A1,C3_[0:1]", 0, 0, xlErrorNo::None, {{0, 1}, {2, 3}}},
    {"A1,C3", 0, 1, xlErrorNo::None, {{0, 1}, {2, 3}}},
    {"**Total,**Sum_[1:1]", 0, 0, xlErrorNo::None, {{2, 2}, {2, 5}, {4, 3}}},
    {"A1_[1:1],C3", 0, 0, xlErrorNo::None, {{1, 1}, {3, 3}}},
    // When one area fails, none is written.
    {"A1,C3,**Missing", 0, 0, xlErrorNo::VariableNotFound, {}},
    {"A1,**Total,Nowhere", 0, 0, xlErrorNo::OutsideSheet, {}},
    {"A1,XFD1_[1:0]", 0, 0, xlErrorNo::OutsideSheet, {}},
    {"A1_[1:1],C3_[0:-3]", 0, 0, xlErrorNo::OutsideSheet, {}},
    {"**Total_[0:-1],**Sum_[0:-3]", 0, 0, xlErrorNo::OutsideSheet, {}},
    {"**Sum,**Total", 0, -2, xlErrorNo::OutsideSheet, {}},
};

class CellLists : public BookTest {
protected:
    // A fatal failure here keeps the test body from running on a book that didn't open.
    void SetUp() override { ASSERT_EQ(Open(kListSheet, kListVariables), 0); }

    // Finds the cells that set_Double(7) reached, whether the 7 reads back as a kind 2 or a kind 3
    // cell. The template holds only strings, so no cell of its own is counted.
    ListCells Written() {
        ListCells cells;
        for (const ReadCell& cell : AllCells(report))
            if ((cell.kind == 2 && cell.number == 7) || (cell.kind == 3 && cell.integer == 7)) {
                cells.emplace(cell.col, cell.row);
            }
        return cells;
    }
};

TEST_F(CellLists, AreWrittenWholeEachAreaWithItsOffset) {
    for (const ListCase& c : kLists) {
        SCOPED_TRACE(c.expression);
        // A fresh book for each case, or the sevens of the case before would be counted again.
        ASSERT_EQ(Open(kListSheet, kListVariables), 0);
        report.Cell(c.expression, c.dx, c.dy).set_Double(7);
        EXPECT_EQ(report.get_ErrorNo(), c.error);
        EXPECT_EQ(Written(), c.written);
    }
}

/// A writer of the selection.
struct ListWriter {
    const char* name;
    std::function<void(DavoVodu&)> write;
};

// Both tests that loop over this table run each entry. A new one must succeed on a sound list, and
// its effect must show in the sheet or the styles, the two parts that are compared after a
// failure.
const ListWriter kListWriters[] = {
    {"set_Str", [](DavoVodu& r) { r.set_Str("x"); }},
    {"set_Value", [](DavoVodu& r) { r.set_Value(Value{std::string("=1+1")}); }},
    {"set_BackColor",
     [](DavoVodu& r) {
         r.set_BackColor(Color{1, 2, 3});
     }},
    {"set_FontName", [](DavoVodu& r) { r.set_FontName("Arial"); }},
    {"set_Format", [](DavoVodu& r) { r.set_Format("0.000"); }},
    {"set_Locked", [](DavoVodu& r) { r.set_Locked(false); }},
    {"LineTop", [](DavoVodu& r) { r.LineTop(xlBorderStyle::Thin, xlColor::Automatic); }},
    {"Box", [](DavoVodu& r) { r.Box(xlBorderStyle::Thin, xlBoxType::Outline, xlColor::Automatic); }},
    {"set_RowHeight", [](DavoVodu& r) { r.set_RowHeight(30); }},
    {"set_ColWidth", [](DavoVodu& r) { r.set_ColWidth(30); }},
};

TEST_F(CellLists, ThatFailWriteNothingWithAnyWriter) {
    report.CloseBook(false);
    // The baseline is a book opened and saved without an edit, so that what a save changes by
    // itself isn't taken for a write.
    const std::string untouched = scratch.Path("untouched.xlsx");
    ASSERT_EQ(report.OpenBook(untouched, source), 0);
    report.CloseBook(true);
    const Parts before = ReadParts(untouched);

    for (const ListWriter& writer : kListWriters) {
        // The area that fails stands last, behind sound ones that a writer working area by area
        // would already have changed. F6_[0:-9], for one, would lie in row -3.
        for (const char* expression : {"A1:B2,C3_[1:1],D4,**Missing", "A1:B2,**Total,D4_[0:-1],F6_[0:-9]"}) {
            SCOPED_TRACE(std::string(writer.name) + " at " + expression);
            ASSERT_EQ(report.OpenBook(saved, source), 0);
            report.Cell(expression);
            writer.write(report);
            EXPECT_NE(report.get_ErrorNo(), xlErrorNo::None);
            Saved();
            const Parts after = ReadParts(saved);
            for (const char* part : {kSheetPart, "xl/styles.xml"}) EXPECT_EQ(after.at(part), before.at(part));
        }
    }
}

TEST_F(CellLists, AreMergedWholeOrNotAtAll) {
    // Moved by their suffixes, the areas become B2:C3 and E5:F6, which the saved sheet must list.
    report.Cell("A1:B2_[1:1],D4:E5_[1:1]").set_Joint(true);
    EXPECT_EQ(report.get_ErrorNo(), xlErrorNo::None);
    // The two areas share H2, so they can't both be merged.
    report.Cell("G1:H2,H2:I3").set_Joint(true);
    EXPECT_EQ(report.get_ErrorNo(), xlErrorNo::AttributeRefused);
    // G5:H6 is free, but B2:C3 is merged already, and so neither is taken.
    report.Cell("G5:H6,B2:C3").set_Joint(true);
    EXPECT_EQ(report.get_ErrorNo(), xlErrorNo::AttributeRefused);
    const std::string sheet = Saved();
    // The count of 2 also shows that the refused lists left no merge behind, not even of their
    // sound areas.
    EXPECT_TRUE(Holds(sheet, R"(<mergeCells count="2"><mergeCell ref="B2:C3"/><mergeCell ref="E5:F6"/>)"));
}

TEST_F(CellLists, SetNoDefaultSizeWhereTheSheetHasNone) {
    ASSERT_EQ(Open("<sheetData/>"), 0);
    // B:B spans all rows, so its height would have to go into the default size, and this sheet has
    // no sheetFormatPr to hold one. A1 alone could be sized, but no row may appear for it either.
    report.Cell("A1,B:B").set_RowHeight(30);
    EXPECT_EQ(report.get_ErrorNo(), xlErrorNo::WriteFailed);
    EXPECT_FALSE(Holds(Saved(), "<row"));
}

using CellListsJudged = CellLists;

TEST_F(CellListsJudged, LeaveASoundBookWhetherTheyAreWrittenOrRefused) {
    for (const ListWriter& writer : kListWriters) {
        SCOPED_TRACE(writer.name);
        ASSERT_EQ(Open(kListSheet, kListVariables), 0);
        // Three suffixes, each for its own area: the write goes to C2 and C5, D4, and C9:D10.
        report.Cell("**Total_[1:0],**Sum_[0:1],A7:B8_[2:2]");
        writer.write(report);
        EXPECT_EQ(report.get_ErrorNo(), xlErrorNo::None);
        // The refused write follows the good one in the same book, so the saved file is judged
        // after both.
        report.Cell("A1:B2,**Total,D4_[0:-1],F6_[0:-9]");
        writer.write(report);
        EXPECT_NE(report.get_ErrorNo(), xlErrorNo::None);
        Saved();
        EXPECT_EQ(CheckPackage(saved, source), "");
        EXPECT_EQ(UnparsedParts(saved), "");
    }
}

}  // namespace
}  // namespace tabrix::test
