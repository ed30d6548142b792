#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Numbers as the files hold them. Nothing here depends on the process locale.
namespace tabrix {

inline std::string iToBstr(std::int32_t value) {
    return std::to_string(value);
}

inline std::string i64ToBstr(std::int64_t value) {
    return std::to_string(value);
}

/// A number with 15 significant digits and no trailing zeros, formatted without allocating.
class DoubleText {
public:
    explicit DoubleText(double value);
    std::string_view View() const { return {m_text, m_length}; }

private:
    char m_text[32];
    std::size_t m_length = 0;
};

/// As DoubleText; empty for a value that is not finite.
inline std::string dblToBstr(double value) {
    return std::string(DoubleText(value).View());
}

/// The number that a text begins with, after white space; `fallback` when there is none.
/// An integer beyond the type's range gives the nearest that fits.
int ToInt(std::string_view text, int fallback = 0);
std::int64_t ToInt64(std::string_view text, std::int64_t fallback = 0);
double ToDouble(std::string_view text, double fallback = 0);
std::uint32_t hexToUint(std::string_view text);

/// The number that a whole text is, but for white space around it.
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// The number that a cell's text is, in the form of xsd:double but for white space, INF and NaN: "-1.5E+3",
/// ".5", "5." and "007" are numbers, "1e", "0x10" and " 12" are not. One too small for a double gives 0 or
/// the nearest denormal. One too large gives nothing, unless it is the largest double rounded to 15 or 16
/// digits past the range ("1.797693134862316e+308"), which gives the largest double of its sign.
std::optional<double> ParseNumberText(std::string_view text);

/// An xsd:boolean; `fallback` for an absent attribute or any other text.
bool ToBool(std::string_view text, bool fallback = false);
/// The text of a boolean attribute that is left out when it is false.
inline std::string FlagText(bool value) {
    return value ? "1" : "";
}

/// printf for generated names. Not for floating-point numbers, which would follow the locale.
[[gnu::format(printf, 1, 2)]] std::string FormatBstr(const char* format, ...);

}  // namespace tabrix
