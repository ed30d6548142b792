/*
 * Converts numbers to text and back. The To... functions are lenient: they read the number at the
 * start of a text and otherwise give a fallback. The Parse... functions accept a text as a whole
 * or give nothing. Both rest on std::from_chars, which ignores the locale, and ParseNumberText
 * adds its own check of the form and its own handling of numbers out of range.
 */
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
    // In "+-5" the plus stays, so that the text is refused instead of being read as -5.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
    return text;
}

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    text = Bare(text);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end has to be reached, so "12x" is refused, as are an empty text and a number out of
    // range.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// Moves past the digits that a text has at `at`; gives their count.
std::size_t SkipDigits(std::string_view text, std::size_t& at) {
    const std::size_t start = at;
    while (at < text.size() && IsDigit(text[at])) ++at;
    return at - start;
}

/// Whether a text without a sign has the form [digits][.digits][(e|E)[+|-]digits], with a digit before the
/// exponent.
bool IsNumberForm(std::string_view text) {
    std::size_t at = 0;
    std::size_t digits = SkipDigits(text, at);
    if (at < text.size() && text[at] == '.') digits += SkipDigits(text, ++at);
    // Digits on either side of the point are enough: "5." and ".5" pass, "." doesn't.
    if (digits == 0) return false;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        if (++at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
        if (SkipDigits(text, at) == 0) return false;
    }
    return at == text.size();
}

/// A number of that form as its significant digits, without the zeros around them, and the power of ten of
/// the first.
struct Scientific {
    std::string digits;
    std::int64_t exponent = 0;
};

// Expects a text that IsNumberForm has accepted. "0.00120" gives the digits 12 and the exponent
// -3, "1200" the same digits and 3; zero gives no digits.
Scientific ScientificOf(std::string_view text) {
    // Far beyond any double, and far from the end of the type, whatever the length of the text.
    constexpr std::int64_t kFar = std::int64_t{1} << 40;
    const std::size_t mark = std::min(text.find_first_of("eE"), text.size());
    std::int64_t power = 0;
    if (mark < text.size()) {
        std::string_view exponent = text.substr(mark + 1);
        const bool negative = exponent.starts_with('-');
        if (negative || exponent.starts_with('+')) exponent.remove_prefix(1);
        // The exponent is known to consist of digits, so a failure here means that it is too long
        // for the type.
        if (std::from_chars(exponent.data(), exponent.data() + exponent.size(), power).ec != std::errc()) {
            power = kFar;
        }
        power = std::min(power, kFar);
        if (negative) power = -power;
    }

    Scientific number;
    const std::string_view mantissa = text.substr(0, mark);
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    std::int64_t first = 0;
    for (std::size_t at = 0; at < mantissa.size(); ++at) {
        if (at == point || (number.digits.empty() && mantissa[at] == '0')) continue;
        if (number.digits.empty()) {
            // The first digit's distance from the point is its power of ten: in "1200" the point
            // counts as index 4, so the digit at 0 gives 4 - 0 - 1 = 3. Behind the point nothing
            // is subtracted: in "0.0012" it is 1 - 4 = -3.
            first = static_cast<std::int64_t>(point) - static_cast<std::int64_t>(at) - (at < point ? 1 : 0);
        }
        number.digits += mantissa[at];
    }
    while (number.digits.ends_with('0')) number.digits.pop_back();
    number.exponent = first + power;
    return number;
}

/// Whether a number beyond the range is the largest double, rounded by a writer that keeps nearly all of
/// its digits.
bool IsRoundedLargest(const Scientific& number) {
    constexpr std::size_t kLeast = std::numeric_limits<double>::digits10;
    constexpr std::size_t kMost = std::numeric_limits<double>::max_digits10;
    const std::size_t count = number.digits.size();
    if (number.exponent != std::numeric_limits<double>::max_exponent10 || count < kLeast || count > kMost) {
        return false;
    }
    char text[32];
    // Rounds the largest double to as many digits as the text has. With 15 digits that is
    // 1.79769313486232e308, which is itself out of range but is accepted as the largest double.
    const auto end = std::to_chars(text, std::end(text), std::numeric_limits<double>::max(),
                                   std::chars_format::scientific, static_cast<int>(count) - 1)
                         .ptr;
    std::string digits(text, std::find(text, end, 'e'));
    std::erase(digits, '.');
    return digits == number.digits;
}

}  // namespace

