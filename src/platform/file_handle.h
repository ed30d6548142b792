#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace tabrix {

/// An open file descriptor. After a failure, errno says why.
class FileHandle {
public:
    explicit FileHandle(int descriptor = -1) : m_descriptor(descriptor) {}
    /// The flags and the mode are those of open(2).
    FileHandle(const std::string& path, int flags, mode_t mode = 0666);
    FileHandle(FileHandle&& other) noexcept : m_descriptor(std::exchange(other.m_descriptor, -1)) {}
    FileHandle& operator=(FileHandle&& other) noexcept {
        std::swap(m_descriptor, other.m_descriptor);
        return *this;
    }
    ~FileHandle() { Close(); }

    explicit operator bool() const { return m_descriptor >= 0; }
    int Descriptor() const { return m_descriptor; }

    bool Seek(off_t position);
    /// Both are true only when every byte was moved.
    bool Read(char* bytes, std::size_t count);
    bool Write(std::string_view bytes);
    bool Close();

private:
    int m_descriptor;
};

}  // namespace tabrix
