#include "api/books/agile_decryption.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "foundation/encryption/base64.h"
#include "foundation/number_text.h"
#include "foundation/xml_tokenizer.h"
#include "platform/crypto.h"
#include "platform/error.h"
#include "platform/little_endian.h"
#include "platform/text.h"
#include "platform/xml_document.h"

namespace tabrix {
namespace {

using namespace std::string_view_literals;

/// Version 4.4 and the flags 0x40. The XML description follows.
constexpr std::string_view kAgileHead = "\x04\x00\x04\x00\x40\x00\x00\x00"sv;

constexpr std::string_view kVerifierInputBlock = "\xFE\xA7\xD2\x76\x3B\x4B\x9E\x79";
constexpr std::string_view kVerifierHashBlock = "\xD7\xAA\x0F\x6D\x30\x61\x34\x4E";
constexpr std::string_view kKeyValueBlock = "\x14\x6E\x0B\xE7\xAB\xAC\xD0\xD6";

constexpr char kPadding = 0x36;
constexpr std::size_t kSegmentSize = 4096;
constexpr unsigned kMaxSpinCount = 10'000'000;
constexpr unsigned kMaxValueSize = 65536;
constexpr unsigned kMaxKeyBits = 256;

constexpr std::array<std::pair<std::string_view, HashKind>, 5> kHashes{{{"SHA1", HashKind::Sha1},
                                                                        {"SHA-1", HashKind::Sha1},
                                                                        {"SHA256", HashKind::Sha256},
                                                                        {"SHA384", HashKind::Sha384},
                                                                        {"SHA512", HashKind::Sha512}}};

CXlsxNode FirstChild(CXlsxNode parent, std::string_view name) {
    for (const CXlsxNode child : CXlsxNodeList(parent)) {
        if (child.IsElement() && child.Name() == name) return child;
    }
    Fail("The encryption description lacks an element");
}

unsigned NumberOf(CXlsxNode element, std::string_view attribute, unsigned max) {
    const std::optional<std::int64_t> number = ParseInt64(element.Attribute(attribute));
    if (!number || *number < 0 || *number > max) Fail("The encryption description has a bad number");
    return static_cast<unsigned>(*number);
}

std::string BytesOf(CXlsxNode element, std::string_view attribute) {
    std::string text(element.Attribute(attribute));
    std::erase_if(text, IsXmlSpace);
    std::string bytes = CBase64().Decode(text).value_or("");
    if (bytes.empty() || bytes.size() > kMaxValueSize) Fail("The encryption description has bad base64");
    return bytes;
}

HashKind HashOf(CXlsxNode element) {
    for (const auto& [name, kind] : kHashes) {
        if (name == element.Attribute("hashAlgorithm")) return kind;
    }
    Fail("The hash of the encryption is not supported");
}

/// What the description says, once for the data and once for the key encryptor.
struct CipherParameters {
    explicit CipherParameters(CXlsxNode element)
        : hasher(HashOf(element)),
          keySize(NumberOf(element, "keyBits", kMaxKeyBits) / 8),
          salt(BytesOf(element, "saltValue")) {
        if (element.Attribute("cipherAlgorithm") != "AES" ||
            element.Attribute("cipherChaining") != "ChainingModeCBC") {
            Fail("The cipher of the encryption is not supported");
        }
    }

    Hasher hasher;
    std::size_t keySize;
    std::string salt;
};

/// Holds the key of the package under a password.
class KeyEncryptor {
public:
    KeyEncryptor(CXlsxNode element, std::string_view password)
        : m_element(element),
          m_cipher(element),
          m_hash(m_cipher.hasher.Digest(m_cipher.salt, Secret::FromPassword(password))) {
        m_cipher.hasher.Spin(m_hash, NumberOf(element, "spinCount", kMaxSpinCount));
    }

    bool IsPasswordRight() {
        const std::size_t inputSize = NumberOf(m_element, "saltSize", kMaxValueSize);
        const Secret expected =
            m_cipher.hasher.Digest(Decript("encryptedVerifierHashInput", kVerifierInputBlock, inputSize));
        return EqualsInConstantTime(
            expected, Decript("encryptedVerifierHashValue", kVerifierHashBlock, expected.Size()));
    }

    Secret PackageKey(std::size_t size) { return Decript("encryptedKeyValue", kKeyValueBlock, size); }

private:
    Secret EncryptionKeyGenaration(std::string_view block) {
        return Secret(m_cipher.hasher.Digest(m_hash, block), m_cipher.keySize, kPadding);
    }

    Secret Decript(std::string_view attribute, std::string_view block, std::size_t size) {
        Decryptor aes(CipherKind::AesCbc, EncryptionKeyGenaration(block));
        aes.Restart(Secret(m_cipher.salt, kAesBlockSize, kPadding));
        Secret value(BytesOf(m_element, attribute));
        aes.Decrypt(value.Span());
        return Secret(ByteReader(value).Take(size));
    }

    CXlsxNode m_element;
    CipherParameters m_cipher;
    Secret m_hash;
};

std::vector<std::uint8_t> DecryptSegments(std::string_view stream, CipherParameters& cipher,
                                          const Secret& key) {
    ByteReader reader(stream);
    // The upper half of the size is left uninitialised by some writers, and no package needs it.
    const std::uint64_t size = static_cast<std::uint32_t>(reader.Read<std::uint64_t>());
    const std::string_view blocks = reader.Take((size + kAesBlockSize - 1) / kAesBlockSize * kAesBlockSize);
    std::vector<std::uint8_t> package(blocks.begin(), blocks.end());

    Decryptor aes(CipherKind::AesCbc, key);
    std::span<char> rest(reinterpret_cast<char*>(package.data()), package.size());
    for (std::uint32_t number = 0; !rest.empty(); ++number) {
        const std::size_t count = std::min(rest.size(), kSegmentSize);
        aes.Restart(Secret(cipher.hasher.Digest(cipher.salt, LittleEndian(number)), kAesBlockSize));
        aes.Decrypt(rest.first(count));
        rest = rest.subspan(count);
    }
    package.resize(size);
    return package;
}

}  // namespace

bool IsAgile(const EncryptedPackage& streams) {
    return streams.info.starts_with(kAgileHead);
}

std::optional<std::vector<std::uint8_t>> DecryptAgile(const EncryptedPackage& streams,
                                                      std::string_view password) try {
    if (!IsAgile(streams)) return std::nullopt;
    const auto description = ParseWellFormed(std::string_view(streams.info).substr(kAgileHead.size()));
    if (!description) return std::nullopt;
    CipherParameters data(FirstChild(description->Root(), "keyData"));
    const CXlsxNode encryptors = FirstChild(description->Root(), "keyEncryptors");
    KeyEncryptor encryptor(FirstChild(FirstChild(encryptors, "keyEncryptor"), "p:encryptedKey"), password);
    if (!encryptor.IsPasswordRight()) return std::nullopt;
    return DecryptSegments(streams.package, data, encryptor.PackageKey(data.keySize));
} catch (const XlsxException&) {
    return std::nullopt;
}

}  // namespace tabrix
