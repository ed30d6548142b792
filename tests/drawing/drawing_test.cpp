/*
 * Checks the drawing model on its own, without a workbook: what a rewrite preserves, which records
 * are read from anchors, and what newly built shapes contain. Tests load markup into a
 * LoneDrawing, then look at the values read from it or change it and compare the saved XML.
 * Records cover only part of the markup, so several tests check that unlisted objects still count
 * for ids and survive a save.
 */
#include <gtest/gtest.h>

#include "drawing_fixture.h"
#include "model/simple_types.h"

namespace tabrix::test {
namespace {

// The smallest shape that the builder tests use: a rectangle whose two corners both lie at the
// start of cell A1. Tests add to it just what they examine.
CXlsxDrawValue NewShape() {
    CXlsxDrawValue value;
    value.kind = DrawKind::Shape;
    value.geometryIndex = ST_ShapeType.GetIndex("rect");
    value.from = value.to = {0, 0, 0, 0};
    return value;
}

TEST(DrawingElements, ARewrittenDrawingKeepsEverythingInItsOrder) {
    const std::string paragraph =
        TextRun("a") + "<a:br/>" + R"(<a:fld id="x"><a:t> </a:t></a:fld>)" + TextRun("b");
    const std::string xml = DrawingXml(
        Anchor(Shape("2", R"(<xdr:spPr odd="1"><a:effectLst/><a:noFill/></xdr:spPr>)" +
                              TextBody(Element("a:p", paragraph)))) +
        Element("mc:AlternateContent", Element("mc:Choice", Anchor(Shape("3"))) + "<mc:Fallback/>") +
        Element("xdr:oneCellAnchor", Marker("xdr:from", 0, 0) + R"(<xdr:ext cx="1" cy="2"/>)" + Shape("4")) +
        Element("xdr:absoluteAnchor", Shape("5")) + Anchor(Picture("6", R"(r:embed="rId1")")));
    LoneDrawing drawing(xml);
    // Marks the root as changed, so that the save has to write the elements out again. The markup
    // mixes known and unknown attributes, a run of one space, and anchors of several kinds, to
    // catch anything that is lost or moved.
    drawing->Root()->SetModify();
    EXPECT_EQ(drawing.Saved(), xml);
}

TEST(DrawingElements, ChangeStringLeavesOneRunWithItsFormatting) {
    const auto box = [](const std::string& paragraphs) {
        return DrawingXml(Anchor(Shape("2", TextBody(paragraphs))));
    };
    const auto bold = [](const std::string& text) {
        return Element("a:r", R"(<a:rPr b="1"/>)" + Element("a:t", text));
    };
    const std::string end = "<a:endParaRPr/>";
    // Paragraphs before and after the change. The first run of the first paragraph keeps its bold
    // format and takes the whole text, other runs and paragraphs go, and the end properties stay.
    // A first paragraph without a run gets no text, though the second one is still removed.
    // Without paragraphs nothing changes and the call returns false.
    const std::pair<std::string, std::string> cases[] = {
        {Element("a:p", bold("1") + TextRun("2") + TextRun("3") + end) + Element("a:p", TextRun("4")),
         Element("a:p", bold("x&lt;_x0001_") + end)},
        {Element("a:p", end) + Element("a:p", TextRun("4")), Element("a:p", end)},
        {"", ""},
    };
    for (const auto& [before, after] : cases) {
        LoneDrawing drawing(box(before));
        // The new text holds two characters that XML cannot take as they are: the bracket is saved
        // as an entity and the control character as _x0001_.
        EXPECT_EQ(drawing->Values().at(0).liveText->ChangeString("x<\x01"), !before.empty());
        EXPECT_EQ(drawing.Saved(), box(after));
    }
}

TEST(DrawingRecords, GroupsComeBeforeTheirMembersAndBrokenObjectsAreSkipped) {
    LoneDrawing drawing(DrawingXml(
        Anchor(
            Group("2", Picture("3", R"(embed="rId1")") + Group("4", Shape("5")) + Group("0", Shape("6")))) +
        Anchor(Shape("x") + Picture("7", R"(r:embed="rId2")") + Picture("8", R"(r:embed="rId3")")) +
        Element("mc:AlternateContent", Element("mc:Choice", Anchor(Shape("9")))) +
        Element("xdr:absoluteAnchor", Shape("10")) +
        Element("xdr:oneCellAnchor", Marker("xdr:from", 7, 8) + Picture("11", R"(r:embed="RID1")"))));
    std::string found;
    for (const CXlsxDrawValue& value : drawing->Values()) {
        found += std::to_string(value.id) + '/' + std::to_string(value.level) + value.imageOrGeometry + ' ';
    }
    // Each entry is id, level and image name. Group 0 drops out together with its member 6, as do
    // the shape with the id x and the pictures whose part is missing or empty. Objects in
    // AlternateContent or in an absolute anchor are not listed. Picture 3 is found without a
    // prefix on its attribute, and 11 is listed with an empty image name.
    ASSERT_EQ(found, "2/0 3/1xl/media/image1.png 4/1 5/2 11/0 ");
    // Shape 5 sits two groups deep and still carries the corner of the outer anchor.
    EXPECT_EQ(drawing->Values()[3].to, (CXlsxDrawPos{3, 10, 4, 20}));
    EXPECT_EQ(drawing->Values()[4].from, (CXlsxDrawPos{7, 10, 8, 20}));
    // An anchor tied to one cell has no end marker, so the end position keeps its default.
    EXPECT_EQ(drawing->Values()[4].to, CXlsxDrawPos());
}

TEST(DrawingRecords, AShapeIsReadInEitherSpellingOfBooleansAndPercentages) {
    LoneDrawing drawing(DrawingXml(Anchor(Shape("2", R"(
        <xdr:spPr>
          <a:xfrm rot="60000" flipH="true" flipV="false"><a:off x="1" y="2"/><a:ext cx="3" cy="4"/></a:xfrm>
          <a:gradFill rotWithShape="true">
            <a:gsLst><a:gs pos="12.5%"><a:srgbClr val="112233"/></a:gs><a:gs pos="100000"/></a:gsLst>
            <a:path path="circle"><a:fillToRect l="1" t="2" r="3" b="4"/></a:path><a:lin ang="5" scaled="1"/>
          </a:gradFill>
          <a:blipFill><a:blip r:embed="RID1"/><a:tile tx="1" sy="50%"/></a:blipFill>
          <a:ln><a:solidFill><a:schemeClr val="accent1"><a:lumMod val="75%"/></a:schemeClr></a:solidFill></a:ln>
          <a:scene3d><a:lightRig rig="threePt"><a:rot lat="1" lon="2" rev="3"/></a:lightRig></a:scene3d>
          <a:sp3d contourW="6"><a:bevelT w="7" h="8"/></a:sp3d>
        </xdr:spPr>
        <xdr:txBody><a:bodyPr anchorCtr="true"/><a:p><a:r><a:rPr b="true" i="0"/></a:r></a:p></xdr:txBody>)"))));
    const CXlsxDrawValue& value = drawing->Values().at(0);
    EXPECT_TRUE(value.flipH && !value.flipV && value.rotation == 60000 && value.extentY == 4);
    EXPECT_TRUE(value.gradientFill.rotateWithShape && value.gradientFill.linearScaled && !value.noFill);
    // Percentages are stored in thousandths of a percent, so 12.5% equals 12500, the same scale as
    // the plain 100000 of the next stop.
    EXPECT_EQ(value.gradientFill.stops.at(0).position, 12500);
    EXPECT_EQ(value.gradientFill.fillToRect.right, 3);
    EXPECT_EQ(value.pictureFill.tileScaleY, 50000);
    // The fill names RID1 while the relationship is rId1; the image is found all the same.
    EXPECT_EQ(drawing->ImageBytes(value.pictureFill.imagePart), "pixels");
    // A line element without a compound attribute leaves the index at -1, which keeps "not stated"
    // apart from a real first entry.
    EXPECT_TRUE(!value.line.noLine && value.line.compoundIndex == -1 && value.line.color.lumMod == 75000);
    EXPECT_TRUE(value.scene3d.lightRotation.revolution == 3 && value.shape3d.topBevel.height == 8);
    const CXlsxDrawTxBody_r& run = value.text.paragraphs.at(0).runs.at(0);
    EXPECT_TRUE(value.isTextBox && value.text.anchorCenter && run.bold && !run.italic);
}

TEST(DrawingRecords, AnObjectTiedToOneCellHasTheAnchorsSizeWhereItsOwnTransformGivesNone) {
    const auto picture = [](const std::string& transform) {
        return Picture("2", R"(r:embed="rId1")", Element("xdr:spPr", transform));
    };
    const std::string frame = Element("xdr:graphicFrame", Identity("xdr:nvGraphicFramePr", "2") +
                                                              R"(<xdr:xfrm><a:off x="0" y="0"/>)"
                                                              R"(<a:ext cx="0" cy="0"/></xdr:xfrm>)");
    // The anchor's 300 by 400 stands in when the object's own extent is absent, has no attributes,
    // or is zero both ways. An extent with one side above zero is taken as it is, so 0 by 8 stays.
    const struct {
        std::string object;
        int width, height;
    } cases[] = {
        {picture(R"(<a:xfrm rot="0"/>)"), 300, 400},
        {picture(""), 300, 400},
        {picture(R"(<a:xfrm><a:off x="5" y="6"/><a:ext/></a:xfrm>)"), 300, 400},
        {picture(R"(<a:xfrm><a:ext cx="0" cy="8"/></a:xfrm>)"), 0, 8},
        {frame, 300, 400},
        {Shape("2"), 300, 400},
        {Group("2", Shape("3")), 300, 400},
    };
    for (const auto& [object, width, height] : cases) {
        LoneDrawing drawing(DrawingXml(Element(
            "xdr:oneCellAnchor", Marker("xdr:from", 0, 0) + R"(<xdr:ext cx="300" cy="400"/>)" + object)));
        ASSERT_FALSE(drawing->Values().empty()) << object;
        // For the group this covers its member too, which must report the same size.
        for (const CXlsxDrawValue& value : drawing->Values()) {
            EXPECT_EQ(std::pair(value.extentX, value.extentY), std::pair(width, height)) << object;
        }
    }
    // An anchor between two cells states no size, so the extent stays 0 by 0.
    LoneDrawing twoCells(DrawingXml(Anchor(picture(R"(<a:xfrm rot="0"/>)"))));
    EXPECT_EQ(std::pair(twoCells->Values().at(0).extentX, twoCells->Values().at(0).extentY), std::pair(0, 0));
}

TEST(DrawingBuilders, ANewIdIsUniqueInTheWholeDrawing) {
    // The new id is one above the highest usable one, and 2 in an empty drawing. Ids inside
    // AlternateContent, groups and absolute anchors count although they may have no record. In the
    // fourth case 2147483647 has no successor in an int, so it and the larger id are passed over
    // and 5 gives 6. Gaps are not filled: the last case does not go back to 2.
    const std::pair<std::string, int> cases[] = {
        {"", 2},
        {Element("mc:AlternateContent", Element("mc:Choice", Anchor(Shape("7")))), 8},
        {Element("xdr:absoluteAnchor", Group("3", Shape("9"))), 10},
        {Anchor(Shape("5") + Shape("2147483647") + Shape("4294967295")), 6},
        {Anchor(Shape("1073741822") + Shape("1073741823")), 1073741824},
    };
    for (const auto& [content, id] : cases) {
        LoneDrawing drawing(DrawingXml(content));
        ASSERT_TRUE(drawing->AddShape(NewShape()));
        EXPECT_EQ(drawing->Values().back().id, id);
        // The number in the default name is one below the id, so the first shape, with id 2, is
        // called number 1.
        EXPECT_EQ(drawing->Values().back().name, "図形 " + std::to_string(id - 1));
    }
}

TEST(DrawingBuilders, ANewObjectDeclaresThePrefixesThatTheDrawingLacks) {
    // This root uses the drawing namespace without a prefix and binds the prefix a to something
    // else. The new anchor therefore has to declare both xdr and a itself, or its elements would
    // fall into the wrong namespace.
    LoneDrawing drawing(R"(<wsDr xmlns="http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing")"
                        R"( xmlns:a="urn:other"><absoluteAnchor><cNvPr id="4"/></absoluteAnchor></wsDr>)");
    ASSERT_TRUE(drawing->AddShape(NewShape()));
    EXPECT_EQ(drawing->Values().at(0).id, 5);
    // Loads the saved text into a second drawing, so the declarations are checked as a reader
    // finds them and not as the builder left them in memory.
    LoneDrawing saved(drawing.Saved());
    CXlsxBase& anchor = *saved->Root()->m_anchors.at(0);
    EXPECT_TRUE(anchor.GetAttribute("xmlns:xdr").ends_with("/spreadsheetDrawing"));
    EXPECT_TRUE(anchor.GetAttribute("xmlns:a").ends_with("/drawingml/2006/main"));
}

TEST(DrawingBuilders, SchemeColorsAndAdjustValuesAreWritten) {
    CXlsxDrawValue value = NewShape();
    value.line.noLine = false;
    value.line.color.schemeIndex = ST_SchemeColorVal.GetIndex("accent2");
    // With just this value set the guide is named adj. Once the second value is set as well, the
    // names become adj1 and adj2, which is why the same shape is added twice.
    value.adjustValues[0] = 50000;
    LoneDrawing drawing(DrawingXml(""));
    drawing->AddShape(value);
    value.adjustValues[1] = 7;
    drawing->AddShape(value);
    const std::string xml = drawing.Saved();
    // The lt1 fill, the line width and the single line style are not set by the test; they are
    // what the builder writes when the value leaves them open.
    for (const char* expected :
         {R"(<a:avLst><a:gd name="adj" fmla="val 50000"/></a:avLst>)",
          R"(<a:gd name="adj1" fmla="val 50000"/><a:gd name="adj2" fmla="val 7"/>)",
          R"(<a:solidFill><a:schemeClr val="lt1"/></a:solidFill><a:ln w="9525" cmpd="sng">)",
          R"(<a:schemeClr val="accent2"><a:shade val="50000"/>)"}) {
        EXPECT_NE(xml.find(expected), std::string::npos) << expected;
    }
}

TEST(DrawingBuilders, GroupsNestedWithoutEndAreKeptAsTheyCame) {
    std::string opening, closing;
    // A depth of 100000 would exhaust the stack of a walk that calls itself for each level.
    for (int i = 0; i < 100000; ++i) {
        opening += "<xdr:grpSp>";
        closing += "</xdr:grpSp>";
    }
    const std::string xml = DrawingXml(Anchor(opening + closing));
    LoneDrawing drawing(xml);
    // Adding a shape is refused here, and the refusal must leave the markup untouched.
    EXPECT_FALSE(drawing->AddShape(NewShape()));
    // Compares inside EXPECT_TRUE, so a failure does not print both texts, each about 2.3 million
    // characters long.
    EXPECT_TRUE(drawing.Saved() == xml);
}

}  // namespace
}  // namespace tabrix::test
