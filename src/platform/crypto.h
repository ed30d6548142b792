#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct evp_cipher_ctx_st;
struct evp_md_ctx_st;

// The only way into the cryptographic library. A call that it refuses fails with an exception.
namespace tabrix {

/// A password, a key or a step between the two: bytes that are wiped before their memory is freed.
class Secret {
public:
    Secret() = default;
    explicit Secret(std::string_view bytes) : m_bytes(bytes.begin(), bytes.end()) {}
    /// `bytes`, cut to `size` or filled up to it with `padding`.
    Secret(std::string_view bytes, std::size_t size, char padding = 0);
    Secret(Secret&&) noexcept = default;
    /// Leaves the old bytes to `other`, which wipes them in its turn.
    Secret& operator=(Secret&& other) noexcept;
    ~Secret();

    /// The password in UTF-16LE, the form in which it is hashed.
    static Secret FromPassword(std::string_view password);

    operator std::string_view() const { return {m_bytes.data(), m_bytes.size()}; }
    std::span<char> Span() { return m_bytes; }
    std::size_t Size() const { return m_bytes.size(); }

private:
    std::vector<char> m_bytes;
};

enum class HashKind { Md5, Sha1, Sha256, Sha384, Sha512 };

class Hasher {
public:
    explicit Hasher(HashKind kind);

    std::size_t Size() const;
    /// The digest of `first` followed by `second`.
    Secret Digest(std::string_view first, std::string_view second = {});
    /// Replaces `digest`, `rounds` times, by the digest of the round's 32-bit number and itself.
    void Spin(Secret& digest, unsigned rounds);

private:
    void DigestInto(Secret& digest, std::string_view first, std::string_view second);

    std::unique_ptr<evp_md_ctx_st, void (*)(evp_md_ctx_st*)> m_context;
};

enum class CipherKind { Rc4, AesEcb, AesCbc };

constexpr std::size_t kAesBlockSize = 16;

class Decryptor {
public:
    /// The length of the key chooses among the sizes of the cipher.
    Decryptor(CipherKind kind, std::string_view key);

    /// Starts a new AesCbc chain. `vector` is one block long.
    void Restart(std::string_view vector);
    /// Decrypts in place, going on from the last call. AES takes whole blocks and removes no padding.
    void Decrypt(std::span<char> bytes);

private:
    std::unique_ptr<evp_cipher_ctx_st, void (*)(evp_cipher_ctx_st*)> m_context;
};

/// Takes the same time wherever two texts of one length differ.
bool EqualsInConstantTime(std::string_view a, std::string_view b);

/// From the system's random source.
std::string RandomBytes(std::size_t count);

}  // namespace tabrix
