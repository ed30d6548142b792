/*
 * Reads a zip archive from a string and writes one to a string, with minizip handling the
 * container while the members' content stays packed. minizip reaches the bytes through callbacks
 * on one memory-backed file object. Reading walks the directory, charges each member's stated
 * sizes to a common budget before allocating for it, and at the end checks that the directory was
 * really finished. Writing reserves the whole buffer beforehand, adds the members, closes, then
 * trims the buffer. One bad member discards the whole result.
 */
#include "platform/zip_archive.h"

#include <unzip.h>
#include <zip.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>

#include "platform/text.h"

namespace tabrix {
namespace {

constexpr std::uint64_t kLargestPackage = 2ULL << 30;
/// A member above this size may be compressed no more than kHighestRatio to 1.
constexpr std::uint64_t kLargeMember = 64 << 20;
constexpr std::uint64_t kHighestRatio = 200;

constexpr uLong kEncryptedFlag = 1;
constexpr uLong kUtf8NameFlag = 1 << 11;
constexpr std::size_t kLongestName = 0xFFFF;
/// A directory states this count when it has that many members or more.
constexpr std::size_t kManyMembers = 0xFFFF;
/// More than the headers of one member, or the records that end an archive, take.
constexpr std::size_t kHeaderRoom = 128;
constexpr std::size_t kDirectoryRecordSize = 46;
constexpr std::string_view kDirectorySignature = "PK\1\2";
constexpr int kRaw = 1;
constexpr int kFirstDosYear = 1980, kLastDosYear = kFirstDosYear + 127;

/// The file that minizip sees. It never allocates, so no exception crosses the C code.
struct MemoryFile {
    std::string_view content;
    char* buffer = nullptr;  ///< for writing: where `content` lies, with room for `capacity` bytes
    std::size_t capacity = 0;
    std::uint64_t position = 0;

    uLong Read(void* bytes, uLong count) {
        if (position >= content.size()) return 0;
        count = content.copy(static_cast<char*>(bytes), count, position);
        position += count;
        return count;
    }

    uLong Write(const void* bytes, uLong count) {
        // Takes all the bytes or none, so a buffer that is too small shows up as a failed write
        // instead of an overrun.
        if (position + count > capacity) return 0;
        std::copy_n(static_cast<const char*>(bytes), count, buffer + position);
        position += count;
        // minizip goes back to fill in a header after the data, so a write in the middle must not
        // shorten the file.
        content = {buffer, std::max(content.size(), position)};
        return count;
    }

    // An offset from the start is used as it is. `position` never gets beyond the content.
    long Seek(std::uint64_t offset, int origin) {
        if (origin == ZLIB_FILEFUNC_SEEK_CUR) offset += position;
        if (origin == ZLIB_FILEFUNC_SEEK_END) offset += content.size();
        if (offset > content.size()) return -1;
        position = offset;
        return 0;
    }

    static MemoryFile& Of(void* file) { return *static_cast<MemoryFile*>(file); }

    // The table keeps a pointer to this object, which must therefore neither move nor die before
    // the zip handle is closed. Opening hands the same pointer back as the stream.
    zlib_filefunc64_def Functions() {
        return {
            [](void* file, const void*, int) { return file; },
            [](void* file, void*, void* bytes, uLong count) { return Of(file).Read(bytes, count); },
            [](void* file, void*, const void* bytes, uLong count) { return Of(file).Write(bytes, count); },
            [](void* file, void*) -> ZPOS64_T { return Of(file).position; },
            [](void* file, void*, ZPOS64_T offset, int origin) { return Of(file).Seek(offset, origin); },
            [](void*, void*) { return 0; },
            [](void*, void*) { return 0; },
            this,
        };
    }
};

/// What the members still to be read may claim between them.
struct SizeBudget {
    std::uint64_t packed;  ///< the archive's size at first, which members that overlap exceed
    std::uint64_t plain = kLargestPackage;

