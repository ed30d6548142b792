/*
 * Adds pictures, lines, shapes and text boxes to sheets and checks what is read back, from the
 * open book and again after a save. The fixture writes a small picture and opens books on a grid
 * of known pixel sizes, so that positions can be worked out by hand, and its helpers wrap the
 * calls that count and read objects. Other tests cover refused arguments, drawings that come with
 * a template, variables in text boxes and the measuring of text. The last two hand saved books to
 * a Python script and to LibreOffice to be judged from outside.
 */
#include <climits>
#include <functional>

#include "drawing/drawing_fixture.h"
#include "support/book_test.h"
#include "support/judges.h"

namespace tabrix::test {
namespace {

using namespace std::string_view_literals;

constexpr const char* kDrawingPart = "xl/drawings/drawing1.xml";
// Geometry numbers as the library takes them. The refused cases below show that 0 and 188 lie
// outside their range.
constexpr int kLine = 1, kRectangle = 5, kEllipse = 35;

/// One green pixel.
constexpr auto kGif = "GIF87a\1\0\1\0\x80\0\0\0\xA0\0\0\0\0,\0\0\0\0\1\0\1\0\0\2\2D\1\0;"sv;

/// Columns of 80 pixels and rows of 20.
constexpr const char* kGrid = R"(<sheetFormatPr defaultColWidth="10" defaultRowHeight="15"/><sheetData/>)";

// What one GetShapeData call gives. A position lists column, x, row and y of the start and then of
// the end, counted from 0, with x and y in pixels within the cell.
struct Object {
    ShapeData data;
    ShapePos position;
};

class DrawingObjects : public BookTest {
protected:
    DrawingObjects() { WriteFile(picture, kGif); }

    /// The sheet has a relationship to the drawing part, which an empty `xml` leaves out.
    void OpenDrawing(const std::string& xml, const std::string& reference = {}) {
        // The relationship is there in every case, while the sheet has a drawing element only if
        // the caller passes one as the reference. Tests can so break either half of the link. A
        // failed ASSERT returns from this helper only, and the calling test goes on.
        const std::string relationships =
            R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
            R"(<Relationship Id="rId1" Target="../drawings/drawing1.xml")"
            R"( Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/drawing"/>)"
            "</Relationships>";
        ASSERT_EQ(Open(kGrid + reference,
                       {{"xl/worksheets/_rels/sheet1.xml.rels", relationships}, {kDrawingPart, xml}}),
                  0);
    }

    // Afterwards the report holds what was read from the saved file, and nothing of the objects as
    // they were in memory.
    void Reopen() {
        Saved();
        ASSERT_EQ(report.ReadBook(saved), 0);
    }

    // The test that reads these back depends on each number here. Colors are given with red in the
    // high byte and come back with red in the low byte, so 0x102030 is read as 0x302010. The
    // fill's top byte, 0x7F, is dropped on the way.
    void AddOneOfEach() {
        const XlsxDrawValue look{.nLineColor = 0x102030,
                                 .nLineWeight = 19050,
                                 .nLineStyle = 0x24,
                                 .nArrowTypeS = 0x91,
                                 .nArrowTypeE = 0x95,
                                 .nFillColor = 0x7FFFEECC,
                                 .strFontName = "Arial",
                                 .nFontPoint = 1050,
                                 .nFontColor = 0xC00000,
                                 .nFontStyle = 3,
                                 .nFontULine = 2,
                                 .nTextAnchor = 2,
                                 .nTextAlign = 6};
        report.Cell("B2").AddImage(picture, 5, 6, -1, -1, 100, 50, look, 0);
        // The line starts 70 pixels below the top of E2, which is 10 pixels into row 5, and ends
        // 40 pixels into F4 at its top. It therefore runs upwards, and is read back as an upright
        // box with a vertical flip.
        report.Cell("E2:F4").AddLine(kLine, 0, 70, 40, 0, -1, -1, look, 0);
        // With every offset and size at -1 the shape fills its cells. The last argument moves it
        // three rows down, from B4:C6 to B7:C9.
        report.Cell("B4:C6").AddShape(kEllipse, -1, -1, -1, -1, -1, -1, look, 3);
        report.Cell("D7:F9").AddTextBox(kRectangle, kCaption, 90, 0, -1, -1, -1, -1, look, 0);
    }

