// Writing, reading and editing a large book, and filling a small template many times.
#include <cmath>

#include "workload.h"

namespace bench {
namespace {

double NumberAt(int column, int row) {
    return (row * 10 + column) * (column < 4 ? 1 : 0.37);
}

std::string TextAt(int column, int row) {
    if (column == 7) return "item-" + std::to_string(row);
    return column == 8 ? "category-" + std::to_string(row % 100) : "東京都-" + std::to_string(row % 1000);
}

void WriteCell(DavoVodu& report, int column, int row) {
    report.Pos(column, row);
    if (column < 4) return report.set_Long(row * 10 + column);
    column < 7 ? report.set_Double(NumberAt(column, row)) : report.set_Str(TextAt(column, row));
}

const Workload kWrite("write", [](DavoVodu& report, const Job& job) {
    Create(report, job);
    for (int row = 0; row < job.size; ++row) {
        for (int column = 0; column < 10; ++column) WriteCell(report, column, row);
    }
    Save(report);
});

const Workload kRead("read", [](DavoVodu& report, const Job& job) {
    Expect(report.ReadBook(job.input) == 0, "open");
    std::string text;
    int column = 0, row = 0, xf = 0, kind = 0, integer = 0, status = 1;
    double number = 0, sum = 0;
    std::size_t bytes = 0;
    for (int continued = 0;; continued = 1) {
        report.GetReadBin(column, row, xf, text, kind, number, integer, continued, status);
        if (status != 1) break;
        if (kind == 1) bytes += text.size();
        if (kind >= 2) sum += kind == 2 ? number : integer;
    }
    for (row = 0; row < job.size; ++row) {
        for (column = 0; column < 7; ++column) sum -= NumberAt(column, row);
        for (; column < 10; ++column) bytes -= TextAt(column, row).size();
    }
    Expect(std::abs(sum) < 1 && bytes == 0, "the sums");
});

const Workload kEdit("edit", [](DavoVodu& report, const Job& job) {
    Open(report, job);
    report.Cell("A1").set_Str("edited");
    Save(report);
});

constexpr const char* kHeaderMarkers[] = {"**Customer", "**Address", "**City",  "**Phone", "**Contact",
                                          "**Date",     "**Number",  "**Order", "**Due",   "**Terms"};
constexpr const char* kLineMarkers[] = {"**Code", "**Item", "**Quantity", "**Price", "**Amount"};
constexpr int kLines = 18;

/// Stands in for the yardstick's template where that is not at hand.
const Workload kInvoice("invoice", [](DavoVodu& report, const Job& job) {
    Create(report, job);
    for (int i = 0; i < 10; ++i) report.Pos(1 + i / 5 * 4, 2 + i % 5).set_Str(kHeaderMarkers[i]);
    for (int i = 0; i < 5; ++i) report.Pos(3 + i, 9, 3 + i, 8 + kLines).set_Str(kLineMarkers[i]);
    report.Cell("H29:H38").set_Func("SUM(H10:H27)");
    Save(report);
});

const Workload kReport("report", [](DavoVodu& report, const Job& job) {
    for (int round = 0; round < job.size; ++round) {
        Open(report, job);
        for (const char* marker : kHeaderMarkers)
            report.Cell(marker).set_Str(marker + 2 + std::to_string(round));
        for (int line = 0; line < kLines; ++line) {
            for (int i = 0; i < 5; ++i) {
                const Point cell = report.VarNamePos(kLineMarkers[i], line);
                report.Pos(cell.X, cell.Y);
                const int value = round * 100 + line * 5 + i;
                i < 2 ? report.set_Str("text " + std::to_string(value)) : report.set_Double(value * 1.25);
                Expect(report.get_ErrorNo() == xlErrorNo::None, "a marker");
            }
        }
        Save(report);
    }
});

}  // namespace
}  // namespace bench
