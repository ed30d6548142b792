// Runs one workload: tabrix_bench NAME SIZE INPUT OUTPUT. It prints lines of a label and a figure;
// run.py does the timing.
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "workload.h"

namespace bench {

std::map<std::string, Workload::Run>& Workload::All() {
    static std::map<std::string, Run> all;
    return all;
}

void Expect(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "tabrix_bench: wrong: %s\n", what);
    std::exit(1);
}

/// The peak that getrusage gives would include that of the parent process.
void PrintPeakMemory(const char* label) {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != "VmHWM:") {
    }
    Expect(static_cast<bool>(status >> word), "the peak memory");
    std::printf("%s %s\n", label, word.c_str());
}

void Create(DavoVodu& report, const Job& job) {
    Expect(report.CreateBook(job.output, 1, xlVersion::Version2007) == 0, "create");
}

void Open(DavoVodu& report, const Job& job) {
    Expect(report.OpenBook(job.output, job.input) == 0, "open");
}

void Save(DavoVodu& report) {
    Expect(report.get_ErrorNo() == xlErrorNo::None, "the last edit");
    report.CloseBook(true);
    Expect(report.get_ErrorNo() == xlErrorNo::None, "save");
}

}  // namespace bench

int main(int argc, char** argv) {
    using namespace bench;
    Expect(argc == 5 && Workload::All().contains(argv[1]), "usage: tabrix_bench NAME SIZE INPUT OUTPUT");
    DavoVodu report;
    Workload::All()[argv[1]](report, {std::atoi(argv[2]), argv[3], argv[4]});
    PrintPeakMemory("peak");
}