    int Count() {
        // The -1 would show up in a test if the call left the count untouched.
        int count = -1, first = -1;
        report.GetShapeCnt(count, first);
        return count;
    }

    Object At(int index) {
        Object object;
        report.GetShapeData(index, object.data, object.position);
        return object;
    }

    // The row is the paragraph and the col is the run within it. If there is no such run, the text
    // stays empty and error 34 is set.
    TextBoxData RunAt(int index, int row = 0, int col = 0) {
        TextBoxData run;
        report.GetTextBoxData(index, row, col, run);
        return run;
    }

    // Every part of this can be lost in XML: the leading space, the angle brackets, the line
    // break, and the _x0041_, which spreadsheet strings would decode to the letter A.
    static constexpr const char* kCaption = " 請求 <_x0041_>\n2nd";
    // The scratch folder belongs to the base class, so it exists before this path is built. The
    // capitals in the extension test that the type is recognized in either case; the part is saved
    // as image1.gif.
    const std::string picture = scratch.Path("Logo.GIF");
};

TEST_F(DrawingObjects, ReadBackAsAddedBeforeAndAfterASave) {
    ASSERT_EQ(Open(kGrid), 0);
    AddOneOfEach();
    // Reopen is part of the loop's step, so the first round checks the objects as added and the
    // second checks them as read from the file.
    for (int round = 0; round < 2; ++round, Reopen()) {
        ASSERT_EQ(Count(), 4);
        const Object image = At(0), line = At(1), shape = At(2), box = At(3);
        // From B2 at 5 and 6 pixels, a size of 100 by 50 reaches x 105 and y 56. With columns of
        // 80 and rows of 20 that is 25 into the second next column and 16 into row 4.
        EXPECT_EQ(image.position, (ShapePos{1, 5, 1, 6, 2, 25, 3, 16}));
        EXPECT_TRUE(image.data.bImage && !image.data.bMetafile && image.data.DrawType == 1);
        EXPECT_EQ(std::string(image.data.pImage.begin(), image.data.pImage.end()), kGif);

        EXPECT_EQ(line.position, (ShapePos{4, 0, 3, 0, 5, 40, 4, 10}));
        EXPECT_TRUE(line.data.bFlipV && !line.data.bFlipH && !line.data.bTextBox && !line.data.bImage);
        EXPECT_EQ(std::vector({line.data.nShapeType, line.data.clrLineColor, line.data.nLineWidth,
                               line.data.nLineDash, line.data.nLineStyle, line.data.nArrowStyleS,
                               line.data.nArrowSizeS, line.data.nArrowStyleE, line.data.nArrowSizeE}),
                  std::vector({kLine, 0x302010, 19050, 3, 1, 1, 7, 5, 5}));

        EXPECT_EQ(shape.position, (ShapePos{1, 0, 6, 0, 2, 80, 8, 20}));
        EXPECT_TRUE(shape.data.nShapeType == kEllipse && !shape.data.bNoFill && shape.data.nArrowStyleS == 0);
        EXPECT_EQ(shape.data.clrFillColor, 0xCCEEFF);

        // An offset of 90 pixels from column D is 10 into column E. The end is given as the full
        // 80 by 20 of the last cell, not as 0 in the cell after it.
        EXPECT_EQ(box.position, (ShapePos{4, 10, 6, 0, 5, 80, 8, 20}));
        TextBoxInfo info;
        EXPECT_FALSE(report.GetTextBoxInfo(0, info) || report.GetTextBoxInfo(4, info));
        EXPECT_TRUE(box.data.bTextBox && report.GetTextBoxInfo(3, info));
        // The line break in the caption does not split it: it stays one paragraph with one run.
        EXPECT_TRUE(info.alcV == 2 && info.alcH == 6 && info.row == 1 && info.col == std::vector{1});
        const TextBoxData run = RunAt(3);
        EXPECT_EQ(run.strText, kCaption);
        EXPECT_TRUE(run.strFontName == "Arial" && run.dblFontPoint == 10.5 && run.clrFontColor == 0xC0);
        EXPECT_TRUE(run.nFontStyle == 3 && run.nFontULine == 2);
    }
    const std::string xml = ReadPart(saved, kDrawingPart);
    // The numbers in the names run on across pictures and other objects, and each id is one higher
    // than the number.
    EXPECT_TRUE(Holds(xml, R"(<xdr:cNvPr id="2" name="図 1" descr="Logo.GIF"/>)"));
    EXPECT_TRUE(Holds(xml, R"(<xdr:cNvPr id="3" name="図形 2"/>)"));
    EXPECT_EQ(ReadPart(saved, "xl/media/image1.gif"), kGif);
    EXPECT_EQ(RunAt(3, 0, 1).strText, "");
    EXPECT_EQ(Error(), 34);
}

TEST_F(DrawingObjects, APackageThatLeavesNoNumberForANewPartSetsAnError) {
    // The number in this part name is the largest 32-bit int, so the next one cannot be formed.
    ASSERT_EQ(Open(kGrid, {{"xl/drawings/drawing2147483647.xml", "<last/>"}}), 0);
    report.AddLine(kLine, 0, 0, -1, -1, -1, -1, {}, 0);
    EXPECT_EQ(Error(), 5);
}

TEST_F(DrawingObjects, ARefusedObjectLeavesNothingBehind) {
    ASSERT_EQ(Open(kGrid), 0);
    WriteFile(scratch.Path("empty.png"), "");
    WriteFile(scratch.Path("logo.svg"), "<svg/>");
    const auto image = [&](const std::string& path, int rowOffset = 0) {
        report.AddImage(path, 0, 0, -1, -1, -1, -1, {}, rowOffset);
    };
    // Changes one field of a default look through a member pointer, so a refusal can be traced to
    // that field alone.
    const auto box = [&](int geometry, int XlsxDrawValue::*field = &XlsxDrawValue::nFillColor,
                         int value = 0) {
        XlsxDrawValue look;
        look.*field = value;
        report.AddTextBox(geometry, "", 0, 0, -1, -1, -1, -1, look, 0);
    };
    const auto line = [&](int end) {
        XlsxDrawValue look;
        look.nArrowTypeE = end;
        report.AddLine(kLine, 0, 0, -1, -1, -1, -1, look, 0);
    };
    // The expected numbers fall into three groups: 5 for a picture that cannot be read or used, 32
    // for a position that is not on the sheet, and 34 for a bad argument. The path with a null
    // character begins with the name of an existing file, which must not be opened in its place.
    // INT_MAX as row offset would overflow if simply added to the row.
    const std::pair<std::function<void()>, int> cases[] = {
        {[&] { image(scratch.Path("missing.png")); }, 5},
        {[&] { image(scratch.Path("empty.png")); }, 5},
        {[&] { image(scratch.Path("logo.svg")); }, 5},
        {[&] { image(""); }, 34},
        {[&] { image(source + '\0' + ".png"); }, 34},
        {[&] { image(picture, -2); }, 32},
        {[&] { image(picture, INT_MAX); }, 32},
        {[&] { report.Cell("B1048576"), image(picture, 1); }, 32},
        {[&] { report.Cell("NoSuchName"), image(picture); }, 32},
        {[&] { box(0); }, 34},
        {[&] { box(188); }, 34},
        {[&] { box(kRectangle, &XlsxDrawValue::nTextAnchor, 6); }, 34},
        {[&] { box(kRectangle, &XlsxDrawValue::nTextAlign, -1); }, 34},
        {[&] { box(kRectangle, &XlsxDrawValue::nLineStyle, 9); }, 34},
        {[&] { box(kRectangle, &XlsxDrawValue::nLineWeight, 20116801); }, 34},
        {[&] { report.AddTextBox(kRectangle, "\xFF", 0, 0, -1, -1, -1, -1, {}, 0); }, 34},
        {[&] { line(0x06); }, 34},
        {[&] { line(0xC1); }, 34},
    };
    for (const auto& entry : cases) {
        // Some cases move the current cell or fail to find one, so each case starts again from B2.
        report.set_SheetNo(0);
        report.Cell("B2");
        entry.first();
        EXPECT_EQ(Error(), entry.second) << "case " << &entry - cases;
    }
    // No drawing part may exist after all the refusals, and the parts that a new drawing would
    // touch must equal those of the source byte for byte.
    EXPECT_EQ(Saved(kDrawingPart), "");
    for (const char* part : {"[Content_Types].xml", kSheetPart, "xl/worksheets/_rels/sheet1.xml.rels"}) {
        EXPECT_EQ(Saved(part), ReadPart(source, part));
    }
}

TEST_F(DrawingObjects, FontSizesAndUnderlinesThatDrawingsLackAreNotWritten) {
    ASSERT_EQ(Open(kGrid), 0);
    XlsxDrawValue look;
    look.nFontULine = 3;
    // Sizes are in hundredths of a point, and drawings allow 100 to 400000. These three lie
    // outside, so the size is left out, but the text box is still added.
    for (const int size : {0, 99, 400001}) {
        look.nFontPoint = size;
        report.AddTextBox(kRectangle, "a", 0, 0, -1, -1, -1, -1, look, 0);
    }
    EXPECT_FALSE(Holds(Saved(kDrawingPart), "sz="));
    EXPECT_TRUE(Holds(Saved(kDrawingPart), R"(u="sng")"));
}

TEST_F(DrawingObjects, ASheetWithEverythingHiddenTakesAnObjectOfNoSize) {
    ASSERT_EQ(Open(R"(<sheetFormatPr defaultRowHeight="15" zeroHeight="1"/>)"
                   R"(<cols><col min="1" max="16384" width="9" hidden="1"/></cols><sheetData/>)"),
              0);
    report.Cell("B3").AddShape(kRectangle, 0, 0, -1, -1, 10, 10, {}, 0);
    // No visible column or row can take up the 10 by 10 pixels, so the object ends where it
    // starts, and the search for its end must stop.
    EXPECT_EQ(At(0).position, (ShapePos{1, 0, 2, 0, 1, 0, 2, 0}));
}

TEST_F(DrawingObjects, AreShownAlsoWhereTheSheetsLinkToItsDrawingWasBroken) {
    OpenDrawing("", R"(<drawing x:id="gone" )"
                    R"(xmlns:x="http://schemas.openxmlformats.org/officeDocument/2006/relationships"/>)");
    report.AddShape(kRectangle, 0, 0, -1, -1, -1, -1, {}, 0);
    EXPECT_FALSE(Holds(Saved(), "x:id"));
    const std::string relationships = Saved("xl/worksheets/_rels/sheet1.xml.rels");
    // The first and the last place are the same, so the drawing is not linked a second time.
    EXPECT_EQ(relationships.find("drawing1.xml"), relationships.rfind("drawing1.xml"));
    Reopen();
    EXPECT_EQ(Count(), 1);

    // Here the relationship and the part are there but the sheet has no drawing element. It must
    // get one that uses the existing rId1.
    OpenDrawing(DrawingXml(""));
    report.AddShape(kRectangle, 0, 0, -1, -1, -1, -1, {}, 0);
    EXPECT_TRUE(Holds(Saved(), R"(<drawing r:id="rId1")"));

    // A drawing that cannot be parsed is kept as it is. The picture is refused, and its media part
    // must not stay behind without an owner.
    OpenDrawing("<xdr:wsDr");
    report.AddImage(picture, 0, 0, -1, -1, -1, -1, {}, 0);
    EXPECT_EQ(Error(), 5);
    EXPECT_EQ(Saved(kDrawingPart), "<xdr:wsDr");
    EXPECT_EQ(Saved("xl/media/image1.gif"), "");
}

TEST_F(DrawingObjects, ATemplatesShapeIsReadWithItsThemeColorsAndHandles) {
    OpenDrawing(DrawingXml(Element("xdr:oneCellAnchor", Marker("xdr:from", 1, 2) + Shape("2", R"(
        <xdr:spPr>
          <a:xfrm rot="5400000"><a:ext cx="95250" cy="190500"/></a:xfrm>
          <a:prstGeom prst="leftBrace"><a:avLst><a:gd name="adj1" fmla="VAL 25000"/></a:avLst></a:prstGeom>
          <a:ln><a:solidFill><a:schemeClr val="lt1"><a:shade val="50000"/></a:schemeClr></a:solidFill></a:ln>
        </xdr:spPr>
        <xdr:style><a:fillRef idx="1"><a:schemeClr val="accent1"/></a:fillRef></xdr:style>
        <xdr:txBody><a:bodyPr lIns="36000"/><a:p><a:r><a:rPr><a:solidFill>
          <a:schemeClr val="bg1"><a:lumMod val="50000"/></a:schemeClr>
        </a:solidFill></a:rPr></a:r></a:p></xdr:txBody>)"))));
    const auto [data, position] = At(0);
    // At 9525 units a pixel, 95250 by 190500 is 10 by 20 pixels, which just fills the row, so the
    // end stays in row 2 at 20.
    EXPECT_EQ(position, (ShapePos{1, 0, 2, 0, 1, 10, 2, 20}));
    // The angle is 5400000 / 60000 = 90. Handles are scaled from 100000 to 21600, so 25000 gives
    // 5400, and the handle that is not given takes its default of 50000, which is 10800. Shading
    // white by half works on linear light and gives 0xBC, while halving its luminance gives 0x80.
    EXPECT_EQ(std::vector({data.nAngle, data.nYellowPoint1, data.nYellowPoint2, data.nLineWidth,
                           data.nLineStyle, data.clrLineColor, data.clrFillColor, RunAt(0).clrFontColor}),
              std::vector({90, 5400, 10800, 9525, 0, 0xBCBCBC, 0xBD814F, 0x808080}));
    // Margins are in tenths of a millimetre. The given 36000 units are 1 mm, so 10; the others
    // take their defaults of 91440 and 45720, which round to 25 and 13.
    EXPECT_EQ(data.rcTextMargin, (Rectangle{10, 13, 25, 13}));
}

TEST_F(DrawingObjects, TheAlignmentsOfVerticalTextAreTurned) {
    ASSERT_EQ(Open(kGrid), 0);
    // The direction, anchoring and alignment as given, and the last two as read.
    constexpr int kCases[][5] = {{1, 1, 1, 2, 6}, {7, 2, 5, 1, 1}, {1, 3, 6, 3, 5}, {1, 3, 0, 1, 5},
                                 {1, 4, 5, 4, 5}, {4, 1, 6, 3, 6}, {4, 5, 5, 1, 5}, {4, 1, 3, 1, 3},
                                 {5, 1, 5, 3, 5}, {5, 4, 6, 1, 6}, {5, 2, 1, 2, 1}, {3, 3, 5, 3, 5}};
    // The direction comes back as given, but anchoring and alignment can change places, because
    // the first works across the lines and the second along them. In direction 1, anchoring 1 with
    // alignment 1 is read as 2 down and 6 across; in direction 3, 3 and 5 stay as they are.
    for (const auto& [direction, anchoring, alignment, down, across] : kCases) {
        XlsxDrawValue look;
        look.nTextVertical = direction;
        look.nTextAnchor = anchoring;
        look.nTextAlign = alignment;
        report.AddTextBox(kRectangle, "a", 0, 0, -1, -1, -1, -1, look, 0);
        TextBoxInfo info;
        ASSERT_TRUE(report.GetTextBoxInfo(Count() - 1, info));
        EXPECT_EQ(std::vector<int>({info.rot, info.alcV, info.alcH}), std::vector({direction, down, across}));
    }
}

TEST_F(DrawingObjects, VariablesInTextBoxesAreBlankedAndFilled) {
    const auto box = [](const std::string& runs, const std::string& more = {}) {
        return Anchor(Shape("2", TextBody(Element("a:p", runs) + more)));
    };
    const std::string xml = DrawingXml(box(TextRun("**") + TextRun("To") + TextRun("tal")) +
                                       box(TextRun("**total")) + box(TextRun("**To") + TextRun("tal")) +
                                       box(TextRun("**Total"), "<a:p/>") + box(TextRun("**Unused")));
    const auto texts = [&] {
        std::string all;
        for (int i = 0; i < Count(); ++i) all += RunAt(i).strText + '|';
        return all;
    };
    OpenDrawing(xml);
    // The name may be split as "**", "To" and "tal", and its case does not matter. The box split
    // as "**To" and "tal" and the one with a second paragraph are not taken as variables and keep
    // their text. The unused variable is blanked as well.
    EXPECT_EQ(texts(), "||**To|**Total||");
    EXPECT_EQ(RunAt(2, 0, 1).strText, "tal");
    // The values are set one after another on the same variable. A number is shown as in a cell,
    // so 0.1 + 0.2 gives 0.3, a leading apostrophe is dropped, and a formula leaves the text from
    // the step before.
    const std::pair<Value, const char*> values[] = {
        {-7, "-7"}, {0.1 + 0.2, "0.3"}, {std::string("'a&b"), "a&b"}, {std::string("=A1"), "a&b"}};
    for (const auto& [value, text] : values) {
        report.Cell("**TOTAL").set_Value(value);
        EXPECT_EQ(Error(), 0);
        EXPECT_EQ(RunAt(0).strText, text);
    }
    report.Str2("passed over", -1);
    Reopen();
    EXPECT_EQ(texts(), "a&b|a&b|**To|**Total||");

    report.set_VarInsertMode(xlVarInsertMode{2});
    OpenDrawing(xml);
    // The mode is set back before the save, so what counts is the mode at opening, and the part is
    // saved unchanged.
    report.set_VarInsertMode({});
    EXPECT_EQ(Saved(kDrawingPart), xml);
}

TEST_F(DrawingObjects, AnObjectTiedToOneCellEndsWhereTheSizeInItsAnchorTakesIt) {
    MakeUnusualBook(source, "objects-tied-to-one-cell");
    ASSERT_EQ(report.OpenBook(saved, source), 0);
    // A third object changes the drawing, so its part has to be written anew with the two old
    // anchors in it.
    report.Cell("B9:C10").AddShape(kEllipse, -1, -1, -1, -1, -1, -1, {}, 0);
    for (int round = 0; round < 2; ++round, Reopen()) {
        ASSERT_EQ(Count(), 3);
        const Object image = At(0), chart = At(1);
        EXPECT_TRUE(image.data.bImage && chart.data.DrawType == 5);
        // The size 1428750 is 150 pixels, so both ends lie at 10 + 150 = 160. The chart's 3048000
        // by 1905000 is 320 by 200 and ends at 325 and 205.
        EXPECT_EQ(image.position, (ShapePos{0, 10, 1, 10, 0, 160, 1, 160}));
        EXPECT_EQ(chart.position, (ShapePos{3, 5, 2, 5, 3, 325, 2, 205}));
    }
    const std::string xml = ReadPart(saved, kDrawingPart);
    EXPECT_TRUE(Holds(xml, R"(<xdr:ext cx="1428750" cy="1428750"/><xdr:pic>)"));
    EXPECT_TRUE(Holds(xml, R"(<a:xfrm rot="0"/>)"));
    EXPECT_TRUE(Holds(xml, R"(<xdr:ext cx="3048000" cy="1905000"/><xdr:graphicFrame)"));
}

TEST_F(DrawingObjects, TextIsMeasuredInTheGivenFont) {
    // The font is a pointer to an int that holds its height, and the width is the number of bytes.
    // Measuring before a font is selected would follow a null pointer.
    struct Device : DeviceContext {
        Object SelectObject(Object selected) override { return std::exchange(font, selected); }
        Size GetTextExtent(std::string_view text) override {
            return {static_cast<int>(text.size()), *static_cast<int*>(font)};
        }
        Object font = nullptr;
    } device;
    int height = 12;
    // The length counts characters: two of these take 6 bytes in UTF-8. Four is more than the text
    // has and is refused. The null font in between shows that the previous one was selected again.
    EXPECT_EQ(report.GetTextSize(device, &height, "請求書", 2), (Size{6, 12}));
    EXPECT_EQ(device.font, nullptr);
    EXPECT_EQ(report.GetTextSize(device, &height, "請求書", 4), Size());
    EXPECT_EQ(Error(), 34);
}

using DrawingObjectsJudged = DrawingObjects;

TEST_F(DrawingObjectsJudged, EveryBookWithADrawingTakesNewObjectsAndKeepsItsOld) {
    std::vector<std::string> books = Corpus("books");
    // A next number of 1 means that the package has no numbered drawing part yet.
    std::erase_if(books, [](const std::string& path) {
        CXlsxZip package;
        return !package.LoadXmlx(path) || package.GetNextPartNumber("xl/drawings/drawing") == 1;
    });
    for (const xlVersion version : {xlVersion::Version2007, xlVersion::Strict2013}) {
        books.push_back(scratch.Path("new" + std::to_string(books.size())));
        ASSERT_EQ(report.CreateBook(books.back(), 1, version), 0);
        report.CloseBook(true);
    }
    std::vector<std::string> check{"/usr/bin/python3", TestFile("api/check_drawings.py"),
                                   SharedFolder() + "/tools"};
    for (const std::string& book : books) {
        const std::string result = scratch.Path(FileName(book) + ".xlsx");
        if (report.OpenBook(result, book) != 0) continue;
        for (int sheet = 0; sheet < report.get_SheetCount(); ++sheet) {
            report.set_SheetNo(sheet);
            // A sheet that cannot be selected is passed over, and reading the number clears it for
            // the next one.
            if (Error() != 0) continue;
            const int before = Count();
            for (int i = 0; i < before; ++i) {
                const ShapeData data = At(i).data;
                EXPECT_EQ(data.bImage, !data.pImage.empty()) << book;
                if (data.bTextBox) RunAt(i);
            }
            AddOneOfEach();
            EXPECT_EQ(Count(), before + 4) << book;
        }
        report.CloseBook(true);
        check.insert(check.end(), {book, result});
    }
    // The list starts with 3 entries and grows by 2 for each book, so at least 49 books must have
    // been opened; otherwise the script would pass with little to judge.
    EXPECT_GT(check.size(), 100u);
    const Output output = RunProgram(check);
    EXPECT_EQ(output.status, 0) << output.text;
}

TEST_F(DrawingObjectsJudged, LibreOfficeFindsThemAtTheirCells) {
    ASSERT_EQ(Open(kGrid), 0);
    AddOneOfEach();
    // These are the upper left cells of the positions tested above. The line is at E4 and not E2,
    // because its start was moved down and its end is the upper point.
    const std::pair<std::string, std::string> cells[] = {
        {"図 1", "B2"}, {"図形 2", "E4"}, {"図形 3", "B7"}, {"図形 4", "E7"}};
    for (const auto& [name, cell] : cells) report.Cell(cell).set_Str("at " + cell);
    Saved();
    ConvertWithLibreOffice({saved}, "fods", scratch.Folder());
    const std::string xml = ReadFile(scratch.Path("saved.fods"));
    for (const auto& [name, cell] : cells) {
        const std::size_t object = xml.find("draw:name=\"" + name + '"');
        ASSERT_NE(object, std::string::npos) << name;
        // In the flat file an object stands inside the element of its cell. The search goes back
        // to where that cell starts, and the marker text written into it shows which cell it is.
        const std::size_t start = xml.rfind("<table:table-cell", object);
        EXPECT_TRUE(Holds(xml.substr(start, xml.find("</table:table-cell>", object) - start), "at " + cell));
    }
}

}  // namespace
}  // namespace tabrix::test
