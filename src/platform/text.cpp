/*
 * Measures, converts, folds and compares UTF-8 text by Unicode character. Most functions that need
 * whole characters take them off the front of a view one at a time, and a malformed byte counts
 * there as U+FFFD. Results that are built up go back through one encoder, which also refuses
 * surrogates. The folding functions and the comparison share one lower-casing rule, so equal keys
 * and a comparison of zero agree.
 */
#include "platform/text.h"

#include <utf8.h>
#include <utf8proc.h>

#include <algorithm>
#include <iterator>

namespace tabrix {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

/// Takes the first character off a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
    utf8proc_int32_t character = static_cast<unsigned char>(text.front());
    utf8proc_ssize_t length = 1;
    if (character >= 0x80) {
        length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                  static_cast<utf8proc_ssize_t>(text.size()), &character);
    }
    // A malformed sequence loses just one byte, so the callers' loops always advance and resume at
    // the next possible character. The two bytes E2 82 alone give U+FFFD twice.
    text.remove_prefix(length > 0 ? length : 1);
    return length > 0 ? character : kReplacement;
}

/// The UTF-16 units of the character that a byte begins.
std::size_t Utf16Units(char byte) {
    // Continuation bytes count 0, other bytes 1, and bytes from 0xF0 up 2, because those begin the
    // four-byte characters that need a surrogate pair.
    return !IsContinuationByte(byte) + (static_cast<unsigned char>(byte) >= 0xF0);
}

char32_t Lower(char32_t c) {
    if (c < 0x80) return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
    // Going through upper case first joins lower-case variants that share a capital: final sigma
    // U+03C2 becomes U+03A3 and then U+03C3, the same as the ordinary small sigma.
    return utf8proc_tolower(utf8proc_toupper(static_cast<utf8proc_int32_t>(c)));
}

/// The ordinary form of a full-width or half-width character.
char32_t OrdinaryWidth(char32_t c) {
    const auto character = static_cast<utf8proc_int32_t>(c);
    const auto type = utf8proc_get_property(character)->decomp_type;
    if (type != UTF8PROC_DECOMP_TYPE_WIDE && type != UTF8PROC_DECOMP_TYPE_NARROW) return c;
    utf8proc_int32_t parts[4];
    const auto options = static_cast<utf8proc_option_t>(UTF8PROC_DECOMPOSE | UTF8PROC_COMPAT);
    // Only a one-to-one replacement is taken: U+FF21 becomes "A". Any other outcome leaves the
    // character as it was.
    return utf8proc_decompose_char(character, parts, 4, options, nullptr) == 1 ? parts[0] : c;
}

/// Of the Unicode categories L and N.
bool IsLetterOrNumber(char32_t c) {
    switch (utf8proc_category(static_cast<utf8proc_int32_t>(c))) {
        case UTF8PROC_CATEGORY_LU:
        case UTF8PROC_CATEGORY_LL:
        case UTF8PROC_CATEGORY_LT:
        case UTF8PROC_CATEGORY_LM:
        case UTF8PROC_CATEGORY_LO:
        case UTF8PROC_CATEGORY_ND:
        case UTF8PROC_CATEGORY_NL:
        case UTF8PROC_CATEGORY_NO: return true;
        default: return false;
    }
}

}  // namespace

bool IsUtf8(std::string_view text) {
    // The plain ASCII start is skipped cheaply; full validation begins at the first other byte.
    // Empty text is valid.
    return utf8::is_valid(std::ranges::find_if_not(text, IsAscii), text.end());
}

std::size_t Utf16Length(std::string_view text) {
    std::size_t length = 0;
    for (const char byte : text) length += Utf16Units(byte);
    return length;
}

std::string_view Utf16Prefix(std::string_view text, std::size_t units) {
    std::size_t length = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        length += Utf16Units(text[at]);
        // The limit can only be passed at a byte that begins a character, so the cut never splits
        // one. For "a" followed by U+1F600 and a limit of 2, the count goes 1, then 3, and only
        // "a" is returned.
        if (length > units) return text.substr(0, at);
    }
    return text;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string result;
    result.reserve(text.size());
    while (!text.empty()) {
        const char32_t c = TakeCharacter(text);
        if (c < 0x10000) {
            result += static_cast<char16_t>(c);
        } else {
            // 0xD7C0 is 0xD800 less 0x10000 >> 10, which saves subtracting 0x10000 first. U+1F600
            // gives 0xD7C0 + 0x7D = 0xD83D, then 0xDC00 + 0x200 = 0xDE00.
            result += static_cast<char16_t>(0xD7C0 + (c >> 10));
            result += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        }
    }
    return result;
}

std::string ToUtf8(std::u16string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        // Only a high surrogate directly followed by a low one is joined, and the low one is then
        // skipped. A lone surrogate goes on unchanged, and AppendUtf8 replaces it.
        if ((c & 0xFC00) == 0xD800 && i + 1 < text.size() && (text[i + 1] & 0xFC00) == 0xDC00) {
            c = 0x10000 + ((c & 0x3FF) << 10) + (text[++i] & 0x3FF);
        }
        AppendUtf8(result, c);
    }
    return result;
}

void AppendUtf8(std::string& text, char32_t character) {
    // The check has to come first, because the unchecked append would encode a surrogate or an
    // out-of-range value as it stands.
    const bool valid = character <= 0x10FFFF && (character < 0xD800 || character > 0xDFFF);
    utf8::unchecked::append(valid ? character : kReplacement, std::back_inserter(text));
}

std::string FoldCase(std::string_view text) {
    std::string key;
    while (!text.empty()) AppendUtf8(key, Lower(TakeCharacter(text)));
    return key;
}

std::string FoldCaseAndWidth(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += Lower(OrdinaryWidth(TakeCharacter(text)));
    // A half-width kana carries its voicing mark as a character of its own.
    const auto length = utf8proc_normalize_utf32(reinterpret_cast<utf8proc_int32_t*>(characters.data()),
                                                 std::ssize(characters), UTF8PROC_COMPOSE);
    std::string key;
    // Composition works in place and may shorten the text, so the returned length counts, not the
    // string's size. Half-width U+FF76 U+FF9E becomes U+30AB U+3099 and then the single U+30AC.
    for (utf8proc_ssize_t i = 0; i < length; ++i) AppendUtf8(key, characters[i]);
    return key;
}

bool HasOnlyLettersAndDigits(std::string_view text, std::string_view also) {
    while (!text.empty()) {
        // The ASCII test keeps a byte of a longer character from being looked up in `also`.
        // Malformed bytes arrive as U+FFFD, which is a symbol, and so fail. Empty text passes.
        if (IsAscii(text.front()) && also.find(text.front()) != std::string_view::npos) {
            text.remove_prefix(1);
        } else if (!IsLetterOrNumber(TakeCharacter(text))) {
            return false;
        }
    }
    return true;
}

int CompareNoCase(std::string_view a, std::string_view b) {
    if (a == b) return 0;
    while (!a.empty() && !b.empty()) {
        const char32_t left = Lower(TakeCharacter(a));
        const char32_t right = Lower(TakeCharacter(b));
        if (left != right) return left < right ? -1 : 1;
    }
    // One text has run out here. If the other has characters left, the shorter sorts first: "ab"
    // against "ABC" gives 0 - 1 = -1.
    return static_cast<int>(!a.empty()) - static_cast<int>(!b.empty());
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (std::size_t at; (at = text.find(from)) != std::string_view::npos;) {
        // The search goes on behind each match, so inserted text is not searched again: replacing
        // "a" by "aa" in "aa" gives "aaaa".
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsXmlSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsXmlSpace(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace tabrix
