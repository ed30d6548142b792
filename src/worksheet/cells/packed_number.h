#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tabrix {

/// The text of a decimal number, such as "-12.50" or "7.0000000000000007E-2", held without a string: exactly
/// that text can be written again, and nothing is converted until somebody asks for the value.
struct PackedNumber {
    static constexpr std::size_t kMaxLength = 40;
    static constexpr int kMaxDecimals = 31;
    static constexpr int kMaxExponent = 63;

    std::int64_t digits = 0;
    /// How many of the digits follow the point.
    int decimals = 0;
    /// The number after "E-", as spreadsheet programs write small fractions; 0 for none.
    int exponent = 0;

    /// Nothing for any other text, such as "1e5", "007" or "-0", or for one of over 18 significant digits.
    static std::optional<PackedNumber> Parse(std::string_view text);
    /// What DoubleText makes of a value, where plain arithmetic can tell.
    static std::optional<PackedNumber> Of(double value);

    /// Nothing for a text with a point or an exponent.
    std::optional<std::int64_t> Integer() const {
        return decimals == 0 && exponent == 0 ? std::optional(digits) : std::nullopt;
    }
    /// The nearest double.
    double Value() const;
    /// Writes at most kMaxLength characters; gives their end.
    char* Format(char* out) const;
};

}  // namespace tabrix
