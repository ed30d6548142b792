#pragma once

#include <string>

namespace tabrix {

/// The magnitude of a finite number as decimal digits. Scaling and rounding work on the digits, so that 1.005
/// rounds up as it reads, although the nearest double lies below it.
class Decimal {
public:
    /// Round keeps no more than `precision` significant digits, which is at most 15.
    Decimal(double value, int precision);

    bool IsZero() const { return m_digits.empty(); }
    /// The power of ten of the first digit; 0 for zero.
    int Exponent() const { return IsZero() ? 0 : m_point - 1; }

    /// Multiplies by a power of ten.
    void Shift(int power);
    /// Rounds half up to so many decimal places.
    void Round(int decimals);
    /// Rounds to the precision alone.
    void Round() { KeepDigits(m_precision); }
    /// Rounds to a mantissa with so many decimal places and gives its exponent, a multiple of `step`.
    int ToMantissa(int step, int decimals);

    /// The digits before the point; none below 1.
    std::string Whole() const;
    /// The digits after the point, without trailing zeros.
    std::string Decimals() const;

private:
    void KeepDigits(int count);

    std::string m_digits;  // no zero at either end
    int m_point = 0;       // how many places the point is to the right of the digits' start
    int m_precision;
};

}  // namespace tabrix
