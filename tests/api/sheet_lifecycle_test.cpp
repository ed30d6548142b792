/*
 * Tests what happens to a whole book when sheets are added, renamed, copied or deleted. A test
 * first assembles a package from sheets, charts, tables and other parts, then opens it as a
 * template, edits it through the report object and compares pieces of the saved parts. Parts have
 * to be added before the template is opened. Sheet indexes count from 0, whereas part names count
 * from 1, so the first copy in a book of two sheets is index 2 and sheet3.xml. The last tests
 * measure how copying scales and replace worksheets of real books by their copies.
 */
#include <algorithm>
#include <ctime>

#include "foundation/part_name.h"
#include "support/judges.h"
#include "support/sheets_test.h"

namespace tabrix::test {
namespace {

const std::string kSheet2 = "xl/worksheets/sheet2.xml";
const std::string kSheet3 = "xl/worksheets/sheet3.xml";
const std::string kChart = "xl/charts/chart1.xml";
const std::string kDrawing = "xl/drawings/drawing1.xml";
const std::string kTypes = "[Content_Types].xml";
const std::string kSelected = R"(<sheetViews><sheetView tabSelected="1"/></sheetViews>)";

/// Every place outside the cells where a worksheet can name the sheet "Data".
const std::string kReferringElements =
    R"(<conditionalFormatting><cfRule><formula>Data!A2</formula><cfvo val="Data!A3"/></cfRule></conditionalFormatting>)"
    R"(<dataValidations><dataValidation><formula1>Data!A4</formula1></dataValidation></dataValidations>)"
    R"(<hyperlinks><hyperlink location="Data!A5"/><hyperlink r:id="rId9" location="Data!Z9"/></hyperlinks>)"
    R"(<extLst><ext><x14:sparklineGroups><xm:f>Data!A6</xm:f></x14:sparklineGroups></ext></extLst>)";

// Points at relationship rId1 of its sheet, so the slicer part has to be the first part related to
// that sheet.
const std::string kSlicerList =
    R"(<extLst><ext><x14:slicerList><x14:slicer r:id="rId1"/></x14:slicerList></ext></extLst>)";

// Supplies a book in which many kinds of parts name the sheet "Data", together with defined names
// of differing scope and form.
class Sheets : public SheetsTest {
protected:
    // Builds the sheets Data (0) and Other (1) and the chart sheet Graph (2). Most places use a
    // cell of their own, from A1 in a formula to A10 in the legacy drawing, so a failed
    // expectation tells which place was missed.
    void AddDataAndReferences() {
        AddSheet("Data");
        // The quoted "Data!A1" is text and [1]Data!C1 belongs to another book, so both must
        // survive a renaming or a deletion. The lower case data!A1 does mean the sheet and has to
        // follow.
        AddSheet("Other", Formulas({R"(data!A1&amp;"Data!A1")", "SUM(Data:Other!B1)", "[1]Data!C1"}) +
                              kReferringElements);
        AddChart(kSheet2,
                 Chart("(Data!$A$1,Other!$A$1)",
                       "<c:pivotSource><c:name>[a.xlsx]Data!Pivot</c:name></c:pivotSource>"),
                 R"(<xdr:twoCellAnchor><xdr:sp textlink="Data!A7"/></xdr:twoCellAnchor>)");
        Relate(kDrawing, "hyperlink", "#Data!A8");
        AddChartSheet("Graph", "Data!$A$2");
        AddPart(kSheet2, "ctrlProp", "xl/control.xml", R"(<formControlPr fmlaLink="Data!A9"/>)",
                "controlproperties+xml");
        AddPart(kSheet2, "vmlDrawing", "xl/legacy.vml", "<xml><FmlaRange>Data!A10</FmlaRange></xml>",
                "vmlDrawing");
        AddPart(kWorkbookPart, "pivotCacheDefinition", "xl/cache.xml",
                R"(<c><worksheetSource sheet="Data"/></c>)");
    }

