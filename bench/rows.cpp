// Formulas and merged ranges: writing them, inserting rows among them, and copying a detail row down.
#include "workload.h"

namespace bench {
namespace {

constexpr int kInserts = 200;

/// Also stands in for the yardstick's book where that is not at hand.
const Workload kFormulas("formulas", [](DavoVodu& report, const Job& job) {
    Create(report, job);
    for (int row = 0; row < job.size; ++row) {
        for (int column = 0; column < 9; ++column) report.Pos(column, row).set_Long(row * 10 + column);
        const std::string number = std::to_string(row + 1);
        report.Pos(9, row).Func2("SUM(A" + number + ":I" + number + ")", 0);
    }
    Save(report);
});

const Workload kInsert("insert", [](DavoVodu& report, const Job& job) {
    Open(report, job);
    for (int i = 0; i < kInserts; ++i) report.RowInsert(job.size / 2 - 1, 1);
    Save(report);
});

const Workload kMerges("merges", [](DavoVodu& report, const Job& job) {
    Create(report, job);
    for (int row = 0; row < job.size; ++row) report.Pos(0, row, 2, row).set_Joint(true);
    Expect(report.GetfMCellCnt() == job.size, "the merged ranges");
    Save(report);
});

/// A detail row in row 1 of a new book: a merged text, two numbers and their product.
void CreateDetailRow(DavoVodu& report, const Job& job) {
    Create(report, job);
    report.Cell("A1").set_Str("item");
    report.Cell("A1:C1").set_Joint(true);
    report.Cell("D1:E1").set_Long(3);
    report.Cell("F1").set_Func("D1*E1");
}

const Workload kDetails("details", [](DavoVodu& report, const Job& job) {
    CreateDetailRow(report, job);
    for (int row = 1; row < job.size; ++row) report.RowCopy(0, row);
    Expect(report.GetfMCellCnt() == job.size, "the merged ranges");
    Save(report);
});

/// The first row of "details", for a sheet to copy from.
const Workload kDetailRow("detail-row", [](DavoVodu& report, const Job& job) {
    CreateDetailRow(report, job);
    Save(report);
});

/// Copies the first row of the input down, each copy from the first row, or from the row before.
void CopyRowDown(DavoVodu& report, const Job& job, bool chained) {
    Open(report, job);
    for (int row = 1; row < job.size; ++row) report.RowCopy(chained ? row - 1 : 0, row);
    Expect(report.GetfMCellCnt() == job.size, "the merged ranges");
    Save(report);
}

const Workload kCopiedRows("copied-rows",
                           [](DavoVodu& report, const Job& job) { CopyRowDown(report, job, false); });
const Workload kChainedRows("chained-rows",
                            [](DavoVodu& report, const Job& job) { CopyRowDown(report, job, true); });

}  // namespace
}  // namespace bench
