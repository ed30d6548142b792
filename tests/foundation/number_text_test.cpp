/*
 * Checks which texts ParseNumberText reads as a double and which it refuses with an empty
 * optional. The table covers signs, missing digits on one side of the point, exponents far out of
 * range, and the border of the largest double.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "foundation/number_text.h"

namespace tabrix {
namespace {

// A number too small becomes a zero that keeps its sign, and zero digits stay zero under any
// exponent, but a number too large is refused. The exception is the largest double rounded up to
// 15 or 16 digits: 1.79769313486232e308 is above it yet reads as it, while 1.79769313486233e308 is
// refused. Leading and trailing zeros do not alter this, nor does the place of the point.
TEST(NumberTextForm, IsThatOfXsdDoubleWithoutItsSpecialValues) {
    constexpr double kLargest = std::numeric_limits<double>::max();
    const std::pair<std::string_view, std::optional<double>> cases[] = {
        {"0", 0.0},
        {"-0", -0.0},
        {"+.5", 0.5},
        {"5.", 5.0},
        {"00.0100e+2", 1.0},
        {"1E-3", 0.001},
        {"2.2250738585072014e-308", std::numeric_limits<double>::min()},
        {"4.9e-324", std::numeric_limits<double>::denorm_min()},
        {"1e-400", 0.0},
        {"-1e-99999999999999999999", -0.0},
        {"0e99999999999999999999", 0.0},
        {"0.000e400", 0.0},
        {"1.7976931348623157e308", kLargest},
        {"1.7976931348623158e308", kLargest},
        {"1.797693134862316e+308", kLargest},
        {"-1.797693134862316E308", -kLargest},
        {"1.79769313486232e308", kLargest},
        {"1.797693134862316000e308", kLargest},
        {"0.0001797693134862316e312", kLargest},
        {std::string_view(
             "17976931348623160000000000000000000000000000000000000000000000000000000000000000000000000000"
             "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
             "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
             "000000000000000000000000000000000"),
         kLargest},
        {"1.797693134862317e308", std::nullopt},
        {"1.79769313486233e308", std::nullopt},
        {"1.8e308", std::nullopt},
        {"2e308", std::nullopt},
        {"1e309", std::nullopt},
        {"1e99999999999999999999", std::nullopt},
        {"1.79769313486232e309", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"+", std::nullopt},
        {".", std::nullopt},
        {"-.e1", std::nullopt},
        {"e5", std::nullopt},
        {"1e", std::nullopt},
        {"1e+", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1,5", std::nullopt},
        {"--1", std::nullopt},
        {"+-1", std::nullopt},
        {"0x10", std::nullopt},
        {" 12", std::nullopt},
        {"12 ", std::nullopt},
        {"INF", std::nullopt},
        {"-INF", std::nullopt},
        {"inf", std::nullopt},
        {"NaN", std::nullopt},
        {"nan", std::nullopt},
        {"1d5", std::nullopt},
    };
    for (const auto& [text, number] : cases) {
        const auto read = ParseNumberText(text);
        // Two empty optionals are equal, so this covers the refused texts too.
        EXPECT_EQ(read, number) << text;
        if (read && number) {
            // Since -0.0 == 0.0, the comparison above cannot tell "-0" from "0"; the sign bit can.
            EXPECT_EQ(std::signbit(*read), std::signbit(*number)) << text;
        }
    }
}

}  // namespace
}  // namespace tabrix