DoubleText::DoubleText(double value) {
    if (!std::isfinite(value)) return;
    // Rounding the very largest numbers would carry them out of the range of a double.
    constexpr double kLargest = 1.79769313486231e308;
    // The comparison also turns -0.0 into 0, so that no "-0" is written.
    value = value == 0 ? 0 : std::clamp(value, -kLargest, kLargest);
    // Fifteen significant digits hide binary rounding: 0.1 + 0.2 gives "0.3".
    m_length = std::to_chars(m_text, std::end(m_text), value, std::chars_format::general, 15).ptr - m_text;
}

std::int64_t ToInt64(std::string_view text, std::int64_t fallback) {
    text = Bare(text);
    // Without a number at the start, std::from_chars leaves the value alone and the fallback
    // remains; "12px" gives 12.
    std::int64_t value = fallback;
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc::result_out_of_range) {
        using Limits = std::numeric_limits<std::int64_t>;
        return text.front() == '-' ? Limits::min() : Limits::max();
    }
    return value;
}

int ToInt(std::string_view text, int fallback) {
    using Limits = std::numeric_limits<int>;
    // Values beyond an int end at its limits instead of wrapping around.
    return static_cast<int>(std::clamp<std::int64_t>(ToInt64(text, fallback), Limits::min(), Limits::max()));
}

double ToDouble(std::string_view text, double fallback) {
    text = Bare(text);
    double value = fallback;
    std::from_chars(text.data(), text.data() + text.size(), value);
    // "inf" and "nan" are read as numbers and replaced here. A number out of range leaves the
    // fallback in place.
    return std::isfinite(value) ? value : fallback;
}

std::uint32_t hexToUint(std::string_view text) {
    text = Trim(text);
    std::uint32_t value = 0;
    // Takes no "0x": "0x1F" stops at the x and gives 0. A value of more than 32 bits gives 0 too.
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

// Blanks are not trimmed, so " 5" is refused.
std::optional<double> ParseNumberText(std::string_view text) {
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    // Keeps out "inf" and "nan", and ensures that the conversion below uses the whole text.
    if (!IsNumberForm(text)) return std::nullopt;

    double value = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc()) {
        // Out of range: too small, or too large.
        const Scientific number = ScientificOf(text);
        // The sign of the exponent is enough to tell the two cases apart, since a double's range
        // ends far from 1 on both sides. "1e-400" becomes 0 and "1e400" gives nothing.
        if (number.digits.empty() || number.exponent < 0) {
            value = 0;
        } else if (IsRoundedLargest(number)) {
            value = std::numeric_limits<double>::max();
        } else {
            return std::nullopt;
        }
    }
    return negative ? -value : value;
}

// Case matters: "TRUE" gives the fallback.
bool ToBool(std::string_view text, bool fallback) {
    text = Trim(text);
    if (text == "1" || text == "true") return true;
    if (text == "0" || text == "false") return false;
    return fallback;
}

std::string FormatBstr(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    // The first pass measures the text; a negative result, for a failed conversion, leads to an
    // empty string.
    const int length = std::vsnprintf(nullptr, 0, format, arguments);
    va_end(arguments);

    std::string text(std::max(length, 0), '\0');
    // The first pass has used up the arguments, so the list is started again.
    va_start(arguments, format);
    // The extra byte is the terminator, which falls on the string's own.
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    va_end(arguments);
    return text;
}

}  // namespace tabrix
