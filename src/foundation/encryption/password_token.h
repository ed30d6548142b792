#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/crypto.h"

namespace tabrix {

/// Turns a password into a printable token and back. Under the built-in key material a token only hides the
/// password from a glance: anyone who has this library can read it.
class CKesPassword {
public:
    /// Empty key material stands for the built-in one, which is no secret.
    explicit CKesPassword(std::string_view keyMaterial = {}) { Init(keyMaterial); }

    void Init(std::string_view keyMaterial);
    /// Nothing for an empty password, or one of more than 254 characters.
    std::optional<std::string> EncodePassword(std::string_view password) const;
    /// Nothing for a text that is not a token made with this key material.
    std::optional<std::string> DecodePassword(std::string_view token) const;

private:
    void Scramble(std::span<char> bytes) const;

    Secret m_keyMaterial;
};

}  // namespace tabrix
