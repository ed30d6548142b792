// Writing, reading and editing a large book.
#include <cstdio>

#include "workload.h"

namespace bench {
namespace {

constexpr int kWidth = 10;

/// Into the selected cell, what belongs at that position.
void WriteValue(DavoVodu& cell, int column, int row) {
    // Unique for each cell: row 12, column 3 gives 123. The texts below depend on the row alone,
    // and those of columns 8 and 9 repeat after 100 and 1000 rows.
    const int number = row * kWidth + column;
    if (column < 4) return cell.set_Long(number);
    if (column < 7) return cell.set_Double(number * 0.37);
    if (column == 7) return cell.set_Str("item-" + std::to_string(row));
    if (column == 8) return cell.set_Str("category-" + std::to_string(row % 100));
    cell.set_Str("東京都-" + std::to_string(row % 1000));
}

const Workload kWrite("write", [](DavoVodu& report, const Job& job) {
    Create(report, job);
    for (int row = 0; row < job.size; ++row) {
        for (int column = 0; column < kWidth; ++column) WriteValue(report.Pos(column, row), column, row);
    }
    Save(report);
});

// The same cells as "write", but column by column, so that each row is visited again in ten
// separate passes.
const Workload kWriteColumns("write-columns", [](DavoVodu& report, const Job& job) {
    Create(report, job);
    for (int column = 0; column < kWidth; ++column) {
        for (int row = 0; row < job.size; ++row) WriteValue(report.Pos(column, row), column, row);
    }
    Save(report);
});

// The last row comes first, so each new row lies above those already written.
const Workload kWriteUpwards("write-upwards", [](DavoVodu& report, const Job& job) {
    Create(report, job);
    for (int row = job.size - 1; row >= 0; --row) {
        for (int column = 0; column < kWidth; ++column) WriteValue(report.Pos(column, row), column, row);
    }
    Save(report);
});

const Workload kWriteA1("write-a1", [](DavoVodu& report, const Job& job) {
    Create(report, job);
    for (int row = 0; row < job.size; ++row) {
        // Only the first character changes along a row, from 'A' to 'J': row 0 runs from "A1" to
        // "J1". This holds for widths up to 26, as a column then has one letter.
        std::string reference = 'A' + std::to_string(row + 1);
        for (int column = 0; column < kWidth; ++column, ++reference[0])
            WriteValue(report.Cell(reference), column, row);
    }
    Save(report);
});

const Workload kStrings("strings", [](DavoVodu& report, const Job& job) {
    Create(report, job);
    for (int i = 0; i < job.size; ++i)
        report.Pos(i % kWidth, i / kWidth).set_Str("text " + std::to_string(i));
    // No two texts are alike, so each must have an entry of its own.
    Expect(report.SharedStringCount() == job.size, "the number of strings");
    Save(report);
});

// Both ways of reading end here, so their output for one input can be compared. Numbers are
// rounded to whole ones, and text is counted in bytes, not characters.
void PrintSums(double numbers, std::size_t textBytes) {
    std::printf("numbers %.0f\ntext %zu\n", numbers, textBytes);
}

const Workload kRead("read", [](DavoVodu& report, const Job& job) {
    Expect(report.ReadBook(job.input) == 0, "open");
    std::string text;
    int column = 0, row = 0, xf = 0, kind = 0, integer = 0, status = 1;
    double number = 0, numbers = 0;
    std::size_t textBytes = 0;
    // A 0 in continued starts at the first cell and a 1 goes on from the last one. Any status
    // other than 1 ends the loop before the values are used.
    for (int continued = 0;; continued = 1) {
        report.GetReadBin(column, row, xf, text, kind, number, integer, continued, status);
        if (status != 1) break;
        if (kind == 1) textBytes += text.size();
        // Kind 2 leaves its value in number, and higher kinds leave theirs in integer.
        if (kind >= 2) numbers += kind == 2 ? number : integer;
    }
    PrintSums(numbers, textBytes);
});

const Workload kReadCells("read-cells", [](DavoVodu& report, const Job& job) {
    Expect(report.ReadBook(job.input) == 0, "open");
    double numbers = 0;
    std::size_t textBytes = 0;
    for (int row = 0; row < job.size; ++row) {
        // The split at column 7 follows WriteValue, which puts numbers into columns 0 to 6 and
        // text into 7 to 9. The input must be laid out in the same way.
        for (int column = 0; column < 7; ++column) numbers += report.Pos(column, row).get_Double();
        for (int column = 7; column < kWidth; ++column) textBytes += report.Pos(column, row).get_Str().size();
    }
    PrintSums(numbers, textBytes);
});

const Workload kEdit("edit", [](DavoVodu& report, const Job& job) {
    Open(report, job);
    report.Cell("A1").set_Str("edited");
    Save(report);
});

}  // namespace
}  // namespace bench
