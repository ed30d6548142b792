#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tabrix {

/// In UTF-16 units.
constexpr std::size_t kMaxSheetName = 31;

enum class SheetNameForm { Invalid, Bare, Quoted };

/// Whether a sheet may have this name, and how formulas then write it.
SheetNameForm CheckSheetName(std::string_view name);

/// The name as formulas write it; empty for an invalid one.
std::string GetSheetNameString(std::string_view name);

/// The name in quotes, whether it needs them or not.
std::string QuoteSheetName(std::string_view name);
/// The reverse; a name without quotes stays as it is.
std::string UnquoteSheetName(std::string_view text);

/// A reference taken apart at the "!" after its sheet.
struct SheetPrefixed {
    std::string sheet;      ///< without quotes; empty where the prefix is none that a sheet could have
    std::string_view rest;  ///< what follows the "!"
};
/// "Sheet1!A1" and "'My ''B'''!A1" give the sheets Sheet1 and My 'B' before A1. Nothing for a text without a
/// "!". A name without quotes is taken up to the first "!", and may not hold a quote.
std::optional<SheetPrefixed> SplitSheetPrefix(std::string_view text);

}  // namespace tabrix
