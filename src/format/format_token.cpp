/*
 * Cuts a number-format code into tokens that view the code's own characters, and appends the plain
 * text of tokens that show no part of a value. TokenizeFormat calls Tokenizer::Next until nothing
 * is left; each call takes at least one character off the front of m_rest, so the loop ends.
 * Between tokens, only whether the last one was a placeholder is carried over, to tell a decimal
 * point from a full stop.
 */
#include "format/format_token.h"

#include "platform/text.h"

namespace tabrix {
namespace {

constexpr std::string_view kPlaceholders = "0#?";

bool HasAt(std::string_view text, std::size_t at, std::string_view set) {
    return at < text.size() && set.find(text[at]) != std::string_view::npos;
}

/// How often the first letter of a text is repeated, in either case.
std::size_t RunLength(std::string_view text) {
    const auto differs = [&](char c) { return ToUpperAscii(c) != ToUpperAscii(text.front()); };
    return std::ranges::find_if(text, differs) - text.begin();
}

FormatToken BracketToken(std::string_view content) {
    if (content.starts_with('$')) {
        // A currency symbol, a locale, or both: "$€-407".
        content.remove_prefix(1);
        // "[$€-407]" gives the literal "€"; "[$-F800]" has no symbol and becomes the tag "-F800",
        // whose leading "-" is what TakeNumeralForm looks for.
        const std::string_view symbol = content.substr(0, content.find('-'));
        return symbol.empty() ? FormatToken{FormatToken::Tag, content}
                              : FormatToken{FormatToken::Literal, symbol};
    }
    // One repeated letter, as in "[mm]", is elapsed time; "[hm]" and "[Red]" stay tags.
    const bool elapsed = HasAt(content, 0, "hmsHMS") && RunLength(content) == content.size();
    return {elapsed ? FormatToken::Elapsed : FormatToken::Tag, content};
}

class Tokenizer {
public:
    explicit Tokenizer(std::string_view format) : m_rest(format) {}

    bool AtEnd() const { return m_rest.empty(); }

    FormatToken Next(bool afterPlaceholder) {
        switch (m_rest.front()) {
            case '"': return {FormatToken::Literal, TakeEnclosed('"')};
            case '[': return BracketToken(TakeEnclosed(']'));
            case '\\': return {FormatToken::Literal, TakeOperand()};
            case '_': return {FormatToken::Spacing, TakeOperand()};
            case '*': return {FormatToken::Fill, TakeOperand()};
            case ';': return {FormatToken::Separator, Take(1)};
            case '@': return {FormatToken::Text, Take(1)};
            case ',': return {FormatToken::Comma, Take(1)};
            case '%': return {FormatToken::Percent, Take(1)};
            case '/': return {FormatToken::Slash, Take(1)};
            case '.': {
                // The point counts as decimal in "0.", "0.0" and ".0", but is text in "d.m".
                const bool point = afterPlaceholder || HasAt(m_rest, 1, kPlaceholders);
                return {point ? FormatToken::Point : FormatToken::Literal, Take(1)};
            }
        }
        // Tested before the digits, since "0" is one of them too: "100" is a single Integer, but
        // "012" is a placeholder and then the Integer "12".
        if (HasAt(m_rest, 0, kPlaceholders)) return {FormatToken::Placeholder, Take(1)};
        if (IsDigit(m_rest.front())) {
            return {FormatToken::Integer, Take(m_rest.find_first_not_of("0123456789"))};
        }
        if (IsLetter(m_rest.front())) return NextWord();
        return {FormatToken::Literal, TakeCharacter()};
    }

private:
    FormatToken NextWord() {
        // Whole words come first, or "General" would break up after its "G", a date letter, and
        // "AM/PM" at its slash.
        constexpr FormatToken kWords[] = {
            {FormatToken::General, "General"}, {FormatToken::AmPm, "AM/PM"}, {FormatToken::AmPm, "A/P"}};
        for (const FormatToken& word : kWords) {
            if (StartsWithNoCase(m_rest, word.text)) return {word.kind, Take(word.text.size())};
        }
        // "E" is an exponent only with a placeholder after it, as in "0E+00" or "0E0"; otherwise
        // it is a date letter below.
        if (HasAt(m_rest, 0, "Ee")) {
            const std::size_t length = HasAt(m_rest, 1, "+-") ? 2 : 1;
            if (HasAt(m_rest, length, kPlaceholders)) return {FormatToken::Exponent, Take(length)};
        }
        const std::string_view run = Take(RunLength(m_rest));
        // A run of "a" is a date code from three letters on; a shorter one is shown as it stands.
        const bool code = HasAt(run, 0, "ymdhnsgeYMDHSGE") || (HasAt(run, 0, "aA") && run.size() >= 3);
        return {code ? FormatToken::DateCode : FormatToken::Literal, run};
    }

    std::string_view Take(std::size_t length) { return TakePrefix(m_rest, length); }

    std::string_view TakeCharacter() {
        std::size_t length = 1;
        while (length < m_rest.size() && IsContinuationByte(m_rest[length])) ++length;
        return Take(length);
    }

    std::string_view TakeOperand() {
        Take(1);
        return TakeCharacter();
    }

    std::string_view TakeEnclosed(char closing) {
        Take(1);
        // Without a closing mark, find gives npos and the rest of the code is taken. A backslash
        // doesn't escape the closing mark here.
        const std::string_view content = Take(m_rest.find(closing));
        Take(1);
        return content;
    }

    std::string_view m_rest;
};

}  // namespace

std::vector<FormatToken> TokenizeFormat(std::string_view format) {
    std::vector<FormatToken> tokens;
    for (Tokenizer tokenizer(format); !tokenizer.AtEnd();) {
        tokens.push_back(tokenizer.Next(!tokens.empty() && IsPlaceholder(tokens.back())));
    }
    return tokens;
}

void AppendLiteral(std::string& text, const FormatToken& token) {
    switch (token.kind) {
        case FormatToken::Tag:
        case FormatToken::General:
        case FormatToken::Text:
        case FormatToken::Comma: break;
        case FormatToken::Spacing: text += ' '; break;
        case FormatToken::Fill:
            // A "*" that ends the code has no character to repeat, so no mark is written.
            if (!token.text.empty()) text.append(1, kFillMark).append(token.text);
            break;
        default: text += token.text;
    }
}

void AppendLiterals(std::string& text, FormatTokens tokens) {
    for (const FormatToken& token : tokens) AppendLiteral(text, token);
}

}  // namespace tabrix
