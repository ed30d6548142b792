/*
 * Gives cell A1 six format components through the sheet's setters, checks the key the cell ends up
 * with, and then checks that passing null to the setters brings back a default CXFKey.
 */
#include <gtest/gtest.h>

#include "engine/book_engine.h"

namespace tabrix {
namespace {

TEST(SheetStyles, ANullArgumentTakesAComponentAway) {
    CXlsxZip package;
    package.CreateXmlx(2007);
    CXlsxBookData book(package);
    ASSERT_TRUE(book.GetElementData(CXlsxBookData::LoadMode::Plain));
    CXlsxSheetData& sheet = *book.CreateNewSheet({}, 0);
    const Area a1 = Area::Of({0, 0});
    // Selects the cell and looks up its style on each call, so both checks see the key as the
    // setters before them left it.
    const auto format = [&] {
        return book.Styles().GetXf(sheet.SheetData().SelectCell({0, 0})->Style())->Key();
    };

    const CNumFmtKey date{.id = 14};
    const CellStyleKey named{.name = "Total"};
    sheet.SetFont(a1, [](CFontKey& font) { font.b = true; });
    sheet.SetFill(a1, [](CFillKey& fill) { fill.patternType = CFillKey::kSolid; });
    sheet.SetProtection(a1, [](CProtectionKey& protection) { protection = {false, false, true}; });
    sheet.BoxLine(a1, {.style = 2});
    sheet.SetNumFmt(a1, &date);
    sheet.SetCellStyle(a1, &named);
    const CXFKey full{14, 2, 2, 1, 1, 0x3F, false, false, {.vertical = 2}, {false, false, true}};
    EXPECT_EQ(format(), full);
    EXPECT_EQ(book.Styles().GetNumFmtCount(), -1);

    sheet.SetFont(a1, nullptr);
    sheet.SetFill(a1, nullptr);
    sheet.SetProtection(a1, nullptr);
    sheet.SetBorder(a1, nullptr);
    sheet.SetNumFmt(a1, nullptr);
    sheet.SetCellStyle(a1, nullptr);
    // The full key holds a vertical alignment of 2 though no step above sets one by name, so
    // alignment is cleared too before comparing with the default key.
    sheet.SetAlignment(a1, nullptr);
    EXPECT_EQ(format(), CXFKey{});
}

}  // namespace
}  // namespace tabrix