    // "Mine" and "Theirs" are bound to a sheet by its index, which must be adjusted when sheets
    // move. "Twice" is an expression rather than a plain range, a difference that matters when a
    // sheet is copied.
    const std::string names =
        R"(<definedNames><definedName name="All">Data!$A$1:$B$2</definedName>)"
        R"(<definedName name="Mine" localSheetId="0" hidden="1">Data!$C$1</definedName>)"
        R"(<definedName name="Theirs" localSheetId="1">Other!$C$1</definedName>)"
        R"(<definedName name="Twice">2*Data!$A$1</definedName></definedNames>)";
};

TEST_F(Sheets, AreAddedWithFreeNamesWhileTheCurrentOneAndTheTabsFollow) {
    AddSheet("Sheet4");
    AddSheet("B");
    AddChartSheet("sheet5", "B!A1");
    // Occupies a path that a new worksheet could otherwise take; its content is checked at the
    // end.
    AddPart(kSheet2, "other", "xl/worksheets/sheet4.xml", "<kept/>");
    OpenTemplate(R"(<bookViews><workbookView firstSheet="1" activeTab="2"/><workbookView/></bookViews>)",
                 names);
    report.set_SheetNo(1);
    // A count of 0 and one far too large are refused with different errors, and the names checked
    // below show that neither call added a sheet.
    report.AddSheet(0, 0);
    EXPECT_EQ(Error(), 34);
    report.AddSheet(INT32_MAX, 0);
    EXPECT_EQ(Error(), 5);
    // Sheet4 exists, and sheet5 blocks Sheet5 because case does not count, so the two sheets
    // placed in front become Sheet6 and Sheet7. Position -1 in the later call appends.
    report.AddSheet(2, 0);
    EXPECT_EQ(Error(), 0);
    report.AddSheet(1, -1);
    EXPECT_EQ(SheetNames(), "Sheet6,Sheet7,Sheet4,B,sheet5,Sheet8");
    // B was index 1 and is now 3, yet it is still the current sheet.
    EXPECT_EQ(report.get_SheetName(), "B");
    EXPECT_EQ(report.SheetNo2("SHEET5"), 4);
    EXPECT_EQ(report.SheetNo2("none"), -1);
    // Two sheets in front raise firstSheet from 1 to 3, activeTab from 2 to 4 and the scope of
    // "Theirs" from 1 to 3. The appended sheet changes none of them.
    ExpectSaved(kWorkbookPart,
                {R"(firstSheet="3" activeTab="4"/><workbookView/>)", R"("Theirs" localSheetId="3")"});
    EXPECT_EQ(Saved("xl/worksheets/sheet4.xml"), "<kept/>");
}

TEST_F(Sheets, RenamingIsFollowedEverywhere) {
    AddDataAndReferences();
    OpenTemplate({}, names);
    report.Cell("A1").set_Func("Data!$B$1");
    // Copied before the renaming and pasted after it, so the held formula has to follow the new
    // name as well.
    report.Copy(nullptr);
    // Renaming twice shows that references written by the first change are found again by the
    // second.
    report.set_SheetName("Between");
    report.set_SheetName("Q's");
    report.Cell("A2").Paste();
    EXPECT_EQ(report.get_SheetName(), "Q's");
    // An apostrophe in a name is doubled and the name quoted. In a range of sheets one pair of
    // quotes encloses both names: 'Q''s:Other'!B1. The hyperlink that has a relationship keeps
    // Data!Z9.
    ExpectSaved(kSheet2, {R"('Q''s'!A1&amp;"Data!A1")", "SUM('Q''s:Other'!B1)", "[1]Data!C1", "'Q''s'!A2",
                          "'Q''s'!A3", "'Q''s'!A4", "'Q''s'!A5", "'Q''s'!A6", "Data!Z9"});
    ExpectSaved(kWorkbookPart, {R"(name="Q's")", ">'Q''s'!$A$1:$B$2<", ">'Q''s'!$C$1<"});
    ExpectSaved(kChart, {"('Q''s'!$A$1,Other!$A$1)", "[a.xlsx]Q's!Pivot"});
    ExpectSaved(kDrawing, {"'Q''s'!A7"});
    ExpectSaved("xl/drawings/_rels/drawing1.xml.rels", {"#'Q''s'!A8"});
    ExpectSaved("xl/charts/chart90.xml", {"'Q''s'!$A$2"});
    ExpectSaved(kSheetPart, {R"("A2"><f>'Q''s'!$B$1)"});
    ExpectSaved("xl/control.xml", {"'Q''s'!A9"});
    ExpectSaved("xl/legacy.vml", {"'Q''s'!A10"});
    // This attribute holds the bare sheet name and not a formula, so it is neither quoted nor
    // escaped in the formula's way.
    ExpectSaved("xl/cache.xml", {R"(sheet="Q's")"});
}

TEST_F(Sheets, NamesWithPunctuationOfAnyScriptAreQuotedInFormulas) {
    AddSheet("Data", Formulas({"Data!A9"}));
    AddChart(kSheetPart, Chart("Data!$A$1"));
    AddSheet("Other", Formulas({"Data!A1"}));
    OpenTemplate({}, names);
    // Both copies are made before the source is renamed, and each keeps its own name in its
    // formulas afterwards. The signs × and 、 make quotes necessary, while the purely Cyrillic name
    // goes without.
    report.CopySheet(0, -1, "見積×2");
    report.CopySheet(0, -1, "Данные");
    report.set_SheetName("請求書、納品書");
    ExpectSaved(kSheet2, {">'請求書、納品書'!A1<"});
    ExpectSaved(kSheet3, {">'見積×2'!A9<"});
    ExpectSaved("xl/worksheets/sheet4.xml", {">Данные!A9<"});
    ExpectSaved(kWorkbookPart,
                {R"("All">'請求書、納品書'!$A$1:$B$2<)", R"(localSheetId="2" hidden="1">'見積×2'!$C$1<)",
                 R"(localSheetId="3" hidden="1">Данные!$C$1<)"});
    ExpectSaved(kChart, {">'請求書、納品書'!$A$1<"});
    ExpectSaved("xl/charts/chart2.xml", {">'見積×2'!$A$1<"});
}

TEST_F(Sheets, RefuseNamesThatAreInvalidOrTaken) {
    AddDataAndReferences();
    OpenTemplate();
    // The first three names are taken: case and the full width of letters do not count, and chart
    // sheets share the same set of names. The others hold a slash or begin with an apostrophe. The
    // two calls answer the same bad name with different errors.
    for (const char* name : {"DATA", "ｏｔｈｅｒ", "graph", "a/b", "'a"}) {
        report.CopySheet(0, -1, name);
        EXPECT_EQ(Error(), 21) << name;
        report.set_SheetName(name);
        EXPECT_EQ(Error(), 34) << name;
    }
    // Only the first entry names its type; the braced ones are converted to it. A name of 32
    // characters is one too long, index 2 is a chart sheet, and -1 and 3 lie outside the book.
    for (const auto& [sheetNo, name, error] :
         {std::tuple(0, std::string(32, 'x'), 34), {2, "a", 4}, {-1, "a", 34}, {3, "a", 4}}) {
        report.CopySheet(sheetNo, -1, name);
        EXPECT_EQ(Error(), error) << sheetNo;
    }
    report.set_SheetNo(0);
    // A sheet may be given the name it already has, since it does not clash with itself.
    report.set_SheetName("Data");
    EXPECT_EQ(Error(), 0);
    EXPECT_EQ(SheetNames(), "Data,Other,Graph");
}

TEST_F(Sheets, DeletingTurnsReferencesIntoErrors) {
    AddDataAndReferences();
    AddTable(kSheetPart, 1, R"(name="Sales" ref="A1:B3")");
    OpenTemplate(
        {}, names + R"(<customWorkbookViews><customWorkbookView activeSheetId="1"/></customWorkbookViews>)");
    report.set_SheetNo(1);
    // Salesmen[Sales] only has a column named like the table, so it must stay when the table is
    // lost with its sheet. The other two arguments mean the table, the second one in lower case
    // and without brackets.
    report.Cell("A2").set_Func("SUM(Sales[Net],sales,Salesmen[Sales])");
    // A count of 0 deletes one sheet here. The current sheet, Other, moves from index 1 to 0 and
    // stays current.
    report.DelSheet(0, 0);
    EXPECT_EQ(Error(), 0);
    EXPECT_EQ(report.get_SheetName(), "Other");
    // A new sheet of the old name is another sheet.
    report.CopySheet(0, -1, "Data");
    // The range Data:Other shrinks to the end that is left instead of becoming an error, and a
    // hyperlink's location keeps the old name.
    ExpectSaved(kSheet2, {R"(#REF!&amp;"Data!A1")", "SUM(Other!B1)", "[1]Data!C1", "<formula1>#REF!<",
                          "<xm:f>#REF!<", R"(location="Data!A5")", "SUM(#REF!,#REF!,Salesmen[Sales])"});
    // "Mine" goes with its sheet, so "Theirs" directly follows "All" with its scope lowered from 1
    // to 0. The custom view passes from sheet id 1 to the remaining id 2.
    ExpectSaved(kWorkbookPart, {R"("All">#REF!</definedName><definedName name="Theirs" localSheetId="0">)",
                                ">2*#REF!<", R"(activeSheetId="2")"});
    ExpectSaved(kChart, {"(#REF!,Other!$A$1)"});
    EXPECT_FALSE(Holds(Saved(kChart), "pivotSource"));
    ExpectSaved("xl/charts/chart90.xml", {">#REF!<"});
}

TEST_F(Sheets, DeletingRemovesOnlyThePartsThatNothingElseUses) {
    AddChart(AddSheet("A"), Chart("A!A1"));
    AddPart(kChart, "chartStyle", "xl/charts/style1.xml", "<style/>");
    AddPart(kDrawing, "image", "xl/media/own.png", "own");
    AddPart(kDrawing, "image", "xl/media/shared.png", "shared");
    Relate(AddSheet("B"), "image", "../media/shared.png");
    AddPart(kSheetPart, "pivotTable", "xl/pivot.xml", "<pivot/>");
    AddPart("xl/pivot.xml", "pivotCacheDefinition", "xl/cache.xml", "<cache/>");
    Relate(kWorkbookPart, "pivotCacheDefinition", "cache.xml");
    // The chart and its drawing now refer to each other. Counting references alone would keep both
    // alive, so what is still in use has to be judged from the parts that remain.
    Relate(kChart, "loop", "/" + kDrawing);
    Relate(kChart, "stray", "/" + kTypes);
    for (const bool keepImages : {false, true}) {
        // Opens the template anew, so the second round starts with nothing deleted.
        OpenTemplate();
        report.set_ImageFileNonDeleteMode(keepImages);
        report.DelSheet(0, 1);
        for (const std::string& gone : {std::string(kSheetPart), kDrawing, kChart}) {
            EXPECT_EQ(Saved(gone) + Saved(CInternalFileName(gone).GetRelsName()), "");
            EXPECT_FALSE(Holds(Saved(kTypes), gone));
        }
        EXPECT_EQ(Saved("xl/charts/style1.xml") + Saved("xl/pivot.xml"), "");
        // The mode matters for an image that only the deleted sheet used; the image that sheet B
        // also uses stays either way.
        EXPECT_EQ(Saved("xl/media/own.png"), keepImages ? "own" : "");
        EXPECT_EQ(Saved("xl/media/shared.png") + Saved("xl/cache.xml"), "shared<cache/>");
        EXPECT_FALSE(Holds(Saved("xl/_rels/workbook.xml.rels"), "sheet1.xml"));
    }
}

TEST_F(Sheets, DeletingLeavesAVisibleSheetActive) {
    AddSheet("A");
    AddSheet("Hidden", "<sheetData/>", R"(state="veryHidden")");
    AddSheet("C");
    AddChartSheet("Graph", "A!A1");
    AddSheet("E");
    OpenTemplate(R"(<bookViews><workbookView activeTab="2"/></bookViews>)");
    // The book has five sheets. A start outside them gives 4; deleting all of them or reaching
    // past the end gives 34. INT32_MAX shows that start plus count must not overflow in the check.
    for (const auto& [first, count, error] :
         {std::tuple(5, 1, 4), {-1, 1, 4}, {0, 5, 34}, {3, 3, 34}, {1, INT32_MAX, 34}}) {
        report.DelSheet(first, count);
        EXPECT_EQ(Error(), error) << first;
    }
    report.set_SheetNo(2);
    // C and Graph go, and E moves from index 4 to 2 and becomes both current and active.
    report.DelSheet(2, 2);
    EXPECT_EQ(report.get_SheetName(), "E");
    EXPECT_EQ(report.get_ActiveSheet(), 2);
    // With E gone, the current sheet may be the hidden one at index 1, but the active tab has to
    // be visible and goes to A.
    report.DelSheet(2, 1);
    EXPECT_EQ(report.get_SheetName(), "Hidden");
    EXPECT_FALSE(report.get_IsVisibleSheet());
    EXPECT_EQ(report.get_ActiveSheet(), 0);
    // A is the last visible sheet, so its deletion is refused although another sheet would remain.
    report.DelSheet(0, 1);
    EXPECT_EQ(Error(), 34);
    EXPECT_EQ(SheetNames(), "A,Hidden");
    EXPECT_EQ(Saved("xl/charts/chart90.xml"), "");
}

TEST_F(Sheets, ARefusedDeletionKeepsAChartSheetSelected) {
    AddChartSheet("Graph", "A!A1");
    AddSheet("A");
    OpenTemplate();
    // The new sheet goes in front, so the selected chart sheet moves from index 0 to 1. It shows
    // as an empty sheet name, which the test needs as its starting point.
    report.AddSheet(1, 0);
    ASSERT_EQ(report.get_SheetName(), "");
    // Two sheets from index 2 on reach past the three there are; the refusal must leave the
    // selection as it was.
    report.DelSheet(2, 2);
    EXPECT_EQ(Error(), 34);
    EXPECT_EQ(report.get_SheetName(), "");
    EXPECT_EQ(report.get_SheetCount(), 3);
}

TEST_F(Sheets, ACopyRefersToItselfAndOutlivesItsSource) {
    AddSheet("Data", R"(<sheetPr codeName="Code"/>)" + kSelected +
                         Formulas({"Data!A9+Other!A9", R"(SUM(Sales[Net])&amp;"Sales[Net]")"}) +
                         kReferringElements);
    AddSheet("Other");
    AddTable(kSheetPart, 3, R"(name="Sales" displayName="Sales" ref="A3:B5")");
    AddChart(kSheetPart, Chart("Data!$A$1"));
    AddPart(kDrawing, "chartEx", "xl/charts/chartEx1.xml", Chart("_xlchart.v1.0"), "chartex+xml");
    OpenTemplate(
        {}, std::string(names).insert(14, R"(<definedName name="_xlchart.v1.0">Data!$D$1:$D$5</definedName>)"
                                          R"(<definedName name="Nets">Sales[Net]</definedName>)"));
    report.Cell("C1").set_Long(7);
    report.CopySheet(0, 1, "A copy");
    EXPECT_EQ(Error(), 0);
    // Changes the source after copying, then removes it. "Mine" must still give 7, which shows
    // that the copy has its own cells and its own name of that scope.
    report.Cell("C1").set_Long(8);
    report.DelSheet(0, 1);
    EXPECT_EQ(report.Cell("Mine").get_Long(), 7);
    EXPECT_FALSE(report.get_TabSelected());
    // The copied table has its header in row 3, so the first cell of its column Net is B4, which
    // is column 1, row 3 counted from 0.
    EXPECT_EQ(report.Cell("Nets").FirstPos(), (Point{1, 3}));

    // References to the source become references to the copy, but Other!A9 and the quoted text
    // stay. The table's name must be unique in the book, so the copy's table has a new name and id
    // 4, and its formulas follow. The code name is not taken over.
    ExpectSaved(kSheet3, {"<sheetPr/>", "'A copy'!A9+Other!A9", R"(SUM(Sales_4_1[Net])&amp;"Sales[Net]")",
                          "'A copy'!A4", "'A copy'!A6"});
    ExpectSaved("xl/tables/table4.xml",
                {R"(id="4" name="Sales_4_1" displayName="Sales_4_1")", ">Sales_4_1[[#This Row],[Item]]<"});
    ExpectSaved("xl/charts/chart2.xml", {"'A copy'!$A$1"});
    ExpectSaved("xl/charts/chartEx2.xml", {"'A copy'!$D$1:$D$5"});
    ExpectSaved(kWorkbookPart, {R"("Mine" localSheetId="0" hidden="1">'A copy'!$C$1<)",
                                R"("All" localSheetId="0">'A copy'!$A$1:$B$2<)"});
    // "All" and "Mine" get a version local to the copy; the expression "Twice" gets none.
    EXPECT_FALSE(Holds(Saved(kWorkbookPart), R"("Twice" localSheetId)"));
    ExpectSaved("xl/sharedCalcs.xml", {R"(i="3")"});
}

TEST_F(Sheets, ACopyHasPartsOfItsOwn) {
    AddChart(AddSheet("Data"), Chart("Data!A1"));
    AddPart(kChart, "chartStyle", "xl/charts/style1.xml", "<style/>");
    // The chart points back to its drawing, so copying must not follow this circle forever. The
    // copied chart has to point to the copied drawing.
    Relate(kChart, "loop", "/" + kDrawing);
    Relate(kDrawing, "hyperlink", "http://example.com/");
    AddPart(kSheetPart, "pivotTable", "xl/pivot1.xml", "<pivot/>");
    // The unclosed <br> is not well-formed XML, and this part has to be copied all the same.
    AddPart(kSheetPart, "vmlDrawing", "xl/legacy1.vml", "<xml><br></xml>", "vmlDrawing");
    AddPart("xl/legacy1.vml", "image", "xl/media/image1.png", "image");
    AddPart(kSheetPart, "threadedComment", "xl/threads1.xml",
            R"(<t><c id="{1}"/><c id="{2}" parentId="{1}"/></t>)");
    AddPart(kSheetPart, "comments", "xl/comments1.xml", "<c><author>tc={1}</author></c>");
    OpenTemplate();
    report.CopySheet(0, -1, nullptr);
    EXPECT_EQ(SheetNames(), "Data,Sheet2");

    ExpectSaved("xl/worksheets/_rels/sheet2.xml.rels",
                {"../drawings/drawing2.xml", R"(Id="rId3")", "../legacy2.vml"});
    ExpectSaved("xl/drawings/_rels/drawing2.xml.rels",
                {"../charts/chart2.xml", R"("http://example.com/" TargetMode="External")"});
    ExpectSaved("xl/charts/_rels/chart2.xml.rels", {"style2.xml", "../drawings/drawing2.xml"});
    // Images are shared: the copied drawing still points to the first image.
    ExpectSaved("xl/_rels/legacy2.vml.rels", {"media/image1.png"});
    ExpectSaved(kTypes, {R"(style2.xml" ContentType="application/vnd.chartStyle+xml")"});
    // The pivot table is not taken along.
    EXPECT_EQ(Saved("xl/pivot2.xml"), "");
    EXPECT_EQ(Saved(kChart), Chart("Data!A1"));

    const std::string threads = Saved("xl/threads2.xml");
    // An id is a GUID of 36 characters with its two braces, 38 in all. The reply's parentId and
    // the author of the plain comment must carry the new id too, or the thread would fall apart.
    const std::string id = threads.substr(threads.find('{'), 38);
    ExpectSaved("xl/threads2.xml", {"parentId=\"" + id});
    ExpectSaved("xl/comments2.xml", {"tc=" + id});
    EXPECT_FALSE(Holds(threads, "{2}"));
}

TEST_F(Sheets, ACopyHasVariablesOfItsOwn) {
    ASSERT_EQ(report.CreateBook(source, 1, xlVersion::Version2007), 0);
    report.set_Str("**Name");
    report.Cell("B2:C3").AddTextBox(5, "**Name", 0, 0, -1, -1, -1, -1, {}, 0);
    // Saves the variables into the file that is then opened as a template, so that they are found
    // again on loading.
    report.CloseBook(true);
    ASSERT_EQ(report.OpenBook(saved, source), 0);
    // Copies the sheet while the variables are still unfilled. Each sheet then fills its own cell
    // and text box, and neither value may reach the other sheet.
    report.CopySheet(0, -1, "Copy");
    report.Cell("**Name").set_Str("source");
    report.set_SheetNo(1);
    report.Cell("**Name").set_Str("copy");
    EXPECT_EQ(report.Cell("A1").get_Str(), "copy");
    ExpectSaved(kDrawing, {">source<"});
    ExpectSaved("xl/drawings/drawing2.xml", {">copy<"});
}

TEST_F(Sheets, ACopyHoldsTheEditsOfItsSourceThatAreNotSavedYet) {
    ASSERT_EQ(report.CreateBook(source, 1, xlVersion::Version2010), 0);
    report.Cell("A1").set_Str("unsaved");
    report.Cell("B2:C3").AddTextBox(5, "box", 0, 0, -1, -1, -1, -1, {}, 0);
    report.CopySheet(0, -1, "Copy");
    // Made after the copy, so the copy must still read "unsaved". The copied text box, too,
    // existed only in memory at the time of copying.
    report.Cell("A1").set_Str("after");
    report.CloseBook(true);
    ASSERT_EQ(report.OpenBook(saved, source), 0);
    report.set_SheetNo(1);
    EXPECT_EQ(report.Cell("A1").get_Str(), "unsaved");
    ExpectSaved("xl/worksheets/_rels/sheet2.xml.rels", {"../drawings/drawing2.xml"});
    ExpectSaved("xl/drawings/drawing2.xml", {">box<"});
}

TEST_F(Sheets, SlicersAreNotCopiedAndGoWithWhatTheyFilter) {
    AddPart(AddSheet("Data", "<sheetData/>" + kSlicerList), "slicer", "xl/slicer1.xml", "<slicers/>");
    AddChart(kSheetPart, Chart({}),
             "<xdr:twoCellAnchor><mc:AlternateContent><sle:slicer/></mc:AlternateContent></"
             "xdr:twoCellAnchor><kept/>");
    AddTable(kSheetPart, 1, R"(name="Sales" ref="A1:B3")");
    AddPart(kWorkbookPart, "slicerCache", "xl/cache1.xml",
            R"(<c name="Slicer_Net"><tableSlicerCache tableId="1"/></c>)");
    AddPart(kWorkbookPart, "slicerCache", "xl/cache2.xml",
            R"(<c><pivotTables><pivotTable tabId="1"/></pivotTables><data/></c>)");
    const std::string entries =
        R"(<definedNames><definedName name="Slicer_Net">#N/A</definedName></definedNames>)"
        R"(<extLst><ext><x14:slicerCache r:id="rId2"/></ext><ext><x14:slicerCache r:id="rId3"/></ext></extLst>)";
    OpenTemplate({}, entries);
    // The copy loses the slicer list and the slicer's shape but keeps the rest of the drawing.
    // Deleting the source then removes the cache of its table with its defined name and workbook
    // entry, while the other cache only loses its list of pivot tables.
    report.CopySheet(0, -1, "Copy");
    report.DelSheet(0, 1);
    EXPECT_FALSE(Holds(Saved(kSheet2), "extLst"));
    ExpectSaved("xl/drawings/drawing2.xml", {"\"><kept/></xdr:wsDr>"});
    ExpectSaved(kWorkbookPart, {R"(</sheets><extLst><ext><x14:slicerCache r:id="rId3"/></ext></extLst>)"});
    ExpectSaved("xl/cache2.xml", {"<c><data/></c>"});
    EXPECT_EQ(Saved("xl/slicer2.xml") + Saved("xl/cache1.xml"), "");

    OpenTemplate({}, entries);
    // Deletes the three rows A1:B3, which are the whole table, so its slicers go although the
    // sheet remains.
    report.TableRowDelete(0, 3);
    EXPECT_EQ(Saved("xl/slicer1.xml") + Saved("xl/cache1.xml"), "");
    EXPECT_FALSE(Holds(Saved() + Saved(kDrawing), "slicer"));
}

/// The processor time that making copies of the first sheet, one for each customer, and saving them takes.
double CopyingTime(DavoVodu& report, const std::string& saved, const std::string& source, int count) {
    EXPECT_EQ(report.OpenBook(saved, source), 0);
    // Starts after the book is open, so loading is not counted while copying, deleting and saving
    // are.
    const std::clock_t start = std::clock();
    for (int i = 0; i < count; ++i) {
        report.CopySheet(0, -1, "Customer " + std::to_string(i));
        report.set_SheetNo(i + 1);
        // The name resolves to the current copy's own local version, so each copy gets its own
        // number.
        report.Cell("Mine").set_Long(i);
    }
    // The source sits at index 0 until now; without it, copy i moves from index i + 1 to i.
    report.DelSheet(0, 1);
    report.CloseBook(true);
    EXPECT_EQ(report.get_ErrorNo(), xlErrorNo::None);
    return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

TEST_F(Sheets, CopiesTakeTimeInProportionToTheirCount) {
    AddSheet("Data", Formulas({"Data!A9+Other!A9", "SUM(Sales[Net])"}) + kReferringElements +
                         R"(<tableParts count="1"><tablePart r:id="rId1"/></tableParts>)");
    AddTable(kSheetPart, 1, R"(name="Sales" displayName="Sales" ref="A3:B5")");
    AddChart(kSheetPart, Chart("Data!$A$1"));
    AddSheet("Other");
    OpenTemplate({}, names);
    // The template remains on disk, and each timed run opens it again.
    report.CloseBook(false);
    constexpr int kFew = 125;
    // The faster of two runs each, for the machine may be busy with other work.
    const auto time = [&](int count) {
        return std::min(CopyingTime(report, saved, source, count), CopyingTime(report, saved, source, count));
    };
    const double few = time(kFew);
    const double many = time(4 * kFew);
    // The larger run comes last, so the saved book holds 500 copies. Their tables follow the
    // source's id 1 and end with id 501.
    ExpectSaved(kWorkbookPart, {R"(name="Customer 499")", R"("Mine" localSheetId="499")"});
    ExpectSaved("xl/tables/table501.xml", {R"(name="Sales_501_1")"});
    // Four times the copies in at most eight times the time; work that grows with the square would take 16.
    EXPECT_LT(many, 8 * few) << few << " s for " << kFew << " copies, " << many
                             << " s for four times as many";
}

/// The corpus in slices, which run side by side.
constexpr int kCorpusSlices = 6;

class SheetsJudged : public BookTest, public testing::WithParamInterface<int> {};

// Each slice takes every sixth book starting from its parameter, so the six slices together cover
// the corpus without overlap. Slice 1, for example, takes books 1, 7, 13 and so on.
TEST_P(SheetsJudged, EveryWorksheetCanBeReplacedByItsCopy) {
    const std::vector<std::string> books = Corpus("books");
    const Scratch opened;
    std::vector<std::string> check{"/usr/bin/python3", TestFile("api/check_copies.py"),
                                   SharedFolder() + "/tools", opened.Folder()};
    std::vector<std::string> results;
    for (std::size_t i = GetParam(); i < books.size(); i += kCorpusSlices) {
        const std::string result = scratch.Path(FileName(books[i]));
        // A book that cannot be opened is passed over and does not reach the checker.
        if (report.OpenBook(result, books[i]) != 0) continue;
        for (int sheet = 0; sheet < report.get_SheetCount(); ++sheet) {
            report.set_SheetNo(sheet);
            if (Error() != 0) continue;
            // The copy goes right behind its source and moves into its place when the source is
            // deleted. The sheet count and the loop's index therefore stay valid. The apostrophe
            // in the new name forces quoting in every formula that names the sheet.
            report.CopySheet(sheet, sheet + 1, nullptr);
            report.set_SheetNo(sheet + 1);
            report.set_SheetName("It's copy " + std::to_string(sheet));
            EXPECT_EQ(Error(), 0) << books[i];
            report.DelSheet(sheet, 1);
            EXPECT_EQ(Error(), 0) << books[i];
        }
        report.CloseBook(true);
        EXPECT_EQ(Error(), 0) << books[i];
        check.insert(check.end(), {books[i], result});
        results.push_back(result);
    }
    // Fills the folder that the check script is given, so it has to run before the script.
    ConvertWithLibreOffice(results, "fods", opened.Folder());
    const Output output = RunProgram(check);
    EXPECT_EQ(output.status, 0) << output.text;
}

INSTANTIATE_TEST_SUITE_P(Slice, SheetsJudged, testing::Range(0, kCorpusSlices));

}  // namespace
}  // namespace tabrix::test
