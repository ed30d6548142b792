#include "platform/temporary_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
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
        std::string name = (m_folder.empty() ? SystemTemporaryFolder() : m_folder) + "/QTBXXXXXX";
        m_handle = mkostemp(name.data(), O_CLOEXEC);
        if (m_handle >= 0) {
            m_name = std::move(name);
            return !nameOnly || Close();
        }
    }
    return false;
}

bool CXlsTemporaryFile::Write(std::string_view bytes) {
    if (m_handle < 0) return false;
    if (m_buffer.size() + bytes.size() >= kBufferSize) return WriteDirect(bytes);
    m_buffer += bytes;
    return true;
}

bool CXlsTemporaryFile::WriteDirect(std::string_view bytes) {
    const std::string buffered = std::exchange(m_buffer, {});
    for (std::string_view rest : {std::string_view(buffered), bytes}) {
        while (!rest.empty()) {
            const ssize_t count = write(m_handle, rest.data(), rest.size());
            if (count < 0 && errno == EINTR) continue;
            if (count <= 0) return false;
            rest.remove_prefix(count);
        }
    }
    return m_handle >= 0;
}

bool CXlsTemporaryFile::WriteAll(std::string_view bytes) {
    return Create() && WriteDirect(bytes) && Close();
}

bool CXlsTemporaryFile::Close() {
    if (m_handle < 0) return true;
    const bool written = WriteDirect({});
    return close(std::exchange(m_handle, -1)) == 0 && written;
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
