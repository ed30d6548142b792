#pragma once

#include <string>

#include "format/format_token.h"
#include "format/numerals.h"

namespace tabrix {

/// A finite value, and how its digits are to be written.
struct ShownNumber {
    double value;
    int precision;  ///< significant digits
    NumeralForm form;
};

// A negative number whose section writes no sign of its own, as `"$"#,##0`, has a minus in front of all
// that the section shows: -$1,234. In a section of text, the sign stays with the digits that "@" shows.

/// Through a section's placeholders, with or without an exponent.
std::string LayOutDigits(FormatTokens section, const ShownNumber& number);

/// With all its digits, in the place of each "General" or "@" of a section.
std::string LayOutGeneral(FormatTokens section, const ShownNumber& number);

/// For an empty section. Very large and very small numbers get an exponent.
std::string LayOutUnformatted(const ShownNumber& number);

/// The power of ten by which a section's percent sign and trailing commas scale the value.
int ScaleOf(FormatTokens section);

/// Whether the digits before the point are grouped by thousands: a comma stands before one of their
/// placeholders. A comma behind them only scales.
bool IsGrouped(FormatTokens whole);

struct WholeNumber {
    std::string digits;
    bool grouped = false;  ///< with thousands separators
};

/// Fills the placeholders from the right. The first takes all the digits that are left over.
void AppendWhole(std::string& text, FormatTokens tokens, const WholeNumber& number);

/// Fills the placeholders from the left.
void AppendLeftAligned(std::string& text, FormatTokens tokens, std::string_view digits);

}  // namespace tabrix
