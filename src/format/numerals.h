#pragma once

#include <string>
#include <string_view>

namespace tabrix {

/// The numerals that a "[DBNum1]" to "[DBNum3]" tag asks for.
enum class NumeralForm { Arabic, Kanji, Formal, FullWidth };

/// Replaces each digit by the form's and copies everything else: 2024 is 二〇二四.
std::string SetDBNum3(std::string_view source, NumeralForm form);

/// Writes a number in decimal notation with place names: 2024 is 二千二十四. A number that they can't
/// express (below 1, beyond 16 digits, or with thousands separators) is converted digit by digit.
std::string SetDBNum(std::string_view source, NumeralForm form);

}  // namespace tabrix
