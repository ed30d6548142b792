#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tabrix {

/// In rendered text, stands before a character that is to be repeated until the cell is full.
constexpr char kFillMark = '\x04';

/// One element of a number-format code.
struct FormatToken {
    enum Kind {
        Separator,    ///< ";"
        Literal,      ///< a plain, quoted or escaped text, or a currency symbol
        Spacing,      ///< "_" and the character whose width it leaves
        Fill,         ///< "*" and the character to repeat
        Tag,          ///< a bracket with a colour, a condition or a numeral form
        General,      ///< "General"
        Text,         ///< "@"
        Placeholder,  ///< "0", "#" or "?"
        Integer,      ///< digits that stand for themselves, as in a fixed denominator
        Point,        ///< "." next to a placeholder
        Comma,        ///< "," that separates or scales the digits of a number (see ResolveCommas)
        Percent,      ///< "%"
        Slash,        ///< "/"
        Exponent,     ///< "E+", "E-" or "E" before a placeholder
        DateCode,     ///< a run of one date or time letter
        Elapsed,      ///< a run of "h", "m" or "s" in a bracket
        AmPm,         ///< "AM/PM" or "A/P"
    };

    Kind kind;
    std::string_view text;  ///< without quotes, brackets or escape character
};

using FormatTokens = std::span<const FormatToken>;

/// The tokens point into `format`. Any text is a format: an open quote or bracket runs to the end.
std::vector<FormatToken> TokenizeFormat(std::string_view format);

/// Appends what a token shows where it has no part of the value to show.
void AppendLiteral(std::string& text, const FormatToken& token);
void AppendLiterals(std::string& text, FormatTokens tokens);

/// The position of the first token of a kind; the number of tokens when there is none.
inline std::size_t Find(FormatTokens tokens, FormatToken::Kind kind) {
    return std::ranges::find(tokens, kind, &FormatToken::kind) - tokens.begin();
}

inline bool Has(FormatTokens tokens, FormatToken::Kind kind) {
    return Find(tokens, kind) < tokens.size();
}

/// The position of the first token that shows the value or a digit of it; as Find when there is none.
inline std::size_t FindValue(FormatTokens tokens) {
    return std::min({Find(tokens, FormatToken::Placeholder), Find(tokens, FormatToken::General),
                     Find(tokens, FormatToken::Text)});
}

inline bool IsPlaceholder(const FormatToken& token) {
    return token.kind == FormatToken::Placeholder;
}

inline int CountPlaceholders(FormatTokens tokens) {
    return static_cast<int>(std::ranges::count_if(tokens, IsPlaceholder));
}

}  // namespace tabrix
