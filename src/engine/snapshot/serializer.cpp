/*
 * Keeps a list of records in memory, writes it to a file and reads it back. Each record enters
 * through AddRecord, which keeps m_totalSize equal to the bytes that the list takes on file.
 * SaveFile holds its size limit against that sum, and LoadFile measures by it how far it has come.
 */
#include "engine/snapshot/serializer.h"

#include <algorithm>
#include <limits>

#include "platform/little_endian.h"

namespace tabrix {
namespace {

constexpr std::uint16_t kRecordType = 0x41;
// Two fields of 2 bytes and two of 4. A record with 5 bytes of data takes 17 on file.
constexpr std::int64_t kHeadSize = 12;

bool WriteRecord(CFileIO& file, const SnapshotRecord& record) {
    const std::string head = LittleEndian(kRecordType) + LittleEndian(static_cast<std::uint16_t>(record.id)) +
                             LittleEndian(record.value) +
                             LittleEndian(static_cast<std::uint32_t>(record.data.size()));
    return file.Write(head) == head.size() && file.Write(record.data) == record.data.size();
}

struct RecordHead {
    /// Nothing when the type is another than that of a record.
    std::optional<RecordId> id;
    std::int32_t value;
    std::uint32_t length;
};

RecordHead ParseHead(std::string_view bytes) {
    ByteReader fields(bytes);
    const bool isRecord = fields.Read<std::uint16_t>() == kRecordType;
    const auto id = static_cast<RecordId>(fields.Read<std::uint16_t>());
    // Braces evaluate their items from left to right, so the value is read before the length, as
    // WriteRecord puts them.
    return {isRecord ? std::optional(id) : std::nullopt, fields.Read<std::int32_t>(),
            fields.Read<std::uint32_t>()};
}

}  // namespace

void CSerializer::Release() {
    m_records.clear();
    m_totalSize = 0;
}

std::size_t CSerializer::AddRecord(SnapshotRecord record) {
    m_totalSize += kHeadSize + std::ssize(m_records.emplace_back(std::move(record)).data);
    return m_records.size() - 1;
}

std::optional<std::int32_t> CSerializer::GetRecordValue(RecordId id) const {
    const auto record = std::ranges::find(m_records, id, &SnapshotRecord::id);
    if (record == m_records.end()) return std::nullopt;
    // Shorter data is filled up with zero bytes at its high end: the bytes 01 02 give 0x0201, or
    // 513.
    std::string bytes = record->data.substr(0, sizeof(std::int32_t));
    bytes.resize(sizeof(std::int32_t));
    return ReadAt<std::int32_t>(bytes, 0);
}

bool CSerializer::SaveFile(CFileIO& file) const {
    if (!file.IsOpen() || m_totalSize > std::numeric_limits<std::int32_t>::max()) return false;
    return std::ranges::all_of(m_records, [&](const auto& record) { return WriteRecord(file, record); }) &&
           file.Flush();
}

CSerializer::LoadResult CSerializer::LoadFile(CFileIO& file, std::int64_t size) {
    Release();
    if (!file.IsOpen()) return LoadResult::NoRecord;
    // A size of 0 loads an empty list. After a failure the records read so far stay in the list.
    while (m_totalSize < size) {
        const std::optional<std::string> head = ReadExactly(file, kHeadSize);
        if (!head) return LoadResult::CutShort;
        const auto [id, value, length] = ParseHead(*head);
        if (!id) return LoadResult::NoRecord;
        // The sum is in 64 bits, so a length near 4 GiB can't wrap. With 30 bytes asked for and 17
        // read, the next record may hold at most 1 byte of data.
        if (kHeadSize + length > size - m_totalSize) return LoadResult::CutShort;
        std::optional<std::string> data = ReadExactly(file, length);
        if (!data) return LoadResult::CutShort;
        AddRecord({*id, value, std::move(*data)});
    }
    return LoadResult::Loaded;
}

std::optional<RecordId> PeekRecordId(CFileIO& file) {
    const std::optional<std::string> head = ReadExactly(file, kHeadSize);
    if (!head) return std::nullopt;
    // Only a head that was read has to be undone; ReadExactly finds out that the file is too short
    // before it moves the position.
    file.Seek(-kHeadSize, CFileIO::Origin::Current);
    return ParseHead(*head).id;
}

std::optional<std::string> ReadExactly(CFileIO& file, std::int64_t count) {
    // Seeking by 0 tells the position. The check comes before the allocation because the count is
    // often a length taken from the file itself.
    if (count > file.Size() - file.Seek(0, CFileIO::Origin::Current)) return std::nullopt;
    std::string bytes(count, '\0');
    if (file.Read(bytes.data(), bytes.size()) != bytes.size()) return std::nullopt;
    return bytes;
}

}  // namespace tabrix
