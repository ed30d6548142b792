#include "foundation/xml_encoding.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/charset.h"
#include "platform/text.h"

namespace tabrix {
namespace {

using namespace std::string_view_literals;

std::optional<std::string> FromUtf16(std::string_view bytes, bool bigEndian) {
    std::u16string units(bytes.size() / 2, u'\0');
    for (std::size_t i = 0; i < units.size(); ++i) {
        const unsigned char high = bytes[2 * i + (bigEndian ? 0 : 1)];
        const unsigned char low = bytes[2 * i + (bigEndian ? 1 : 0)];
        units[i] = static_cast<char16_t>(high << 8 | low);
    }
    std::string text = ToUtf8(units);
    // A lone surrogate would have become U+FFFD.
    if (bytes.size() % 2 != 0 || ToUtf16(text) != units) return std::nullopt;
    return text;
}

std::string_view DeclaredEncoding(std::string_view text) {
    if (!text.starts_with("<?xml")) return {};
    text = text.substr(0, text.find('>'));
    const std::size_t open = text.find_first_of("\"'", text.find("encoding"));
    if (open == std::string_view::npos) return {};
    return text.substr(open + 1, text.find(text[open], open + 1) - open - 1);
}

/// The number of bytes at the start of a text that are printable ASCII, counted in steps of eight.
std::size_t CountPrintable(std::string_view text) {
    constexpr std::uint64_t kEach = 0x0101010101010101;
    std::size_t count = 0;
    for (std::uint64_t word; count + 8 <= text.size(); count += 8) {
        std::memcpy(&word, text.data() + count, 8);
        if ((word | (word - kEach * 0x20)) & kEach * 0x80) break;
    }
    return count;
}

/// The longest text that a part in another encoding may give, for each of its bytes: every character takes
/// at most four bytes in UTF-8, and only the few sets that read a byte as several characters give more.
constexpr std::size_t kMostGrowth = 4;

/// As the XML declaration allows it: a letter, then letters, digits, ".", "_" and "-". That keeps the C
/// library from reading options or paths into it. No registered name is longer than 40 characters.
bool IsEncodingName(std::string_view name) {
    const auto allowed = [](char c) { return IsLetter(c) || IsDigit(c) || c == '.' || c == '_' || c == '-'; };
    return !name.empty() && name.size() <= 40 && IsLetter(name.front()) && std::ranges::all_of(name, allowed);
}

bool IsBigEndianUtf16(std::string_view bytes) {
    return bytes.starts_with("\xFE\xFF") || bytes.starts_with("\0<"sv);
}

bool IsUtf16(std::string_view bytes) {
    return IsBigEndianUtf16(bytes) || bytes.starts_with("\xFF\xFE") || bytes.starts_with("<\0"sv);
}

}  // namespace

bool HoldsOnlyXmlCharacters(std::string_view text) {
    while (!text.empty()) {
        text.remove_prefix(CountPrintable(text));
        // The next eight bytes, and the rest of any characters that they end in.
        std::size_t length = std::min<std::size_t>(text.size(), 8);
        while (length < text.size() && !IsAscii(text[length])) ++length;
        const std::string_view piece = text.substr(0, length);
        for (std::size_t i = 0; i < length; ++i) {
            const unsigned char c = piece[i];
            if (c < 0x20 && !IsXmlSpace(c)) return false;
            if (c == 0xEF && (piece.substr(i + 1, 2) == "\xBF\xBE" || piece.substr(i + 1, 2) == "\xBF\xBF")) {
                return false;
            }
        }
        if (!IsUtf8(piece)) return false;
        text.remove_prefix(length);
    }
    return true;
}

bool BeginsAsUtf8(std::string_view head) {
    if (IsUtf16(head) || head.find('>') == std::string_view::npos) return false;
    const std::string_view encoding = DeclaredEncoding(head);
    return encoding.empty() || EqualsNoCase(encoding, "UTF-8");
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    return text.substr(text.starts_with("\xEF\xBB\xBF") ? 3 : 0);
}

std::optional<std::string_view> DecodeXmlPart(std::string_view bytes, std::string& converted) {
    // After a byte-order mark of UTF-8 no declaration is seen, and so the mark wins.
    const std::string_view encoding = DeclaredEncoding(bytes);
    if (IsUtf16(bytes)) {
        auto text = FromUtf16(bytes, IsBigEndianUtf16(bytes));
        if (!text) return std::nullopt;
        bytes = converted = std::move(*text);
    } else if (EqualsNoCase(encoding, "ISO-8859-1")) {
        converted.clear();
        for (const unsigned char c : bytes) AppendUtf8(converted, c);
        bytes = converted;
    } else if (!encoding.empty() && !EqualsNoCase(encoding, "UTF-8") && !EqualsNoCase(encoding, "UTF-16")) {
        // (A part that declares UTF-16 and isn't is read as UTF-8, which is what some producers write.)
        if (!IsEncodingName(encoding)) return std::nullopt;
        auto text = CharsetToUtf8(bytes, std::string(encoding), kMostGrowth * bytes.size());
        if (!text) return std::nullopt;
        bytes = converted = std::move(*text);
    }
    bytes = WithoutByteOrderMark(bytes);
    if (!HoldsOnlyXmlCharacters(bytes)) return std::nullopt;
    return bytes;
}

}  // namespace tabrix
