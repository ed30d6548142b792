/*
 * Checks that the name tables of the simple types map both ways, and what they give for an unknown
 * name or an index past either end.
 */
#include "model/simple_types.h"

#include <gtest/gtest.h>

namespace tabrix {
namespace {

TEST(SimpleTypes, MapNamesAndIndexesUpToTheirEnds) {
    EXPECT_EQ(ST_BorderStyle.GetIndex("thin"), 2);
    EXPECT_EQ(ST_BorderStyle.GetIndex("Thin"), -1);
    // An empty name is entry 0 in this table, but unknown to ST_Orientation.
    EXPECT_EQ(ST_BorderStyle.GetIndex(""), 0);
    EXPECT_EQ(ST_Orientation.GetIndex(""), -1);
    EXPECT_EQ(ST_ShapeType.GetName(187), "chartPlus");
    EXPECT_EQ(ST_ShapeType.GetName(188), "");
    EXPECT_EQ(ST_LineEndSizes.GetName(-1), "");

    const std::pair<std::string_view, int> colors[] = {
        {"accent1", 0x4F81BD}, {"bg1", 0xFFFFFF}, {"tx2", 0x1F497D}, {"phClr", -2}, {"unknown", -1}};
    // An unknown name passes index -1 on, which also gives colour -1; phClr has the separate value
    // -2.
    for (const auto& [name, color] : colors) {
        EXPECT_EQ(ST_SchemeColorVal.GetColorFromIndex(ST_SchemeColorVal.GetIndex(name)), color) << name;
    }
    EXPECT_EQ(ST_SchemeColorVal.GetColorFromIndex(19), -1);
}

}  // namespace
}  // namespace tabrix
