/*
 * Packs and unpacks the content of single zip members with zlib, either deflated or stored as it
 * is, and tracks size and CRC on the way. Unpacking goes piece by piece and compares both with
 * what the member states. Packing first gathers plain bytes in the member and starts a deflate
 * stream only when enough have arrived or the content ends, which lets it choose a window to fit.
 */
#include "platform/zip_member.h"

#include <zlib.h>

#include <algorithm>
#include <limits>
#include <new>
#include <utility>

#include "platform/error.h"

namespace tabrix {
namespace {

// A negative window size tells zlib that the stream has no zlib header or checksum around it, as
// in a zip.
constexpr int kRawDeflate = -MAX_WBITS;
constexpr int kSmallWindowBits = 12;
constexpr std::uint32_t kLargestWindow = 1 << MAX_WBITS;
constexpr int kFullMemoryLevel = 8;
constexpr std::size_t kChunkSize = 32768;
/// No deflate stream expands more than this.
constexpr std::uint64_t kHighestDeflateRatio = 1032;
/// Leaves room for content that grows when deflated.
constexpr std::uint64_t kLargestMember = std::numeric_limits<std::uint32_t>::max() - (16 << 20);

// zlib answers a null pointer with the starting CRC, so an empty view could otherwise lose the sum
// so far.
std::uint32_t AddToCrc(std::uint32_t crc, std::string_view bytes) {
    return bytes.empty() ? crc : crc32_z(crc, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
}

void SetInput(z_stream& stream, std::string_view bytes) {
    stream.next_in = reinterpret_cast<const Bytef*>(bytes.data());
    stream.avail_in = bytes.size();
}

void SetOutput(z_stream& stream, char* buffer, std::size_t size) {
    stream.next_out = reinterpret_cast<Bytef*>(buffer);
    stream.avail_out = size;
}

/// Grows fourfold, because room that is never written to costs nothing, unlike each copy.
void AppendGrowing(std::string& bytes, std::string_view more) {
    if (bytes.size() + more.size() > bytes.capacity()) bytes.reserve(4 * bytes.size() + more.size());
    bytes += more;
}

}  // namespace

bool ZipMember::Unpack(std::string* plain) const {
    ZipMemberUnpacker unpacker(*this);
    if (plain) {
        plain->clear();
        return unpacker.Append(*plain, info.size);
    }
    // The test for the end comes after Append, so even a stated size of 0 has its CRC checked.
    for (std::string piece; unpacker.Append(piece, kChunkSize); piece.clear()) {
        if (unpacker.Remaining() == 0) return true;
    }
    return false;
}

void ZipMemberUnpacker::EndStream::operator()(z_stream* stream) const {
    inflateEnd(stream);
    delete stream;
}

ZipMemberUnpacker::ZipMemberUnpacker(const ZipMember& member) : m_member(member) {
    if (member.info.method == kZipStored || member.packed.empty()) return;
    m_stream.reset(new z_stream{});
    if (inflateInit2(m_stream.get(), kRawDeflate) != Z_OK) throw std::bad_alloc();
    SetInput(*m_stream, member.packed);
}

bool ZipMemberUnpacker::Append(std::string& bytes, std::size_t most) {
    const auto& [info, packed] = m_member;
    const std::size_t start = bytes.size();
    const std::size_t size = std::min(most, Remaining());
    if (m_stream) {
        // Checked before the buffer grows, so 1000 packed bytes can't ask for more than 1,032,000.
        if (info.method != kZipDeflated || info.size > packed.size() * kHighestDeflateRatio) return false;
        bytes.resize(start + size);
        if (!Inflate(bytes.data() + start, size)) return false;
    } else {
        if (packed.size() != info.size) return false;
        bytes.append(packed, m_given, size);
    }
    m_given += size;
    m_crc = AddToCrc(m_crc, std::string_view(bytes).substr(start));
    return Remaining() > 0 || m_crc == info.crc;
}

bool ZipMemberUnpacker::Inflate(char* piece, std::size_t size) {
    SetOutput(*m_stream, piece, size);
    // With Z_FINISH, content that comes in one piece is inflated without a window.
    const int status = inflate(m_stream.get(), Z_FINISH);
    if (status == Z_MEM_ERROR) throw std::bad_alloc();
    // The last piece has to end the stream exactly. An earlier one has to fill its room with the
    // stream unfinished, which zlib reports as Z_BUF_ERROR under Z_FINISH. Append must therefore
    // raise `m_given` only after this.
    return m_stream->avail_out == 0 && status == (size == Remaining() ? Z_STREAM_END : Z_BUF_ERROR);
}

void ZipMemberPacker::EndStream::operator()(z_stream* stream) const {
    deflateEnd(stream);
    delete stream;
}

ZipMemberPacker::ZipMemberPacker(const ZipMemberInfo& info) : m_member{info, {}} {
    m_member.info.crc = 0;
    m_member.info.size = 0;
    if (info.method != kZipStored) m_member.info.method = kZipDeflated;
}

void ZipMemberPacker::Write(std::string_view bytes) {
    if (m_member.info.size + bytes.size() > kLargestMember) Fail("A part is too large for a package");
    m_member.info.size += bytes.size();
    m_member.info.crc = AddToCrc(m_member.info.crc, bytes);
    // The size already includes `bytes`, but `packed` doesn't: StartDeflating deflates what was
    // held before, then `bytes` follow.
    if (m_member.info.size >= kLargestWindow) StartDeflating();
    if (m_stream) {
        Deflate(bytes, Z_NO_FLUSH);
    } else {
        m_member.packed += bytes;
    }
}

ZipMember ZipMemberPacker::Finish() {
    StartDeflating();
    if (m_stream) Deflate({}, Z_FINISH);
    m_member.info.compressedSize = m_member.packed.size();
    return std::move(m_member);
}

void ZipMemberPacker::StartDeflating() {
    if (m_stream || m_member.info.method == kZipStored) return;
    // Setting up tables of the full size takes longer than deflating a small part.
    const int windowBits = m_member.info.size < kLargestWindow ? kSmallWindowBits : MAX_WBITS;
    // Below 32768 bytes this gives 12 window bits and memory level 8 - 3 = 5, otherwise 15 and 8.
    const int memoryLevel = kFullMemoryLevel - (MAX_WBITS - windowBits);
    m_stream.reset(new z_stream{});
    if (deflateInit2(m_stream.get(), Z_BEST_SPEED, Z_DEFLATED, -windowBits, memoryLevel,
                     Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::bad_alloc();
    }
    // `packed` turns from plain to deflated bytes here, so the plain ones are moved out first.
    Deflate(std::exchange(m_member.packed, {}), Z_NO_FLUSH);
}

void ZipMemberPacker::Deflate(std::string_view bytes, int flush) {
    char chunk[kChunkSize];
    SetInput(*m_stream, bytes);
    // A full chunk may mean that more output waits; only room left over shows that zlib is done
    // with the input.
    do {
        SetOutput(*m_stream, chunk, sizeof chunk);
        deflate(m_stream.get(), flush);
        AppendGrowing(m_member.packed, {chunk, sizeof chunk - m_stream->avail_out});
    } while (m_stream->avail_out == 0);
}

}  // namespace tabrix
