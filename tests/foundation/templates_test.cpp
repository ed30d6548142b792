/*
 * Creates new packages for several versions and checks the XML text of their parts, both for what
 * must never appear and for pieces typical of a version. A negative version asks for the strict
 * form of the format, a positive one for the transitional form.
 */
#include "foundation/templates.h"

#include <gtest/gtest.h>

#include "foundation/package.h"

namespace tabrix {
namespace {

bool Has(std::string_view text, std::string_view piece) {
    return text.find(piece) != std::string_view::npos;
}

TEST(Templates, AreCompactWellFormedAndOfOneConformanceClass) {
    for (const int version : {2007, 2010, 2013, -2013}) {
        const bool strict = version < 0;
        CXlsxZip zip;
        zip.CreateXmlx(version);
        EXPECT_EQ(zip.Entries().size(), 8U);
        for (const int lastEdited : {4, 5, 6, 7}) {
            // The templates are added as entries beside the eight created parts, so that the one
            // loop below parses and checks them all. The number in the name keeps one from
            // replacing another.
            zip.AddXmlEntry("sheet" + std::to_string(lastEdited), SheetTemplate(lastEdited, strict));
            zip.AddXmlEntry("theme" + std::to_string(lastEdited), ThemeTemplate(lastEdited, strict));
        }
        zip.AddXmlEntry("drawing", DrawingTemplate(strict));
        zip.AddXmlEntry("strings", SharedStringsTemplate(strict));
        zip.AddXmlEntry("chain", CalcChainTemplate(strict));

        for (const auto& entry : zip.Entries()) {
            SCOPED_TRACE(std::to_string(version) + ' ' + entry->FullName());
            EXPECT_NE(entry->Document(), nullptr);
            // The last three would betray white space between tags, which a compact template must
            // not have.
            std::vector<std::string_view> banned{"$", "\n", "> ", " <"};
            if (strict) {
                // Strict parts use the purl.oclc.org namespaces, so the transitional ones may not
                // turn up in them, and the reverse holds below. The percent sign is barred there
                // because transitional files write percentages as plain numbers, as in
                // val="110000", where strict ones have "800%".
                banned.insert(banned.end(),
                              {".org/spreadsheetml/2006", ".org/drawingml/2006", ".org/officeDocument/2006"});
            } else {
                banned.insert(banned.end(), {"purl.oclc.org", "%"});
            }
            for (const std::string_view piece : banned) EXPECT_FALSE(Has(entry->Bytes(), piece)) << piece;
        }
    }
}

TEST(Templates, FollowTheVersion) {
    const std::tuple<int, std::string_view, std::string_view> cases[] = {
        {1999, "xl/workbook.xml", R"(lastEdited="4" lowestEdited="4" rupBuild="4505")"},
        {2007, "xl/styles.xml",
         R"(<fonts count="2"><font><sz val="11"/><color theme="1"/><name val="ＭＳ Ｐゴシック"/>)"},
        {2010, "docProps/app.xml", "<AppVersion>14.0300<"},
        {2010, "xl/theme/theme1.xml", R"(<a:font script="Geor" typeface="Sylfaen"/></a:minorFont>)"},
        {2013, "xl/styles.xml", "<x15:timelineStyles "},
        {2013, "xl/theme/theme1.xml", R"(<a:gs pos="0"><a:schemeClr val="phClr"><a:lumMod val="110000"/>)"},
        {2013, "xl/theme/theme1.xml", R"(<a:font script="Hang" typeface="맑은 고딕"/>)"},
        {-2013, "xl/theme/theme1.xml", R"(<a:miter lim="800%"/>)"},
        {-2013, "xl/workbook.xml", R"( conformance="strict">)"},
        {-2013, "xl/styles.xml", "<border><start/><end/>"},
        {-2013, "_rels/.rels", "relationships/extendedProperties"}};
    // Each case gets a package of its own. The year 1999 shows that a version before 2007 still
    // gives a workbook, marked with 4.
    for (const auto& [version, name, piece] : cases) {
        CXlsxZip zip;
        zip.CreateXmlx(version);
        EXPECT_TRUE(Has(zip.FindPart(name)->Bytes(), piece)) << version << ' ' << piece;
    }
    EXPECT_FALSE(Has(SheetTemplate(4, false), "x14ac"));
    EXPECT_TRUE(Has(SheetTemplate(6, false), R"(x14ac:dyDescent="0.15")"));
}

}  // namespace
}  // namespace tabrix
