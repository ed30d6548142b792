/*
 * Wraps OpenSSL's digests, ciphers and random bytes, and turns refused calls into exceptions
 * through Check. Hasher and Decryptor fetch their algorithm once, in the constructor, and keep it
 * in a context that later calls reuse. A Hasher starts afresh for each digest, while a Decryptor
 * carries its state from one Decrypt to the next. Passwords and digests travel in a Secret, which
 * wipes its bytes when destroyed.
 */
#include "platform/crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/provider.h>
#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/error.h"
#include "platform/little_endian.h"

namespace tabrix {
namespace {

// Indexed by the value of HashKind, so both must keep the same order.
constexpr std::array kHashNames{"MD5", "SHA1", "SHA256", "SHA384", "SHA512"};

/// OpenSSL counts the bytes of one call in an int.
constexpr std::size_t kMaxBytesPerCall = std::size_t{1} << 30;

void Check(bool succeeded) {
    if (!succeeded) Fail("The cryptographic library refused a call");
}

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::span<char> bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

/// RC4 is in the legacy provider. Loading that into the default context would change the host's OpenSSL.
/// The context is never freed, because OpenSSL may be shut down before static objects are.
OSSL_LIB_CTX* LegacyContext() {
    static OSSL_LIB_CTX* const context = [] {
        OSSL_LIB_CTX* const created = Allocated(OSSL_LIB_CTX_new());
        OSSL_PROVIDER_load(created, "legacy");
        return created;
    }();
    return context;
}

EVP_CIPHER* FetchCipher(CipherKind kind, std::size_t keySize) {
    // Null when the legacy provider could not be loaded; the Check in Decryptor's constructor then
    // throws.
    if (kind == CipherKind::Rc4) return EVP_CIPHER_fetch(LegacyContext(), "RC4", nullptr);
    // A key of 16 bytes in CBC mode gives "AES-128-CBC". A size that AES doesn't have names no
    // cipher, and the fetch gives null.
    const std::string name =
        "AES-" + std::to_string(8 * keySize) + (kind == CipherKind::AesEcb ? "-ECB" : "-CBC");
    return EVP_CIPHER_fetch(nullptr, name.c_str(), nullptr);
}

}  // namespace

Secret::Secret(std::string_view bytes, std::size_t size, char padding) : m_bytes(size, padding) {
    std::ranges::copy(bytes.substr(0, size), m_bytes.begin());
}

Secret& Secret::operator=(Secret&& other) noexcept {
    m_bytes.swap(other.m_bytes);
    return *this;
}

Secret::~Secret() {
    // A plain memset of memory that is about to be freed may be optimised away; this call is not.
    OPENSSL_cleanse(m_bytes.data(), m_bytes.size());
}

Secret Secret::FromPassword(std::string_view password) {
    std::string bytes = ToUtf16Le(password);
    Secret secret(bytes);
    // The encoded copy is a plain string, which would leave the password in freed memory.
    OPENSSL_cleanse(bytes.data(), bytes.size());
    return secret;
}

Hasher::Hasher(HashKind kind) : m_context(Allocated(EVP_MD_CTX_new()), EVP_MD_CTX_free) {
    const std::unique_ptr<EVP_MD, void (*)(EVP_MD*)> hash(
        EVP_MD_fetch(nullptr, kHashNames[static_cast<std::size_t>(kind)], nullptr), EVP_MD_free);
    Check(hash && EVP_DigestInit_ex2(m_context.get(), hash.get(), nullptr));
}

std::size_t Hasher::Size() const {
    return EVP_MD_CTX_get_size(m_context.get());
}

Secret Hasher::Digest(std::string_view first, std::string_view second) {
    Secret digest({}, Size());
    DigestInto(digest, first, second);
    return digest;
}

void Hasher::Spin(Secret& digest, unsigned rounds) {
    // The round's number goes in front of the old digest as four bytes, lowest first, so round 1
    // starts with 01 00 00 00.
    for (std::uint32_t round = 0; round < rounds; ++round) DigestInto(digest, LittleEndian(round), digest);
}

void Hasher::DigestInto(Secret& digest, std::string_view first, std::string_view second) {
    EVP_MD_CTX* const context = m_context.get();
    // The null type keeps the constructor's hash and only resets the state. `second` may be a view
    // of `digest`, as in Spin, because the result is written after both inputs are taken in.
    Check(EVP_DigestInit_ex2(context, nullptr, nullptr) &&
          EVP_DigestUpdate(context, first.data(), first.size()) &&
          EVP_DigestUpdate(context, second.data(), second.size()) &&
          EVP_DigestFinal_ex(context, Out(digest.Span()), nullptr));
}

Decryptor::Decryptor(CipherKind kind, std::string_view key)
    : m_context(Allocated(EVP_CIPHER_CTX_new()), EVP_CIPHER_CTX_free) {
    const std::unique_ptr<EVP_CIPHER, void (*)(EVP_CIPHER*)> cipher(FetchCipher(kind, key.size()),
                                                                    EVP_CIPHER_free);
    EVP_CIPHER_CTX* const context = m_context.get();
    // The key's length must be set before the key, since OpenSSL gets only a pointer to it and RC4
    // keys vary in length. With padding left on, OpenSSL would hold back the last block, and
    // Decrypt's test of `written` would fail.
    Check(cipher && EVP_DecryptInit_ex2(context, cipher.get(), nullptr, nullptr, nullptr) &&
          EVP_CIPHER_CTX_set_key_length(context, static_cast<int>(key.size())) > 0 &&
          EVP_DecryptInit_ex2(context, nullptr, In(key), nullptr, nullptr) &&
          EVP_CIPHER_CTX_set_padding(context, 0));
}

void Decryptor::Restart(std::string_view vector) {
    // The null cipher and key keep those of the constructor. The size is tested here because
    // OpenSSL can't see it from the pointer.
    Check(vector.size() == kAesBlockSize &&
          EVP_DecryptInit_ex2(m_context.get(), nullptr, nullptr, In(vector), nullptr));
}

void Decryptor::Decrypt(std::span<char> bytes) {
    // RC4 has a block size of 1, so any length passes; for AES, 20 bytes fail before anything is
    // decrypted.
    if (bytes.size() % EVP_CIPHER_CTX_get_block_size(m_context.get()) != 0) {
        Fail("A cipher block is cut short");
    }
    while (!bytes.empty()) {
        // The limit of 2^30 is a multiple of the AES block, so a longer buffer is never split
        // within a block.
        const auto count = static_cast<int>(std::min(bytes.size(), kMaxBytesPerCall));
        int written = 0;
        Check(EVP_DecryptUpdate(m_context.get(), Out(bytes), &written, Out(bytes), count) &&
              written == count);
        bytes = bytes.subspan(count);
    }
}

bool EqualsInConstantTime(std::string_view a, std::string_view b) {
    // The sizes are compared first because CRYPTO_memcmp reads the same number of bytes from both.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    // Compared with 0 because a failure may be reported as -1, which would convert to true.
    Check(RAND_bytes_ex(nullptr, Out(bytes), count, 0) > 0);
    return bytes;
}

}  // namespace tabrix
