/*
 * Checks the lists of the styles part and the colours its records lead to. Styles wraps XML lists
 * into a part and reads it; a test then takes the key of a record, changes it and asks the list to
 * find or add a match, and Writes looks for the expected markup in the part written again. A key
 * holds the values a list compares, and the optional index names a record to derive from, whose
 * other content goes along.
 */
#include <gtest/gtest.h>

#include "foundation/package_entry.h"
#include "foundation/templates.h"
#include "model/styles/color_conversion.h"
#include "model/styles/style_sheet.h"

namespace tabrix {
namespace {

/// A styles part with the given lists.
struct Styles : CT_styleSheet {
    explicit Styles(const std::string& lists, bool strict = false) : CT_styleSheet(strict) {
        part.SetBytes("<styleSheet>" + lists + "</styleSheet>");
        // A fatal assertion returns from its function, which a constructor does not allow, so this
        // one is not fatal.
        EXPECT_TRUE(ReadPart(part));
    }

    testing::AssertionResult Writes(std::string_view expected) {
        // Writes into the same entry that was read, so its old bytes are gone afterwards. The
        // check may be repeated, and a failure prints the whole part.
        SetElementData(part);
        if (part.Bytes().find(expected) != std::string_view::npos) return testing::AssertionSuccess();
        return testing::AssertionFailure() << part.Bytes();
    }

    int AddFormat(const std::string& code) {
        CT_numFmts& formats = CreateNumFmts();
        // An id of 0 leaves the choice to the list. The call returns a position, so the id has to
        // be read from the key.
        return formats.At(formats.FindOrAddNumFmt({0, code}))->Key().id;
    }

