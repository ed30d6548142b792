#pragma once

#include <optional>
#include <vector>

#include "format/format_token.h"
#include "format/numerals.h"

// A format code has sections, separated by ";". Each value is shown by one of them.
namespace tabrix {

/// Takes the numeral-form tag, and the locale tags that go with it, out of a format's tokens.
NumeralForm TakeNumeralForm(std::vector<FormatToken>& tokens);

/// Makes each "," that is not a number's thousands separator or scaling mark a literal comma: those of a
/// date, a time, a text or a General section, one before the first digit placeholder, and one after a
/// literal that follows the digits, as in `0" m",`.
void ResolveCommas(std::vector<FormatToken>& tokens);

/// At least one section; the sections point into `tokens`.
std::vector<FormatTokens> SplitSections(FormatTokens tokens);

struct ChosenSection {
    std::size_t index = 0;
    bool ownsSign = false;  ///< the section shows the magnitude of a negative number, and any sign itself
};

/// By the sections' conditions, or else by the sign of the number.
ChosenSection ChooseNumberSection(const std::vector<FormatTokens>& sections, double value);
FormatTokens ChooseTextSection(const std::vector<FormatTokens>& sections);

/// The palette index, 8 to 63, of the colour that a section names.
std::optional<int> SectionColor(FormatTokens section);

}  // namespace tabrix
