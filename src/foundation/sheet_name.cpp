#include "foundation/sheet_name.h"

#include "foundation/cell_reference.h"
#include "foundation/number_text.h"
#include "platform/text.h"

namespace tabrix {
namespace {

constexpr std::string_view kRightQuote = "\u2019";
constexpr std::string_view kTwoRightQuotes = "\u2019\u2019";

std::string FoldFullWidthAscii(std::string_view name) {
    std::u16string units = ToUtf16(name);
    for (char16_t& unit : units) {
        if (unit >= 0xFF00) unit = static_cast<char16_t>(unit - 0xFF00 + 0x20);
    }
    return ToUtf8(units);
}

/// "R", "C", "RC", and all that begins like "R1" or "C5", would be read as an R1C1 reference.
bool LooksLikeR1C1(std::string_view name) {
    if (EqualsNoCase(name, "R") || EqualsNoCase(name, "C") || EqualsNoCase(name, "RC")) return true;
    const char axis = ToUpperAscii(name.front());
    if ((axis != 'R' && axis != 'C') || name.size() < 2 || !IsDigit(name[1])) return false;
    const int number = ToInt(name.substr(1));
    return number >= 1 && number <= (axis == 'R' ? kLastRow : kLastColumn) + 1;
}

}  // namespace

SheetNameForm CheckSheetName(std::string_view name) {
    if (name.empty() || Utf16Length(name) > kMaxSheetName) return SheetNameForm::Invalid;
    const std::string folded = FoldFullWidthAscii(name);
    const auto atAnEnd = [&](std::string_view s) { return folded.starts_with(s) || folded.ends_with(s); };
    if (HasAnyChar(folded, ":\\/?*[]") || atAnEnd("'") || atAnEnd(kRightQuote)) return SheetNameForm::Invalid;
    // Formulas can't hold a control character, so they could not name such a sheet.
    for (const unsigned char c : name) {
        if (c < 0x20) return SheetNameForm::Invalid;
    }

    // Any other character, of any script, may be an operator or a separator to some reader of formulas.
    const auto cell = A1toXY(folded);
    const bool quoted = IsDigit(folded.front()) || !HasOnlyLettersAndDigits(name, "_") ||
                        LooksLikeR1C1(folded) || (cell && cell->row >= 0);
    return quoted ? SheetNameForm::Quoted : SheetNameForm::Bare;
}

std::string GetSheetNameString(std::string_view name) {
    const SheetNameForm form = CheckSheetName(name);
    if (form == SheetNameForm::Invalid) return {};
    return form == SheetNameForm::Bare ? std::string(name) : QuoteSheetName(name);
}

std::string QuoteSheetName(std::string_view name) {
    return '\'' + ReplaceAll(ReplaceAll(name, "'", "''"), kRightQuote, kTwoRightQuotes) + '\'';
}

std::string UnquoteSheetName(std::string_view text) {
    if (!text.starts_with('\'')) return std::string(text);
    return ReplaceAll(ReplaceAll(text.substr(1, text.size() - 2), "''", "'"), kTwoRightQuotes, kRightQuote);
}

std::optional<SheetPrefixed> SplitSheetPrefix(std::string_view text) {
    const std::size_t mark = text.find('!');
    if (mark == std::string_view::npos) return std::nullopt;
    if (!text.starts_with('\'')) {
        const std::string_view sheet = text.substr(0, mark);
        return SheetPrefixed{HasAnyChar(sheet, "'") ? "" : std::string(sheet), text.substr(mark + 1)};
    }
    // Inside the quotes, two of them stand for one.
    std::size_t close = text.find('\'', 1);
    while (close != std::string_view::npos && text.substr(close, 2) == "''") {
        close = text.find('\'', close + 2);
    }
    if (close == std::string_view::npos || text.substr(close, 2) != "'!") {
        return SheetPrefixed{"", text.substr(mark + 1)};
    }
    return SheetPrefixed{UnquoteSheetName(text.substr(0, close + 1)), text.substr(close + 2)};
}

}  // namespace tabrix
