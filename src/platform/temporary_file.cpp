/*
 * Gathers small writes in memory and passes them on, in order, to a uniquely named file that the
 * object owns until the name is given up. Creating deletes the earlier file first. Closing flushes
 * the buffer, and keeping or deleting closes first, so buffered bytes must be written while the
 * handle is still open.
 */
#include "platform/temporary_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <utility>

namespace tabrix {
namespace {

constexpr std::size_t kBufferSize = 16384;
constexpr int kAttempts = 4;
constexpr std::chrono::milliseconds kPause{10};

}  // namespace

std::string SystemTemporaryFolder() {
    const char* folder = std::getenv("TMPDIR");
    return folder && *folder ? folder : "/tmp";
}

bool CXlsTemporaryFile::Create(bool nameOnly) {
    Delete();
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        if (attempt > 0) std::this_thread::sleep_for(kPause);
        // mkostemp fills in the X's in place, so each attempt starts from a fresh pattern, and
        // m_name is set only on success.
        std::string name = (m_folder.empty() ? SystemTemporaryFolder() : m_folder) + "/QTBXXXXXX";
        m_handle = FileHandle(mkostemp(name.data(), O_CLOEXEC));
        if (m_handle) {
            m_name = std::move(name);
            return !nameOnly || Close();
        }
    }
    return false;
}

bool CXlsTemporaryFile::Write(std::string_view bytes) {
    if (!m_handle) return false;
    // With 16000 bytes buffered, 383 more are only buffered, while 384 reach the limit and are
    // written at once, after the older ones.
    if (m_buffer.size() + bytes.size() >= kBufferSize) return WriteDirect(bytes);
    m_buffer += bytes;
    return true;
}

bool CXlsTemporaryFile::WriteDirect(std::string_view bytes) {
    return m_handle && m_handle.Write(std::exchange(m_buffer, {})) && m_handle.Write(bytes);
}

bool CXlsTemporaryFile::WriteAll(std::string_view bytes) {
    return Create() && WriteDirect(bytes) && Close();
}

bool CXlsTemporaryFile::Close() {
    if (!m_handle) return true;
    // An empty direct write flushes the buffer. The handle is closed even when that fails, and
    // either failure gives false.
    const bool written = WriteDirect({});
    return m_handle.Close() && written;
}

void CXlsTemporaryFile::Delete() {
    m_buffer.clear();
    const std::string name = Keep();
    if (!name.empty()) unlink(name.c_str());
}

std::string CXlsTemporaryFile::Keep() {
    Close();
    return std::exchange(m_name, {});
}

}  // namespace tabrix
