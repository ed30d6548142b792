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
/// The workbooks of "books", "hostile" or "encrypted", sorted by name.
std::vector<std::string> Corpus(std::string_view folder);

}  // namespace tabrix::test

#define SKIP_WITHOUT_SHARED() \
    if (::tabrix::test::SharedFolder().empty()) GTEST_SKIP() << "TABRIX_SHARED is not set"
