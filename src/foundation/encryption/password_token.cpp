#include "foundation/encryption/password_token.h"

#include <algorithm>

#include "foundation/encryption/base64.h"
#include "foundation/encryption/crypt.h"
#include "platform/error.h"
#include "platform/little_endian.h"
#include "platform/text.h"

// Before it is scrambled, a token is 1 to 8 random bytes, the marker, and the password in UTF-16LE.
// The low bits of the first byte say how many more random bytes follow it.
namespace tabrix {
namespace {

// Callers keep tokens in their settings, so these three never change.
constexpr std::string_view kBuiltInKeyMaterial = "t7#Qm2vX!pLr9Zc&eK4wYb0sHn8Ud^Jg5Ao3Fi";
constexpr std::string_view kMarker = "\xA7TbX";
constexpr CBase64 kCodec("q3Zr8LmA0xTfK-bW5eHyN1uDcJ7oVgS_i9PwE2nBkY6tRaG4zMhUdXlCsOjFvIpQ");

constexpr unsigned kPaddingMask = 7;
constexpr unsigned kKeyBits = 128;
constexpr std::size_t kMaxTokenPasswordLength = 254;
constexpr std::size_t kMaxTokenLength = 1023;

std::size_t PaddingSize(std::string_view bytes) {
    return 1 + (ReadAt<std::uint8_t>(bytes, 0) & kPaddingMask);
}

}  // namespace

void CKesPassword::Init(std::string_view keyMaterial) {
    m_keyMaterial = Secret(keyMaterial.empty() ? kBuiltInKeyMaterial : keyMaterial);
}

std::optional<std::string> CKesPassword::EncodePassword(std::string_view password) const try {
    if (password.empty() || !IsUtf8(password) || Utf16Length(password) > kMaxTokenPasswordLength) {
        return std::nullopt;
    }
    std::string head = RandomBytes(1 + kPaddingMask);
    head.resize(PaddingSize(head));
    head += kMarker;

    const Secret units = Secret::FromPassword(password);
    Secret bytes(head, head.size() + units.Size());
    std::ranges::copy(std::string_view(units), bytes.Span().last(units.Size()).begin());
    Scramble(bytes.Span());
    return kCodec.Encode(bytes);
} catch (const XlsxException&) {
    return std::nullopt;
}

std::optional<std::string> CKesPassword::DecodePassword(std::string_view token) const try {
    if (token.size() > kMaxTokenLength) return std::nullopt;
    Secret bytes(kCodec.Decode(token).value_or(""));
    Scramble(bytes.Span());
    ByteReader reader(bytes, PaddingSize(bytes));
    if (reader.Take(kMarker.size()) != kMarker || reader.Rest().size() % 2 != 0) return std::nullopt;
    return FromUtf16Le(reader.Rest());
} catch (const XlsxException&) {
    return std::nullopt;
}

// RC4 is its own inverse.
void CKesPassword::Scramble(std::span<char> bytes) const {
    CKesCrypt crypt;
    crypt.AcquireContext(CipherKind::Rc4, HashKind::Sha1, kKeyBits);
    crypt.DeriveKey(crypt.HashData(m_keyMaterial));
    crypt.Decrypt(bytes);
}

}  // namespace tabrix
