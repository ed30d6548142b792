#pragma once

#include <string>
#include <vector>

// Outside programs that judge what we write. They need TABRIX_SHARED. A test that calls one has "Judged" in
// its suite's name, which skips it where the folder is not set and keeps it out of the runs under a
// sanitizer; called without the folder, a judge records a failure that says so.
namespace tabrix::test {

struct Output {
    int status = 0;
    std::string text;  ///< standard output and standard error
};

Output RunProgram(const std::vector<std::string>& command);

/// The findings; empty for a sound package. With a baseline, only those that it doesn't have too.
std::string CheckPackage(const std::string& path, const std::string& baseline = {});

/// The differences; empty when there are none. `ignored` holds ranges such as "Sheet1!A1:B2".
std::string CompareBooks(const std::string& before, const std::string& after,
                         const std::vector<std::string>& ignored = {});

/// Has LibreOffice convert the files into `folder`; `format` is as --convert-to takes it.
void ConvertWithLibreOffice(const std::vector<std::string>& paths, const std::string& format,
                            const std::string& folder);

}  // namespace tabrix::test
