#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tabrix {

/// The UTF-8 text of an XML part, without a byte-order mark: a view of `bytes`, or of `converted` when the
/// part has another encoding. As XML has it, a byte-order mark tells the encoding, else the declaration, else
/// it is UTF-8; any encoding that the C library knows is read. Nothing when the encoding is unknown, a byte
/// is not in it, or a character is not allowed in XML.
std::optional<std::string_view> DecodeXmlPart(std::string_view bytes, std::string& converted);

/// Whether the first bytes of a part show that it needs no converting.
bool BeginsAsUtf8(std::string_view head);
std::string_view WithoutByteOrderMark(std::string_view text);
/// False also for a text that is not UTF-8.
bool HoldsOnlyXmlCharacters(std::string_view text);

constexpr bool IsXmlCharacter(char32_t c) {
    if (c < 0x20) return c == '\t' || c == '\n' || c == '\r';
    return c < 0xD800 || (c >= 0xE000 && c < 0xFFFE) || (c >= 0x10000 && c <= 0x10FFFF);
}

}  // namespace tabrix
