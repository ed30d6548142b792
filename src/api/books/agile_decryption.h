#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "foundation/encryption/encrypted_package.h"

namespace tabrix {

bool IsAgile(const EncryptedPackage& streams);

/// Undoes the agile encryption of [MS-OFFCRYPTO], without verifying its integrity block. Nothing for a wrong
/// password, another form of encryption, a cipher or hash other than AES and SHA, or damaged streams.
std::optional<std::vector<std::uint8_t>> DecryptAgile(const EncryptedPackage& streams,
                                                      std::string_view password);

}  // namespace tabrix
