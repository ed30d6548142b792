/*
 * Finds a named stream at the root of a compound file and joins its scattered sectors. OpenStorage
 * comes first: it sets the sector size, then loads the allocation table, and only then can it
 * follow the chain of the directory. OpenStream selects an entry of that directory, and ReadAll
 * fetches its content from the file's sectors or, for a short stream, from the mini stream. The
 * caller's bytes must outlive all of this, because the sectors are views of them.
 */
#include "platform/compound_file.h"

#include <algorithm>
#include <vector>

#include "platform/error.h"
#include "platform/little_endian.h"
#include "platform/text.h"

namespace tabrix {
namespace {

constexpr std::string_view kSignature = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";

constexpr std::size_t kHeaderSize = 512;
constexpr std::size_t kSectorShiftOffset = 30;
constexpr std::size_t kTableSectorCountOffset = 44;
constexpr std::size_t kFirstDirectorySectorOffset = 48;
constexpr std::size_t kFirstMiniTableSectorOffset = 60;
constexpr std::size_t kFirstIndexSectorOffset = 68;
constexpr std::size_t kIndexOffset = 76;

constexpr unsigned kSmallSectorShift = 9;
constexpr unsigned kLargeSectorShift = 12;
constexpr std::size_t kMiniSectorSize = 64;
constexpr std::uint64_t kMiniStreamCutoff = 4096;

constexpr std::size_t kEntrySize = 128;
constexpr std::size_t kEntryNameSize = 64;
constexpr std::uint8_t kStreamType = 2;

constexpr std::size_t kLinkSize = sizeof(std::uint32_t);
/// The numbers above this one end a chain or stand for no entry.
constexpr std::uint32_t kMaxLink = 0xFFFFFFFA;

}  // namespace

std::uint64_t CEazyOleIO::Sectors::Count() const {
    // Rounds up, so that a last sector that is cut short counts: 1000 bytes in sectors of 512 make
    // 2.
    return (bytes.size() + size - 1) / size;
}

// Some writers don't fill up the last sector of the file.
std::string_view CEazyOleIO::Sectors::At(std::uint32_t sector) const {
    if (sector >= Count()) Fail("A sector lies outside the compound file");
    return bytes.substr(sector * size, size);
}

std::string CEazyOleIO::Sectors::Chain(std::uint32_t first) const {
    std::string content;
    for (std::uint32_t sector = first; sector <= kMaxLink;) {
        // A chain that uses each sector once ends before its content reaches the length of the
        // bytes, so getting here with that much means a loop. An uneven length means that a
        // shortened last sector was followed by another.
        if (content.size() >= bytes.size() || content.size() % size != 0) Fail("A sector chain has no end");
        content += At(sector);
        // The table holds one four-byte link per sector: the successor of sector 5 is at byte 20.
        sector = ReadAt<std::uint32_t>(table, sector * kLinkSize);
    }
    return content;
}

std::string CEazyOleIO::Sectors::Stream(std::uint32_t first, std::uint64_t length) const {
    // The first sector of an empty stream is not looked at, so it may be any number.
    std::string content = length == 0 ? std::string() : Chain(first);
    // Drops the unused rest of the last sector: 700 bytes in sectors of 512 arrive as 1024.
    if (content.size() > length) content.resize(length);
    return content;
}

void CEazyOleIO::OpenStorage(std::string_view file) {
    m_header = ByteReader(file).Take(kHeaderSize);
    const auto shift = ReadAt<std::uint16_t>(m_header, kSectorShiftOffset);
    if (!file.starts_with(kSignature) || (shift != kSmallSectorShift && shift != kLargeSectorShift)) {
        Fail("Not a compound file");
    }
    m_sectors.size = std::size_t{1} << shift;
    // The header takes up one whole sector, so with sectors of 4096 bytes sector 0 begins at byte
    // 4096 and not at 512.
    m_sectors.bytes = ByteReader(file, m_sectors.size).Rest();
    m_sectors.table = ReadAllocationTable();
    m_directory = m_sectors.Chain(ReadAt<std::uint32_t>(m_header, kFirstDirectorySectorOffset));
}

// The index of the table's sectors begins in the header, and goes on in sectors that each link to the next.
std::string CEazyOleIO::ReadAllocationTable() const {
    const auto count = ReadAt<std::uint32_t>(m_header, kTableSectorCountOffset);
    // Bounds the loop below, so a damaged count can't make the table outgrow the file.
    if (count > m_sectors.Count()) Fail("The allocation table is larger than the compound file");

    std::string table;
    // The header has room for 109 sector numbers, from byte 76 to 512.
    ByteReader index(m_header, kIndexOffset);
    auto nextIndexSector = ReadAt<std::uint32_t>(m_header, kFirstIndexSectorOffset);
    for (std::uint32_t i = 0; i < count; ++i) {
        if (index.Rest().empty()) {
            ByteReader sector(m_sectors.At(nextIndexSector));
            // The last four bytes are the link to the next index sector, which leaves 127 numbers
            // in a sector of 512 bytes.
            index = ByteReader(sector.Take(m_sectors.size - kLinkSize));
            nextIndexSector = sector.Read<std::uint32_t>();
        }
        table += m_sectors.At(index.Read<std::uint32_t>());
    }
    return table;
}

CEazyOleIO::Entry CEazyOleIO::EntryAt(std::uint32_t index) const {
    // Multiplied in 64 bits, so that a large index can't wrap round to another entry.
    ByteReader fields(m_directory, std::uint64_t{index} * kEntrySize);
    Entry entry;
    entry.name = FromUtf16Le(fields.Take(kEntryNameSize));
    // Cuts the name at its first null. Without one, find gives npos and the minimum keeps the
    // whole name.
    entry.name.resize(std::min(entry.name.size(), entry.name.find('\0')));
    fields.Take(2);  // the length of the name
    entry.isStream = fields.Read<std::uint8_t>() == kStreamType;
    fields.Take(1);  // the colour in the tree
    entry.left = fields.Read<std::uint32_t>();
    entry.right = fields.Read<std::uint32_t>();
    entry.child = fields.Read<std::uint32_t>();
    fields.Take(36);  // class, state and times
    entry.firstSector = fields.Read<std::uint32_t>();
    // The upper half of the length is left uninitialised by some writers, and no package needs it.
    entry.length = fields.Read<std::uint32_t>();
    return entry;
}

// Not every writer sorts the tree of names, so all of it is searched.
bool CEazyOleIO::OpenStream(std::string_view name) {
    // Entry 0 is the root, and its child is the top of the tree of the root's own members.
    std::vector<std::uint32_t> pending{EntryAt(0).child};
    std::size_t unvisited = m_directory.size() / kEntrySize;
    while (!pending.empty()) {
        const std::uint32_t index = pending.back();
        pending.pop_back();
        if (index > kMaxLink) continue;
        // Each entry can be visited once at most, so a visit beyond their number proves a loop.
        if (unvisited-- == 0) Fail("The directory of the compound file has a loop");
        m_stream = EntryAt(index);
        if (m_stream.isStream && EqualsNoCase(m_stream.name, name)) return true;
        // `child` is left out on purpose of the search: left and right lead to siblings, while a
        // child would lead into a nested storage.
        pending.insert(pending.end(), {m_stream.left, m_stream.right});
    }
    // The loop has overwritten m_stream with each entry it visited, so the last of them must not
    // stay open.
    m_stream = {};
    return false;
}

std::string CEazyOleIO::ReadAll() const {
    // A stream of 4096 bytes has sectors of its own; one of 4095 lies in the mini stream.
    if (m_stream.length >= kMiniStreamCutoff) return m_sectors.Stream(m_stream.firstSector, m_stream.length);

    // The root entry's chain holds the mini stream. It must stay alive here, as miniSectors only
    // views it.
    const std::string miniStream = m_sectors.Chain(EntryAt(0).firstSector);
    const Sectors miniSectors{miniStream, kMiniSectorSize,
                              m_sectors.Chain(ReadAt<std::uint32_t>(m_header, kFirstMiniTableSectorOffset))};
    return miniSectors.Stream(m_stream.firstSector, m_stream.length);
}

}  // namespace tabrix
