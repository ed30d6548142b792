/*
 * Runs outside programs through the shell and turns their verdicts into strings, where an empty
 * one means no complaint. The judges build a word list and hand it to Judge, which checks for the
 * shared folder and calls RunProgram.
 */
#include "support/judges.h"

#include <cstdio>

#include "platform/text.h"
#include "support/files.h"

namespace tabrix::test {
namespace {

std::string Judge(const std::vector<std::string>& command) {
    // The text isn't empty, so a caller that expects "" fails here too.
    if (!HasSharedFolder("the judges")) return "no judge runs without TABRIX_SHARED";
    const Output output = RunProgram(command);
    // The output of a command that succeeds is dropped. The number is pclose's wait status, in
    // which an exit code of 1 reads as 256.
    return output.status == 0 ? "" : output.text + "exit status " + std::to_string(output.status);
}

}  // namespace

Output RunProgram(const std::vector<std::string>& command) {
    std::string line;
    // Single quotes keep the shell from reading anything in a word; a quote inside closes, escapes
    // and reopens them, so that it's becomes 'it'\''s'.
    for (const std::string& word : command) line += "'" + ReplaceAll(word, "'", "'\\''") + "' ";
    FILE* pipe = popen((line + "2>&1").c_str(), "r");
    if (!pipe) return {-1, "can't start " + line};
    Output output;
    char buffer[4096];
    // Reads to the end before pclose, since a program blocks once its pipe is full.
    while (const std::size_t count = std::fread(buffer, 1, sizeof buffer, pipe))
        output.text.append(buffer, count);
    output.status = pclose(pipe);
    return output;
}

std::string CheckPackage(const std::string& path, const std::string& baseline) {
    std::vector<std::string> command{SharedFolder() + "/tools/check-package", path};
    if (!baseline.empty()) command.insert(command.end(), {"--baseline", baseline});
    return Judge(command);
}

std::string CompareBooks(const std::string& before, const std::string& after,
                         const std::vector<std::string>& ignored) {
    std::vector<std::string> command{SharedFolder() + "/tools/compare-books", before, after};
    for (const std::string& range : ignored) command.push_back("--ignore=" + range);
    return Judge(command);
}

void ConvertWithLibreOffice(const std::vector<std::string>& paths, const std::string& format,
                            const std::string& folder) {
    const Scratch profile;  // instances that share a profile hand their work to each other
    std::vector<std::string> command{"soffice", "-env:UserInstallation=file://" + profile.Folder()};
    command.insert(command.end(), {"--headless", "--convert-to", format, "--outdir", folder});
    command.insert(command.end(), paths.begin(), paths.end());
    EXPECT_EQ(Judge(command), "");
}

}  // namespace tabrix::test
