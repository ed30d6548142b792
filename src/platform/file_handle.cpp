#include "platform/file_handle.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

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

// A pipe without a reader, or the file-size limit, makes this fail instead of ending the process.
bool FileHandle::Write(std::string_view bytes) {
    sigset_t signals;
    sigset_t before;
    sigemptyset(&signals);
    sigaddset(&signals, SIGPIPE);
    sigaddset(&signals, SIGXFSZ);
    pthread_sigmask(SIG_BLOCK, &signals, &before);
    const bool written = TransferAll(write, m_descriptor, bytes.data(), bytes.size());
    const int error = errno;
    const timespec noWait{};
    if (!written) sigtimedwait(&signals, nullptr, &noWait);
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    errno = error;
    return written;
}

bool FileHandle::Close() {
    return m_descriptor < 0 || close(std::exchange(m_descriptor, -1)) == 0;
}

}  // namespace tabrix