    CXmlsEntry part{"xl/styles.xml"};
};

TEST(StyleSheet, ReadsBooleansByValue) {
    Styles styles(R"(<fonts><font><b val="false"/><i/><condense val="0"/><u val="none"/></font></fonts>
        <borders><border diagonalUp="false" diagonalDown="true"/></borders>
        <cellXfs><xf applyFont="true" applyFill="false" quotePrefix="true"><alignment wrapText="false"
        shrinkToFit="true"/><protection locked="true" hidden="true"/></xf></cellXfs>)");
    CFontKey italic;
    // Only italic is left: an element without val counts as true, while false, 0 and none all mean
    // off.
    italic.i = true;
    EXPECT_EQ(styles.GetFont(0)->Key(), italic);
    EXPECT_EQ(styles.GetBorder(0)->Key().diagonals, CBorderKey::kDown);
    const CXFKey expected{.xfId = -1,
                          .apply = CXFKey::kApplyFont,
                          .quotePrefix = true,
                          .alignment = {.shrinkToFit = true},
                          .protection = {true, true, true}};
    EXPECT_EQ(styles.GetXf(0)->Key(), expected);
    EXPECT_FALSE(styles.IsModified());
}

TEST(StyleSheet, ADerivedRecordKeepsWhatNoKeyCovers) {
    Styles styles(R"(<fonts count="2"><font><b/><sz val="9"/><name val="A"/></font>
        <font own="1"><sz val="9.0"/><name val="A"/><glow r="2"/></font></fonts>
        <cellXfs><xf applyFill="0"><extLst><ext uri="u"/></extLst></xf></cellXfs>)");
    CFontKey bold = styles.GetFont(1)->Key();
    bold.b = true;
    // Without a base only the key counts, and bold at 9.0 equals font 0 at 9. With font 1 as the
    // base, font 0 does not do, because it lacks own and glow, so font 2 is added and then found
    // again.
    EXPECT_EQ(styles.m_pFonts->FindOrAddFont(bold), 0);
    EXPECT_EQ(styles.m_pFonts->FindOrAddFont(bold, 1), 2);
    EXPECT_EQ(styles.m_pFonts->FindOrAddFont(bold, 1), 2);
    // Taking bold away from font 2 gives font 1 again, with the same unknown content, so nothing
    // is added.
    EXPECT_EQ(styles.m_pFonts->FindOrAddFont(styles.GetFont(1)->Key(), 2), 1);
    EXPECT_EQ(styles.m_pFonts->FindOrAddFont({}), -1);
    CXFKey unlocked = styles.GetXf(0)->Key();
    unlocked.protection = {false, false, true};
    unlocked.alignment.wrapText = true;
    EXPECT_EQ(styles.m_pCellXfs->FindOrAddXf(unlocked, 0), 1);

    EXPECT_TRUE(styles.Writes(R"(<fonts count="3">)"));
    // The size keeps its spelling 9.0, and the new b goes to its proper place before it.
    EXPECT_TRUE(styles.Writes(R"(<font own="1"><b/><sz val="9.0"/><name val="A"/><glow r="2"/></font>)"));
    EXPECT_TRUE(styles.Writes(R"(<xf applyFill="0" numFmtId="0" fontId="0" fillId="0" borderId="0">)"
                              R"(<alignment wrapText="1"/><protection locked="0"/><extLst><ext uri="u"/>)"));
}

TEST(StyleSheet, ARewrittenPartKeepsWhatNoClassReads) {
    const std::string kept[] = {
        R"(<dxfs count="9"><dxf><font><b/></font></dxf></dxfs>)",
        R"(<tableStyles count="1"><tableStyle name="T" pivot="0" count="1">)"
        R"(<tableStyleElement type="wholeTable" dxfId="0"/></tableStyle></tableStyles>)",
        R"(<colors><indexedColors><rgbColor rgb="FF000000"/></indexedColors>)"
        R"(<themeColors x="1"><rgbColor rgb="FF112233"/></themeColors></colors>)",
        R"(<extLst><ext xmlns:x14="http://schemas.microsoft.com/office/spreadsheetml/2009/9/main" uri="u">)"
        R"(<x14:slicerStyles defaultSlicerStyle="S"/></ext></extLst>)"};
    std::string lists = R"(<fonts count="1"><font><sz val="9"/></font></fonts>)";
    for (const std::string& list : kept) lists += list;
    Styles styles(lists);
    CFontKey bold = styles.GetFont(0)->Key();
    bold.b = true;
    EXPECT_EQ(styles.m_pFonts->FindOrAddFont(bold, 0), 1);
    EXPECT_TRUE(styles.Writes(R"(<fonts count="2">)"));
    for (const std::string& list : kept) EXPECT_TRUE(styles.Writes(list));
}

TEST(StyleSheet, FormatsThatLookDifferentAreNotTheSame) {
    Styles styles(R"(<cellXfs><xf><alignment vertical="top"/></xf><xf><alignment vertical="center"/></xf>
        <xf><alignment vertical="center"/><protection locked="0"/></xf></cellXfs>)");
    // The three records differ only in alignment or protection. A key that left one of these out
    // would return an earlier index.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(styles.m_pCellXfs->FindOrAddXf(styles.GetXf(i)->Key()), i);
    EXPECT_EQ(styles.GetXf(styles.m_pCellXfs->FindOrAddXf({}))->Key().alignment.vertical, 1);
}

TEST(StyleSheet, AFillHasAPatternOrAGradient) {
    Styles styles(R"(<fills><fill><gradientFill degree="90"><stop position="0"><color theme="1"/></stop>
        </gradientFill></fill></fills>)");
    CFillKey key = styles.GetFill(0)->Key();
    key.gradient.stops[0].color.theme = 2;
    EXPECT_EQ(styles.m_pFills->FindOrAddFill(key, 0), 2) << "the second fill is reserved";
    EXPECT_EQ(styles.GetFill(2)->Key(), key);

    // The key now has both a pattern and a gradient, and the pattern wins. The same key without
    // the gradient therefore finds fill 3 again.
    key.patternType = CFillKey::kSolid;
    key.fgColor = {.flags = CColorDefine::kRgb | CColorDefine::kTint, .rgb = 0xFF00FF00, .tint = -0.25};
    EXPECT_EQ(styles.m_pFills->FindOrAddFill(key, 0), 3);
    key.gradient = {};
    EXPECT_EQ(styles.m_pFills->FindOrAddFill(key), 3);
    EXPECT_TRUE(
        styles.Writes(R"(<fill><patternFill patternType="solid">)"
                      R"(<fgColor rgb="FF00FF00" tint="-0.25000000000000000"/></patternFill></fill>)"));
}

TEST(StyleSheet, NewBorderSidesFollowTheBooksDialect) {
    CBorderKey key;
    key.sides[CBorderKey::kRight].style = 2;
    for (const bool strict : {false, true}) {
        Styles styles(R"(<borders><border outline="0"><top/></border></borders>)", strict);
        // The base has only a top side, so the sides before it must be created. They are called
        // left and right or, in a strict book, start and end.
        EXPECT_EQ(styles.GetBorder(styles.m_pBorders->FindOrAddBorder(key, 0))->Key(), key);
        EXPECT_TRUE(styles.Writes(strict ? R"(<border outline="0"><start/><end style="thin"/><top/><bottom/>)"
                                         : R"(<border outline="0"><left/><right style="thin"/><top/>)"));
    }
}

TEST(StyleSheet, NewNumberFormatsLeaveUsedIdsAlone) {
    Styles styles(R"(<fonts/><cellXfs><xf numFmtId="14"/><xf numFmtId="2"/></cellXfs>
        <dxfs><dxf><numFmt numFmtId="176" formatCode="0.0"/></dxf></dxfs>)");
    EXPECT_EQ(styles.GetFormatCode(14), "yyyy/m/d");
    // The code of a built-in format gets its built-in id, here 2.
    EXPECT_EQ(styles.AddFormat("0.00"), 2);
    EXPECT_EQ(styles.AddFormat("ge.m.d"), 57);
    // Format 14 reads the same, yet this code gets an id of its own. 176 is used inside the dxfs,
    // so 177 is the first free one.
    EXPECT_EQ(styles.AddFormat("yyyy/m/d"), 177);
    // The code holds text that looks like an XML escape and a real control character, and both
    // must come back unchanged.
    EXPECT_EQ(styles.AddFormat("0_x0041_\x01"), 178);
    EXPECT_EQ(styles.AddFormat("yyyy/m/d"), 177);
    EXPECT_EQ(styles.GetFormatCode(178), "0_x0041_\x01");
    EXPECT_EQ(styles.m_pNumFmts->FindOrAddNumFmt({58, "0"}), -1);
    // The four records are 2, 57, 177 and 178. The new list has to stand before the fonts.
    EXPECT_TRUE(styles.Writes(R"(<styleSheet><numFmts count="4"><numFmt numFmtId="2" formatCode="0.00"/>)"));
    EXPECT_EQ(Styles("").AddFormat("0.000"), 176);
}

TEST(StyleSheet, ANewNamedStyleHasAFormatOfItsOwn) {
    Styles styles(
        R"(<cellStyleXfs><xf/></cellStyleXfs><cellStyles><cellStyle name="A" xfId="0"/></cellStyles>)");
    for (const char* name : {"A", "B", "B"}) {
        // The expected index comes from the letter: A gives 0 and B gives 1. The second B must
        // find the first one and not add another format.
        EXPECT_EQ(styles.m_pCellStyles->FindOrAddCellStyle({name}, *styles.m_pCellStyleXfs), name[0] - 'A');
    }
    EXPECT_EQ(styles.m_pCellStyleXfs->Count(), 2);
    EXPECT_TRUE(styles.Writes(R"(<cellStyle name="B" xfId="1"/>)"));
}

TEST(StyleSheet, TheDefaultFontTakesOnlyAnUnusedSecondFontAlong) {
    const std::string font = R"(<font><sz val="6"/><name val="A"/><scheme val="minor"/></font>)";
    // The two fonts are equal, and the only difference between the runs is whether a cell format
    // uses the second.
    for (const int usedFont : {0, 1}) {
        Styles styles("<fonts>" + font + font + "</fonts><cellXfs><xf fontId='" + std::to_string(usedFont) +
                      "'/></cellXfs>");
        const CFontKey before = styles.GetFont(0)->Key();
        // Looks the font up before the change, so that the searches below would notice a list that
        // still answers from the old keys.
        ASSERT_EQ(styles.m_pFonts->FindOrAddFont(before), 0);
        // A size of 410 is refused, and the call after it must still find the fonts unchanged.
        EXPECT_FALSE(styles.SetDefaultFont("B", 410));
        ASSERT_TRUE(styles.SetDefaultFont("B", 12));
        EXPECT_TRUE(styles.Writes(R"(<font><sz val="12"/><name val="B"/></font>)"));
        EXPECT_EQ(styles.GetFont(1)->Key().sz, usedFont == 1 ? 6 : 6.5);
        EXPECT_EQ(styles.m_pFonts->FindOrAddFont(styles.GetFont(0)->Key()), 0);
        // The old key still matches the second font if that one was in use. Otherwise both fonts
        // have changed and a third is added at index 2.
        EXPECT_EQ(styles.m_pFonts->FindOrAddFont(before), usedFont == 1 ? 1 : 2);
    }
}

TEST(StyleColors, ResolveThroughThemeAndPalette) {
    Theme theme;
    CDirectImportTheme importer(theme);
    WalkDomTree(importer, XmlDocument::Parse(ThemeTemplate(6, false))->Root());
    EXPECT_EQ(theme.majorFonts.latin, "Calibri Light");
    EXPECT_EQ(theme.minorFonts.japanese, "ＭＳ Ｐゴシック");
    // The theme gives colours as RGB, but GetColor below returns them with red in the lowest byte,
    // so 44546A appears there as 0x6A5444.
    EXPECT_EQ(theme.GetThemeSchemeColorFromIndex(ST_SchemeColorVal.GetIndex("tx2")), 0x44546A);

    // A negative tint darkens: 80, 40 and 20 at -0.5 become 40, 20 and 10, which is 0x102040 with
    // the bytes turned round. White at about -0.15 gives 255 * 0.85 = 217, or D9. A missing or
    // automatic colour and a theme index out of range give the background, and a huge tint stops
    // at white.
    const std::pair<const char*, std::int32_t> cases[] = {
        {"", 0xFFFFFF},
        {"auto='1'", 0xFFFFFF},
        {"rgb='FF112233'", 0x332211},
        {"rgb='FF804020' tint='-0.5'", 0x102040},
        {"indexed='0'", 0},
        {"indexed='10'", 0x0000FF},
        {"indexed='999'", 0},
        {"theme='3'", 0x6A5444},
        {"theme='0' tint='-0.14999847407452621'", 0xD9D9D9},
        {"theme='4' tint='0.79998168889431442'", 0xF7EBDF},
        {"theme='1' tint='1e99'", 0xFFFFFF},
        {"theme='2147483647'", 0xFFFFFF},
    };
    for (const auto& [attributes, expected] : cases) {
        Styles styles("<fonts><font><color " + std::string(attributes) + "/></font></fonts>");
        EXPECT_EQ(GetColor(styles.GetFont(0)->Key().color, kSystemBackground, theme, {}), expected)
            << attributes;
    }
    EXPECT_EQ(GetSchemeColor(0xE1ECEE, 75000, 0), 0x97BEC5);
}

}  // namespace
}  // namespace tabrix
