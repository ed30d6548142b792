#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct z_stream_s;

namespace tabrix {

constexpr std::uint32_t kZipStored = 0;
constexpr std::uint32_t kZipDeflated = 8;

/// What a zip's directory says of a member. Snapshots store these twenty values in this order.
struct ZipMemberInfo {
    std::uint32_t version = 0;
    std::uint32_t versionNeeded = 0;
    std::uint32_t flags = 0;
    std::uint32_t method = kZipDeflated;
    std::uint32_t dosDate = 0;
    std::uint32_t crc = 0;
    std::uint32_t compressedSize = 0;
    std::uint32_t size = 0;
    std::uint32_t nameLength = 0;
    std::uint32_t extraLength = 0;
    std::uint32_t commentLength = 0;
    std::uint32_t diskNumber = 0;
    std::uint32_t internalAttributes = 0;
    std::uint32_t externalAttributes = 0;
    std::array<std::uint32_t, 6> date{};  ///< second, minute, hour, day, month, year
};
static_assert(sizeof(ZipMemberInfo) == 80);

/// A member's content in the form in which it stands in a zip.
struct ZipMember {
    ZipMemberInfo info;
    std::string packed;

    /// True when the content has the stated size and CRC. It is unpacked into `plain`, if one is given.
    bool Unpack(std::string* plain) const;
};

/// Gives the content of a member, which must stay as it is, piece by piece.
class ZipMemberUnpacker {
public:
    explicit ZipMemberUnpacker(const ZipMember& member);

    /// By the stated size.
    std::size_t Remaining() const { return m_member.info.size - m_given; }
    /// Appends the next `most` bytes, or all that remain. False when the member is not what it claims to be,
    /// which may show only with its last byte.
    bool Append(std::string& bytes, std::size_t most);

private:
    struct EndStream {
        void operator()(z_stream_s* stream) const;
    };

    bool Inflate(char* piece, std::size_t size);

    const ZipMember& m_member;
    std::unique_ptr<z_stream_s, EndStream> m_stream;  ///< null for a member that is not deflated
    std::size_t m_given = 0;
    std::uint32_t m_crc = 0;
};

/// Makes a member from content that arrives piece by piece.
class ZipMemberPacker {
public:
    /// The member keeps `info`, but for the sizes and the CRC. Any method but "stored" means deflate.
    explicit ZipMemberPacker(const ZipMemberInfo& info);

    void Write(std::string_view bytes);
    ZipMember Finish();

private:
    struct EndStream {
        void operator()(z_stream_s* stream) const;
    };

    void StartDeflating();
    void Deflate(std::string_view bytes, int flush);

    ZipMember m_member;
    std::unique_ptr<z_stream_s, EndStream> m_stream;  ///< while null, the member holds plain bytes
};

}  // namespace tabrix
