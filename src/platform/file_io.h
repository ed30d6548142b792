#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_handle.h"

namespace tabrix {

/// A random-access file behind a write-back cache, for many small reads and writes. Every operation sets
/// LastError; a failed read or write gives a short count.
class CFileIO {
public:
    enum class Creation { OpenExisting, OpenAlways, CreateAlways };
    enum class Access { Read, ReadWrite };
    /// From the end, offsets count backwards.
    enum class Origin { Start, Current, End };

    static constexpr int kEndOfFile = 0x10001;
    static constexpr int kReadFailed = 0x10002;
    static constexpr int kNotOpen = 0x10003;
    static constexpr int kWriteFailed = 0x10004;
    static constexpr int kBadSeek = 0x10005;

    CFileIO() = default;
    CFileIO(const std::string& path, Access access, Creation creation) { Open(path, creation, access); }
    ~CFileIO() { Close(); }
    CFileIO(const CFileIO&) = delete;
    CFileIO& operator=(const CFileIO&) = delete;

    /// Closes any earlier file first.
    bool Open(const std::string& path, Creation creation = Creation::OpenAlways,
              Access access = Access::ReadWrite);
    /// Writes the cached changes to the file.
    bool Flush();
    /// False when the cached changes could not be written.
    bool Close();
    /// Forgets the changes that were not flushed, and cuts the file to `size`.
    bool RollBack(std::int64_t size);

    /// The new position, which may lie past the end. A seek that fails gives 0 and doesn't move.
    std::int64_t Seek(std::int64_t offset, Origin origin = Origin::Start);
    std::size_t Read(void* buffer, std::size_t count);
    /// A gap between the end and the position reads as zeros.
    std::size_t Write(std::string_view bytes);

    bool IsOpen() const { return static_cast<bool>(m_file); }
    std::int64_t Size() const { return m_size; }
    /// 0, an errno value, or one of the codes above.
    int LastError() const { return m_lastError; }

private:
    static constexpr std::int64_t kPageSize = 8192;
    static constexpr std::size_t kPageCount = 16;

    struct Page {
        std::int64_t start = -1;  ///< -1 while the slot is empty
        bool dirty = false;
        std::array<char, kPageSize> bytes{};
    };

    /// The page that holds the position; null when it can't be brought in.
    Page* CurrentPage();
    bool WriteBack(Page& page);
    std::size_t BytesInPage(std::int64_t start) const;
    bool ExtendToPosition();
    /// True for 0.
    bool SetError(int error);

    FileHandle m_file;
    Access m_access = Access::Read;
    std::vector<Page> m_pages;
    std::size_t m_victim = 0;
    std::int64_t m_size = 0;  ///< cached writes included
    std::int64_t m_position = 0;
    int m_lastError = 0;
};

}  // namespace tabrix
