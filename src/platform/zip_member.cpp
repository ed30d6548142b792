#include "platform/zip_member.h"

#include <zlib.h>

#include <algorithm>
#include <bit>
#include <limits>
#include <new>
#include <utility>

#include "platform/error.h"

namespace tabrix {
namespace {

constexpr int kRawDeflate = -MAX_WBITS;
constexpr int kFewestWindowBits = 10;
constexpr std::uint32_t kLargestWindow = 1 << MAX_WBITS;
constexpr int kFullMemoryLevel = 8;
constexpr std::size_t kChunkSize = 32768;
/// No deflate stream expands more than this.
constexpr std::uint64_t kHighestDeflateRatio = 1032;
/// Leaves room for content that grows when deflated.
constexpr std::uint64_t kLargestMember = std::numeric_limits<std::uint32_t>::max() - (16 << 20);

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

/// Fills `buffer` over and over, and stops as soon as the member outgrows its stated size.
bool Inflate(const ZipMember& member, char* buffer, std::size_t size) {
    z_stream stream{};
    if (inflateInit2(&stream, kRawDeflate) != Z_OK) throw std::bad_alloc();
    SetInput(stream, member.packed);
    std::uint32_t crc = 0;
    int status = Z_OK;
    do {
        SetOutput(stream, buffer, size);
        // With Z_FINISH, content that fits the buffer is inflated without a window.
        status = inflate(&stream, Z_FINISH);
        crc = AddToCrc(crc, {buffer, size - stream.avail_out});
    } while (status == Z_BUF_ERROR && stream.avail_out == 0 && size > 0 &&
             stream.total_out <= member.info.size);
    inflateEnd(&stream);
    if (status == Z_MEM_ERROR) throw std::bad_alloc();
    return status == Z_STREAM_END && stream.total_out == member.info.size && crc == member.info.crc;
}

}  // namespace

bool ZipMember::Unpack(std::string* plain) const {
    if (info.method == kZipStored || packed.empty()) {
        if (plain) *plain = packed;
        return packed.size() == info.size && AddToCrc(0, packed) == info.crc;
    }
    if (info.method != kZipDeflated || info.size > packed.size() * kHighestDeflateRatio) return false;
    if (!plain) {
        char chunk[kChunkSize];
        return Inflate(*this, chunk, sizeof chunk);
    }
    plain->resize(info.size);
    return Inflate(*this, plain->data(), plain->size());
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
    const int windowBits = std::clamp<int>(std::bit_width(m_member.info.size), kFewestWindowBits, MAX_WBITS);
    const int memoryLevel = kFullMemoryLevel - (MAX_WBITS - windowBits);
    m_stream.reset(new z_stream{});
    if (deflateInit2(m_stream.get(), Z_BEST_SPEED, Z_DEFLATED, -windowBits, memoryLevel,
                     Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::bad_alloc();
    }
    Deflate(std::exchange(m_member.packed, {}), Z_NO_FLUSH);
}

void ZipMemberPacker::Deflate(std::string_view bytes, int flush) {
    char chunk[kChunkSize];
    SetInput(*m_stream, bytes);
    do {
        SetOutput(*m_stream, chunk, sizeof chunk);
        deflate(m_stream.get(), flush);
        m_member.packed.append(chunk, sizeof chunk - m_stream->avail_out);
    } while (m_stream->avail_out == 0);
}

}  // namespace tabrix
