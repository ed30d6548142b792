#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/file_io.h"

namespace tabrix {

enum class RecordId : std::uint16_t {
    PackageOptions = 1,
    ImageFileMode = 2,
    Member = 3,
    FullName = 4,
    FileName = 5,
    Content = 6,
};

/// On file: the type 0x41 and the id in 16 bits each, the value and the data's length in 32 bits each, and
/// the data. All is little-endian.
struct SnapshotRecord {
    RecordId id{};
    std::int32_t value = -1;
    std::string data;
};

/// A list of records that can be written to a file and read back.
class CSerializer {
public:
    enum class LoadResult { Loaded = 0, NoRecord = -1, CutShort = -2 };

    void Release();
    /// Both give the record's index.
    std::size_t AddRecord(SnapshotRecord record);
    std::size_t AddRecordData(RecordId id, std::string data) {
        return AddRecord({.id = id, .data = std::move(data)});
    }

    const std::vector<SnapshotRecord>& Records() const { return m_records; }
    /// The first 32 bits of the data of the first record with that id.
    std::optional<std::int32_t> GetRecordValue(RecordId id) const;
    /// How many bytes SaveFile writes.
    std::int64_t TotalSize() const { return m_totalSize; }

    /// Writes at the file's position, and flushes the file. False for a list of 2 GiB or more.
    bool SaveFile(CFileIO& file) const;
    /// Replaces the list by the records that fill the next `size` bytes of the file.
    LoadResult LoadFile(CFileIO& file, std::int64_t size);

    void SetTempPath(std::string folder) { m_tempPath = std::move(folder); }
    const std::string& TempPath() const { return m_tempPath; }

private:
    std::vector<SnapshotRecord> m_records;
    std::int64_t m_totalSize = 0;
    std::string m_tempPath;
};

/// The id of the record at the file's position, which stays; nothing where no record begins.
std::optional<RecordId> PeekRecordId(CFileIO& file);

/// The next `count` bytes of the file. Nothing, and nothing allocated, when the file has fewer.
std::optional<std::string> ReadExactly(CFileIO& file, std::int64_t count);

}  // namespace tabrix
