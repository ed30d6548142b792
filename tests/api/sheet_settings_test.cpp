/*
 * Tests settings and features of single sheets: views, active tab, row height, used range,
 * validations, linked document properties and tables. Most tests build a small package, change it
 * through the report object and compare attributes in the saved XML. The table tests share one
 * fixture whose helper opens the template afresh before inserting or deleting rows. The last test
 * works directly on the engine's book data, because it changes columns instead of rows.
 */
#include "engine/book_engine.h"
#include "support/sheets_test.h"

namespace tabrix::test {
namespace {

using SheetSettings = SheetsTest;

TEST_F(SheetSettings, ViewsAreSetAndDefaultsLeftOut) {
    // Switches may be written as 0 and 1 or as words, and the state "Hidden" counts in spite of
    // its capital letter. Grid lines on and a zoom of 100 are defaults, so setting them removes
    // the attributes and leaves only showZeros.
    const std::string view =
        R"(<sheetViews><sheetView showGridLines="0" showZeros="false" zoomScale="75"/></sheetViews>)";
    AddSheet("A", view + R"(<sheetData/><sheetProtection sheet="true"/>)");
    AddSheet("B", "<sheetViews><sheetView/></sheetViews><sheetData/>", R"(state="Hidden")");
    AddSheet("No view");
    OpenTemplate();
    EXPECT_TRUE(report.get_IsProtectedSheet() && report.get_IsVisibleSheet() && !report.get_IsDspZeros());
    report.set_ModeGrid(true);
    report.set_Zoom(100);
    report.set_SheetNo(1);
    EXPECT_TRUE(!report.get_IsProtectedSheet() && !report.get_IsVisibleSheet() && report.get_IsDspZeros());
    report.set_ModeGrid(false);
    report.set_TabSelected(true);
    EXPECT_TRUE(report.get_TabSelected());
    // The zoom may be 10 to 400. The refused 401 comes last and must leave the 10 set before it,
    // which is the value saved below.
    for (const auto& [percent, error] : {std::pair(400, 0), {9, 34}, {10, 0}, {401, 34}}) {
        report.set_Zoom(percent);
        EXPECT_EQ(Error(), error) << percent;
    }
    // This sheet has no view element, so there is nothing to select it in and the call fails.
    report.set_SheetNo(2);
    report.set_TabSelected(true);
    EXPECT_EQ(Error(), 34);
    ExpectSaved(kSheetPart, {R"(<sheetView showZeros="false"/>)"});
    ExpectSaved("xl/worksheets/sheet2.xml",
                {R"(showGridLines="0" tabSelected="1" zoomScale="10" zoomScaleNormal="10")"});
}

TEST_F(SheetSettings, ActivatingASheetDeselectsTheOthers) {
    AddSheet("A", R"(<sheetViews><sheetView tabSelected="true"/></sheetViews><sheetData/>)");
    AddSheet("B");
    AddChartSheet("Graph", "A!A1");
    OpenTemplate("<bookViews><workbookView/></bookViews>");
    // Index 3 is past the last of three sheets, so A stays selected.
    report.set_ActiveSheet(3);
    EXPECT_TRUE(report.get_TabSelected());
    report.set_ActiveSheet(1);
    EXPECT_EQ(report.get_ActiveSheet(), 1);
    EXPECT_FALSE(Holds(Saved() + Saved("xl/chartsheets/sheet1.xml"), "tabSelected"));
}

TEST_F(SheetSettings, TheDefaultFontSetsTheRowHeight) {
    for (const auto& [size, height] : {std::pair(10.0, "12"), {11, "13.5"}, {14, "16.5"}}) {
        ASSERT_EQ(report.CreateBook(saved, 1, xlVersion::Version2007), 0);
        report.set_DefFontName("Arial");
        report.set_DefFontPoint(size);
        // Too large a size is refused and must not disturb the one set before, from which the row
        // height follows.
        report.set_DefFontPoint(409.5);
        EXPECT_EQ(Error(), 34);
        ExpectSaved(kSheetPart, {std::string("defaultRowHeight=\"") + height + '"'});
    }
    ExpectSaved("xl/styles.xml", {R"(<sz val="14"/>)", R"(<name val="Arial"/>)"});
}

TEST_F(SheetSettings, TheUsedRangeCountsValuesOrAllCells) {
    Open(R"(<sheetData><row r="4"><c r="B4" s="0"/></row></sheetData>)");
    // B4 exists but has no value, so by values the sheet is empty, which gives (-1, -1) and an
    // error.
    EXPECT_EQ(report.MaxData(xlMaxEndPoint::WidestColumn), (Point{-1, -1}));
    EXPECT_EQ(Error(), 35);
    report.Cell("A1:C1,A2").set_Long(1);
    // The widest row ends in column C and the last row is 2, hence (2, 1). The last cell is A2,
    // hence (0, 1). Counting cells without values as well, it is B4, hence (1, 3).
    EXPECT_EQ(report.MaxData(xlMaxEndPoint::WidestColumn), (Point{2, 1}));
    EXPECT_EQ(report.MaxData(xlMaxEndPoint::LastCell), (Point{0, 1}));
    EXPECT_EQ(report.MaxArea(xlMaxEndPoint::LastCell), (Point{1, 3}));
}

TEST_F(SheetSettings, ValidationsAreRead) {
    AddSheet(
        "A",
        R"(<sheetData/><dataValidations>)"
        R"(<dataValidation type="whole" allowBlank="true" prompt="a_x000a_b" sqref="A1 B2"><formula1>1.5</formula1><formula2>B1</formula2></dataValidation>)"
        R"(<dataValidation type="list" operator="equal" showErrorMessage="1"><formula1>12</formula1></dataValidation>)"
        R"(</dataValidations><extLst><ext><x14:dataValidations><x14:dataValidation/></x14:dataValidations></ext></extLst>)");
    OpenTemplate();
    // Validations in the extension list are not counted.
    EXPECT_EQ(report.GetDataValidationCount(), 2);
    const auto fields = [&](int index) {
        const DataValidation r = report.GetDataValidation(index);
        return std::tuple(r.type, r._operator, r.allowBlank, r.showErrorMessage, r.prompt, r.sqref, r.min,
                          r.data, r.data2);
    };
    // A numeric first formula of a whole number rule goes to min and leaves data empty, while B1
    // is kept as text. A missing operator reads as -1, and _x000a_ in the prompt becomes a line
    // break.
    EXPECT_EQ(fields(0), std::tuple(1, -1, 1, 0, "a\nb", "A1 B2", 1.5, "", "B1"));
    // In a list the 12 is text and not a limit, so it goes to data and min stays 0.
    EXPECT_EQ(fields(1), std::tuple(3, 2, 0, 1, "", "", 0, "12", ""));
    // An index past the end gives an empty record, in which the operator is 0 and not -1.
    EXPECT_EQ(fields(2), std::tuple(0, 0, 0, 0, "", "", 0, "", ""));
}

TEST_F(SheetSettings, LinkedPropertiesTakeTheValuesOfTheirCells) {
    AddSheet("Gone");
    AddSheet("A", "<sheetData><row><c><v>1</v></c></row></sheetData>");
    AddSheet("My B",
             R"(<sheetData><row><c t="str"><f>X()</f><v>result</v></c><c><v>12</v></c></row></sheetData>)");
    std::string properties = R"(<Properties xmlns:vt="urn:vt">)";
    // The targets are a sheet name with a space but no quotes, a name of a text cell, a name of an
    // empty cell, a cell without a sheet, a deleted sheet, a quoted sheet and something that is no
    // reference.
    for (const std::string link : {"My B!B1", "Text", "Empty", "A1", "Gone!A1", "'My B'!$B$1", "A!A1#"})
        properties += "<property linkTarget=\"" + link + "\"><vt:i4>0</vt:i4></property>";
    AddPart("", "custom-properties", "docProps/custom.xml", properties + "</Properties>");
    OpenTemplate({}, R"(<definedNames><definedName name="Text">'My B'!$A$1</definedName>)"
                     R"(<definedName name="Empty">A!$B$1</definedName></definedNames>)");
    report.DelSheet(0, 1);
    report.set_SheetNo(1);
    report.set_SheetName("C");
    report.set_InitFormulaAnswer(true);
    // Numbers and texts replace both value and type. The bare A1 reads the first sheet, not the
    // current one, whose A1 holds a text. Links to an empty cell or to no valid cell keep the old
    // value, and the link to the deleted sheet loses its target.
    ExpectSaved(
        "docProps/custom.xml",
        {R"("C!B1"><vt:r8>12</vt:r8>)", R"("Text"><vt:lpwstr>result</vt:lpwstr>)", R"("Empty"><vt:i4>0<)",
         R"("A1"><vt:r8>1<)", "<property><vt:i4>0<", R"("'C'!$B$1"><vt:r8>12<)", R"("A!A1#"><vt:i4>0<)"});
}

// Gives each test a table with formulas, filter, sorting and a chart that depend on it. The chart
// also uses sheet B, whose cells must not move along.
class Tables : public SheetsTest {
protected:
    /// A header in row 3, data in rows 4 to 6, and totals in row 7.
    Tables() {
        AddSheet("A", Formulas({"SUM(Sales[Net])"}) +
                          R"(<tableParts count="1"><tablePart r:id="rId1"/></tableParts>)");
        AddTable(
            kSheetPart, 1, R"(name="Sales" ref="B3:C7" totalsRowCount="1")",
            R"(<autoFilter ref="B3:C6"/><sortState ref="B4:C6"><sortCondition ref="B4:B6"/></sortState>)");
        AddChart(kSheetPart, Chart("(A!$C$4:$C$6,B!$C$4)"));
        AddSheet("B");
    }

    // A positive count inserts rows and a negative one deletes them, starting at a row counted
    // from 0. The name first has to point to B7, the totals row of the untouched table.
    void Modify(int row, int count) {
        OpenTemplate(
            {}, R"(<definedNames><definedName name="Totals">Sales[#Totals]</definedName></definedNames>)");
        EXPECT_EQ(report.Cell("Totals").FirstPos(), (Point{1, 6}));
        count > 0 ? report.TableRowInsert(row, count) : report.TableRowDelete(row, -count);
    }

    const std::string table = "xl/tables/table1.xml";
};

TEST_F(Tables, NeverHoldAMergedCell) {
    Modify(4, 1);
    // The table has grown to B3:C8, so C8:D8 would overlap its last row and is refused.
    report.Cell("C8:D8").set_Joint(true);
    EXPECT_EQ(Error(), 33);
    report.Cell("B9:C9,E4:F4").set_Joint(true);
    report.Cell("E4:F4").Copy("B4");
    // The table grows over row 9, so the merged cell B9:C9 has to go. The copy of E4:F4 to B4
    // brought its content into the table without the merging.
    report.TableRowInsert(5, 1);
    ExpectSaved(kSheetPart, {R"(<mergeCells count="1"><mergeCell ref="E4:F4"/></mergeCells>)"});
}

TEST_F(Tables, GrowWithTheirFilterSortingNamesAndCharts) {
    Modify(4, 2);
    EXPECT_EQ(report.Cell("Totals").FirstPos(), (Point{1, 8}));
    report.TableRowInsert(-1, 1);
    EXPECT_EQ(Error(), 32);
    report.TableRowDelete(0, 0);
    EXPECT_EQ(Error(), 34);
    // Two rows more: the filter range, which leaves out the totals, goes from row 6 to 8, and the
    // sorting and the chart's range on this sheet grow likewise.
    ExpectSaved(table, {R"(ref="B3:C9")", R"(Filter ref="B3:C8")", R"(State ref="B4:C8")",
                        R"(Condition ref="B4:B8")"});
    ExpectSaved("xl/charts/chart1.xml", {"(A!$C$4:$C$8,B!$C$4)"});
}

TEST_F(Tables, StayValidWhenTheirEdgesAreDeleted) {
    // Inserting at row 6 puts a row above the totals. Deleting row 2 removes the header, so the
    // filter goes and headerRowCount becomes 0. Deleting 2 rows from 5 takes the totals too.
    // Deleting 4 from row 3 leaves only the header, so one empty data row is kept below it.
    for (const auto& [row, count, expected] :
         {std::tuple(6, 1, R"(ref="B3:C8" totalsRowCount="1"><autoFilter ref="B3:C7"/>)"),
          {2, -1, R"(ref="B3:C6" totalsRowCount="1" headerRowCount="0"><sortState ref="B3:C5">)"},
          {5, -2, R"(ref="B3:C5"><autoFilter ref="B3:C5"/>)"},
          {3, -4, R"(ref="B3:C4"><autoFilter ref="B3:C4"/><tableColumns)"}}) {
        Modify(row, count);
        ExpectSaved(table, {expected});
    }
}

TEST_F(Tables, LeaveNothingBehindWhenTheyAreLost) {
    for (const auto& [row, count] : {std::pair(1, -6), {3, -3}, {0, 1048569}}) {
        Modify(row, count);
        EXPECT_EQ(Saved(table), "") << count;
        // The closing tags follow each other directly, which shows that the sheet's list of tables
        // is gone as well.
        ExpectSaved(kSheetPart, {"<f>SUM(#REF!)</f></c></row></sheetData></worksheet>"});
        EXPECT_FALSE(
            Holds(Saved("[Content_Types].xml") + Saved("xl/worksheets/_rels/sheet1.xml.rels"), "table1"));
    }
}

TEST_F(Tables, GainAndLoseColumns) {
    OpenTemplate();
    CXlsxZip package;
    ASSERT_TRUE(package.LoadXmlx(source));
    CXlsxBookData book(package);
    ASSERT_TRUE(book.GetElementData(CXlsxBookData::LoadMode::Plain));
    // Two columns go in ahead of Net at column C. They take the free ids 3 and 4, from which their
    // names are made, and their headings are added to the shared strings.
    book.SelectSheet(0)->TableModify(2, 2, 0, 0);
    EXPECT_EQ(book.FindTable("SALES").value().columns,
              (std::vector<std::string>{"Item", "列3", "列4", "Net"}));
    EXPECT_EQ(book.GetSharedString(1), "列4");
    // Deletes columns A to C, of which B and C are in the table. The columns with ids 4 and 2
    // remain, and the table moves to A3:B7.
    book.SelectSheet(0)->TableModify(0, -3, 0, 0);
    EXPECT_TRUE(Holds(package.FindPart(table)->Bytes(), R"(<tableColumns count="2"><tableColumn id="4")"));
    EXPECT_EQ(book.FindTable("Sales").value().area, (Area{0, 2, 1, 6}));
}

}  // namespace
}  // namespace tabrix::test
