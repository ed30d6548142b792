#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace tabrix::test {

/// A new folder that is removed, with all that is in it, at the end of the test.
class Scratch {
public:
    Scratch();
    ~Scratch();
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    const std::string& Folder() const { return m_folder; }
    std::string Path(std::string_view name) const { return m_folder + '/' + std::string(name); }
    bool IsEmpty() const;

private:
    std::string m_folder;
};

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, std::string_view bytes);
std::string FileName(const std::string& path);

/// A path below tests/.
std::string TestFile(std::string_view name);

/// The folder that TABRIX_SHARED names; empty when it is not set.
std::string SharedFolder();
/// Whether TABRIX_SHARED is set. If it isn't, records a failure that says why `what` can't be had: the test
/// that asks for it lacks "Judged" in its suite's name, which skips it without the folder, or a
/// SKIP_WITHOUT_SHARED().
bool HasSharedFolder(std::string_view what);
/// The workbooks of "books", "hostile" or "encrypted", sorted by name; none without TABRIX_SHARED.
std::vector<std::string> Corpus(std::string_view folder);

}  // namespace tabrix::test

// For a test that reads the real workbooks and runs no judge, so that it runs under the sanitizers too. A
// test in a suite whose name holds "Judged" is skipped without the folder before it starts, and needs none of
// this.
#define SKIP_WITHOUT_SHARED() \
    if (::tabrix::test::SharedFolder().empty()) GTEST_SKIP() << "TABRIX_SHARED is not set"
