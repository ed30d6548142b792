/*
 * Checks the small text helpers that formulas and sheets rest on: cell references, number text,
 * sheet names and binary search. Most tests run a table of inputs through one function, and the
 * cell reference tables also write the parsed value back to text. Rows and columns count from 0,
 * and -1 stands for the one that a reference leaves out.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <vector>

#include "foundation/cell_reference.h"
#include "foundation/number_text.h"
#include "foundation/sheet_name.h"
#include "foundation/sort_array.h"
#include "platform/text.h"

namespace tabrix {
namespace {

TEST(CellReference, ReadsAndWritesA1Text) {
    // Columns are base 26 without a zero digit: ZZ is 26 * 26 + 26 = 702nd, so index 701, and AAA
    // follows with 702.
    const struct {
        std::string_view text;
        CellRef cell;
        int flags;
    } cases[] = {{"A1", {0, 0}, kRelative},
                 {"$B$3", {1, 2}, kAbsolute},
                 {"AAA$9", {702, 8}, kColumnRelative},
                 {"XFD1048576", {kLastColumn, kLastRow}, kRelative},
                 {"ZZ", {701, -1}, kRelative},
                 {"$7", {-1, 6}, kColumnRelative}};
    for (const auto& [text, cell, flags] : cases) {
        int read = -1;
        EXPECT_EQ(A1toXY(text, &read), cell) << text;
        EXPECT_EQ(read, flags) << text;
        EXPECT_EQ(GetCellStr(cell, flags), text);
    }
    // The long inputs guard against overflow: 4294967297 is 2^32 + 1 and would wrap to row 1 in 32
    // bits.
    for (const char* text :
         {"", "$", "XFE1", "A0", "A01", "A1048577", "A1B", "A$", "AAAAAAAAAAAAAAAA1", "A4294967297"}) {
        EXPECT_FALSE(A1toXY(text)) << text;
    }
    EXPECT_EQ(RangeToXY("b:D"), (Area{1, -1, 3, -1}));
    // The corners are put in order on writing, so {3, 9, 1, 2} comes out as B3:D10.
    EXPECT_EQ(GetRangeStr({3, 9, 1, 2}), "B3:D10");
    EXPECT_EQ(GetColumnStr(kLastColumn + 1, true), "");
}

TEST(CellReference, ReadsACallersAreaWithNothingPassedOver) {
    // ReadArea is laxer than A1toXY about spaces and leading zeros, taking "B03" where "A01" is
    // refused above. It keeps corners in the order written, so D5:B3 stays reversed.
    const std::pair<std::string_view, Area> areas[] = {{"b3", {1, 2}},
                                                       {"$B$3", {1, 2}},
                                                       {" B 3 ", {1, 2}},
                                                       {"B03", {1, 2}},
                                                       {"b3 : $D$5", {1, 2, 3, 4}},
                                                       {"D5:B3", {3, 4, 1, 2}},
                                                       {"B:$d", {1, -1, 3, -1}},
                                                       {"3:5", {-1, 2, -1, 4}},
                                                       {"B", {1, -1}},
                                                       {"$7", {-1, 6}},
                                                       {"XFD1048576", {kLastColumn, kLastRow}}};
    for (const auto& [text, area] : areas) EXPECT_EQ(ReadArea(text), area) << text;
    // Both ends of a range must be of one kind, so a cell with a column or a column with a row is
    // refused.
    for (const char* text :
         {"",     " ",    "$",        ":",    "B3#",  "B'3",      "!B3",     "B3\t", "1B",   "A1B2",
          "Q1a",  "A B1", "B1 0",     "$$B3", "B$$3", "B$",       "$ B3",    "B3:",  ":B3",  "A1:B",
          "A:B2", "1:B",  "A1:B2:C3", "XFE1", "A0",   "A1048577", "A1:XFE1", "B_3",  "B3.5", "Ｂ3"}) {
        EXPECT_FALSE(ReadArea(text)) << text;
    }
}

TEST(CellReference, CrossingRectanglesIntersect) {
    // A column and a row that cross at {1, 2}; neither holds a corner of the other, so testing
    // corners alone would miss it.
    EXPECT_TRUE(IntersectRect({1, 0, 1, 4}, {0, 2, 2, 2}));
    EXPECT_FALSE(IntersectRect({0, 0, 1, 1}, {2, 0, 3, 1}));
}

TEST(NumberText, KeepsFifteenDigitsAndStaysFinite) {
    EXPECT_EQ(dblToBstr(0.1 + 0.2), "0.3");
    EXPECT_EQ(dblToBstr(100), "100");
    EXPECT_EQ(dblToBstr(1e20), "1e+20");
    // Rounded to fifteen digits, DBL_MAX becomes 1.79769313486232e+308, which is more than a
    // double can hold; the text written must still parse.
    EXPECT_TRUE(ParseDouble(dblToBstr(DBL_MAX)));
    EXPECT_EQ(ToInt(" +12px"), 12);
    EXPECT_EQ(ToInt("99999999999999999999999"), INT32_MAX);
    EXPECT_EQ(ToDouble("nan", -1), -1);
    EXPECT_EQ(hexToUint("ff0000"), 0xFF0000u);
}

TEST(SheetName, IsClassifiedAndQuoted) {
    // Letters and digits of any script, and "_", stand bare; all else, of any script, is quoted.
    for (const char* name :
         {"Sheet1x", "AB", "Rate", "売上", "売上_2024", "Ｓｈｅｅｔ", "ｶﾅ", "Данные", "Ⅻ"}) {
        EXPECT_EQ(GetSheetNameString(name), name);
    }
    // Among these, "A1", "R1C1" and "c" would read as references if they stood bare.
    for (const std::string name :
         {"1st", "A1", "R1C1", "c", "a b", "売上（税込）", "請求書、納品書", "「見積」", "完了。", "A×B",
          "Cost€", "a—b", "a・b", "a\u3000b", "e\u0301", "a\u00a0b", "＄"}) {
        EXPECT_EQ(GetSheetNameString(name), "'" + name + "'");
    }
    EXPECT_EQ(GetSheetNameString("It's"), "'It''s'");
    // The wide colon counts as a colon, and the last name has 32 characters, one more than Excel
    // allows.
    for (const char* name : {"", "a:b", "a：b", "'a", "a\x01", "12345678901234567890123456789012"}) {
        EXPECT_EQ(CheckSheetName(name), SheetNameForm::Invalid) << name;
    }
    // The half-width ｶﾞ is two characters and ガ is one, so folding has to join them.
    EXPECT_EQ(FoldCaseAndWidth("ＳＨＥＥＴ１ ｶﾞ"), FoldCaseAndWidth("Sheet1 ガ"));
}

TEST(SheetName, IsSplitFromWhatFollowsItsMark) {
    const std::tuple<std::string_view, std::string, std::string_view> cases[] = {
        {"Sheet1!A1", "Sheet1", "A1"},
        {"'My ''B'''!A1:B2", "My 'B'", "A1:B2"},
        {"'a!b'!C3", "a!b", "C3"},
        {"My B!B1!", "My B", "B1!"},
        {"[1]S!A1", "[1]S", "A1"},
        // Quotes out of their place leave no sheet.
        {"'S!A1", "", "A1"},
        {"S'!A1", "", "A1"},
        {"'S'x!A1", "", "A1"},
        {"!A1", "", "A1"},
    };
    // An unquoted name ends at the first mark, so "My B!B1!" leaves "B1!", while a mark within
    // quotes belongs to the name.
    for (const auto& [text, sheet, rest] : cases) {
        const auto split = SplitSheetPrefix(text);
        ASSERT_TRUE(split) << text;
        EXPECT_EQ(split->sheet, sheet) << text;
        EXPECT_EQ(split->rest, rest) << text;
    }
    // There is no mark at all here, so there is no split, unlike misplaced quotes, which give an
    // empty sheet and keep the rest.
    EXPECT_FALSE(SplitSheetPrefix("'S'A1"));
}

TEST(SortArray, FindsInThreeModes) {
    const std::vector keys{1, 3, 3, 5};
    const auto find = [&](int key, CSortArray::Mode mode) {
        // The search sees only the sign of the comparison, negative for elements before the key.
        // It returns an index, or -1 if nothing fits; among equal keys, FirstNotBefore gives the
        // first.
        return CSortArray::Find(
            keys, [&](int element) { return element - key; }, mode);
    };
    EXPECT_EQ(find(3, CSortArray::Mode::FirstAfter), 3);
    EXPECT_EQ(find(6, CSortArray::Mode::FirstAfter), -1);
    EXPECT_EQ(find(3, CSortArray::Mode::FirstNotBefore), 1);
    EXPECT_EQ(find(4, CSortArray::Mode::Exact), -1);
}

}  // namespace
}  // namespace tabrix
