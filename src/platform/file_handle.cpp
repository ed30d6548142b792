#include "platform/file_handle.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace tabrix {
namespace {

/// Repeats read(2) or write(2), which may each do only a part of the work.
template <class Byte, class Transfer>
bool TransferAll(Transfer transfer, int descriptor, Byte* bytes, std::size_t count) {
    while (count > 0) {
        const ssize_t moved = transfer(descriptor, bytes, count);
        if (moved < 0 && errno == EINTR) continue;
        if (moved <= 0) return false;
        bytes += moved;
        count -= moved;
    }
    return true;
}

}  // namespace

FileHandle::FileHandle(const std::string& path, int flags, mode_t mode)
    : m_descriptor(open(path.c_str(), flags | O_CLOEXEC | O_NOCTTY, mode)) {}

bool FileHandle::Seek(off_t position) {
    return lseek(m_descriptor, position, SEEK_SET) >= 0;
}

bool FileHandle::Read(char* bytes, std::size_t count) {
    return TransferAll(read, m_descriptor, bytes, count);
}

bool FileHandle::Write(std::string_view bytes) {
    return TransferAll(write, m_descriptor, bytes.data(), bytes.size());
}

bool FileHandle::Close() {
    return m_descriptor < 0 || close(std::exchange(m_descriptor, -1)) == 0;
}

}  // namespace tabrix
