/*
 * Checks how formula text is taken apart into tokens, how its references are edited, and how the
 * text is put together again. Most tests go through ExpectEdits, which parses each case against
 * the sheets and table of Book, applies one edit, and compares the rebuilt text. Sheets are known
 * by id while a formula is held as tokens, and names are looked up when text is read or written.
 * Rows and columns count from 0 in the calls and from 1 or A in the text.
 */
#include "model/formula/formula.h"

#include <climits>
#include <map>
#include <random>

#include "platform/text.h"

namespace tabrix {
namespace {

constexpr int kOwn = 1, kOther = 2, kQuoted = 5, kJan = 7, kMar = 9;
// The tab order differs from the order of the ids: Jan:Mar covers Jan, Other and Mar, that is 7, 2
// and 9.
constexpr int kTabOrder[] = {kOwn, kJan, kOther, kMar, kQuoted, 11};

struct Book final : SheetDirectory {
    std::map<int, std::string> names{{kOwn, "Own"}, {kOther, "Other"}, {kQuoted, "It's"},
                                     {kJan, "Jan"}, {kMar, "Mar"},     {11, "売上"}};

    int SheetIdOf(std::string_view name) const override {
        for (const auto& [id, own] : names) {
            if (EqualsNoCase(own, name)) return id;
        }
        return -1;
    }
    std::optional<std::string> SheetNameOf(int id) const override {
        return names.contains(id) ? std::optional(names.at(id)) : std::nullopt;
    }
    std::optional<TableLocation> FindTable(std::string_view name) const override {
        if (name != "Sales") return std::nullopt;
        // The area is B10:D20 with one header row and one totals row, which leaves rows 11 to 19
        // for data. One column is named like a cell and one holds a comma and brackets, to test
        // the parsing of table references.
        return TableLocation{kOwn, {1, 9, 3, 19}, 1, 1, {"A10", "Net, [all]", "Tax"}};
    }
};

/// A formula before and after; without `after` it must stay as it is.
struct Case {
    std::string before;
    // Takes the value of before when a case gives one string, which works because before is
    // declared, and so initialised, first.
    std::string after = before;
};

template <class Edit>
void ExpectEdits(Edit edit, std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        Book book;
        CFormulaCtrl tokens;
        std::string text = c.before;
        // The last argument is the sheet the formula stands on, so a reference without a sheet
        // name belongs to Own.
        tokens.AnalysString(text, &book, kOwn);
        edit(tokens, book);
        tokens.FlashString(text);
        EXPECT_EQ(text, c.after) << c.before;
        // Writing the text out must also clear the modified state.
        EXPECT_FALSE(tokens.IsModified());
    }
}

void ExpectShifts(Shift shift, std::initializer_list<Case> cases) {
    ExpectEdits([&](CFormulaCtrl& tokens, Book&) { tokens.ShiftReferences(kOwn, shift); }, cases);
}

TEST(Formula, FindsEveryReferenceAndNothingElse) {
    // Inserts one row at the top of Own. Own references and whole rows move, while strings, table
    // columns, numbers, other workbooks, sheet ranges and names past the grid such as XFE1 and
    // A1048577 stay.
    ExpectShifts({Axis::Rows, 0, 1},
                 {{"SUM(A1:$B$2)*own!C3+Other!C3", "SUM(A2:$B$3)*own!C4+Other!C3"},
                  {"SUM(1:3,$4:$4,A:B)+A1%+B1\n+c1", "SUM(2:4,$5:$5,A:B)+A2%+B2\n+C2"},
                  {"A1:INDEX(B1:B5,2) A1:LOG10(A1)", "A2:INDEX(B2:B6,2) A2:LOG10(A2)"},
                  {"A1:B2:C3+@D1+E1#/'Own'!F1", "A2:B3:C4+@D2+E2#/'Own'!F2"},
                  {"Own!A1:Own!B2+A1:Own!B2+Start:Own!B2", "Own!A2:B3+A2:Own!B3+Start:Own!B3"},
                  {"\"A1\"\"A1\"&A1&\"'\"&A1", "\"A1\"\"A1\"&A2&\"'\"&A2"},
                  {"Sales[A10]+A1+Sales[[#This Row],[Net, '[all']]]+[@A1]+B1",
                   "Sales[A10]+A2+Sales[[#This Row],[Net, '[all']]]+[@A1]+B2"},
                  {"#N/A/A1+#DIV/0!+#REF!A1+#NAME?+A1", "#N/A/A2+#DIV/0!+#REF!A1+#NAME?+A2"},
                  {"1E5+1.5E+3+{1,2;3,4}+_xlpm.A1+A1.x+税A1+A1税+XFE1+A1048577+A1_"},
                  {"[1]Own!A1+'[1]Own'!A1:B2+[1]Jan:Own!A1+[1]!A1x+'C:\\[b.xlsx]Own'!A1+Missing!A1"},
                  {"SUM(Own:Mar!A1,Jan:Own!A1,'Own:It''s'!A1)"}});
    // VAT and TAX alone are names although such columns exist. Jan:Mar before an exclamation mark
    // is a range of sheets, but on its own it is a range of columns and becomes JAO:MAS.
    ExpectShifts({Axis::Columns, 0, 1}, {{"VAT*TAX+SUM(A:B,$C:$C,1:3)", "VAT*TAX+SUM(B:C,$D:$D,1:3)"},
                                         {"SUM(Jan:Mar!A1,Jan:Mar)", "SUM(Jan:Mar!A1,JAO:MAS)"}});
}

TEST(Formula, FollowsInsertsUpToTheEdgeOfTheSheet) {
    // Two rows go in before row 5, so A5 becomes A7 and A4 stays. Row 1048573 moves to 1048575, a
    // single cell that would reach 1048576 becomes #REF!, and the end of a range is held at
    // 1048575.
    ExpectShifts({Axis::Rows, 4, 2}, {{"A10+A4+A5+SUM(A3:A5,A9:A1)", "A12+A4+A7+SUM(A3:A7,A11:A1)"},
                                      {"$A$1048573+Own!$A$1048574", "$A$1048575+Own!#REF!"},
                                      {"A1:A1048576", "A1:A1048575"}});
    // The count is as large as an int can be, so adding it to a column index must not overflow.
    ExpectShifts({Axis::Columns, 1, INT_MAX}, {{"A1+B1+A1:B1", "A1+#REF!+A1:XFC1"}});
}

TEST(Formula, LosesOnlyWhatLiesWhollyInDeletedRows) {
    // A negative count deletes: 3 rows from index 4 are rows 5 to 7. A8 moves to A5, and a range
    // that is only partly hit shrinks, so A6:A9 becomes A5:A6.
    ExpectShifts({Axis::Rows, 4, -3}, {{"A4+A5+A7+A8", "A4+#REF!+#REF!+A5"},
                                       {"A5:A7,Own!5:6,A:A", "#REF!,Own!#REF!,A:A"},
                                       {"A4:A9,A1:A6,A6:A9,A9:A6", "A4:A6,A1:A4,A5:A6,A6:A5"},
                                       {"Own!A5:Own!A9", "Own!A5:A6"}});
}

TEST(Formula, ChangesPileUpAndGoOnAfterARebuild) {
    Book book;
    CFormulaCtrl tokens;
    std::string text = "A9+Own!A1+B9";
    tokens.AnalysString(text, &book, kOwn);
    EXPECT_FALSE(tokens.ShiftReferences(kOther, {Axis::Rows, 0, 1}));
    EXPECT_TRUE(tokens.ShiftReferences(kOwn, {Axis::Rows, 0, -1}));
    // No text is written between the two shifts, so they must add up: row 9 - 1 + 100 gives 108.
    // The deleted Own!A1 must not come back.
    tokens.ShiftReferences(kOwn, {Axis::Rows, 0, 100});
    tokens.FlashString(text);
    EXPECT_TRUE(tokens.IsReferenceDeleted());
    tokens.ShiftReferences(kOwn, {Axis::Columns, 1, 26});
    tokens.FlashString(text);
    EXPECT_EQ(text, "A108+Own!#REF!+AB108");
}

TEST(Formula, PasteMovesRelativeHalves) {
    const auto paste = [](PasteOffset offset) {
        return [=](CFormulaCtrl& tokens, Book&) { tokens.ShiftReferences(offset); };
    };
    // The offset is one column and two rows, so A1 becomes B3. The halves of a range move
    // separately, as in 1:$1, which becomes 3:$1.
    ExpectEdits(paste({1, 2}), {{"A1+$A1+A$1+$A$1+Own!A:A+1:$1", "B3+$A3+B$1+$A$1+Own!B:B+3:$1"},
                                {"Other!A1+Own:Mar!A1+Sales[Tax]"}});
    // With the third value set, references to other sheets and sheet ranges move as well, but
    // those to another workbook still do not.
    ExpectEdits(paste({1, 2, true}),
                {{"Other!A1+Other!$A$1+Jan:Mar!A1+[1]Own!A1", "Other!B3+Other!$A$1+Jan:Mar!B3+[1]Own!A1"}});
    ExpectEdits(paste({0, -2}), {{"A2+A3+A1:A2+A:A", "#REF!+A1+#REF!+A:A"}});
}

TEST(Formula, ASharedFormulaMovesEverywhereAndWraps) {
    // Wraps at the edges where a paste gives #REF!: from A1048576, one column left and one row
    // down is XFD1.
    ExpectEdits([](CFormulaCtrl& tokens, Book&) { tokens.Offset(-1, 1); },
                {{"B1+$B$1+Other!B1+[1]Own!B1+Jan:Mar!B1+Sales[Tax]",
                  "A2+$B$1+Other!A2+[1]Own!A2+Jan:Mar!A2+Sales[Tax]"},
                 {"A1048576+Missing!B1048575", "XFD1+Missing!A1048576"}});
}

TEST(Formula, EveryMentionOfASheetFollowsIt) {
    ExpectEdits(
        [](CFormulaCtrl& tokens, Book& book) {
            // The references are marked before the rename, and the new names are fetched when the
            // text is written. References to other sheets keep their spelling, as 'Other'!a1
            // shows.
            tokens.MarkSheetReferences(kJan);
            tokens.MarkSheetReferences(kQuoted);
            book.names[kJan] = "Jan '24";
            book.names[kQuoted] = "Plain";
        },
        {{"Jan!A1+jan!Rate+Jan!#REF!+'It''s'!A1", "'Jan ''24'!A1+'Jan ''24'!Rate+'Jan ''24'!#REF!+Plain!A1"},
         {"Jan:Mar!A1+'Mar:It''s'!A1+売上:'It''s'!A1", "'Jan ''24:Mar'!A1+Mar:Plain!A1+売上:Plain!A1"},
         {"\"Jan!A1\"&[1]Jan!A1&Jan&'Other'!a1"}});
    // A sheet range that loses an end takes the next tab inside it, so Jan:Mar starts at Other.
    // Own:Jan shrinks to the single sheet Own.
    ExpectEdits([](CFormulaCtrl& tokens, Book&) { tokens.DeleteSheetReferences(kJan, kTabOrder); },
                {{"Jan!A1:B2+Jan!Rate+Jan!#REF!+Mar!A1", "#REF!+#REF!+#REF!+Mar!A1"},
                 {"Jan:Mar!A1+Own:Jan!A1+Own:Mar!A1", "Other:Mar!A1+Own!A1+Own:Mar!A1"}});
    ExpectEdits([](CFormulaCtrl& tokens, Book&) { tokens.ChangeSheetId(kOwn, kQuoted); },
                {{"(Own!A1,Own!Rate,A1,Own:Mar!A1,Sales[Tax])",
                  "('It''s'!A1,'It''s'!Rate,A1,Own:Mar!A1,Sales[Tax])"}});
}

TEST(Formula, GivesTheAddressesOfCellsAndTables) {
    const Book book;
    const std::pair<const char*, std::vector<SheetArea>> cases[] = {
        {"Own!Rate+[1]Own!A1+Jan:Mar!A1+B3+Other!$1:$2", {{-1, {1, 2}}, {kOther, {-1, 0, -1, 1}}}},
        {"Sales[],Sales[#All]", {{kOwn, {1, 10, 3, 18}}, {kOwn, {1, 9, 3, 19}}}},
        {"Sales[#Headers],Sales[[#Totals],[tax]]", {{kOwn, {1, 9, 3, 9}}, {kOwn, {3, 19, 3, 19}}}},
        {"Sales[[#Headers],[#Data],[A10]:[Net, '[all']]]", {{kOwn, {1, 9, 2, 18}}}},
        {"Sales[Missing]+Missing[Tax]", {}}};
    for (const auto& [text, addresses] : cases) {
        CFormulaCtrl tokens;
        tokens.AnalysString(text, &book);
        EXPECT_EQ(tokens.GetAreaAddresses(), addresses) << text;
        EXPECT_EQ(tokens.GetFirstAddress(), addresses.empty() ? std::nullopt : std::optional(addresses[0]));
        EXPECT_FALSE(tokens.DelAreaAddress(static_cast<int>(addresses.size())));
    }
}

TEST(Formula, EditsAListOfAreas) {
    ExpectEdits(
        [](CFormulaCtrl& tokens, Book&) {
            tokens.SetAreaAddress(0, {kQuoted, {0, 0, 1, 1}});
            tokens.SetAreaAddress(CFormulaCtrl::kAppend, {kOwn, {2, 2}});
        },
        {{"Own!A1", "'It''s'!$A$1:$B$2,Own!$C$3"},
         {"OFFSET(A1,1,1)", "OFFSET('It''s'!$A$1:$B$2,1,1),Own!$C$3"}});
    // Own!Rate is a name and not an address, so index 0 is A1 in the second case. The argument of
    // OFFSET becomes #REF! because dropping it would shift the other arguments.
    ExpectEdits([](CFormulaCtrl& tokens, Book&) { tokens.DelAreaAddress(0) && tokens.DelAreaAddress(0); },
                {{"Own!A1,Own!B1,Own!C1", "Own!C1"},
                 {"(Own!Rate, A1, B1)", "(Own!Rate)"},
                 {"OFFSET(Own!A1,1,1)", "OFFSET(#REF!,1,1)"}});
}

TEST(Formula, AnyTextSurvivesAMoveThereAndBack) {
    constexpr const char* kPieces[] = {"A1", "$B$2", "C", "3", ":", "!",  "'",   "\"",    "[",    "]",
                                       "#",  "(",    ",", " ", "$", "税", "Jan", "Sales", "#REF!"};
    const Book book;
    // The fixed seed gives the same 20000 texts in each run, so a failure can be repeated.
    std::mt19937 random(1);
    for (int round = 0; round < 20000; ++round) {
        std::string original;
        for (unsigned count = random() % 9; count > 0; --count) {
            original += kPieces[random() % std::size(kPieces)];
        }
        std::string text = original;
        CFormulaCtrl tokens;
        tokens.AnalysString(text, &book, kOwn);
        tokens.Offset(3, 5);
        tokens.Offset(-3, -5);
        tokens.FlashString(text);
        // Case is ignored because a reference that was moved is written in capitals.
        ASSERT_TRUE(EqualsNoCase(text, original)) << original << " became " << text;
    }
}

TEST(Formula, ShiftsARangeText) {
    std::string text = "$C$5:A2";
    EXPECT_EQ(ShiftRangeText(text, {Axis::Rows, 5, 1}), AdjustResult::Unchanged);
    // Row 5 has index 4 and moves to row 7, while row 2 stays. The result is written from the top
    // left corner and without dollar signs, and the last call leaves that text as it is.
    EXPECT_EQ(ShiftRangeText(text, {Axis::Rows, 2, 2}), AdjustResult::Changed);
    EXPECT_EQ(ShiftRangeText(text, {Axis::Columns, 0, -3}), AdjustResult::Vanished);
    EXPECT_EQ(text, "A2:C7");
}

}  // namespace
}  // namespace tabrix
