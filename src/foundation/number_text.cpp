#include "foundation/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <limits>

#include "platform/text.h"

namespace tabrix {
namespace {

/// std::from_chars takes neither white space nor a plus sign.
std::string_view Bare(std::string_view text) {
    text = Trim(text);
    if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
    return text;
}

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    text = Bare(text);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

DoubleText::DoubleText(double value) {
    if (!std::isfinite(value)) return;
    // Rounding the very largest numbers would carry them out of the range of a double.
    constexpr double kLargest = 1.79769313486231e308;
    value = value == 0 ? 0 : std::clamp(value, -kLargest, kLargest);
    m_length = std::to_chars(m_text, std::end(m_text), value, std::chars_format::general, 15).ptr - m_text;
}

std::int64_t ToInt64(std::string_view text, std::int64_t fallback) {
    text = Bare(text);
    std::int64_t value = fallback;
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc::result_out_of_range) {
        using Limits = std::numeric_limits<std::int64_t>;
        return text.front() == '-' ? Limits::min() : Limits::max();
    }
    return value;
}

int ToInt(std::string_view text, int fallback) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(ToInt64(text, fallback), Limits::min(), Limits::max()));
}

double ToDouble(std::string_view text, double fallback) {
    text = Bare(text);
    double value = fallback;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return std::isfinite(value) ? value : fallback;
}

std::uint32_t hexToUint(std::string_view text) {
    text = Trim(text);
    std::uint32_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value, 16);
    return value;
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseWhole<std::int64_t>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    const auto value = ParseWhole<double>(text);
    return value && std::isfinite(*value) ? value : std::nullopt;
}

bool ToBool(std::string_view text, bool fallback) {
    text = Trim(text);
    if (text == "1" || text == "true") return true;
    if (text == "0" || text == "false") return false;
    return fallback;
}

std::string FormatBstr(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(nullptr, 0, format, arguments);
    va_end(arguments);

    std::string text(std::max(length, 0), '\0');
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    va_end(arguments);
    return text;
}

}  // namespace tabrix
