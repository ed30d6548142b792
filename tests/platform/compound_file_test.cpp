/*
 * Builds a compound file of about 15 MB in memory, field by field, and checks what CEazyOleIO
 * makes of it. LongFile lays its sectors out in a fixed order: table, index, directory, then the
 * stream up to the end. The tests change single fields through Put and then call Read, which opens
 * the bytes with a new reader each time, so no state carries over from one check to the next.
 */
#include "platform/compound_file.h"

#include <gtest/gtest.h>

#include "platform/little_endian.h"

namespace tabrix {
namespace {

constexpr std::uint32_t kSector = 512;
constexpr std::uint32_t kEnd = 0xFFFFFFFE;

/// A file with one stream, "S", in whose every sector the first field is that sector's number. The table of
/// 240 sectors needs two index sectors besides the header.
struct LongFile {
    static constexpr std::uint32_t kTableSectors = 240;
    static constexpr std::uint32_t kIndex = kTableSectors;
    static constexpr std::uint32_t kDirectory = kIndex + 2;
    static constexpr std::uint32_t kFirst = kDirectory + 1;
    // The 240 table sectors hold 128 entries each, one for each of 30720 sectors. The last is
    // therefore 30719, and kLast + 1 is the first number outside the file.
    static constexpr std::uint32_t kLast = kTableSectors * kSector / 4 - 1;

    // The header fills the first 512 bytes, so sector 0 starts at 512.
    static std::size_t Offset(std::uint32_t sector) { return (sector + 1) * kSector; }
    static std::size_t Link(std::uint32_t sector) { return Offset(0) + 4 * sector; }
    static std::size_t StreamEntry() { return Offset(kDirectory) + 128; }

    void Put(std::size_t offset, std::uint32_t value) { bytes.replace(offset, 4, LittleEndian(value)); }

    LongFile() : bytes(Offset(kLast + 1), '\xFF') {
        bytes.replace(0, 8, "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1");
        Put(30, 9);
        Put(44, kTableSectors);
        Put(48, kDirectory);
        Put(68, kIndex);
        for (std::uint32_t i = 0; i < kTableSectors; ++i) {
            // The header has room for 109 numbers and an index sector for 127, so i = 236 is the
            // first to go into the second index sector, at its start.
            Put(i < 109 ? 76 + 4 * i : Offset(kIndex + (i - 109) / 127) + 4 * ((i - 109) % 127), i);
        }
        // The last field of an index sector is the number of the next one, which is why only 127
        // of its 128 fields hold table sectors.
        Put(Offset(kIndex + 1) - 4, kIndex + 1);
        for (std::uint32_t sector = kFirst; sector <= kLast; ++sector) {
            Put(Link(sector), sector == kLast ? kEnd : sector + 1);
            Put(Offset(sector), sector);
        }
        Put(Offset(kDirectory) + 76, 1);
        Put(StreamEntry(), 'S');
        // A single byte, because Put writes four and would run into the sibling number at 68.
        bytes[StreamEntry() + 66] = 2;
        Put(StreamEntry() + 116, kFirst);
        // The last sector counts with its first field only, so the length ends 4 bytes into it.
        Put(StreamEntry() + 120, (kLast - kFirst) * kSector + 4);
    }

    std::string Read(std::string_view name = "s") const {
        CEazyOleIO storage;
        storage.OpenStorage(bytes);
        return storage.OpenStream(name) ? storage.ReadAll() : "no such stream";
    }

    std::string bytes;
};

TEST(CompoundFile, ReadsThroughALongTableUpToALastSectorThatIsCutShort) {
    LongFile file;
    // The file now ends where the stream does, in the middle of a sector.
    file.bytes.resize(LongFile::Offset(LongFile::kLast) + 4);
    const std::string content = file.bytes.substr(LongFile::Offset(LongFile::kFirst));
    EXPECT_TRUE(file.Read() == content);
    file.Put(LongFile::StreamEntry() + 120, 0xFFFFFFFF);
    EXPECT_TRUE(file.Read() == content) << "with its length overstated";
    EXPECT_EQ(file.Read("T"), "no such stream");
}

TEST(CompoundFile, RefusesLoopsAndClaimsBeyondTheFile) {
    const LongFile sound;
    // In order: a table larger than the file, an index that starts outside it, a directory that
    // follows itself, a stream that runs back to its start, and one that leaves the file.
    const std::pair<std::size_t, std::uint32_t> damages[] = {
        {44, 0x7FFFFFFF},
        {68, LongFile::kLast + 1},
        {LongFile::Link(LongFile::kDirectory), LongFile::kDirectory},
        {LongFile::Link(LongFile::kLast), LongFile::kFirst},
        {LongFile::Link(LongFile::kFirst), LongFile::kLast + 1},
    };
    for (const auto& [offset, value] : damages) {
        LongFile file = sound;
        file.Put(offset, value);
        EXPECT_THROW(file.Read(), XlsxException) << offset;
    }
    LongFile ownSibling = sound;
    // Entry 1 becomes its own sibling. The name has to be one that does not match, since "S" can
    // be found without following that link.
    ownSibling.Put(LongFile::StreamEntry() + 68, 1);
    EXPECT_THROW(ownSibling.Read("T"), XlsxException);
}

}  // namespace
}  // namespace tabrix
