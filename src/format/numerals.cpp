/*
 * Rewrites the digits of an already formatted number as Japanese or full-width numerals. One way
 * replaces digit by digit and lets all other characters through; the other adds place names to the
 * whole part and leaves the decimals to the first. Numbers that place names can't express fall
 * back to the digit-by-digit way.
 */
#include "format/numerals.h"

#include <algorithm>
#include <array>

#include "platform/text.h"

namespace tabrix {
namespace {

using DigitTable = std::array<std::string_view, 10>;
constexpr DigitTable pszNum1 = {"〇", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
constexpr DigitTable pszNum2 = {"〇", "壱", "弐", "参", "四", "伍", "六", "七", "八", "九"};
constexpr DigitTable pszNum3 = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};

/// From the units up. Every fourth place names a group of four digits.
using PlaceTable = std::array<std::string_view, 16>;
constexpr PlaceTable pszPlace1 = {"",   "十", "百", "千", "万", "十", "百", "千",
                                  "億", "十", "百", "千", "兆", "十", "百", "千"};
constexpr PlaceTable pszPlace2 = {"",   "拾", "百", "阡", "萬", "拾", "百", "阡",
                                  "億", "拾", "百", "阡", "兆", "拾", "百", "阡"};
constexpr std::size_t kGroupSize = 4;

std::string_view Numeral(char digit, NumeralForm form) {
    const DigitTable& table = form == NumeralForm::Kanji    ? pszNum1
                              : form == NumeralForm::Formal ? pszNum2
                                                            : pszNum3;
    // Expects an ASCII digit; anything else would index outside the table.
    return table[digit - '0'];
}

// Takes at most 16 digits, the size of the place tables.
std::string WithPlaceNames(std::string_view digits, NumeralForm form) {
    const bool formal = form == NumeralForm::Formal;
    std::string text;
    bool groupHasDigit = false;
    std::size_t place = digits.size();
    for (const char digit : digits) {
        const bool endsGroup = --place % kGroupSize == 0;
        const bool impliedOne = digit == '1' && !endsGroup && !formal;  // 十, not 一十
        if (digit != '0' && !impliedOne) text += Numeral(digit, form);
        // A group is named even if its last digit is 0, provided an earlier one wasn't: 100000
        // gives 十万. A group of zeros gets no name, so 100000000 is 一億 without 万.
        if (digit != '0' || (endsGroup && groupHasDigit)) text += (formal ? pszPlace2 : pszPlace1)[place];
        groupHasDigit = !endsGroup && (groupHasDigit || digit != '0');
    }
    return text;
}

}  // namespace

std::string SetDBNum3(std::string_view source, NumeralForm form) {
    if (form == NumeralForm::Arabic) return std::string(source);
    std::string text;
    for (const char c : source) {
        if (IsDigit(c)) {
            text += Numeral(c, form);
        } else {
            text += c;
        }
    }
    return text;
}

std::string SetDBNum(std::string_view source, NumeralForm form) {
    const std::size_t start = source.starts_with('-') ? 1 : 0;
    // Without a point, find returns npos; capping it keeps the later substr(end) in range.
    const std::size_t end = std::min(source.find('.'), source.size());
    const std::string_view whole = source.substr(start, end - start);
    // Zero has no place names, so "0.5" goes digit by digit to 〇.五. So does a number with an
    // exponent and no point, as "1E+15", because its whole part isn't all digits.
    const bool hasPlaces = form != NumeralForm::Arabic && whole.size() <= pszPlace1.size() &&
                           std::ranges::all_of(whole, IsDigit) && HasAnyChar(whole, "123456789");
    if (!hasPlaces) return SetDBNum3(source, form);
    return std::string(source.substr(0, start)) + WithPlaceNames(whole, form) +
           SetDBNum3(source.substr(end), form);
}

}  // namespace tabrix
