#include "worksheet/cells/sheet_data.h"

#include <gtest/gtest.h>

#include "foundation/package_entry.h"

namespace tabrix {
namespace {

TEST(SheetData, DeletesOneRowOrCellAndMovesNoOther) {
    CXmlsEntry part("sheet.xml");
    part.SetBytes(R"(<sheetData><row r="1"><c/></row><row r="3"><c r="B3"/><c/><c/></row></sheetData>)");
    CT_sheetData data;
    ASSERT_TRUE(data.ReadPart(part));

    EXPECT_FALSE(data.DeleteRow(1));
    EXPECT_FALSE(data.FindRow(2)->DeleteCell(0));
    EXPECT_FALSE(data.IsModified());

    EXPECT_TRUE(data.FindRow(2)->DeleteCell(1));
    EXPECT_TRUE(data.IsModified());
    EXPECT_TRUE(data.DeleteRow(0));
    EXPECT_EQ(data.UsedArea(), (Area{2, 2, 3, 2}));
}

}  // namespace
}  // namespace tabrix
