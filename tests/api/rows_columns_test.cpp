/*
 * Checks what happens to a sheet when rows and columns are inserted, deleted, cleared, copied and
 * pasted. Each test builds a small book, calls the operations with zero-based positions, and
 * compares the saved cells or pieces of the saved XML. Formulas, merges, links, variables, column
 * records and page breaks are followed through these moves, up to the last row and column. Later
 * steps work on the positions that earlier ones left, so the order of calls decides the expected
 * addresses.
 */
#include <array>
#include <functional>

#include "support/book_test.h"
#include "support/cell_texts.h"

namespace tabrix::test {
namespace {

class RowsAndColumns : public BookTest {
protected:
    // Saved is called for its effect, so that the file holds the current state before its cells
    // are read.
    CellTexts SavedCells(int sheetNo = 0) {
        Saved();
        return ReadCells(saved, sheetNo);
    }
};

TEST_F(RowsAndColumns, FormulasOfEverySheetFollow) {
    report.CreateBook(saved, 3, xlVersion::Version2013);
    report.Cell("A1:A3").set_Long(7);
    // Moves to B6, D6, D5 and at last C5. The sum grows to A1:A5 by the two rows inserted within
    // it and shrinks to four rows when row 2 goes, which also turns the single reference to A2
    // into #REF!.
    report.Cell("B4").set_Func("SUM(A1:A3)+A2+Sheet2!A3");
    report.set_SheetNo(1);
    // Only the reference with Sheet1 follows the changes there; the bare B4 means this sheet's own
    // cell.
    report.Cell("A3").set_Func("Sheet1!B4+B4");
    report.set_SheetNo(0);
    report.RowInsert(2, 2);
    // Sheet3 had nothing to do with Sheet1 at the first shift.
    report.set_SheetNo(2);
    report.Cell("A1").set_Func("Sheet1!A5+Sheet1!A2");
    report.set_SheetNo(0);
    report.ColumnInsert(0, 2);
    report.RowDelete(1, 1);
    report.ColumnDelete(0, 1);
    EXPECT_EQ(SavedCells(), (CellTexts{{"B1", "7"}, {"B4", "7"}, {"C5", "=SUM(B1:B4)+#REF!+Sheet2!A3"}}));
    EXPECT_EQ(SavedCells(1), (CellTexts{{"A3", "=Sheet1!C5+B4"}}));
    EXPECT_EQ(SavedCells(2), (CellTexts{{"A1", "=Sheet1!B4+Sheet1!#REF!"}}));
    EXPECT_TRUE(Holds(Saved("xl/sharedCalcs.xml"), R"(<c r="C5" i="1"/><c r="A3" i="2"/>)"));
}

TEST_F(RowsAndColumns, AFormulaMayBeWrittenBeforeTheSheetThatItNames) {
    report.CreateBook(saved, 2, xlVersion::Version2013);
    // No sheet is called Later yet. The reference must still be followed once one has the name:
    // the two rows inserted there make A1 into A3.
    report.Cell("A1").set_Func("Later!A1+Sheet2!A1");
    report.set_SheetNo(1);
    report.RowInsert(0, 1);
    report.AddSheet(1, 2);
    report.set_SheetNo(2);
    report.set_SheetName("Later");
    report.RowInsert(0, 2);
    EXPECT_EQ(SavedCells(), (CellTexts{{"A1", "=Later!A3+Sheet2!A2"}}));
}

TEST_F(RowsAndColumns, MergesLinksAndVariablesFollowAndTheRestStays) {
    Open(
        R"(<sheetData><row r="2"><c r="A2" t="inlineStr"><is><t>**Gone</t></is></c></row><row r="5" ht="30">)"
        R"(<c r="A5" t="inlineStr"><is><t>**Total</t></is></c></row></sheetData><autoFilter ref="A5:B6"/>)"
        R"(<mergeCells><mergeCell ref="A1:A2"/><mergeCell ref="B1:B6"/><mergeCell ref="C2:D3"/>)"
        R"(<mergeCell ref="C5:D5"/></mergeCells><hyperlinks><hyperlink ref="B4:C5" location="x"/>)"
        R"(<hyperlink ref="A3" location="y"/><hyperlink ref="A6" location="z"/></hyperlinks>)"
        R"(<rowBreaks><brk id="4"/></rowBreaks>)");
    // Rows 2 and 3 go, then a column comes in before C. A1:A2 shrinks to one cell and is no longer
    // a merge, C2:D3 vanishes, and C5:D5 becomes D3:E3. The link B4:C5 turns into B2:D3, as the
    // new column falls inside it. The filter and the row break keep their addresses.
    report.RowDelete(1, 2);
    report.ColumnInsert(2, 1);
    EXPECT_FALSE(report.VarCheck("**Gone"));
    EXPECT_EQ(report.VarNamePos("**Total", 0), (Point{0, 2}));
    EXPECT_EQ(report.GetRowHeight(2), 30);
    EXPECT_TRUE(Holds(Saved(), R"(<autoFilter ref="A5:B6"/><mergeCells count="2"><mergeCell ref="B1:B4"/>)"
                               R"(<mergeCell ref="D3:E3"/></mergeCells><hyperlinks>)"
                               R"(<hyperlink ref="B2:D3" location="x"/><hyperlink ref="A4" location="z"/>)"
                               R"(</hyperlinks><rowBreaks><brk id="4"/></rowBreaks>)"));
}

TEST_F(RowsAndColumns, ClearingMovesNothing) {
    Open("<cols><col min='1' max='3' width='5'/></cols>" +
         SheetDataXml({{"A1", "1"}, {"B1", "2"}, {"A2", "3"}, {"C3", "=A2+B1"}}));
    // The formula in C3 still names A2 and B1 afterwards, since emptied cells keep their places.
    // The record of columns 1 to 3 is split around the cleared one.
    report.RowClear(1, 1);
    report.ColumnClear(1, 1);
    EXPECT_EQ(SavedCells(), (CellTexts{{"A1", "1"}, {"C3", "=A2+B1"}}));
    EXPECT_FALSE(Holds(Saved(), R"(<row r="2")"));
    EXPECT_TRUE(Holds(Saved(), R"(<col min="1" max="1" width="5"/><col min="3" max="3" width="5"/>)"));
}

TEST_F(RowsAndColumns, ColumnRecordsFollow) {
    Open(
        "<cols><col min='1' max='1' width='1'/><col min='2' max='5' width='2'/><col min='6' max='6' "
        "width='3'/>"
        "<col min='9' max='16382' width='4'/><col min='16383' max='16384' width='5'/></cols><sheetData/>");
    // The record 2-5 takes in the new columns and becomes 2-7, 6 becomes 8, 9-16382 becomes
    // 11-16384, and the last record is pushed out.
    report.ColumnInsert(2, 2);
    // Columns 7 and 8 go, so 2-7 shrinks to 2-6 and the record at 8 is lost. The record that
    // reached the last column still does so: 11-16384 becomes 9-16384.
    report.ColumnDelete(6, 2);
    EXPECT_TRUE(Holds(Saved(), R"(<cols><col min="1" max="1" width="1"/><col min="2" max="6" width="2"/>)"
                               R"(<col min="9" max="16384" width="4"/></cols>)"));

    Open("<cols><col min='10000' max='10000' width='1'/></cols><sheetData/>");
    // The 6384 new columns fill the sheet to its end, as 10000 + 6384 = 16384; column 10000 lies
    // just before them and keeps its record.
    report.ColumnInsert(10000, 6384);
    EXPECT_TRUE(Holds(Saved(), "10000"));
}

TEST_F(RowsAndColumns, WhatIsPushedOutOfTheSheetIsLost) {
    // XFD is the last column and 1048576 the last row. The row insertion pushes out A1048576, the
    // column insertion what stood in XFD; the array formula ends in the last row with its ref
    // moved along.
    Open(SheetDataXml({{"XFC1", "1"},
                       {"XFD1", "=1"},
                       {"A1048575", "={t='array' ref='A1048575'}2"},
                       {"A1048576", "=3"}}) +
         "<mergeCells><mergeCell ref='XFC2:XFD2'/><mergeCell ref='CW3:XFC3'/></mergeCells>");
    report.RowInsert(0, 1);
    report.ColumnInsert(0, 1);
    EXPECT_EQ(SavedCells(), (CellTexts{{"XFD2", "1"}, {"B1048576", "=2"}}));
    EXPECT_TRUE(Holds(Saved(), R"(ref="B1048576")"));
    EXPECT_TRUE(Holds(Saved(), R"(<mergeCells count="1"><mergeCell ref="CX4:XFC4"/>)"));
}

TEST_F(RowsAndColumns, ArraysAndDataTablesMoveWithTheirCells) {
    Open(SheetDataXml(
        {{"B3", "={t='array' ref='B3:B4'}A3:A4*2"}, {"D3", "={t='dataTable' ref='D3:E4' r1='A1' r2='A2'}"}}));
    // The data table's first input cell, A1, is deleted and so marked with del1, while A2 moves up
    // to A1. The new column then makes both addresses B1.
    report.RowDelete(0, 1);
    report.ColumnInsert(0, 1);
    report.Cell("C2:D3").Copy("G5");
    // Only one row of the array is copied, so its ref shrinks to the single cell C10.
    report.RowCopy(1, 9);
    for (const char* piece :
         {R"(<c r="C2"><f t="array" ref="C2:C3">B2:B3*2<)", R"(ref="E2:F3" r1="B1" r2="B1" del1="1")",
          R"(<c r="G5"><f t="array" ref="G5:G6">F5:F6*2<)", R"(<c r="C10"><f t="array" ref="C10">)"}) {
        EXPECT_TRUE(Holds(Saved(), piece));
    }
}

TEST_F(RowsAndColumns, ARowIsCopiedWithItsHeightFormulasAndMerges) {
    Open(R"(<sheetData><row r="1" ht="30" customHeight="1"><c r="A1"><f>B1*$C$1</f></c></row><row r="3" )"
         R"(hidden="1"><c r="XFD3"><v>1</v></c></row></sheetData><mergeCells><mergeCell ref="B1:C2"/>)"
         R"(<mergeCell ref="D1:D2"/><mergeCell ref="A3:A4"/></mergeCells>)");
    // The copy replaces what row 3 had, including the merge A3:A4. Of B1:C2 the copied row takes
    // its one row as B3:C3; of D1:D2 a single cell would be left, which makes no merge.
    report.RowCopy(0, 2);
    report.RowInsert(0, 1);
    // The pasted row was copied before this insertion, so its formula still says $C$1, while those
    // already in the sheet now say $C$2.
    report.RowPaste(9);
    EXPECT_EQ(report.GetRowHeight(3), 30);
    std::array<Rectangle, 5> merges;
    // The limit is far above the array's length, so the span has to bound the writing. With four
    // merges the fifth place stays empty.
    report.GetfMCellScope(merges, INT32_MAX);
    EXPECT_EQ(report.GetfMCellCnt(), 4);
    EXPECT_EQ(merges,
              (std::array<Rectangle, 5>{{{1, 1, 2, 2}, {3, 1, 3, 2}, {1, 3, 2, 3}, {1, 9, 2, 9}, {}}}));
    report.Cell("C3").set_Long(1);
    EXPECT_EQ(report.GetMergeTop(2, 2), (Point{1, 1}));
    EXPECT_EQ(report.GetMergeTop(3, 2), (Point{3, 2}));
    EXPECT_EQ(SavedCells(),
              (CellTexts{{"A2", "=B2*$C$2"}, {"C3", "1"}, {"A4", "=B4*$C$2"}, {"A10", "=B10*$C$1"}}));
}

TEST_F(RowsAndColumns, TheReceivingSheetDecidesWhetherReferencesToOthersMove) {
    report.CreateBook(saved, 2, xlVersion::Version2013);
    report.Cell("A1").set_Func("B1+Sheet1!B1+Sheet2!B1+Sheet1!$B$1");
    // Two rows down, B1 and Sheet2!B1 become row 3, for Sheet2 receives the row. The reference to
    // Sheet1 stays at B1.
    report.RowCopyEx(1, 0, 2, 1);
    report.set_SheetNo(1);
    // Set between copying and pasting, it still applies to the paste: Sheet1!B1 becomes B5 as
    // well. The reference with dollar signs never moves.
    report.set_ChangeRefSheetAddress(true);
    report.RowPaste(4);
    EXPECT_EQ(SavedCells(1), (CellTexts{{"A3", "=B3+Sheet1!B1+Sheet2!B3+Sheet1!$B$1"},
                                        {"A5", "=B5+Sheet1!B5+Sheet2!B5+Sheet1!$B$1"}}));
}

TEST_F(RowsAndColumns, APastedRowDeclaresTheExtensionsThatItsSheetDoesNot) {
    Open("", {{kSheetPart,
               R"(<worksheet xmlns:e="urn:e"><sheetData><row ht="9" e:gap="1"/></sheetData></worksheet>)"}});
    report.AddSheet(1, -1);
    report.RowCopyEx(1, 0, 0, 1);
    report.RowPaste(1);
    EXPECT_TRUE(Holds(Saved(), R"(<row r="2" ht="9" e:gap="1"/>)"));
    // The second sheet doesn't declare the prefix e, so the row has to bring the declaration;
    // without it the attribute would make the XML invalid. In the first sheet the root's own
    // declaration is enough.
    EXPECT_TRUE(Holds(Saved("xl/worksheets/sheet2.xml"), R"(<row r="1" xmlns:e="urn:e" ht="9" e:gap="1"/>)"));
}

TEST_F(RowsAndColumns, AColumnIsCopiedWithItsWidthAndFormat) {
    Open(
        "<cols><col min='1' max='1' width='20'/><col min='2' max='2' style='0'/><col min='4' max='7' "
        "width='3'/>"
        "</cols>" +
        SheetDataXml({{"A2", "=B2"}, {"F1", "1"}}));
    // Column C has no record and no cells, so copying it to F takes away F's width and its cell.
    // Of the record 4-7 only column 7 is left.
    for (int column = 0; column < 3; ++column) report.ColumnCopy(column, column + 3);
    EXPECT_EQ(SavedCells(), (CellTexts{{"A2", "=B2"}, {"D2", "=E2"}}));
    EXPECT_TRUE(Holds(Saved(), R"(<col min="4" max="4" width="20" style="0" customWidth="1"/>)"
                               R"(<col min="5" max="5" style="0"/><col min="7" max="7" width="3"/>)"));
}

TEST_F(RowsAndColumns, BlocksAreCopiedOntoThemselvesAndCleared) {
    Open(
        R"(<sheetData><row r="1"><c r="A1" s="0"><v>1</v></c><c r="B1" s="0"><f>A1</f></c></row></sheetData>)");
    // Source and target overlap in B1: its formula has to reach C1 as B1 although B1 itself is
    // overwritten with the 1.
    report.Cell("A1:B2").Copy("B1");
    // The range is larger than the copied block, which is pasted once from its upper left corner.
    report.Cell("A3:Z9").Paste();
    report.Cell("A1").Clear();
    report.Cell("B1").Clear(xlClearMode::Formats);
    report.Cell("B3:C3").Clear(xlClearMode::Values);
    EXPECT_TRUE(Holds(Saved(), R"(><c r="B1"><v>1</v></c><c r="C1" s="0"><f>B1</f></c></row>)"));
    EXPECT_TRUE(Holds(Saved(), R"(><c r="A3" s="0"><v>1</v></c><c r="B3" s="0"/></row>)"));
    EXPECT_FALSE(Holds(Saved(), R"(r="A1")"));
}

TEST_F(RowsAndColumns, BadArgumentsChangeNothing) {
    constexpr int kRows = 1048576, kColumns = 16384;
    Open(SheetDataXml({{"A1", "1"}, {"A1048576", "2"}}));
    DavoVodu& r = report;
    // Each case pairs the expected error with the call. Deleting no columns is no error, while
    // inserting no rows is one; a range that starts inside the sheet but runs past its end is
    // refused whole, not cut short.
    const std::pair<int, std::function<void()>> cases[] = {
        {22, [&] { r.RowPaste(0); }},
        {32, [&] { r.RowInsert(-1, 1); }},
        {32, [&] { r.ColumnDelete(kColumns, 1); }},
        {34, [&] { r.RowInsert(0, 0); }},
        {0, [&] { r.ColumnDelete(0, 0); }},
        {34, [&] { r.ColumnInsert(0, -1); }},
        {34, [&] { r.RowDelete(kRows - 1, 2); }},
        {34, [&] { r.RowClear(5, INT32_MAX); }},
        {32, [&] { r.RowCopy(3, 3); }},
        {32, [&] { r.ColumnCopy(0, -2); }},
        {21, [&] { r.RowCopy(kRows - 1, 0); }},
        {21, [&] { r.ColumnCopy(kColumns - 1, 0); }},
        {32, [&] { r.RowCopyEx(0, 0, 5, INT32_MAX); }},
        {21, [&] { r.RowCopyEx(0, 5, 0, INT32_MIN); }},
        {4, [&] { r.RowCopyEx(1, 0, 5, 2); }},
        {22, [&] { r.RowPaste(kRows - 1); }},
        {22, [&] { r.ColumnPaste(0); }},
        {22, [&] { r.Cell("A1").Paste(); }},
        {21, [&] { r.Cell("A1").Copy("D:D"); }},
        {21, [&] { r.Cell("XFD1").Copy(nullptr); }},
        {22, [&] { r.Cell("B1:B2").Copy("A1048576"); }},
        {20, [&] { r.Cell("A:A").Clear(); }},
        {20, [&] { r.Cell("1:1").Clear(xlClearMode::Values); }}};
    for (const auto& entry : cases) {
        report.Initialize(1);
        entry.second();
        // The loop takes each entry by reference, so the difference of the addresses is its index
        // in the table.
        EXPECT_EQ(Error(), entry.first) << "case " << &entry - cases;
    }
    EXPECT_EQ(Saved(), ReadPart(source, kSheetPart));
}

TEST_F(RowsAndColumns, BreaksAreKeptInOrder) {
    Open(R"(<sheetData/><rowBreaks count="1"><brk id="5"/></rowBreaks>)");
    // C3 sets a break before row 3 and one before column C. C20000 and 3:3 repeat one of these
    // each, which must not count twice, and A1 has nothing before it to break from.
    for (const char* cell : {"C3", "C20000", "3:3", "E:E", "A1"}) report.Cell(cell).set_Break(true);
    // Takes away the break with id 5 that the book came with, as B6 lies in the row with index 5.
    report.Cell("B6").set_Break(false);
    int vertical = 0, horizontal = 0;
    report.GetBreakCnt(vertical, horizontal);
    EXPECT_EQ(std::pair(vertical, horizontal), std::pair(2, 2));
    std::array<int, 3> breaks{};
    report.GetVBreak(breaks, 9);
    // The span has one place, so only the first of the two row breaks is written although nine are
    // asked for; the column breaks 2 and 4 before it stay.
    report.GetHBreak(std::span(breaks).last(1), 9);
    EXPECT_EQ(breaks, (std::array{2, 4, 2}));
    report.Cell("A:A").set_Break(false);
    EXPECT_TRUE(Holds(Saved(),
                      R"(<rowBreaks count="2" manualBreakCount="2"><brk id="2" max="16383" man="1"/>)"
                      R"(<brk id="19999" max="16383" man="1"/></rowBreaks></worksheet>)"));
}

}  // namespace
}  // namespace tabrix::test
