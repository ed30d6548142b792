// References and defined names in cell expressions: each selects the cells that it names, or none with an
// error, and never other cells.
#include <set>
#include <span>

#include "support/judges.h"
#include "support/parsed_parts.h"
#include "support/sheets_test.h"

namespace tabrix::test {
namespace {

/// Cells as "S!B2".
using Places = std::set<std::string>;

/// On the sheets S, which is the current one, and T.
const std::string kNames =
    "<definedNames>"
    "<definedName name='Two'>S!$B$2:$B$3,S!$D$4</definedName>"
    "<definedName name='Bracketed'>(S!$B$2, S!$D$4)</definedName>"
    "<definedName name='One'>S!$E$5</definedName>"
    "<definedName name='Columns'>S!$B:$B,S!$D:$D</definedName>"
    "<definedName name='Both'>S!$B$2,T!$A$1</definedName>"
    "<definedName name='Crossing'>S!$B$1:$B$3 S!$A$2:$C$2</definedName>"
    "<definedName name='Computed'>OFFSET(S!$A$1,1,0)</definedName>"
    "<definedName name='Gone'>S!$B$2,S!#REF!</definedName>"
    "</definedNames>";

struct SelectionCase {
    const char* expression;
    int dx, dy;  ///< as Cell takes them
    xlErrorNo error;
    Places written;  ///< none when the write fails
    Point current;   ///< as GetCurrentPos gives it
};

constexpr xlErrorNo kNone = xlErrorNo::None;
constexpr xlErrorNo kBad = xlErrorNo::OutsideSheet;
constexpr Point kNowhere{-1, -1};

const SelectionCase kReferences[] = {
    // What the header promises.
    {"b$3", 0, 0, kNone, {"S!B3"}, {1, 2}},
    {"B 3", 0, 0, kNone, {"S!B3"}, {1, 2}},
    {"$B$3:$c4", 0, 0, kNone, {"S!B3", "S!C3", "S!B4", "S!C4"}, {1, 2}},
    {"A1_[1:1],C3", 0, 0, kNone, {"S!B2", "S!D4"}, {1, 1}},
    {"A1_[1:1]", 0, 2, kNone, {"S!B4"}, {1, 3}},
    {"A1_[ -0 : +1 ]", 0, 0, kNone, {"S!A2"}, {0, 1}},
    // A reference to the current sheet selects its cells.
    {"S!A3", 0, 0, kNone, {"S!A3"}, {0, 2}},
    {"'S'!A3:B3,s!$D$1", 0, 0, kNone, {"S!A3", "S!B3", "S!D1"}, {0, 2}},
    // A reference to another sheet, or to none, selects nothing.
    {"T!A1", 0, 0, kBad, {}, kNowhere},
    {"A1,'T'!A1", 0, 0, kBad, {}, {0, 0}},
    {"U!A1", 0, 0, kBad, {}, kNowhere},
    {"[1]S!A1", 0, 0, kBad, {}, kNowhere},
    {"'S!A1", 0, 0, kBad, {}, kNowhere},
    {"S!B3#", 0, 0, kBad, {}, kNowhere},
    // Blanks around a part stand before the name of its sheet as well.
    {"A1 , S!C1", 0, 0, kNone, {"S!A1", "S!C1"}, {0, 0}},
    {" 'S'!B2:B3 ,A1", 0, 0, kNone, {"S!B2", "S!B3", "S!A1"}, {1, 1}},
    {"A1, T!C1", 0, 0, kBad, {}, {0, 0}},
    // A character that no reference holds, or one out of its place, makes a bad reference.
    {"B3#", 0, 0, kBad, {}, kNowhere},
    {"B'3", 0, 0, kBad, {}, kNowhere},
    {"\"B3\"", 0, 0, kBad, {}, kNowhere},
    {"B3\t", 0, 0, kBad, {}, kNowhere},
    {"1B", 0, 0, kBad, {}, kNowhere},
    {"A1B2", 0, 0, kBad, {}, kNowhere},
    {"Q1a", 0, 0, kBad, {}, kNowhere},
    {"A B1", 0, 0, kBad, {}, kNowhere},
    {"B$$3", 0, 0, kBad, {}, kNowhere},
    {"A1:B", 0, 0, kBad, {}, kNowhere},
    {"B3:", 0, 0, kBad, {}, kNowhere},
    {"A1:B2:C3", 0, 0, kBad, {}, kNowhere},
    // And so does a suffix that is not "_[dx:dy]".
    {"A1_[1;1]", 0, 0, kBad, {}, kNowhere},
    {"A1_[1:1", 0, 0, kBad, {}, kNowhere},
    {"A1_[1:1]x", 0, 0, kBad, {}, kNowhere},
    {"A1_[1x:1]", 0, 0, kBad, {}, kNowhere},
    {"A1,C3_[:1]", 0, 0, kBad, {}, kNowhere},
};

const SelectionCase kNamedAreas[] = {
    // A name stands for all its areas, as a list of them does.
    {"One", 0, 0, kNone, {"S!E5"}, {4, 4}},
    {"Two", 0, 0, kNone, {"S!B2", "S!B3", "S!D4"}, {1, 1}},
    {"two_[1:0]", 0, 0, kNone, {"S!C2", "S!C3", "S!E4"}, {2, 1}},
    {"Bracketed", 0, 1, kNone, {"S!B3", "S!D5"}, {1, 2}},
    {"One,Two_[1:1]", 0, 0, kNone, {"S!F6", "S!C3", "S!C4", "S!E5"}, {5, 5}},
    {"A1_[0:1],Two_[1:1]", 0, 0, kNone, {"S!A2", "S!C3", "S!C4", "S!E5"}, {0, 1}},
    // All of them or none.
    {"Two_[0:-2]", 0, 0, kBad, {}, kNowhere},
    {"Both", 0, 0, kBad, {}, kNowhere},
    {"Crossing", 0, 0, kBad, {}, kNowhere},
    {"Computed", 0, 0, kBad, {}, kNowhere},
    {"Gone", 0, 0, kBad, {}, kNowhere},
    {"A1,Both", 0, 0, kBad, {}, {0, 0}},
};

/// On the sheets "Sheet 1", which is the current one, and T.
const SelectionCase kBlankInTheSheetsName[] = {
    {"A1, 'Sheet 1'!C1", 0, 0, kNone, {"Sheet 1!A1", "Sheet 1!C1"}, {0, 0}},
    {" 'sheet 1'!B2 ", 0, 0, kNone, {"Sheet 1!B2"}, {1, 1}},
    {"A1,' Sheet 1'!C1", 0, 0, kBad, {}, {0, 0}},
    {"A1, 'T'!C1", 0, 0, kBad, {}, {0, 0}},
};

class CellExpressions : public SheetsTest {
protected:
    void SetUp() override {
        AddSheet("S");
        AddSheet("T");
    }

