#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Text is UTF-8 everywhere in the engine. Limits that spreadsheets count in UTF-16 units use Utf16Length.
namespace tabrix {

bool IsUtf8(std::string_view text);
std::size_t Utf16Length(std::string_view text);
/// As many whole characters from the start of a text as fit into so many UTF-16 units.
std::string_view Utf16Prefix(std::string_view text, std::size_t units);

constexpr bool IsAscii(char byte) {
    return static_cast<unsigned char>(byte) < 0x80;
}
constexpr bool IsContinuationByte(char byte) {
    return (byte & 0xC0) == 0x80;
}

/// Both conversions put U+FFFD in the place of what is not a character.
std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u16string_view text);
void AppendUtf8(std::string& text, char32_t character);

/// A key that is equal for texts that differ only in case.
std::string FoldCase(std::string_view text);
/// A key that is equal for texts that differ only in case or in character width.
std::string FoldCaseAndWidth(std::string_view text);

/// Negative, zero or positive: the order of the two texts' FoldCase keys.
int CompareNoCase(std::string_view a, std::string_view b);

inline bool EqualsNoCase(std::string_view a, std::string_view b) {
    return CompareNoCase(a, b) == 0;
}

/// For an ASCII prefix.
inline bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

inline bool HasAnyChar(std::string_view text, std::string_view asciiSet) {
    return text.find_first_of(asciiSet) != std::string_view::npos;
}

/// Whether each character of the text is a letter or a digit of any script (a Unicode letter or number), or
/// one of the ASCII characters of `also`.
bool HasOnlyLettersAndDigits(std::string_view text, std::string_view also = {});

/// Takes so many bytes off the start of a text, or all that it has.
inline std::string_view TakePrefix(std::string_view& text, std::size_t length) {
    const std::string_view prefix = text.substr(0, length);
    text.remove_prefix(prefix.size());
    return prefix;
}

/// Whether the system would take all of the text for a path: UTF-8 without a NUL.
inline bool IsPathText(std::string_view text) {
    return IsUtf8(text) && text.find('\0') == std::string_view::npos;
}

/// The text with every `from` replaced by `to`.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// Unlike <cctype>, these ignore the process locale.
constexpr bool IsDigit(char32_t c) {
    return c >= '0' && c <= '9';
}
constexpr bool IsLetter(char32_t c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
constexpr bool IsXmlSpace(char32_t c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
template <class Char>
constexpr Char ToUpperAscii(Char c) {
    return c >= 'a' && c <= 'z' ? static_cast<Char>(c - 'a' + 'A') : c;
}

/// The text without XML white space at either end.
std::string_view Trim(std::string_view text);

}  // namespace tabrix
