#include "format/fraction_layout.h"

#include <cmath>

#include "format/decimal.h"
#include "foundation/number_text.h"

namespace tabrix {
namespace {

/// A longer denominator would only spell out the rounding error of the value.
constexpr int kMostDigits = 7;
/// Beyond this the numerator could overflow.
constexpr double kLargestValue = 1e290;

/// The stretches of a section such as `# ??/?? "in"`, in their order.
struct FractionPattern {
    FormatTokens whole;        ///< all that is before the numerator
    FormatTokens numerator;    ///< from its first placeholder up to the slash
    FormatTokens gap;          ///< from the slash to the denominator
    FormatTokens denominator;  ///< placeholders, or one fixed integer
    FormatTokens rest;

    bool IsFixed() const { return denominator.front().kind == FormatToken::Integer; }
    bool HasWholePart() const { return Has(whole, FormatToken::Placeholder); }
    int Digits() const {
        return static_cast<int>(IsFixed() ? denominator.front().text.size() : denominator.size());
    }
};

std::optional<FractionPattern> FindPattern(FormatTokens section) {
    const auto isNumber = [](const FormatToken& token) {
        return IsPlaceholder(token) || token.kind == FormatToken::Integer;
    };

    const FormatTokens before = section.first(Find(section, FormatToken::Slash));
    const auto slash = section.begin() + std::ssize(before);
    const auto units = std::find_if(before.rbegin(), before.rend(), IsPlaceholder);
    const auto denominator = std::find_if(slash, section.end(), isNumber);
    if (units == before.rend() || denominator == section.end() || Has(before, FormatToken::Point)) {
        return std::nullopt;
    }

    const auto numerator =
        section.begin() + (before.rend() - std::find_if_not(units, before.rend(), IsPlaceholder));
    const auto rest = IsPlaceholder(*denominator)
                          ? std::find_if_not(denominator, section.end(), IsPlaceholder)
                          : denominator + 1;
    const FractionPattern pattern{{section.begin(), numerator},
                                  {numerator, slash},
                                  {slash, denominator},
                                  {denominator, rest},
                                  {rest, section.end()}};
    if (pattern.IsFixed() && pattern.Digits() > kMostDigits) return std::nullopt;
    return pattern;
}

struct MixedNumber {
    double whole;
    double numerator;
    std::int64_t denominator;

    bool IsZero() const { return whole == 0 && numerator == 0; }
};

/// The nearest number that a pattern can show. Without a whole part, that is an improper fraction.
MixedNumber Approximate(double magnitude, const FractionPattern& pattern) {
    const double whole = std::floor(magnitude);
    Fraction part{};
    if (pattern.IsFixed()) {
        part.denominator = ToInt(pattern.denominator.front().text);
        part.numerator = std::llround((magnitude - whole) * part.denominator);
    } else {
        part = GetFraction(magnitude - whole, pattern.Digits());
    }
    if (!pattern.HasWholePart()) {
        return {0, whole * part.denominator + part.numerator, part.denominator};
    }
    if (part.numerator == part.denominator) return {whole + 1, 0, part.denominator};
    return {whole, static_cast<double>(part.numerator), part.denominator};
}

std::string DigitsOf(double integer, int precision) {
    Decimal decimal(integer, precision);
    decimal.Round();
    return decimal.Whole();
}

void AppendDenominator(std::string& text, const FractionPattern& pattern, const MixedNumber& mixed) {
    const std::string_view first = pattern.denominator.front().text;
    const std::string digits = std::to_string(mixed.denominator);
    // A whole number leaves the room of its fraction blank, so that a column stays aligned. Without a
    // whole part, every number is a fraction: 0 is 0/1.
    const bool blank = mixed.numerator == 0 && first != "0" && pattern.HasWholePart();
    text += blank ? ' ' : '/';
    AppendLiterals(text, pattern.gap.subspan(1));
    if (blank) {
        text.append(first == "#" ? 0 : pattern.Digits(), ' ');
    } else if (pattern.IsFixed()) {
        text += digits;
    } else if (first == "?") {
        text.append(digits).append(pattern.Digits() - digits.size(), ' ');
    } else {
        AppendWhole(text, pattern.denominator, {digits});
    }
}

}  // namespace

Fraction GetFraction(double value, int digits) {
    const auto limit = std::llround(std::pow(10, std::min(digits, kMostDigits))) - 1;
    const auto error = [&](Fraction fraction) {
        return std::abs(value - static_cast<double>(fraction.numerator) / fraction.denominator);
    };
    // Follow the convergents of the continued fraction for as long as their denominators fit.
    Fraction previous{1, 0}, last{0, 1};
    for (double rest = value; rest > 0;) {
        const double term = std::floor(1 / rest);
        const std::int64_t room = (limit - previous.denominator) / last.denominator;
        const std::int64_t steps = term > room ? room : static_cast<std::int64_t>(term);
        const Fraction next{previous.numerator + steps * last.numerator,
                            previous.denominator + steps * last.denominator};
        if (term > room) return error(next) < error(last) ? next : last;
        previous = last;
        last = next;
        rest = 1 / rest - term;
    }
    return last;
}

std::optional<std::string> LayOutFraction(FormatTokens section, const ShownNumber& number) {
    const std::optional<FractionPattern> pattern = FindPattern(section);
    if (!pattern) return std::nullopt;
    const double magnitude = std::abs(number.value) * std::pow(10, ScaleOf(section));
    if (magnitude > kLargestValue) return LayOutUnformatted(number);

    const MixedNumber mixed = Approximate(magnitude, *pattern);
    // Zero is shown as a whole number is, with a "0" for its whole part or else for its numerator. Its
    // minus sign stays.
    const bool zeroWhole = mixed.IsZero() && pattern->HasWholePart();
    const bool zeroNumerator = mixed.IsZero() && !pattern->HasWholePart();
    std::string text = number.value < 0 ? "-" : "";
    AppendWhole(text, pattern->whole,
                {zeroWhole ? "0" : DigitsOf(mixed.whole, number.precision), IsGrouped(pattern->whole)});
    AppendWhole(text, pattern->numerator,
                {zeroNumerator ? "0" : DigitsOf(mixed.numerator, number.precision)});
    AppendDenominator(text, *pattern, mixed);
    AppendLiterals(text, pattern->rest);
    return SetDBNum3(text, number.form);
}

}  // namespace tabrix
