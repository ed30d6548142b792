#pragma once

#include <string>

#include "format/format_token.h"
#include "format/numerals.h"

namespace tabrix {

/// Whether a section shows a date or a time. The letters in "0.0 m" and "USD 0" are only text.
bool IsDateSection(FormatTokens section);

/// A date serial through a section's date and time codes; empty for one that the calendar doesn't reach.
std::string LayOutDate(FormatTokens section, double serial, bool from1904, NumeralForm form);

}  // namespace tabrix
