/*
 * Gives tests their files: scratch folders, whole-file reading and writing, and paths into the
 * test sources and the shared folder. Whatever needs the shared folder asks SharedFolder, so one
 * environment variable decides for all.
 */
#include "support/files.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace tabrix::test {

namespace fs = std::filesystem;

Scratch::Scratch() : m_folder(fs::temp_directory_path() / "tabrix-test-XXXXXX") {
    // mkdtemp replaces the X's in place, so m_folder then holds the name of the real folder.
    if (!mkdtemp(m_folder.data())) throw std::runtime_error("can't create " + m_folder);
}

Scratch::~Scratch() {
    // The overload with an error code doesn't throw, which a destructor must not do.
    std::error_code ignored;
    fs::remove_all(m_folder, ignored);
}

bool Scratch::IsEmpty() const {
    return fs::is_empty(m_folder);
}

std::string ReadFile(const std::string& path) {
    std::ostringstream bytes;
    // A file that can't be opened gives an empty string, just as an empty file does.
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

void WriteFile(const std::string& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string FileName(const std::string& path) {
    return fs::path(path).filename();
}

std::string TestFile(std::string_view name) {
    return fs::path(TABRIX_TESTS_DIR) / name;
}

std::string SharedFolder() {
    const char* folder = std::getenv("TABRIX_SHARED");
    return folder ? folder : "";
}

bool HasSharedFolder(std::string_view what) {
    if (!SharedFolder().empty()) return true;
    ADD_FAILURE() << "this test needs " << what << " and TABRIX_SHARED is not set: a suite whose name holds "
                  << "\"Judged\" is skipped without it, and any other test begins with SKIP_WITHOUT_SHARED()";
    return false;
}

std::vector<std::string> Corpus(std::string_view folder) {
    std::vector<std::string> paths;
    if (!HasSharedFolder("the real workbooks")) return paths;
    for (const auto& entry : fs::directory_iterator(fs::path(SharedFolder()) / "corpus" / folder)) {
        // The prefix takes ".xlsx" and ".xlsm" as well as ".xls".
        if (entry.path().extension().string().starts_with(".xls")) paths.push_back(entry.path());
    }
    // A directory is listed in no particular order.
    std::ranges::sort(paths);
    return paths;
}

}  // namespace tabrix::test
