// Filling a small template many times, and a template with many variables once.
#include "workload.h"

namespace bench {
namespace {

constexpr const char* kHeaderMarkers[] = {"**Customer", "**Address", "**City",  "**Phone", "**Contact",
                                          "**Date",     "**Number",  "**Order", "**Due",   "**Terms"};
constexpr const char* kLineMarkers[] = {"**Code", "**Item", "**Quantity", "**Price", "**Amount"};
constexpr int kLines = 18;

/// Stands in for the yardstick's template where that is not at hand.
const Workload kInvoice("invoice", [](DavoVodu& report, const Job& job) {
    Create(report, job);
    // Two blocks of five: markers 0 to 4 go into column 1 and markers 5 to 9 into column 5, both
    // in rows 2 to 6. For i = 7 that is column 5, row 4, counted from zero.
    for (int i = 0; i < 10; ++i) report.Pos(1 + i / 5 * 4, 2 + i % 5).set_Str(kHeaderMarkers[i]);
    // Zero-based rows 9 to 26 are the sheet's rows 10 to 27, the ones that the SUM below adds up.
    for (int i = 0; i < 5; ++i) report.Pos(3 + i, 9, 3 + i, 8 + kLines).set_Str(kLineMarkers[i]);
    report.Cell("H29:H38").set_Func("SUM(H10:H27)");
    Save(report);
});

// Selects one occurrence of a marker, counted from 0. A negative X means that there is none, which
// ends the program.
DavoVodu& Occurrence(DavoVodu& report, Text marker, int index) {
    const Point cell = report.VarNamePos(marker, index);
    Expect(cell.X >= 0, "a marker");
    return report.Pos(cell.X, cell.Y);
}

void FillInvoice(DavoVodu& report, int number) {
    for (const char* marker : kHeaderMarkers) {
        // Adding 2 skips the asterisks, so "**City" becomes "City3" in invoice 3.
        report.Cell(marker).set_Str(marker + 2 + std::to_string(number));
        Expect(report.get_ErrorNo() == xlErrorNo::None, "a marker");
    }
    for (int line = 0; line < kLines; ++line) {
        for (int i = 0; i < 5; ++i) {
            // The lines above are filled by now, so this relies on the index still counting their
            // occurrences.
            DavoVodu& cell = Occurrence(report, kLineMarkers[i], line);
            const int value = number * 100 + line * 5 + i;
            i < 2 ? cell.set_Str("text " + std::to_string(value)) : cell.set_Double(value * 1.25);
        }
    }
}

const Workload kReport("report", [](DavoVodu& report, const Job& job) {
    for (int number = 0; number < job.size; ++number) {
        Open(report, job);
        FillInvoice(report, number);
        Save(report);
        if (number == 0) PrintPeakMemory("first-peak");
    }
});

/// Each row has a variable of its own, and an occurrence of one that all rows have.
const Workload kMarkers("markers", [](DavoVodu& report, const Job& job) {
    Create(report, job);
    for (int row = 0; row < job.size; ++row) report.Pos(0, row).set_Str("**Field" + std::to_string(row));
    report.Pos(1, 0, 1, job.size - 1).set_Str("**Line");
    Save(report);
});

const Workload kVariables("variables", [](DavoVodu& report, const Job& job) {
    Open(report, job);
    // This counts occurrences and not names: each row has its own field and one "**Line".
    Expect(report.VarNameCount() == 2 * job.size, "the number of variables");
    for (int row = 0; row < job.size; ++row) {
        report.Cell("**Field" + std::to_string(row)).set_Long(row);
        Occurrence(report, "**Line", row).set_Long(row);
    }
    Save(report);
});

}  // namespace
}  // namespace bench
