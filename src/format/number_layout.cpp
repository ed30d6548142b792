#include "format/number_layout.h"

#include <cstdlib>

#include "format/decimal.h"
#include "foundation/number_text.h"

namespace tabrix {
namespace {

/// "General" writes out numbers up to this power of ten, and down to its inverse.
constexpr int kLongestPlainExponent = 99;

/// What a placeholder shows when there is no digit for it.
std::string_view Padding(const FormatToken& placeholder) {
    return placeholder.text == "0" ? "0" : placeholder.text == "?" ? " " : "";
}

/// The tokens behind the last placeholder.
FormatTokens Tail(FormatTokens tokens) {
    return tokens.last(std::find_if(tokens.rbegin(), tokens.rend(), IsPlaceholder) - tokens.rbegin());
}

/// Writes the places of a whole number one by one, from the highest down to the units at place 0.
class PlaceWriter {
public:
    PlaceWriter(std::string& text, const WholeNumber& number)
        : m_text(text), m_number(number), m_length(static_cast<int>(number.digits.size())) {}

    /// Everything from `place` up, for which there is no placeholder.
    void WriteOverflow(int place) {
        for (int higher = m_length - 1; higher >= place; --higher) Write(higher, "");
    }

    void Write(int place, std::string_view padding) {
        if (place < m_length) {
            WriteDigit(place, m_number.digits[m_length - 1 - place]);
        } else if (padding == "0") {
            WriteDigit(place, '0');
        } else {
            m_text += padding;
        }
    }

private:
    void WriteDigit(int place, char digit) {
        if (m_number.grouped && m_hasDigit && place % 3 == 2) m_text += ',';
        m_text += digit;
        m_hasDigit = true;
    }

