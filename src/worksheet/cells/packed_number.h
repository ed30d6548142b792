#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tabrix {

/// The text of a plain decimal number, such as "-12.50", held without a string: exactly that text can be
/// written again, and nothing is converted until somebody asks for the value.
struct PackedNumber {
    static constexpr std::size_t kMaxLength = 24;

    std::int64_t digits = 0;
    /// How many of the digits follow the point.
    int decimals = 0;

    /// Nothing for any other text, such as "1e5", "007" or "-0", or for one of more than 18 digits.
    static std::optional<PackedNumber> Parse(std::string_view text);
    /// Writes at most kMaxLength characters; gives their end.
    char* Format(char* out) const;
};

}  // namespace tabrix
