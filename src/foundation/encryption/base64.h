#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tabrix {

/// Base64 with "=" padding, over any alphabet of 64 characters.
class CBase64 {
public:
    static constexpr std::string_view kStandardAlphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

    explicit constexpr CBase64(std::string_view alphabet = kStandardAlphabet) : m_alphabet(alphabet) {}

    std::string Encode(std::string_view bytes) const;
    /// Nothing for a text with a foreign character, misplaced padding or an incomplete group.
    std::optional<std::string> Decode(std::string_view text) const;

private:
    std::string_view m_alphabet;
};

}  // namespace tabrix
