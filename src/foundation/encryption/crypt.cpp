/*
 * Checks a password against a binary encryption description and then decrypts data under the key
 * derived from it. The order is SetPassword and ParseEncryptionInfo, then VerifyPassword, then
 * MakeKey and Decrypt. Parsing stores the salt and the encrypted verifier and picks the
 * algorithms; verifying leaves the password hash from which MakeKey can restart the cipher. A
 * caller without a description goes through AcquireContext, HashData and DeriveKey instead.
 */
#include "foundation/encryption/crypt.h"

#include <algorithm>
#include <array>

#include "platform/little_endian.h"
#include "platform/text.h"

namespace tabrix {
namespace {

constexpr std::size_t kMaxPasswordLength = 255;
constexpr std::size_t kMaxSaltSize = 16;
constexpr std::size_t kVerifierSize = 16;
constexpr std::size_t kMd5Size = 16;
constexpr std::size_t kSha1Size = 20;

constexpr std::uint16_t kRc4Version = 1;
constexpr std::uint16_t kFirstSpinningVersion = 3;
constexpr unsigned kSpinCount = 50000;

constexpr std::uint32_t kRc4Id = 0x6801;
constexpr std::uint32_t kSha1Id = 0x8004;

constexpr unsigned kShortRc4Bits = 40;
constexpr unsigned kLongRc4Bits = 128;

struct AesForm {
    std::uint32_t id;
    unsigned keyBits;
    bool operator==(const AesForm&) const = default;
};
constexpr std::array<AesForm, 3> kAesForms{{{0x660E, 128}, {0x660F, 192}, {0x6610, 256}}};

// An AES id has to come with its own key size, so 0x660E with 256 bits is refused. RC4 takes any
// whole number of bytes from 5 to 16.
std::optional<CipherKind> CipherOf(std::uint32_t id, unsigned keyBits) {
    if (std::ranges::count(kAesForms, AesForm{id, keyBits}) > 0) return CipherKind::AesEcb;
    if (id == kRc4Id && keyBits >= kShortRc4Bits && keyBits <= kLongRc4Bits && keyBits % 8 == 0) {
        return CipherKind::Rc4;
    }
    return std::nullopt;
}

}  // namespace

bool CKesCrypt::SetPassword(std::string_view password) {
    const bool valid = !password.empty() && Utf16Length(password) <= kMaxPasswordLength;
    // A refused password also clears an earlier one, so that VerifyPassword can't succeed with it.
    m_password = valid ? Secret::FromPassword(password) : Secret();
    return valid;
}

bool CKesCrypt::ParseEncryptionInfo(std::string_view info) {
    // The hasher doubles as the sign of a parsed description: it is set again as the last step of
    // a successful parse, and VerifyPassword gives false without it.
    m_hasher.reset();
    ByteReader reader(info);
    m_versionMajor = reader.Read<std::uint16_t>();
    reader.Take(2);  // the minor version
    if (m_versionMajor == kRc4Version) return ParseRc4Info(reader.Rest());
    return m_versionMajor > kRc4Version && ParseCryptoApiInfo(reader.Rest());
}

bool CKesCrypt::ParseRc4Info(std::string_view verifier) {
    if (verifier.size() != kMaxSaltSize + kVerifierSize + kMd5Size) return false;
    m_salt = verifier.substr(0, kMaxSaltSize);
    m_encryptedVerifier = verifier.substr(kMaxSaltSize);
    AcquireContext(CipherKind::Rc4, HashKind::Md5, kLongRc4Bits);
    return true;
}

bool CKesCrypt::ParseCryptoApiInfo(std::string_view info) {
    ByteReader reader(info);
    reader.Take(4);  // the flags
    // Cutting the header out by its stated size skips whatever follows the fields read here.
    ByteReader header(reader.Take(reader.Read<std::uint32_t>()));
    header.Take(8);  // the flags again, and a reserved size
    const auto cipherId = header.Read<std::uint32_t>();
    const auto hashId = header.Read<std::uint32_t>();
    const auto statedKeyBits = header.Read<std::uint32_t>();
    // A stated size of 0 means 40 bits, which CipherOf accepts for RC4 but not for AES.
    const unsigned keyBits = statedKeyBits == 0 ? kShortRc4Bits : statedKeyBits;
    const std::optional<CipherKind> cipher = CipherOf(cipherId, keyBits);
    if (!cipher || hashId != kSha1Id) return false;

    m_salt = reader.Take(reader.Read<std::uint32_t>());
    m_encryptedVerifier = reader.Take(kVerifierSize);
    if (m_salt.size() > kMaxSaltSize || reader.Read<std::uint32_t>() != kSha1Size) return false;
    // AES encrypts whole blocks, so the 20 bytes of the hash take up two of them.
    m_encryptedVerifier += reader.Take(cipher == CipherKind::Rc4 ? kSha1Size : 2 * kAesBlockSize);
    AcquireContext(*cipher, HashKind::Sha1, keyBits);
    return true;
}

bool CKesCrypt::VerifyPassword() {
    if (!m_hasher || m_password.Size() == 0) return false;
    m_passwordHash = HashPassword();
    MakeKey();
    // Decrypts a copy, so that the stored verifier stays encrypted and another password can be
    // tried.
    Secret plain(m_encryptedVerifier);
    Decrypt(plain.Span());
    ByteReader verifier(plain);
    const Secret expected = HashData(verifier.Take(kVerifierSize));
    // Compares 20 bytes for SHA-1 and 16 for MD5; the filling behind an AES-encrypted hash is left
    // out.
    return EqualsInConstantTime(expected, verifier.Take(expected.Size()));
}

Secret CKesCrypt::HashPassword() {
    if (m_versionMajor != kRc4Version) {
        Secret hash = HashConcat(m_salt, m_password);
        // RC4 under version 2 is the one case here that uses the salted hash without spinning it.
        if (m_cipher != CipherKind::Rc4 || m_versionMajor >= kFirstSpinningVersion) {
            m_hasher->Spin(hash, kSpinCount);
        }
        return hash;
    }
    constexpr std::size_t kKeptBytes = kShortRc4Bits / 8;
    constexpr std::size_t kRepeats = 16;
    const Secret kept(HashData(m_password), kKeptBytes);
    // Sixteen rounds of 5 hash bytes and the 16 bytes of salt make 336 bytes. The buffer holds a
    // whole number of rounds, so the loop ends exactly at its end.
    Secret repeated({}, kRepeats * (kKeptBytes + m_salt.size()));
    for (auto out = repeated.Span().begin(); out != repeated.Span().end();) {
        out = std::ranges::copy(std::string_view(kept), out).out;
        out = std::ranges::copy(m_salt, out).out;
    }
    return {HashData(repeated), kKeptBytes};
}

void CKesCrypt::MakeKey() {
    // The key depends on the password hash followed by the block number, 0, in four bytes.
    DeriveKey(HashConcat(m_passwordHash, LittleEndian<std::uint32_t>(0)));
}

void CKesCrypt::AcquireContext(CipherKind cipher, HashKind hash, unsigned keyBits) {
    m_cipher = cipher;
    m_keyBits = keyBits;
    m_hasher.emplace(hash);
}

Secret CKesCrypt::HashConcat(std::string_view first, std::string_view second) {
    return m_hasher.value().Digest(first, second);
}

// Replaces the cipher, which puts it back at its start. Without this call, Decrypt throws because
// there is no key.
void CKesCrypt::DeriveKey(std::string_view digest) {
    const std::size_t size = m_keyBits / 8;
    if (m_cipher != CipherKind::Rc4) {
        m_key.emplace(m_cipher, Secret(ExpandForAes(digest), size));
    } else {
        // A key of 40 bits, and no other, is filled up with zeros.
        m_key.emplace(m_cipher,
                      Secret(digest.substr(0, size), m_keyBits == kShortRc4Bits ? kLongRc4Bits / 8 : size));
    }
}

// Hashes the digest twice under different masks and joins the results: 40 bytes with SHA-1, since
// a 256-bit key needs 32 and one hash has 20. The digest has to be as long as the hasher's own
// output, which sets the room for both halves.
Secret CKesCrypt::ExpandForAes(std::string_view digest) {
    constexpr std::size_t kMaskedSize = 64;
    Secret expanded({}, 2 * digest.size());
    auto out = expanded.Span().begin();
    for (const char mask : {'\x36', '\x5C'}) {
        Secret masked(digest, kMaskedSize);
        for (char& byte : masked.Span()) byte ^= mask;
        out = std::ranges::copy(std::string_view(HashData(masked)), out).out;
    }
    return expanded;
}

void CKesCrypt::Decrypt(std::span<char> bytes) {
    m_key.value().Decrypt(bytes);
}

}  // namespace tabrix
