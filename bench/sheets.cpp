// One sheet for each customer, copied from a template sheet that is then deleted.
#include "workload.h"

namespace bench {
namespace {

const Workload kSheets("sheets", [](DavoVodu& report, const Job& job) {
    Open(report, job);
    const int count = report.get_SheetCount();
    for (int i = 0; i < job.size; ++i) {
        report.CopySheet(0, -1, "Customer " + std::to_string(i));
        report.set_SheetNo(count + i);
        report.Cell("**Customer").set_Long(i);
    }
    report.DelSheet(0, 1);
    Expect(report.get_SheetCount() == count + job.size - 1, "the number of sheets");
    Save(report);
});

}  // namespace
}  // namespace bench
