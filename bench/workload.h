#pragma once

#include <tabrix/tabrix.h>

#include <map>
#include <string>

namespace bench {

using namespace Quillmark::Tabrix7::Xlsx::IO;

struct Job {
    /// Rows, rounds or items, as the workload counts its work.
    int size;
    std::string input;
    std::string output;
};

/// Enters a workload under a name when the program starts.
struct Workload {
    using Run = void (*)(DavoVodu& report, const Job& job);
    Workload(const char* name, Run run) noexcept { All()[name] = run; }
    static std::map<std::string, Run>& All();
};

/// Ends the program when a result is wrong.
void Expect(bool condition, const char* what);
/// Prints the label and the most memory that the process has held so far, in KiB.
void PrintPeakMemory(const char* label);
void Create(DavoVodu& report, const Job& job);
void Open(DavoVodu& report, const Job& job);
void Save(DavoVodu& report);

}  // namespace bench
