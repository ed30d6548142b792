/*
 * Converts between UTF-8 strings and UTF-16LE bytes by way of a UTF-16 string, which is wiped
 * before either function returns.
 */
#include "platform/little_endian.h"

#include <openssl/crypto.h>

#include "platform/text.h"

namespace tabrix {
namespace {

void Wipe(std::u16string& units) {
    // A plain fill of a string that is about to die could be optimized away; OPENSSL_cleanse is
    // not.
    OPENSSL_cleanse(units.data(), units.size() * sizeof(char16_t));
}

}  // namespace

std::string ToUtf16Le(std::string_view text) {
    std::u16string units = ToUtf16(text);
    std::string bytes;
    bytes.reserve(2 * units.size());
    for (const char16_t unit : units) bytes += LittleEndian(unit);
    Wipe(units);
    return bytes;
}

std::string FromUtf16Le(std::string_view bytes) {
    ByteReader reader(bytes);
    // An odd last byte is left out: 5 bytes give 2 units.
    std::u16string units(bytes.size() / 2, u'\0');
    for (char16_t& unit : units) unit = reader.Read<char16_t>();
    std::string text = ToUtf8(units);
    Wipe(units);
    return text;
}

}  // namespace tabrix
