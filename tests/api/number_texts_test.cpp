/*
 * Checks how cell values are read when their text may not be a number, and that the text is saved
 * unchanged. kReadings says what to expect of column B in the book number-texts. The main test
 * copies B to D and compares both with that table, through the getters for one cell in
 * NumberTextReader and through the walk over the sheet in Walked. What the walk gave for B then
 * goes through FormatCellData. A second test links such cells to document properties.
 */
#include <cmath>
#include <limits>
#include <regex>

#include "support/book_test.h"
#include "support/sheets_test.h"

namespace tabrix::test {
namespace {

using NumberTexts = BookTest;
using NumberTextsLinked = SheetsTest;

// Rows 16 to 18 have texts slightly larger in size than this, as they are rounded up to 16 or 15
// digits, and still read as the largest value. 1.8e308 and 1e309 don't read at all.
constexpr double kLargest = std::numeric_limits<double>::max();
constexpr int kUnreadable = 7;

/// What a cell of column B of the book "number-texts" holds, by its row: nothing for a text that doesn't read
/// as a number, "" for a formula that has no result yet.
struct Reading {
    int row;
    // The type counts as well as the number: +5 is an integer, but 5. and 1E+3 are doubles because
    // of their point or exponent, and so is 12345678901234567890, which is too large for
    // std::int32_t.
    std::optional<Value> value;
};

const Reading kReadings[] = {
    {1, {}},                                          // abc
    {2, {}},                                          // NaN
    {3, {}},                                          // INF
    {4, {}},                                          // -INF
    {5, {}},                                          // an empty value
    {6, {}},                                          // 1e
    {7, {}},                                          // 1.2.3
    {8, {}},                                          // " 12"
    {9, {}},                                          // "12 "
    {10, {}},                                         // 0x10
    {11, {}},                                         // +
    {12, {}},                                         // 1,5
    {13, {}},                                         // -
    {14, {}},                                         // .
    {15, {}},                                         // e5
    {16, kLargest},                                   // 1.797693134862316e+308
    {17, -kLargest},                                  // -1.797693134862316e+308
    {18, kLargest},                                   // 1.79769313486232E+308
    {19, {}},                                         // 1e309
    {20, {}},                                         // 1.8e308
    {21, 0.0},                                        // 1e-400
    {22, std::numeric_limits<double>::denorm_min()},  // 4.9406564584124654E-324
    {23, 0},                                          // -0
    {24, 12},
    {25, -3.25},
    {26, 5},         // +5
    {27, 0.5},       // .5
    {28, 5.0},       // 5.
    {29, 1000.0},    // 1E+3
    {30, 100000.0},  // 1e5
    {31, 7},         // 007
    {32, 12345678901234567890.0},
    {33, {}},             // t="n", abc
    {34, 2.5},            // t="n"
    {35, {}},             // a formula, abc
    {36, std::string()},  // a formula, an empty value
    {37, 1.5},            // a formula
    {38, 1},              // t="b", 2
    {39, {}},             // t="b", abc
    {40, 1},              // t="b", true
    {41, 0},              // t="b", 0
};

/// The texts of the values of a column's cells in a worksheet part, by row.
std::map<int, std::string> ValueTexts(const std::string& sheet, char column) {
    // Group 1 is the row and group 2 the text. A formula ahead of the value is skipped, and an
    // empty text between the tags counts as well.
    const std::regex cell(R"(<c r=")" + std::string(1, column) +
                          R"x((\d+)"[^>]*>(?:<f>[^<]*</f>)?<v>([^<]*)</v>)x");
    std::map<int, std::string> texts;
    // The iterator keeps a pointer to the expression, which is why that is a variable and not a
    // temporary. A default iterator marks the end.
    for (std::sregex_iterator at(sheet.begin(), sheet.end(), cell), end; at != end; ++at) {
        texts[std::stoi((*at)[1])] = (*at)[2];
    }
    return texts;
}

/// What a reader gives, and the error number after it.
template <class Result>
struct Read {
    Result result;
    int error;
    // Doubles are compared exactly, without a tolerance.
    bool operator==(const Read&) const = default;
};
// googletest finds this function through the type of its argument, and a failure then shows the
// value and the error number instead of raw bytes.
template <class Result>
void PrintTo(const Read<Result>& read, std::ostream* out) {
    *out << testing::PrintToString(read.result) << " with error " << read.error;
}

class NumberTextReader {
public:
    explicit NumberTextReader(DavoVodu& report) : m_report(report) {}

    // The reader takes its value from the selected cell, so Cell goes first. The error number is
    // asked for after the read, so that it belongs to it.
    template <class Reader>
    auto At(const std::string& cell, Reader reader) {
        m_report.Initialize(1);
        m_report.Cell(cell);
        auto result = reader();
        return Read<decltype(result)>{result, static_cast<int>(m_report.get_ErrorNo())};
    }

