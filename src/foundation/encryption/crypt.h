#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/crypto.h"

namespace tabrix {

/// The binary-described encryptions of [MS-OFFCRYPTO]: RC4, RC4 CryptoAPI and standard AES.
/// Besides giving false, an operation may fail with an exception on a damaged description.
class CKesCrypt {
public:
    /// False for an empty password, or one of more than 255 characters.
    bool SetPassword(std::string_view password);
    /// False for a version, cipher or hash that is not one of the three forms.
    bool ParseEncryptionInfo(std::string_view info);
    /// Needs the password and the description.
    bool VerifyPassword();
    /// Sets the cipher to the start of block 0, under the verified password.
    void MakeKey();

    /// Chooses the algorithms, for a caller that has no description.
    void AcquireContext(CipherKind cipher, HashKind hash, unsigned keyBits);
    Secret HashData(std::string_view bytes) { return HashConcat(bytes, {}); }
    Secret HashConcat(std::string_view first, std::string_view second);
    /// Starts the cipher under the key that the digest gives.
    void DeriveKey(std::string_view digest);
    void Decrypt(std::span<char> bytes);

    CipherKind Cipher() const { return m_cipher; }

private:
    bool ParseRc4Info(std::string_view verifier);
    bool ParseCryptoApiInfo(std::string_view info);
    Secret HashPassword();
    Secret ExpandForAes(std::string_view digest);

    std::uint16_t m_versionMajor = 0;
    CipherKind m_cipher = CipherKind::Rc4;
    unsigned m_keyBits = 0;
    std::string m_salt;
    /// The verifier and then its hash, encrypted as one run.
    std::string m_encryptedVerifier;

    Secret m_password;
    Secret m_passwordHash;
    std::optional<Hasher> m_hasher;
    std::optional<Decryptor> m_key;
};

}  // namespace tabrix
