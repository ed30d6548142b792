/*
 * Converts between the text of a number, a double, and an integer with a count of decimals and an
 * exponent. Parse refuses each text that Format would not give back character for character, and
 * the caller has to keep such a text itself. Value divides where that is exact enough, and
 * otherwise formats the number and reads the text.
 */
#include "worksheet/cells/packed_number.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "foundation/number_text.h"
#include "platform/text.h"

namespace tabrix {
namespace {

constexpr std::string_view kExponentMark = "E-";
/// All those that a double holds exactly.
constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

/// Moves the digits that a text begins with behind those of `number`, as far as they fit; gives their count.
int TakeDigits(std::string_view& text, std::int64_t& number) {
    // A number below this can take one more digit, so the result stays below 10^18 and fits.
    // Digits beyond the 18th stay in the text, and Parse refuses what is left over.
    constexpr std::int64_t kFull = 100'000'000'000'000'000;
    std::size_t count = 0;
    for (; count < text.size() && IsDigit(text[count]) && number < kFull; ++count) {
        number = number * 10 + (text[count] - '0');
    }
    text.remove_prefix(count);
    return static_cast<int>(count);
}

char* FormatDecimal(char* out, std::int64_t digits, int decimals) {
    constexpr int kLongestInteger = 20;
    if (decimals == 0) return std::to_chars(out, out + kLongestInteger, digits).ptr;
    if (digits < 0) *out++ = '-';
    char plain[kLongestInteger];
    char* end = std::to_chars(plain, std::end(plain), std::abs(digits)).ptr;
    // How many digits stand before the point. 1250 with 2 decimals has 2 and gives 12.50; 5 with 3
    // decimals has -2, so two zeros go in between: 0.005.
    const auto whole = end - plain - decimals;
    if (whole > 0) {
        out = std::copy_n(plain, whole, out);
        *out++ = '.';
        return std::copy(plain + whole, end, out);
    }
    *out++ = '0';
    *out++ = '.';
    return std::copy(plain, end, std::fill_n(out, -whole, '0'));
}

}  // namespace

std::optional<PackedNumber> PackedNumber::Parse(std::string_view text) {
    const bool negative = text.starts_with('-');
    text.remove_prefix(negative);
    // Leading zeros would be lost in the integer.
    if (text.size() > 1 && text[0] == '0' && text[1] != '.') return std::nullopt;

    PackedNumber number;
    if (TakeDigits(text, number.digits) == 0) return std::nullopt;
    if (text.starts_with('.')) {
        text.remove_prefix(1);
        number.decimals = TakeDigits(text, number.digits);
        if (number.decimals == 0 || number.decimals > kMaxDecimals) return std::nullopt;
    }
    if (text.starts_with(kExponentMark)) {
        text.remove_prefix(kExponentMark.size());
        std::int64_t power = 0;
        // "E-05" would come back as "E-5", and an exponent of 0 means that there is none.
        if (text.starts_with('0') || TakeDigits(text, power) == 0 || power > kMaxExponent) {
            return std::nullopt;
        }
        number.exponent = static_cast<int>(power);
    }
    // An integer has no negative zero, so "-0.00" would lose its sign.
    if (!text.empty() || (negative && number.digits == 0)) return std::nullopt;
    if (negative) number.digits = -number.digits;
    return number;
}

std::optional<PackedNumber> PackedNumber::Of(double value) {
    const double size = std::abs(value);
    // Written as a negation, this refuses NaN too. The lower bound keeps the search for decimals
    // below within the table of powers.
    if (!(size >= 1e-4 && size < 1e14)) return std::nullopt;
    PackedNumber number;
    while (size * kPowersOfTen[number.decimals + 1] < 1e15) ++number.decimals;

    // The product is rounded, but never across a half. Only on one is it unknown where the value lies.
    const double scaled = size * kPowersOfTen[number.decimals];
    number.digits = static_cast<std::int64_t>(scaled);
    const double fraction = scaled - static_cast<double>(number.digits);
    if (fraction == 0.5) return std::nullopt;
    if (fraction > 0.5) ++number.digits;

    // 0.1 was scaled to 10^14 with 15 decimals and shrinks to 1 with 1 decimal. Zeros before the
    // point stay.
    for (; number.decimals > 0 && number.digits % 10 == 0; --number.decimals) number.digits /= 10;
    if (value < 0) number.digits = -number.digits;
    return number;
}

double PackedNumber::Value() const {
    // The quotient of two exact doubles is rounded once, as the text would be.
    constexpr std::int64_t kLargestExact = std::int64_t{1} << 53;
    const int scale = decimals + exponent;
    // 7.0000000000000007E-2 has 17 digits, more than a double holds exactly, and takes the way
    // through the text.
    if (digits >= -kLargestExact && digits <= kLargestExact && scale < std::ssize(kPowersOfTen)) {
        return static_cast<double>(digits) / kPowersOfTen[scale];
    }
    char text[kMaxLength];
    return ToDouble({text, Format(text)});
}

// The longest text that Parse accepts comes to 38 characters: a sign, "0.", 31 decimals, "E-" and
// two digits.
char* PackedNumber::Format(char* out) const {
    out = FormatDecimal(out, digits, decimals);
    return exponent == 0 ? out : FormatDecimal(std::ranges::copy(kExponentMark, out).out, exponent, 0);
}

}  // namespace tabrix
