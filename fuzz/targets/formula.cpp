// The input is a line with an index, a line with a count, and a formula.
#include "model/formula/formula.h"

#include <algorithm>
#include <array>

#include "platform/text.h"
#include "support.h"

namespace tabrix::fuzz {
namespace {

// A sheet's id is its index here. An apostrophe has to be doubled inside a quoted sheet name, and
// "A1" needs quotes to differ from the cell, so these names test how references are read and
// written back.
constexpr std::array<std::string_view, 4> kSheets{"Sheet1", "it's", "A1", "売上"};
constexpr std::array kTabOrder{0, 1, 2, 3};

struct Book final : SheetDirectory {
    int SheetIdOf(std::string_view name) const override {
        const auto found = std::ranges::find(kSheets, name);
        return found == kSheets.end() ? -1 : static_cast<int>(found - kSheets.begin());
    }
    std::optional<std::string> SheetNameOf(int id) const override {
        if (id < 0 || id >= std::ssize(kSheets)) return std::nullopt;
        return std::string(kSheets[id]);
    }
    std::optional<TableLocation> FindTable(std::string_view name) const override {
        if (name != "Sales") return std::nullopt;
        // The table lies on sheet 0 in columns 1 and 2, one for each of its two column names.
        return TableLocation{0, {1, 1, 2, 9}, 1, 1, {"Item", "Amount"}};
    }
};

/// Makes the change twice, for the second works on the tokens that the first has rewritten.
template <class Change>
std::string Changed(std::string_view formula, const Change& change) {
    // Declared ahead of `references`, which gets its address, so that it is destroyed after it.
    const Book book;
    std::string text(formula);
    CFormulaCtrl references;
    references.AnalysString(text, &book, 0);
    for (int i = 0; i < 2; ++i) {
        change(references);
        references.FlashString(text);
    }
    Require(IsUtf8(text), "a changed formula is text");
    return text;
}

}  // namespace

void Run(std::string_view input) {
    const int at = std::clamp(TakeInt(input), 0, kLastRow);
    // The count keeps its sign, so shifts go both ways. The clamps also keep sums of the two
    // numbers far from overflow.
    const int count = std::clamp(TakeInt(input), -kLastRow, kLastRow);
    if (!IsUtf8(input)) return;
    // `at` is never negative here, so the remainder is a valid index: 6 gives sheet 2, "A1".
    const int sheet = kTabOrder[at % kTabOrder.size()];
    // The column is capped, while the remainder wraps the count: it keeps the sign and stays
    // closer to 0 than `kLastColumn`.
    const int column = std::min(at, kLastColumn), columns = count % kLastColumn;

    // The formula is taken apart and written again without a change, so it has to come back byte
    // for byte.
    Require(Changed(input, [](CFormulaCtrl& f) { f.GetAreaAddresses(); }) == input,
            "reading changes nothing");
    // From here on the results are dropped: the check is the one inside `Changed`. Each call
    // starts again from the untouched input.
    Changed(input, [&](CFormulaCtrl& f) { f.ShiftReferences(0, {Axis::Rows, at, count}); });
    Changed(input, [&](CFormulaCtrl& f) { f.ShiftReferences(0, {Axis::Columns, column, columns}); });
    Changed(input, [&](CFormulaCtrl& f) { f.ShiftReferences(PasteOffset{columns, count, sheet == 0}); });
    Changed(input, [&](CFormulaCtrl& f) { f.Offset(columns, count); });
    Changed(input, [&](CFormulaCtrl& f) { f.MarkSheetReferences(sheet); });
    Changed(input, [&](CFormulaCtrl& f) { f.ChangeSheetId(sheet, 1); });
    Changed(input, [&](CFormulaCtrl& f) { f.DeleteSheetReferences(sheet, kTabOrder); });
    // `count` may be negative and `at` far larger than the number of areas in the formula, so both
    // calls must cope with positions that it lacks.
    Changed(input, [&](CFormulaCtrl& f) {
        f.SetAreaAddress(count, {sheet, {column, at, column, at}});
        f.DelAreaAddress(at);
    });
}

}  // namespace tabrix::fuzz
