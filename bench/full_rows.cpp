// Reading rows as wide as a sheet, whose cells the file may give from right to left.
#include <cstdio>

#include "workload.h"

namespace bench {
namespace {

constexpr int kRows = 24;
constexpr int kSheetWidth = 16384;

/// Its size is the width of the rows.
const Workload kFullRows("full-rows", [](DavoVodu& report, const Job& job) {
    Create(report, job);
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < job.size; ++column)
            report.Pos(column, row).set_Long(row * kSheetWidth + column);
    }
    Save(report);
});

/// Counts the cells, and those that hold the number of their place.
void ReadRows(DavoVodu& report, const Job& job) {
    Expect(report.ReadBook(job.input) == 0, "open");
    std::string text;
    int column = 0, row = 0, xf = 0, kind = 0, integer = 0, status = 1;
    double number = 0;
    long cells = 0, placed = 0;
    for (int continued = 0;; continued = 1) {
        report.GetReadBin(column, row, xf, text, kind, number, integer, continued, status);
        if (status != 1) break;
        ++cells;
        if (kind >= 2 && (kind == 2 ? number : integer) == row * kSheetWidth + column) ++placed;
    }
    std::printf("cells %ld\nplaced %ld\n", cells, placed);
}

const Workload kReadRows("read-rows", ReadRows);
/// Its input gives the cells of each row from right to left.
const Workload kReadDescending("read-descending", ReadRows);

}  // namespace
}  // namespace bench
