#pragma once

#include <string>
#include <string_view>

#include "platform/file_handle.h"

namespace tabrix {

/// A uniquely named file, readable by its owner alone, that is deleted with this object.
class CXlsTemporaryFile {
public:
    /// An empty folder means the system's.
    explicit CXlsTemporaryFile(std::string folder = {}) : m_folder(std::move(folder)) {}
    ~CXlsTemporaryFile() { Delete(); }
    CXlsTemporaryFile(const CXlsTemporaryFile&) = delete;
    CXlsTemporaryFile& operator=(const CXlsTemporaryFile&) = delete;

    /// Empty while there is no file.
    const std::string& Name() const { return m_name; }

    /// Replaces any earlier file by a new one. With `nameOnly` it is left closed, for another writer.
    bool Create(bool nameOnly = false);
    bool Write(std::string_view bytes);
    bool WriteDirect(std::string_view bytes);
    /// Create, write and Close in one.
    bool WriteAll(std::string_view bytes);
    /// False when the buffered bytes could not be written.
    bool Close();
    void Delete();
    /// Closes the file and leaves it on disk; gives its name.
    std::string Keep();

private:
    std::string m_folder;
    std::string m_name;
    std::string m_buffer;
    FileHandle m_handle;
};

/// TMPDIR, else /tmp.
std::string SystemTemporaryFolder();

}  // namespace tabrix
