/*
 * Checks PackedNumber from both sides: texts must come back exactly as they were or be refused,
 * and doubles must format and convert as the ordinary number functions do.
 */
#include "worksheet/cells/packed_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "foundation/number_text.h"

namespace tabrix {
namespace {

std::string TextOf(const PackedNumber& number) {
    char text[PackedNumber::kMaxLength];
    // Format fills the buffer and gives the length, which the string is made with, so no closing
    // zero is needed.
    return {text, number.Format(text)};
}

TEST(PackedNumber, HoldsOnlyTextsThatItGivesBack) {
    for (const char* text :
         {"0", "0.00", "-12.50", "999999999999999999", "9007199254740993", "1E-22", "1E-23",
          "7.0000000000000007E-2", "0.00012345678901234567", "-0.0000000000000123456789012345678E-63"}) {
        const auto number = PackedNumber::Parse(text);
        ASSERT_TRUE(number) << text;
        EXPECT_EQ(TextOf(*number), text);
        EXPECT_EQ(number->Value(), ToDouble(text)) << text;
    }
    // Many of these are valid numbers, but in a spelling that wouldn't be given back, such as
    // "007" or "1E5".
    for (const char* text : {"", "-", "-0", "007", "1.", ".5", "1.2.3", " 1", "1e-5", "1E5", "1E-", "1E-05",
                             "1E-64", "1000000000000000000", "0.00000000000000000000000000000001"}) {
        EXPECT_FALSE(PackedNumber::Parse(text)) << text;
    }
}

TEST(PackedNumber, RoundsAndConvertsAsTheStandardLibraryDoes) {
    // A fixed seed repeats the same values in each run.
    std::mt19937_64 random(1);
    int packed = 0;
    for (int i = 0; i < 20000; ++i) {
        // Runs from 1e-7 to 1e16.
        const double power = std::pow(10.0, i % 24 - 7);
        const double any = std::generate_canonical<double, 53>(random) * power;
        // Sixteen digits that end in 5 lie next to a tie.
        const double nearTie =
            ToDouble(std::to_string(random() % 100'000'000'000'000 * 10 + 1'000'000'000'000'005) + 'e' +
                     std::to_string(-(i % 22)));
        for (const double value : {any, -any, nearTie, power, std::nextafter(power, 0)}) {
            const auto number = PackedNumber::Of(value);
            if (!number) continue;
            ++packed;
            ASSERT_EQ(TextOf(*number), dblToBstr(value));
            ASSERT_EQ(number->Value(), ToDouble(dblToBstr(value)));
        }
    }
    // Values that can't be packed are skipped, so this makes sure that over half of the 100,000
    // were compared.
    EXPECT_GT(packed, 50000);
}

}  // namespace
}  // namespace tabrix
