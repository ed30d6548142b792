/*
 * Takes the two encryption streams out of a compound file and decrypts the package with a
 * password. XlsxException from either step ends as an empty result, so a caller can't tell damage
 * from a wrong password.
 */
#include "foundation/encryption/encrypted_package.h"

#include "foundation/encryption/crypt.h"
#include "platform/compound_file.h"
#include "platform/error.h"
#include "platform/little_endian.h"

namespace tabrix {

std::optional<EncryptedPackage> EncryptedPackage::Read(std::string_view file) try {
    CEazyOleIO storage;
    storage.OpenStorage(file);
    if (!storage.OpenStream("EncryptionInfo")) return std::nullopt;
    // Has to be read before the next OpenStream changes the current stream.
    std::string info = storage.ReadAll();
    if (!storage.OpenStream("EncryptedPackage")) return std::nullopt;
    return EncryptedPackage{std::move(info), storage.ReadAll()};
} catch (const XlsxException&) {
    return std::nullopt;
}

std::optional<std::string> DecryptBinaryDescribed(const EncryptedPackage& streams,
                                                  std::string_view password) try {
    CKesCrypt crypt;
    // The order matters: verifying needs both the password and the parsed description.
    if (!crypt.SetPassword(password) || !crypt.ParseEncryptionInfo(streams.info) || !crypt.VerifyPassword()) {
        return std::nullopt;
    }
    std::string zip(ByteReader(streams.package, sizeof(std::uint64_t)).Rest());
    // Some writers leave stray bytes behind the last block.
    if (crypt.Cipher() != CipherKind::Rc4) zip.resize(zip.size() - zip.size() % kAesBlockSize);
    // Verifying has already used the cipher on the verifier, so it is restarted for the package.
    crypt.MakeKey();
    crypt.Decrypt(zip);
    return zip;
} catch (const XlsxException&) {
    return std::nullopt;
}

}  // namespace tabrix
