#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "format/number_layout.h"

namespace tabrix {

struct Fraction {
    std::int64_t numerator;
    std::int64_t denominator;
};

/// The fraction nearest to a value from 0 to 1, in lowest terms, with at most so many digits below the bar.
Fraction GetFraction(double value, int digits);

/// A number as "1 3/4" or "7/4". Nothing when the section has no numerator, slash and denominator.
std::optional<std::string> LayOutFraction(FormatTokens section, const ShownNumber& number);

}  // namespace tabrix
