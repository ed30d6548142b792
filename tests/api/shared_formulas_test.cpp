/*
 * Checks that cells sharing one formula text keep the right formulas while rows, columns and
 * ranges around them change. Two tests make fixed edits and look at the saved XML or cell texts.
 * The others build two books with equal formulas, one written as shared groups and one cell by
 * cell, and put results of the same seeded edits side by side or through an external checker. The
 * plain book serves as the expected result, so no formula has to be worked out by hand.
 */
#include <random>

#include "foundation/cell_reference.h"
#include "model/formula/formula.h"
#include "support/book_test.h"
#include "support/cell_texts.h"
#include "support/judges.h"

namespace tabrix::test {
namespace {

// A cell of group 0 with neither a range nor a text, so its formula has to be derived from the
// cell that holds the text.
constexpr const char* kDependant = "={t='shared' si='0'}";

using SharedFormulas = BookTest;

TEST_F(SharedFormulas, StayGroupsWhereTheyCan) {
    // Inserting 2 rows at index 5 turns $D$9 into $D$11; deleting the first row then gives $D$10
    // and moves B2:B3 to B1:B2. The group copied whole gets the new index 1. Its second cell
    // copied alone, A2*$D$10, lands 3 columns and 7 rows further on as the plain formula D9*$D$10.
    Open(SheetDataXml({{"B2", "={t='shared' ref='B2:B3' si='0'}A2*$D$9"}, {"B3", kDependant}}));
    report.RowInsert(5, 2);
    report.RowDelete(0, 1);
    report.Cell("B1:B2").Copy("C5");
    report.Cell("B2").Copy("E9");
    for (const char* piece : {R"(<c r="B1"><f t="shared" ref="B1:B2" si="0">A1*$D$10</f>)",
                              R"(<c r="C5"><f t="shared" ref="C5:C6" si="1">B5*$D$10</f>)",
                              R"(<c r="C6"><f t="shared" si="1"/>)", R"(<c r="E9"><f>D9*$D$10</f>)"}) {
        EXPECT_TRUE(Holds(Saved(), piece));
    }
}

TEST_F(SharedFormulas, OfASloppyFileSurviveAShift) {
    // B2 repeats a text but gives no range, B3 lies outside B1:B2, and index 0 is used again from
    // B4 on. B3 must still follow A1 and B5 must follow -A4.
    Open(SheetDataXml({{"B1", "={t='shared' ref='B1:B2' si='0'}A1"},
                       {"B2", "={t='shared' si='0'}A2"},
                       {"B3", kDependant},
                       {"B4", "={t='shared' ref='B4:B5' si='0'}-A4"},
                       {"B5", kDependant}}));
    report.RowInsert(0, 1);
    EXPECT_FALSE(Holds(Saved(), "shared"));
    EXPECT_EQ(ReadCells(saved),
              (CellTexts{{"B2", "=A2"}, {"B3", "=A3"}, {"B4", "=A4"}, {"B5", "=-A5"}, {"B6", "=-A6"}}));
}

/// Two sheets that refer to each other, once with shared formulas and once with plain ones.
class SharedTwins : public BookTest {
protected:
    static constexpr int kSize = 12;

    void SetUp() override {
        const std::pair<Area, const char*> groups[] = {
            {{1, 1, 1, 8}, "A2+SUM(A$1:A2)+Sheet2!B3"},
            {{3, 2, 5, 4}, "$A3*D$1+Sheet1!C7+$B$9+[1]Far!A1"},
            {{2, 9, 8, 9}, "SUM(C:C,2:3)+Sheet2!$A$4+Sheet1!A$9:B10"},
            {{7, 5, 7, 7}, "J11+Sheet2!J11"}};
        CellTexts shared, plain;
        for (const auto& group : groups) {
            const Area range = group.first;
            // The loop variable has to stay a reference into the array, since its address gives
            // the group's index.
            const std::string start = "={t='shared' si='" + std::to_string(&group - groups) + "'";
            for (int row = range.top; row <= range.bottom; ++row) {
                for (int column = range.left; column <= range.right; ++column) {
                    std::string text = group.second;
                    CFormulaCtrl tokens;
                    tokens.AnalysString(text, nullptr);
                    // The shift is the distance from the group's top left cell: in the first group
                    // B3 is one row down, so A2 becomes A3 while A$1 stays.
                    tokens.Offset(column - range.left, row - range.top);
                    tokens.FlashString(text);
                    plain[GetCellStr({column, row})] = '=' + text;
                    shared[GetCellStr({column, row})] = start + '}';
                }
            }
            // Has to come after the loops, which gave the top left cell an entry without range and
            // text too.
            shared[GetCellStr(range.TopLeft())] = start + " ref='" + GetRangeStr(range) + "'}" + group.second;
        }
        MakeTwin("shared", shared);
        MakeTwin("plain", plain);
    }