    std::string& m_text;
    const WholeNumber& m_number;
    int m_length;
    bool m_hasDigit = false;
};

/// The digits before the point. Below 1 there are none, except that a "?" shows the 0 of 0.5.
std::string WholeDigits(FormatTokens tokens, const Decimal& rounded, double value) {
    const auto units = std::find_if(tokens.rbegin(), tokens.rend(), IsPlaceholder);
    const std::string digits = rounded.Whole();
    return digits.empty() && value != 0 && units != tokens.rend() && units->text == "?" ? "0" : digits;
}

/// "E+" shows the sign of every exponent, "E-" and "E" only a minus.
void AppendExponent(std::string& text, FormatTokens tokens, int exponent) {
    const std::string_view letter = tokens.front().text;
    text += letter.front();
    if (exponent < 0) {
        text += '-';
    } else if (letter.ends_with('+')) {
        text += '+';
    }
    AppendWhole(text, tokens.subspan(1), {std::to_string(std::abs(exponent))});
}

std::string PlainText(Decimal magnitude, bool negative) {
    magnitude.Round();
    const std::string whole = magnitude.Whole();
    const std::string decimals = magnitude.Decimals();
    return (negative ? "-" : "") + (whole.empty() ? "0" : whole) + (decimals.empty() ? "" : "." + decimals);
}

std::string GeneralText(const ShownNumber& number, int scale) {
    Decimal magnitude(number.value, number.precision);
    magnitude.Shift(scale);
    if (std::abs(magnitude.Exponent()) <= kLongestPlainExponent) {
        return PlainText(magnitude, number.value < 0);
    }
    const int exponent = magnitude.ToMantissa(1, number.precision);
    return PlainText(magnitude, number.value < 0) + FormatBstr("E%+d", exponent);
}

}  // namespace

int ScaleOf(FormatTokens section) {
    const auto commas = [](FormatTokens tokens) {
        return static_cast<int>(std::ranges::count(Tail(tokens), FormatToken::Comma, &FormatToken::kind));
    };
    const std::size_t point = Find(section, FormatToken::Point);
    // The commas behind a fraction or an exponent show nothing and leave the value as it is.
    const bool scaled = Has(section, FormatToken::Placeholder) && !Has(section, FormatToken::Slash) &&
                        !Has(section, FormatToken::Exponent);
    const int thousands = scaled ? commas(section.first(point)) + commas(section.subspan(point)) : 0;
    return (Has(section, FormatToken::Percent) ? 2 : 0) - 3 * thousands;
}

bool IsGrouped(FormatTokens whole) {
    return Has(whole.first(whole.size() - Tail(whole).size()), FormatToken::Comma);
}

void AppendWhole(std::string& text, FormatTokens tokens, const WholeNumber& number) {
    const std::size_t first = Find(tokens, FormatToken::Placeholder);
    int place = CountPlaceholders(tokens);
    PlaceWriter writer(text, number);
    AppendLiterals(text, tokens.first(first));
    writer.WriteOverflow(place);
    for (const FormatToken& token : tokens.subspan(first)) {
        if (IsPlaceholder(token)) {
            writer.Write(--place, Padding(token));
        } else {
            AppendLiteral(text, token);
        }
    }
}

void AppendLeftAligned(std::string& text, FormatTokens tokens, std::string_view digits) {
    std::size_t next = 0;
    for (const FormatToken& token : tokens) {
        if (IsPlaceholder(token)) {
            text += next < digits.size() ? digits.substr(next++, 1) : Padding(token);
        } else {
            AppendLiteral(text, token);
        }
    }
}

std::string LayOutDigits(FormatTokens section, const ShownNumber& number) {
    const FormatTokens mantissa = section.first(Find(section, FormatToken::Exponent));
    const FormatTokens exponent = section.subspan(mantissa.size());
    const FormatTokens whole = mantissa.first(Find(mantissa, FormatToken::Point));
    const FormatTokens decimals = mantissa.subspan(whole.size());

    Decimal magnitude(number.value, number.precision);
    magnitude.Shift(ScaleOf(section));
    int power = 0;
    if (exponent.empty()) {
        magnitude.Round(CountPlaceholders(decimals));
    } else {
        power = magnitude.ToMantissa(std::max(CountPlaceholders(whole), 1), CountPlaceholders(decimals));
    }

    // A value that rounds to zero shows no sign of its own; the "-" of a section such as "0;-0" stays.
    std::string text = number.value < 0 && !magnitude.IsZero() ? "-" : "";
    AppendWhole(text, whole, {WholeDigits(whole, magnitude, number.value), IsGrouped(whole)});
    AppendLeftAligned(text, decimals, magnitude.Decimals());
    if (!exponent.empty()) AppendExponent(text, exponent, power);
    return SetDBNum3(text, number.form);
}

std::string LayOutGeneral(FormatTokens section, const ShownNumber& number) {
    // "@" shows the number as a text, its sign included; a section of literals alone shows no number.
    const bool signInFront =
        number.value < 0 && Has(section, FormatToken::General) && !Has(section, FormatToken::Text);
    const double value = signInFront ? -number.value : number.value;
    const std::string digits = GeneralText({value, number.precision, number.form}, ScaleOf(section));
    const bool placeNames = number.form != NumeralForm::FullWidth && Has(section, FormatToken::General);
    const std::string shown = placeNames ? SetDBNum(digits, number.form) : digits;
    std::string text = signInFront ? "-" : "";
    for (const FormatToken& token : section) {
        if (token.kind == FormatToken::General || token.kind == FormatToken::Text) {
            text += shown;
        } else {
            AppendLiteral(text, token);
        }
    }
    return SetDBNum3(text, number.form);
}

std::string LayOutUnformatted(const ShownNumber& number) {
    if (number.form == NumeralForm::FullWidth) return SetDBNum(GeneralText(number, 0), number.form);
    if (number.form == NumeralForm::Arabic) {
        const int exponent = Decimal(number.value, number.precision).Exponent();
        if (exponent > 10) return LayOutDigits(TokenizeFormat("0.00000E+00"), number);
        if (exponent < -6) return LayOutDigits(TokenizeFormat("0.000E+00"), number);
    }
    return SetDBNum3(GeneralText(number, 0), number.form);
}

}  // namespace tabrix