    void OpenBook() { OpenTemplate({}, kNames); }

    /// The cells that hold "x".
    Places Written() {
        Places places;
        for (const ReadCell& cell : AllCells(report)) {
            if (cell.text != "x") continue;
            places.insert(report.SheetName2(cell.sheet) + '!' + static_cast<char>('A' + cell.col) +
                          std::to_string(cell.row + 1));
        }
        return places;
    }

    void ExpectSelections(std::span<const SelectionCase> cases) {
        for (const SelectionCase& c : cases) {
            SCOPED_TRACE(c.expression);
            OpenBook();
            int x = 0, y = 0;
            report.Cell(c.expression, c.dx, c.dy).GetCurrentPos(x, y);
            EXPECT_EQ((Point{x, y}), c.current);
            report.set_Str("x");
            EXPECT_EQ(report.get_ErrorNo(), c.error);
            EXPECT_EQ(Written(), c.written);
        }
    }
};

TEST_F(CellExpressions, SelectTheCellsThatTheirReferencesNameOrNone) {
    ExpectSelections(kReferences);
}

TEST_F(CellExpressions, SelectAllAreasOfADefinedNameOrNone) {
    ExpectSelections(kNamedAreas);
}

TEST_F(CellExpressions, ThatAreBadAreNoTargetOfACopy) {
    OpenBook();
    report.Cell("A1").set_Str("x");
    for (const char* target : {"T!B1", "B1#", "B1_[0:1", "Both"}) {
        report.Cell("A1").Copy(target);
        EXPECT_EQ(report.get_ErrorNo(), xlErrorNo::CopyFailed) << target;
    }
    report.Cell("A1").Copy("S!B1");
    EXPECT_EQ(report.get_ErrorNo(), kNone);
    EXPECT_EQ(Written(), (Places{"S!A1", "S!B1"}));
}

TEST_F(CellExpressions, SizeEveryRowAndColumnOfADefinedName) {
    OpenBook();
    report.Cell("Two").set_RowHeight(30);
    EXPECT_EQ(report.get_ErrorNo(), kNone);
    report.Cell("Columns").set_ColWidth(20);
    EXPECT_EQ(report.get_ErrorNo(), kNone);
    for (const int row : {0, 4}) EXPECT_NE(report.GetRowHeight(row), 30) << row;
    for (const int row : {1, 2, 3}) EXPECT_EQ(report.GetRowHeight(row), 30) << row;
    for (const int column : {0, 2}) EXPECT_NE(report.GetColWidth(column), 20) << column;
    for (const int column : {1, 3}) EXPECT_EQ(report.GetColWidth(column), 20) << column;
}

class CellExpressionsOnASheetWithABlank : public CellExpressions {
protected:
    void SetUp() override {
        AddSheet("Sheet 1");
        AddSheet("T");
    }
};

TEST_F(CellExpressionsOnASheetWithABlank, SelectTheCellsOfItsQuotedNameAfterABlank) {
    ExpectSelections(kBlankInTheSheetsName);
}

using CellExpressionsJudged = CellExpressions;

TEST_F(CellExpressionsJudged, LeaveASoundBookWhetherTheyAreWrittenOrRefused) {
    for (const std::span<const SelectionCase> cases :
         {std::span<const SelectionCase>(kReferences), std::span<const SelectionCase>(kNamedAreas)}) {
        OpenBook();
        for (const SelectionCase& c : cases) {
            report.Cell(c.expression, c.dx, c.dy).set_Str("x");
            report.set_RowHeight(20);
        }
        Saved();
        EXPECT_EQ(CheckPackage(saved, source), "");
        EXPECT_EQ(UnparsedParts(saved), "");
    }
}

}  // namespace
}  // namespace tabrix::test