    /// Checks every reader of one cell, whose text in the file is `text`.
    void Expect(const std::string& cell, const std::optional<Value>& value, const std::string& text) {
        SCOPED_TRACE(cell + " holding \"" + text + '"');
        DavoVodu& r = m_report;
        const Read<double> number = At(cell, [&] { return r.get_Double(); });
        const Read<std::int64_t> integer = At(cell, [&] { return r.get_Int64(); });
        const Read<std::int32_t> integer32 = At(cell, [&] { return r.get_Long(); });
        const Read<Value> any = At(cell, [&] { return r.get_Value(); });
        const Read<std::string> shown = At(cell, [&] { return r.get_Str(); });
        // GetDataType wants indexes from 0, so B12 becomes 1 and 11. Taking off one letter is
        // enough for columns up to Z.
        const int column = cell[0] - 'A', row = std::stoi(cell.substr(1)) - 1;
        const int dataType = r.GetDataType(column, row);

        if (!value) {
            // A text that doesn't read gives 0 from the numeric getters and an empty string from
            // get_Value, with error 7 each time. get_Str gives the text itself, without an error.
            EXPECT_EQ(number, (Read<double>{0, kUnreadable}));
            EXPECT_EQ(integer, (Read<std::int64_t>{0, kUnreadable}));
            EXPECT_EQ(integer32, (Read<std::int32_t>{0, kUnreadable}));
            EXPECT_EQ(any, (Read<Value>{std::string(), kUnreadable}));
            EXPECT_EQ(shown, (Read<std::string>{text, 0}));
            EXPECT_EQ(dataType, 0);
            return;
        }
        EXPECT_EQ(any, (Read<Value>{*value, 0}));
        if (const auto* whole = std::get_if<std::int32_t>(&*value)) {
            EXPECT_EQ(number, (Read<double>{static_cast<double>(*whole), 0}));
            EXPECT_EQ(integer, (Read<std::int64_t>{*whole, 0}));
            EXPECT_EQ(integer32, (Read<std::int32_t>{*whole, 0}));
            EXPECT_EQ(shown, (Read<std::string>{std::to_string(*whole), 0}));
            EXPECT_EQ(dataType, 1);
        } else if (const auto* real = std::get_if<double>(&*value)) {
            EXPECT_EQ(number, (Read<double>{*real, 0}));
            // In the default rounding mode halves go to the even neighbour, so 2.5 and 1.5 both
            // give 2.
            const double rounded = std::nearbyint(*real);
            // 2 to the power of 63 is the first positive double that std::int64_t can't hold. A
            // cast outside the range is undefined, so it is made only if the value fits;
            // 12345678901234567890 doesn't and is expected as 0 with error 7.
            const bool fits = std::abs(rounded) < 0x1p63;
            EXPECT_EQ(integer,
                      (Read<std::int64_t>{fits ? static_cast<std::int64_t>(rounded) : 0, fits ? 0 : 7}));
            const bool fits32 = std::abs(rounded) <= INT32_MAX;
            EXPECT_EQ(integer32,
                      (Read<std::int32_t>{fits32 ? static_cast<std::int32_t>(rounded) : 0, fits32 ? 0 : 7}));
            EXPECT_EQ(shown.error, 0);
            // The digits shown for a double aren't laid down here, only that there is some text.
            EXPECT_FALSE(shown.result.empty());
            EXPECT_EQ(dataType, 2);
        } else {
            // What remains is the formula without a result. It reads as 0 or as an empty text
            // without an error, unlike a text that isn't a number.
            EXPECT_EQ(number, (Read<double>{0, 0}));
            EXPECT_EQ(integer, (Read<std::int64_t>{0, 0}));
            EXPECT_EQ(shown, (Read<std::string>{"", 0}));
            EXPECT_EQ(dataType, 0);
        }
    }

private:
    DavoVodu& m_report;
};

/// The cells of a column as the walk gives them, each with the error number after it, by row.
std::map<int, std::pair<ReadCell, int>> Walked(DavoVodu& report, int column) {
    std::map<int, std::pair<ReadCell, int>> cells;
    ReadCell c;
    // more is 0 for the call that starts the walk and 1 for those that continue it, and a status
    // other than 1 ends it.
    for (int status = 1, more = 0; status == 1; more = 1) {
        report.Initialize(1);
        // A kind left over from the previous cell could otherwise pass for a result.
        c.kind = -1;
        report.GetReadBin(c.col, c.row, c.xf, c.text, c.kind, c.number, c.integer, more, status);
        // Cells of other columns are passed over, and rows are counted from 1 as in kReadings.
        if (status == 1 && c.col == column) cells[c.row + 1] = {c, static_cast<int>(report.get_ErrorNo())};
    }
    return cells;
}

void ExpectWalked(const std::pair<ReadCell, int>& walked, const std::optional<Value>& value,
                  const std::string& text) {
    const auto& [cell, error] = walked;
    SCOPED_TRACE("row " + std::to_string(cell.row + 1) + " holding \"" + text + '"');
    // The walk gives kind 1 for a text, 2 for a double, 3 for an integer and 0 for the formula
    // without a result. Tuples are compared so that a failure shows the kind, the value and the
    // error together.
    if (!value) {
        EXPECT_EQ(std::tuple(cell.kind, cell.text, error), std::tuple(1, text, kUnreadable));
    } else if (const auto* whole = std::get_if<std::int32_t>(&*value)) {
        EXPECT_EQ(std::tuple(cell.kind, cell.integer, error), std::tuple(3, *whole, 0));
    } else if (const auto* real = std::get_if<double>(&*value)) {
        EXPECT_EQ(std::tuple(cell.kind, cell.number, error), std::tuple(2, *real, 0));
    } else {
        EXPECT_EQ(std::tuple(cell.kind, error), std::tuple(0, 0));
    }
}

TEST_F(NumberTexts, ThatDoNotReadAsNumbersReadWithAnErrorAndAreSavedAsTheyCame) {
    MakeUnusualBook(source, "number-texts");
    const std::map<int, std::string> texts = ValueTexts(ReadPart(source, kSheetPart), 'B');
    // Keeps the book and the table in step, as a cell without an entry in kReadings would
    // otherwise go unchecked.
    ASSERT_EQ(texts.size(), std::size(kReadings));
    ASSERT_EQ(report.OpenBook(saved, source), 0);
    // D becomes a copy of B, so a text that doesn't read has to survive copying as well.
    report.ColumnCopy(1, 3);
    ASSERT_EQ(Error(), 0);

    NumberTextReader reader(report);
    const auto walkedB = Walked(report, 1), walkedD = Walked(report, 3);
    for (const auto& [row, value] : kReadings) {
        const std::string& text = texts.at(row);
        for (const char* column : {"B", "D"}) reader.Expect(column + std::to_string(row), value, text);
        ExpectWalked(walkedB.at(row), value, text);
        ExpectWalked(walkedD.at(row), value, text);
    }

    // As the walk gave them: a number that doesn't read shows its text in any format.
    for (const auto& [row, walked] : walkedB) {
        const ReadCell& c = walked.first;
        SCOPED_TRACE("row " + std::to_string(row));
        for (const char* format : {"General", "0.00", "yyyy-mm-dd hh:mm", "[h]:mm:ss", "# ?/?"}) {
            int color = -1;
            // The value of kind 3 is in integer, and for the other kinds number is passed on.
            const std::string shown = report.FormatCellData(
                c.kind, c.text, c.kind == 3 ? c.integer : c.number, format, true, color);
            if (c.kind == 1) {
                // A text comes out behind the character 2 and a number in General behind the
                // character 1. An empty text has no such mark.
                EXPECT_EQ(shown, c.text.empty() ? "" : "\x02" + c.text) << format;
            } else if (c.kind > 1 && format == std::string("General")) {
                EXPECT_TRUE(shown.starts_with('\x01')) << shown;
            }
        }
    }

    const std::string sheet = Saved();
    // Texts that do read keep their spelling too: 007 and 1E+3 aren't rewritten as the numbers
    // they stand for.
    EXPECT_EQ(ValueTexts(sheet, 'B'), texts);
    EXPECT_EQ(ValueTexts(sheet, 'D'), texts);
}

TEST_F(NumberTextsLinked, ThatDoNotReadAsNumbersLinkTheirText) {
    // A text that doesn't read, a boolean that counts as true because it isn't 0, and an empty
    // value.
    AddSheet("A", R"(<sheetData><row><c><v>1,5</v></c><c t="b"><v>-1</v></c><c><v/></c></row></sheetData>)");
    // The properties start as vt:i4 with 0, and linking replaces the type along with the value:
    // texts become vt:lpwstr, and the boolean becomes vt:r8 with 1.
    std::string properties = R"(<Properties xmlns:vt="urn:vt">)";
    for (const std::string link : {"A1", "B1", "C1"})
        properties += "<property linkTarget=\"" + link + "\"><vt:i4>0</vt:i4></property>";
    AddPart("", "custom-properties", "docProps/custom.xml", properties + "</Properties>");
    OpenTemplate();
    ExpectSaved("docProps/custom.xml",
                {R"("A1"><vt:lpwstr>1,5</vt:lpwstr>)", R"("B1"><vt:r8>1</vt:r8>)", R"("C1"><vt:lpwstr/>)"});
}

}  // namespace
}  // namespace tabrix::test