    void MakeTwin(const std::string& name, const CellTexts& cells) {
        const std::string sheet = Root(
            "worksheet", SheetDataXml(cells) +
                             "<mergeCells><mergeCell ref='A11:C12'/><mergeCell ref='G1:G3'/></mergeCells>");
        MakeBook(scratch.Path(name), {{kSheetPart, sheet}, {"xl/worksheets/sheet2.xml", sheet}}, 2);
    }

    void Edit(std::mt19937& random) {
        // The remainder gives the same numbers with any standard library, which a standard
        // distribution does not promise.
        const auto pick = [&](int limit) { return static_cast<int>(random() % limit); };
        // These values are drawn before the switch whether or not the chosen edit uses them. Both
        // twins draw alike, so they get the same edits.
        const int x = pick(kSize), y = pick(kSize), count = 1 + pick(3), to = pick(kSize), sheet = pick(2);
        report.set_SheetNo(pick(2));
        report.Pos(x, y, x + pick(5), y + count * 2 - 2);
        switch (pick(14)) {
            case 0: return report.RowInsert(y, count);
            case 1: return report.RowDelete(y, count);
            case 2: return report.RowClear(y, count);
            case 3: return report.ColumnInsert(x, count);
            case 4: return report.ColumnDelete(x, count);
            case 5: return report.ColumnClear(x, count);
            case 6: return report.RowCopyEx(sheet, y, to, count * 2);
            case 7: return report.ColumnCopy(x, to);
            case 8: return report.Copy(GetCellStr({to, pick(kSize)}));
            case 9: return report.Paste();
            case 10: return report.Clear();
            case 11: return report.Clear(xlClearMode::Values);
            case 12: return report.set_ChangeRefSheetAddress(true);
            default: return report.Pos(x, y).set_Long(to);
        }
    }

    /// Gives the path of the result.
    std::string Run(const std::string& twin, int seed) {
        std::string result = scratch.Path(twin + std::to_string(seed) + ".xlsx");
        EXPECT_EQ(report.OpenBook(result, scratch.Path(twin)), 0);
        std::mt19937 random(seed);
        // Seeds 0 to 11 make 1 to 12 edits, and seed 12 starts again with one.
        for (int step = 0; step <= seed % 12; ++step) Edit(random);
        report.CloseBook(true);
        return result;
    }
};

TEST_F(SharedTwins, AgreeAfterRandomEdits) {
    for (int seed = 0; seed < 120; ++seed) {
        const std::string shared = Run("shared", seed), plain = Run("plain", seed);
        for (const int sheet : {0, 1})
            ASSERT_EQ(ReadCells(shared, sheet), ReadCells(plain, sheet)) << "seed " << seed;
    }
}

using SharedTwinsJudged = SharedTwins;

TEST_F(SharedTwinsJudged, AreSoundAfterRandomEdits) {
    std::vector<std::string> check{SharedFolder() + "/tools/check-package"};
    // The results go to the checker in one run, so a failure shows its output and not the seed.
    for (int seed = 0; seed < 60; ++seed) check.push_back(Run("shared", seed));
    const Output output = RunProgram(check);
    EXPECT_EQ(output.status, 0) << output.text;
}

}  // namespace
}  // namespace tabrix::test
