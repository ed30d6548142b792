/*
 * Turns a double into its significant digits and the place of the decimal point, so that scaling
 * moves the point and rounding cuts the string. Every rounding goes through KeepDigits, which
 * keeps the rule that no zeros trail and that zero is an empty string with its point at 0.
 */
#include "format/decimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "foundation/number_text.h"

namespace tabrix {
namespace {

void TrimEnd(std::string& digits, char digit) {
    digits.erase(digits.find_last_not_of(digit) + 1);
}

int FloorToMultiple(int value, int step) {
    return (value < 0 ? value - step + 1 : value) / step * step;
}

}  // namespace

Decimal::Decimal(double value, int precision) : m_precision(precision) {
    char buffer[32];
    const char* end =
        std::to_chars(buffer, std::end(buffer), std::abs(value), std::chars_format::scientific).ptr;
    const std::string_view text(buffer, end - buffer);
    // 1234.5 prints as 1.2345e+03, which gives the digits 12345 and the point at 3 + 1 = 4.
    const std::size_t exponent = text.find('e');
    m_digits = text.substr(0, exponent);
    std::erase(m_digits, '.');
    TrimEnd(m_digits, '0');
    Shift(ToInt(text.substr(exponent + 1)) + 1);
    KeepDigits(std::numeric_limits<double>::digits10);
}

void Decimal::Shift(int power) {
    if (!IsZero()) m_point += power;
}

void Decimal::Round(int decimals) {
    KeepDigits(std::min(m_point + decimals, m_precision));
}

int Decimal::ToMantissa(int step, int decimals) {
    // 999.96 with step 3 and one decimal place rounds to 1000, so the exponent goes from 0 to 3
    // and the mantissa is 1.
    Round(decimals - FloorToMultiple(Exponent(), step));
    // Rounding may have carried into the next power of ten.
    const int exponent = FloorToMultiple(Exponent(), step);
    Shift(-exponent);
    return exponent;
}

void Decimal::KeepDigits(int count) {
    if (count >= std::ssize(m_digits)) return;
    const bool up = count >= 0 && m_digits[count] >= '5';
    m_digits.resize(std::max(count, 0));
    // Nines that take a carry turn into trailing zeros and drop out: 1.996 to two places goes from
    // 199 to 1, then to 2.
    TrimEnd(m_digits, up ? '9' : '0');
    if (!up) {
        if (IsZero()) m_point = 0;
    } else if (m_digits.empty()) {
        m_digits = "1";
        ++m_point;
    } else {
        ++m_digits.back();
    }
}

std::string Decimal::Whole() const {
    std::string whole = m_digits;
    whole.resize(std::max(m_point, 0), '0');
    return whole;
}

std::string Decimal::Decimals() const {
    if (m_point < 0) return std::string(-m_point, '0') + m_digits;
    return m_digits.substr(std::min<std::size_t>(m_point, m_digits.size()));
}

}  // namespace tabrix