    bool Take(const unz_file_info64& info) {
        if (info.compressed_size > packed || info.uncompressed_size > plain) return false;
        packed -= info.compressed_size;
        plain -= info.uncompressed_size;
        // A member of 1 MiB packed may state up to 200 MiB, and one of 100 KiB still 64 MiB. The
        // product can't overflow, since the packed size is at most the archive's.
        return info.uncompressed_size <=
               std::max<std::uint64_t>(kLargeMember, info.compressed_size * kHighestRatio);
    }
};

// The values are given by position, so their order here must be that of the fields of
// ZipMemberInfo.
ZipMemberInfo ToMemberInfo(const unz_file_info64& info) {
    const auto low = [](auto value) { return static_cast<std::uint32_t>(value); };
    const tm_unz& date = info.tmu_date;
    return {low(info.version),
            low(info.version_needed),
            low(info.flag),
            low(info.compression_method),
            low(info.dosDate),
            low(info.crc),
            low(info.compressed_size),
            low(info.uncompressed_size),
            low(info.size_filename),
            low(info.size_file_extra),
            low(info.size_file_comment),
            low(info.disk_num_start),
            low(info.internal_fa),
            low(info.external_fa),
            {low(date.tm_sec), low(date.tm_min), low(date.tm_hour), low(date.tm_mday), low(date.tm_mon),
             low(date.tm_year)}};
}

std::optional<NamedZipMember> ReadCurrentMember(unzFile zip, SizeBudget& budget) {
    unz_file_info64 info;
    if (unzGetCurrentFileInfo64(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) return {};
    if ((info.flag & kEncryptedFlag) != 0 || !budget.Take(info)) return {};

    std::string name(info.size_filename, '\0');
    std::string packed(info.compressed_size, '\0');
    // Raw reading gives the packed bytes without inflating them or checking the CRC;
    // ZipMember::Unpack does that later.
    const bool read =
        unzGetCurrentFileInfo64(zip, nullptr, name.data(), name.size(), nullptr, 0, nullptr, 0) == UNZ_OK &&
        unzOpenCurrentFile2(zip, nullptr, nullptr, kRaw) == UNZ_OK &&
        unzReadCurrentFile(zip, packed.data(), packed.size()) == std::ssize(packed) &&
        unzCloseCurrentFile(zip) == UNZ_OK;
    // A name goes to minizip as a C string when it is written, where a NUL inside would cut it
    // short.
    if (!read || name.find('\0') != std::string::npos) return {};
    return NamedZipMember{std::move(name), {ToMemberInfo(info), std::move(packed)}};
}

/// minizip stops at the number of members that the archive states, whatever its directory holds.
bool DirectoryGoesOn(std::string_view archive, unzFile zip, const ZipMemberInfo& last) {
    // The handle still stands on the last member. With its record at 1000, a name of 10 bytes and
    // no extra field or comment, the next record would start at 1056.
    const std::uint64_t next =
        unzGetOffset64(zip) + kDirectoryRecordSize + last.nameLength + last.extraLength + last.commentLength;
    return next < archive.size() && archive.substr(next).starts_with(kDirectorySignature);
}

/// The date in the high half, the time in the low half, to two seconds.
std::uint32_t DosDate(int year, unsigned month, unsigned day, unsigned hour, unsigned minute,
                      unsigned second) {
    return static_cast<std::uint32_t>(year - kFirstDosYear) << 25 | month << 21 | day << 16 | hour << 11 |
           minute << 5 | second / 2;
}

// The fields can hold more than a calendar or clock allows, such as 30 February or hour 31. A
// value of 0 fails too, having month 0 and day 0.
bool IsValidDosDate(std::uint32_t dosDate) {
    const std::chrono::year_month_day date{std::chrono::year(kFirstDosYear + static_cast<int>(dosDate >> 25)),
                                           std::chrono::month(dosDate >> 21 & 0xF),
                                           std::chrono::day(dosDate >> 16 & 0x1F)};
    return date.ok() && (dosDate >> 11 & 0x1F) < 24 && (dosDate >> 5 & 0x3F) < 60 && (dosDate & 0x1F) < 30;
}

/// Local time, since a DOS date has no zone; a clock outside the years that it can hold gives the nearest
/// end.
std::uint32_t DosDateNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    const int year = localtime_r(&now, &local) ? local.tm_year + 1900 : kFirstDosYear - 1;
    if (year < kFirstDosYear) return DosDate(kFirstDosYear, 1, 1, 0, 0, 0);
    if (year > kLastDosYear) return DosDate(kLastDosYear, 12, 31, 23, 59, 58);
    const auto part = [](int value) { return static_cast<unsigned>(value); };
    // A leap second, 60, would give 30 in the seconds field, which IsValidDosDate refuses.
    return DosDate(year, part(local.tm_mon + 1), part(local.tm_mday), part(local.tm_hour), part(local.tm_min),
                   part(std::min(local.tm_sec, 59)));
}

// Plain ASCII reads the same with or without the flag and goes without; bytes that aren't valid
// UTF-8 must not claim to be.
uLong NameFlags(std::string_view name) {
    return !std::ranges::all_of(name, IsAscii) && IsUtf8(name) ? kUtf8NameFlag : 0;
}

// The content is written as it is, so size and CRC must come from `info`. Of its other values only
// method and date reach the archive.
bool ZipAddFromMemory(zipFile zip, const std::string& name, const ZipMember& member, std::uint32_t now) {
    // Even empty content takes some bytes as a deflate stream, so a member with no bytes is listed
    // as stored.
    const int method = member.packed.empty() ? kZipStored : member.info.method;
    zip_fileinfo date{};
    date.dosDate = IsValidDosDate(member.info.dosDate) ? member.info.dosDate : now;
    return name.size() <= kLongestName &&
           zipOpenNewFileInZip4(zip, name.c_str(), &date, nullptr, 0, nullptr, 0, nullptr, method,
                                Z_DEFAULT_COMPRESSION, kRaw, 0, 0, 0, nullptr, 0, 0,
                                NameFlags(name)) == ZIP_OK &&
           zipWriteInFileInZip(zip, member.packed.data(), member.packed.size()) == ZIP_OK &&
           zipCloseFileInZipRaw(zip, member.info.size, member.info.crc) == ZIP_OK;
}

struct CloseZip {
    void operator()(zipFile zip) const { zipClose(zip, nullptr); }
};

}  // namespace

std::optional<std::vector<NamedZipMember>> ReadZip(std::string_view archive) {
    MemoryFile file{archive};
    zlib_filefunc64_def functions = file.Functions();
    const std::unique_ptr<void, int (*)(unzFile)> zip(unzOpen2_64("", &functions), unzClose);
    if (!zip) return {};

    std::vector<NamedZipMember> members;
    SizeBudget budget{archive.size()};
    int status = unzGoToFirstFile(zip.get());
    for (; status == UNZ_OK; status = unzGoToNextFile(zip.get())) {
        std::optional<NamedZipMember> member = ReadCurrentMember(zip.get(), budget);
        if (!member) return {};
        members.push_back(std::move(*member));
    }
    if (members.empty()) return {};
    // With 0xFFFF members stated, minizip walks on until a record doesn't read, so a status other
    // than the end of the list is accepted there.
    const bool complete = status == UNZ_END_OF_LIST_OF_FILE
                              ? !DirectoryGoesOn(archive, zip.get(), members.back().member.info)
                              : members.size() >= kManyMembers;
    if (!complete) return {};
    return members;
}

std::optional<std::string> WriteZip(std::span<const ZipMemberToWrite> members) {
    // For more, minizip writes a directory that other readers reject.
    if (members.size() > kMostZipMembers) return {};
    // Names count twice, for the member's header and for the directory. Names of 10 and 20 bytes
    // with 100 and 300 packed bytes get 128 + 248 + 468 = 844.
    std::size_t room = kHeaderRoom;
    for (const ZipMemberToWrite& item : members) {
        room += kHeaderRoom + 2 * item.name.size() + item.member->packed.size();
    }
    std::string archive(room, '\0');
    MemoryFile file{{}, archive.data(), archive.size()};
    zlib_filefunc64_def functions = file.Functions();
    std::unique_ptr<void, CloseZip> zip(zipOpen2_64("", APPEND_STATUS_CREATE, nullptr, &functions));
    if (!zip) return {};

    const std::uint32_t now = DosDateNow();
    for (const auto& [name, member] : members) {
        if (!ZipAddFromMemory(zip.get(), std::string(name), *member, now)) return {};
    }
    // Closing writes the directory, so it can fail and must precede taking the length. Releasing
    // first keeps CloseZip from closing again.
    if (zipClose(zip.release(), nullptr) != ZIP_OK) return {};
    archive.resize(file.content.size());
    return archive;
}

}  // namespace tabrix
