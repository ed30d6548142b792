/*
 * Regroups bytes into 6-bit digits and back through a small bit buffer, of which the lowest
 * `count` bits are still to be used; older bits are shifted out at the top.
 */
#include "foundation/encryption/base64.h"

namespace tabrix {
namespace {

constexpr char kPadding = '=';
constexpr std::size_t kGroupLength = 4;
constexpr int kDigitBits = 6;
constexpr unsigned kDigitMask = 0x3F;

}  // namespace

std::string CBase64::Encode(std::string_view bytes) const {
    std::string text;
    unsigned bits = 0;
    int count = 0;
    for (const unsigned char byte : bytes) {
        bits = bits << 8 | byte;
        for (count += 8; count >= kDigitBits; count -= kDigitBits) {
            text += m_alphabet[bits >> (count - kDigitBits) & kDigitMask];
        }
    }
    // One or two bytes in the last group leave 2 or 4 bits, filled up with zeros: "M" is 010011
    // 01, so the digits are 19 and 16, "TQ==".
    if (count > 0) text += m_alphabet[bits << (kDigitBits - count) & kDigitMask];
    while (text.size() % kGroupLength != 0) text += kPadding;
    return text;
}

std::optional<std::string> CBase64::Decode(std::string_view text) const {
    if (text.size() % kGroupLength != 0) return std::nullopt;
    // A group has at most two padding signs; a third stays and is looked up as a digit.
    for (int i = 0; i < 2 && text.ends_with(kPadding); ++i) text.remove_suffix(1);

    std::string bytes;
    unsigned bits = 0;
    int count = 0;
    for (const char character : text) {
        const std::size_t digit = m_alphabet.find(character);
        if (digit == std::string_view::npos) return std::nullopt;
        bits = bits << kDigitBits | static_cast<unsigned>(digit);
        count += kDigitBits;
        if (count >= 8) {
            count -= 8;
            bytes += static_cast<char>(bits >> count);
        }
    }
    return bytes;
}

}  // namespace tabrix
