/*
 * Reads and rewrites the dates in a zip's bytes, so that tests can set dates that no ordinary tool
 * would write. Redated walks the central directory from the end record; MemberDates goes through
 * the library's own reader instead, so it shows what the library sees.
 */
#include "support/zip_dates.h"

#include <gtest/gtest.h>

#include <ctime>

#include "platform/little_endian.h"
#include "platform/zip_archive.h"
#include "support/files.h"

namespace tabrix::test {
namespace {

// The fixed part of a directory record; the member's name follows it.
constexpr std::size_t kDirectoryRecord = 46;

std::uint32_t FieldAt(const std::string& bytes, std::size_t offset, int size) {
    std::uint32_t value = 0;
    // Goes from the last byte to the first, as zip numbers are little-endian: 34 12 gives 0x1234.
    // A place past the end throws.
    for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes.at(offset + i));
    return value;
}

void PutDate(std::string& bytes, std::size_t offset, std::uint32_t dosDate) {
    // The low half, the time, comes first: 0x58220000 is stored as 00 00 22 58. The length stays
    // the same, so the archive's offsets stay valid.
    bytes.replace(offset, 4,
                  LittleEndian(static_cast<std::uint16_t>(dosDate)) +
                      LittleEndian(static_cast<std::uint16_t>(dosDate >> 16)));
}

}  // namespace

std::uint32_t DosDateNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return DosDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                   local.tm_sec);
}

std::string Redated(std::string archive, const std::map<std::string, std::uint32_t>& dates) {
    // Searches from the back, because the end record closes the archive and members' data may hold
    // the same bytes.
    const std::size_t end = archive.rfind("PK\5\6");
    const std::size_t count = FieldAt(archive, end + 10, 2);
    std::size_t record = FieldAt(archive, end + 16, 4);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t nameLength = FieldAt(archive, record + 28, 2);
        const auto found = dates.find(archive.substr(record + kDirectoryRecord, nameLength));
        if (found != dates.end()) {
            PutDate(archive, record + 12, found->second);
            // The directory record holds the offset of the local header at 42, and that header has
            // its date at 10.
            PutDate(archive, FieldAt(archive, record + 42, 4) + 10, found->second);
        }
        // Name, extra field and comment vary in length: a name of 20 bytes without the others puts
        // the next record 66 bytes on.
        record += kDirectoryRecord + nameLength + FieldAt(archive, record + 30, 2) +
                  FieldAt(archive, record + 32, 2);
    }
    return archive;
}

void RedateFile(const std::string& path, const std::map<std::string, std::uint32_t>& dates) {
    WriteFile(path, Redated(ReadFile(path), dates));
}

std::map<std::string, std::uint32_t> MemberDates(const std::string& path) {
    std::map<std::string, std::uint32_t> dates;
    const auto members = ReadZip(ReadFile(path));
    EXPECT_TRUE(members) << path;
    // An unreadable zip has failed the check above and gives an empty map.
    for (const auto& [name, member] : members.value_or(std::vector<NamedZipMember>{})) {
        dates[name] = member.info.dosDate;
    }
    return dates;
}

}  // namespace tabrix::test
