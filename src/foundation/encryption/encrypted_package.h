#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tabrix {

/// The two streams of a password-protected workbook.
struct EncryptedPackage {
    /// Nothing unless `file` is a sound compound file that holds both.
    static std::optional<EncryptedPackage> Read(std::string_view file);

    std::string info;
    /// The 64-bit size of the plain package, and then the cipher text.
    std::string package;
};

/// The zip inside a workbook whose encryption has a binary description, with the cipher's padding at its end.
/// Nothing for a wrong password, another form of encryption or damaged streams.
std::optional<std::string> DecryptBinaryDescribed(const EncryptedPackage& streams, std::string_view password);

}  // namespace tabrix
