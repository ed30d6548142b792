#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tabrix {

/// Reads the streams at the root of an OLE compound file ([MS-CFB]). Its operations fail with an exception
/// where the file is damaged; what they allocate is bounded by the length of the file.
class CEazyOleIO {
public:
    /// Borrows the bytes of the whole file.
    void OpenStorage(std::string_view file);
    /// False when the root has no stream of that name.
    bool OpenStream(std::string_view name);
    /// The content of the open stream. Some writers overstate its length, so it may end with its sectors.
    std::string ReadAll() const;

private:
    /// Sectors of one size, and the table that gives each one's successor.
    struct Sectors {
        std::string_view bytes;
        std::size_t size = 0;
        std::string table;

        std::string_view At(std::uint32_t sector) const;
        std::string Chain(std::uint32_t first) const;
        std::string Stream(std::uint32_t first, std::uint64_t length) const;
        std::uint64_t Count() const;
    };

    struct Entry {
        std::string name;
        bool isStream = false;
        std::uint32_t left = 0, right = 0, child = 0;
        std::uint32_t firstSector = 0;
        std::uint64_t length = 0;
    };

    std::string ReadAllocationTable() const;
    Entry EntryAt(std::uint32_t index) const;

    std::string_view m_header;
    Sectors m_sectors;
    std::string m_directory;
    Entry m_stream;
};

}  // namespace tabrix
