/*
 * Checks how part names are resolved against one another, turned into relative targets and used to
 * derive relationship and numbered names.
 */
#include "foundation/part_name.h"

#include <gtest/gtest.h>

namespace tabrix {
namespace {

TEST(PartName, ResolvesTargets) {
    const CInternalFileName sheet("xl/worksheets/sheet1.xml");
    // Targets start from the folder of the sheet, or from the root after a leading slash. One that
    // climbs above the root gives an empty path, as does an empty target.
    const std::pair<std::string, std::string> cases[] = {
        {"sheet2.xml", "xl/worksheets/sheet2.xml"},
        {"../media/image2.png", "xl/media/image2.png"},
        {"/xl/media/image2.png", "xl/media/image2.png"},
        {"./../../customXml/a/../item1.xml", "customXml/item1.xml"},
        {"../" + std::string(999, 'x'), "xl/" + std::string(999, 'x')},
        {"../../../outside.xml", ""},
        {"", ""}};
    for (const auto& [target, path] : cases) EXPECT_EQ(sheet.ResolveTarget(target), path) << target;

    EXPECT_EQ(sheet.RelativeTarget("xl/worksheets/sheet2.xml"), "sheet2.xml");
    EXPECT_EQ(sheet.RelativeTarget("xl/worksheets2/a.xml"), "../worksheets2/a.xml");
    EXPECT_EQ(sheet.RelativeTarget("a.xml"), "../../a.xml");
}

TEST(PartName, DerivesOtherNames) {
    EXPECT_EQ(CInternalFileName("xl/workbook.xml").GetRelsName(), "xl/_rels/workbook.xml.rels");
    EXPECT_EQ(CInternalFileName().GetRelsName(), "_rels/.rels");

    EXPECT_EQ(CInternalFileName::GetNumberedName("xl/charts/chart12.xml", 7), "xl/charts/chart7.xml");
    // Number 0 leaves off both the digits and the extension.
    EXPECT_EQ(CInternalFileName::GetNumberedName("xl/charts/chart12.xml", 0), "xl/charts/chart");
    // The dot belongs to the folder, so there is no extension; the old digits stay and 3 is
    // appended.
    EXPECT_EQ(CInternalFileName::GetNumberedName("a.b/12", 3), "a.b/123");

    for (const char* path : {"../media/a.png", "xl/media/a.png", "/xl/media/a.png"}) {
        EXPECT_EQ(NormalizePartPath(path, false), "xl/media/a.png");
        EXPECT_EQ(NormalizePartPath(path, true), "/xl/media/a.png");
    }
}

}  // namespace
}  // namespace tabrix
