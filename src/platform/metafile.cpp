/*
 * Checks enhanced metafiles, splits them into records and builds one from a bitmap. FromBytes
 * accepts a file only if Walk can follow its records from the header to an end record, and
 * get_Records walks the kept bytes again. FromBitmap writes three records, a header, a stretched
 * bitmap and an end record, whose sizes must add up to the length stated in the header.
 */
#include <tabrix/metafile.h>

#include <initializer_list>
#include <string>

#include "platform/error.h"
#include "platform/little_endian.h"

namespace Quillmark::Tabrix7::Xlsx::IO {
namespace {

using namespace tabrix;

constexpr std::uint32_t kHeaderRecord = 1;
constexpr std::uint32_t kEndRecord = 14;
constexpr std::uint32_t kStretchBitmapRecord = 81;

constexpr std::uint32_t kSignature = 0x464D4520;
constexpr std::size_t kSignatureOffset = 40;
constexpr std::size_t kLengthOffset = 48;

constexpr std::uint32_t kRecordHeadSize = 8;
constexpr std::uint32_t kHeaderSize = 88;
constexpr std::uint32_t kStretchBitmapSize = 80;
constexpr std::uint32_t kBitmapInfoSize = 40;
constexpr std::uint32_t kEndSize = 20;
constexpr std::uint32_t kPixelSize = 4;

/// Keeps the frame, in hundredths of a millimetre, and the length of the file within 31 bits.
constexpr std::size_t kMaxPixels = std::size_t{1} << 26;

/// Fails where a record is malformed or the end record is missing.
std::vector<MetafileRecord> Walk(std::span<const std::uint8_t> bytes) {
    std::vector<MetafileRecord> records;
    ByteReader reader(AsChars(bytes));
    // At least one record has been read when the loop ends, so a caller may use front(). Bytes
    // after the end record are not looked at.
    while (records.empty() || records.back().Type != kEndRecord) {
        const auto type = reader.Read<std::uint32_t>();
        const auto size = reader.Read<std::uint32_t>();
        // With a size below 8, the subtraction in the next statement would wrap round to a huge
        // count.
        if (size < kRecordHeadSize || size % 4 != 0) Fail("A metafile record has a bad size");
        records.push_back({type, AsBytes(reader.Take(size - kRecordHeadSize))});
    }
    return records;
}

void Append(std::string& out, std::initializer_list<std::uint32_t> fields) {
    for (const std::uint32_t field : fields) out += LittleEndian(field);
}

void AppendHeader(std::string& out, std::uint32_t width, std::uint32_t height, std::uint32_t length) {
    // The reference device: ten inches square, at 96 pixels to the inch.
    constexpr std::uint32_t kDevicePixels = 960;
    constexpr std::uint32_t kDeviceMillimetres = 254;
    constexpr std::uint32_t kVersion = 0x10000;
    constexpr std::uint32_t kRecordCount = 3;
    constexpr std::uint32_t kHandleCount = 1;
    const auto frame = [](std::uint64_t pixels) {
        // 96 pixels give 96 * 100 * 254 / 960 = 2540, which is one inch. The product needs 64
        // bits, since a row of kMaxPixels would overflow 32.
        return static_cast<std::uint32_t>(pixels * 100 * kDeviceMillimetres / kDevicePixels);
    };
    Append(out, {kHeaderRecord, kHeaderSize});
    Append(out, {0, 0, width - 1, height - 1});
    Append(out, {0, 0, frame(width), frame(height)});
    Append(out, {kSignature, kVersion, length, kRecordCount, kHandleCount});
    Append(out, {0, 0, 0});  // no description and no palette
    Append(out, {kDevicePixels, kDevicePixels, kDeviceMillimetres, kDeviceMillimetres});
}

/// The record up to its pixels.
void AppendStretchBitmap(std::string& out, std::uint32_t width, std::uint32_t height) {
    constexpr std::uint32_t kCopySource = 0x00CC0020;
    // Two 16-bit fields share this word, 1 in the low half and 32 in the high half; it is written
    // as the bytes 01 00 20 00.
    constexpr std::uint32_t kOnePlaneOf32Bits = 1 | 32 << 16;
    // Offsets count from the start of the record, so the pixels begin at 80 + 40 = 120.
    constexpr std::uint32_t kPixelsOffset = kStretchBitmapSize + kBitmapInfoSize;
    const std::uint32_t pixelBytes = width * height * kPixelSize;
    Append(out, {kStretchBitmapRecord, kPixelsOffset + pixelBytes});
    Append(out, {0, 0, width - 1, height - 1});
    Append(out, {0, 0, 0, 0, width, height});  // the destination's corner, and the source
    Append(out, {kStretchBitmapSize, kBitmapInfoSize, kPixelsOffset, pixelBytes});
    Append(out, {0, kCopySource, width, height});
    Append(out, {kBitmapInfoSize, width, height, kOnePlaneOf32Bits, 0, pixelBytes, 0, 0, 0, 0});
}

char OnWhite(std::uint8_t channel, std::uint8_t alpha) {
    // Alpha 0 gives white and alpha 255 leaves the channel as it is; black at alpha 128 gives 255
    // - 128 = 127.
    return static_cast<char>(255 - (255 - channel) * alpha / 255);
}

/// The format holds the bottom row first.
void AppendPixels(std::string& out, std::span<const Color> pixels, std::size_t width) {
    // The number of pixels must be a multiple of the width, or the last round would ask for more
    // than is left. FromBitmap checks this before the call.
    for (; !pixels.empty(); pixels = pixels.first(pixels.size() - width)) {
        for (const Color c : pixels.last(width)) {
            out += {OnWhite(c.B, c.A), OnWhite(c.G, c.A), OnWhite(c.R, c.A), '\xFF'};
        }
    }
}

}  // namespace

std::optional<Metafile> Metafile::FromBytes(std::span<const std::uint8_t> bytes) try {
    const std::string_view file = AsChars(bytes);
    if (ReadAt<std::uint32_t>(file, kSignatureOffset) != kSignature) return std::nullopt;
    // Take fails when the stated length exceeds the file. Bytes beyond the stated length are
    // dropped.
    const auto stated = AsBytes(ByteReader(file).Take(ReadAt<std::uint32_t>(file, kLengthOffset)));
    const MetafileRecord header = Walk(stated).front();
    if (header.Type != kHeaderRecord || kRecordHeadSize + header.Data.size() < kHeaderSize) {
        return std::nullopt;
    }
    return Metafile(stated);
} catch (const XlsxException&) {
    return std::nullopt;
}

std::optional<Metafile> Metafile::FromBitmap(const Bitmap& bitmap) {
    if (bitmap.Width <= 0 || bitmap.Height <= 0) return std::nullopt;
    const auto width = static_cast<std::uint32_t>(bitmap.Width);
    const auto height = static_cast<std::uint32_t>(bitmap.Height);
    // In 32 bits, 65536 by 65536 would wrap to 0 and match an empty list of pixels.
    const std::uint64_t count = std::uint64_t{width} * height;
    if (count != bitmap.Pixels.size() || count > kMaxPixels) return std::nullopt;

    // A bitmap of 2 by 1 pixels takes 88 + 80 + 40 + 8 + 20 = 236 bytes. The limit on the count
    // keeps the sum within 32 bits.
    const std::uint32_t length =
        kHeaderSize + kStretchBitmapSize + kBitmapInfoSize + width * height * kPixelSize + kEndSize;
    std::string bytes;
    bytes.reserve(length);
    AppendHeader(bytes, width, height, length);
    AppendStretchBitmap(bytes, width, height);
    AppendPixels(bytes, bitmap.Pixels, width);
    Append(bytes, {kEndRecord, kEndSize, 0, kEndSize - 4, kEndSize});  // an empty palette, and the size again
    return Metafile(AsBytes(bytes));
}

std::vector<MetafileRecord> Metafile::get_Records() const {
    // Walk would fail on no bytes at all, because it reads a record before it can find the end.
    return m_bytes.empty() ? std::vector<MetafileRecord>() : Walk(m_bytes);
}

}  // namespace Quillmark::Tabrix7::Xlsx::IO
