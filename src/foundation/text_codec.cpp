/*
 * Turns raw XML content into plain text, and converts texts to and from the "_xHHHH_" escapes of
 * spreadsheet files. The two jobs are separate: DecodeEntities resolves references and leaves
 * escapes alone, while ConvertCtrlChars handles escapes and gives "&" no special meaning. Both
 * read their numbers through ParseCode. Nothing is kept between calls.
 */
#include "foundation/text_codec.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <utility>

#include "foundation/number_text.h"
#include "foundation/xml_encoding.h"
#include "platform/text.h"

namespace tabrix {
namespace {

// "_x", four hexadecimal digits and the closing "_".
constexpr std::size_t kEscapeLength = 7;

// Succeeds only if the digits are used up to the last one, so an empty text, a stray character or
// a number beyond 32 bits gives nullopt.
std::optional<char32_t> ParseCode(std::string_view digits, int base) {
    std::uint32_t code = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), code, base);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return code;
}

/// `name` is what stands between "&" and ";".
std::optional<char32_t> ResolveReference(std::string_view name) {
    if (name.starts_with("#x")) return ParseCode(name.substr(2), 16);
    if (name.starts_with('#')) return ParseCode(name.substr(1), 10);
    constexpr std::pair<std::string_view, char> kEntities[] = {
        {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};
    for (const auto& [entity, character] : kEntities) {
        if (name == entity) return character;
    }
    return std::nullopt;
}

/// The unit of the "_xHHHH" that a text begins with.
std::optional<char32_t> EscapeOpening(std::string_view text) {
    // The length test also makes text[6] valid for the callers, who have to look at the closing
    // "_" themselves.
    if (text.size() < kEscapeLength || !text.starts_with("_x")) return std::nullopt;
    return ParseCode(text.substr(2, 4), 16);
}

// "_xD83D__xDE00_" gathers two units that are converted together, giving the one character
// U+1F600. Converted one at a time they would be lone surrogates.
std::string Decode(std::string_view text) {
    std::string result;
    std::u16string units;  // escapes in a row, which may pair up as surrogates
    while (!text.empty()) {
        if (const auto unit = EscapeOpening(text); unit && text[6] == '_') {
            units += static_cast<char16_t>(*unit);
            text.remove_prefix(kEscapeLength);
        } else {
            if (!units.empty()) result += ToUtf8(std::exchange(units, {}));
            result += text.front();
            text.remove_prefix(1);
        }
    }
    return result + ToUtf8(units);
}

/// The character that a text begins with and its length in bytes, when it has to be escaped.
std::optional<std::pair<char32_t, int>> Unwritable(std::string_view text) {
    const auto byte = [&](std::size_t i) {
        return i < text.size() ? static_cast<unsigned char>(text[i]) : 0;
    };
    if (byte(0) < 0x20 && !IsXmlSpace(byte(0))) return {{byte(0), 1}};
    // C2 80 to C2 9F are U+0080 to U+009F, so the second byte is already the code.
    if (byte(0) == 0xC2 && byte(1) < 0xA0) return {{byte(1), 2}};
    if (byte(0) == 0xEF && byte(1) == 0xBF && byte(2) >= 0xBE) return {{0xFFFE + byte(2) - 0xBE, 3}};
    return std::nullopt;
}

// May say yes too often but must cover whatever Encode escapes, since the text before the first
// such byte is copied unchecked.
bool MayBeginEscape(unsigned char byte) {
    return byte < 0x20 || byte == '_' || byte == 0xC2 || byte == 0xEF;
}

// "_x0041_" becomes "_x005F_x0041_", which Decode turns back: only the first "_" is escaped and
// the rest is copied.
std::string Encode(std::string_view text) {
    std::string result(text.begin(), std::ranges::find_if(text, MayBeginEscape));
    text.remove_prefix(result.size());
    while (!text.empty()) {
        auto escaped = Unwritable(text);
        // The closing "_" of a look-alike may also be the first character of the next real escape.
        if (EscapeOpening(text) && (text[6] == '_' || Unwritable(text.substr(6)))) escaped = {'_', 1};
        if (escaped) {
            result += FormatBstr("_x%04X_", static_cast<unsigned>(escaped->first));
        } else {
            result += text.front();
        }
        text.remove_prefix(escaped ? escaped->second : 1);
    }
    return result;
}

}  // namespace

// On failure `out` keeps what was appended before the bad reference.
bool DecodeEntities(std::string& out, std::string_view raw, XmlContent content) {
    for (std::size_t i = 0; i < raw.size(); ++i) {
        char c = raw[i];
        if (c == '&' && content != XmlContent::CData) {
            const std::size_t end = raw.find(';', i);
            if (end == std::string_view::npos) return false;
            const auto character = ResolveReference(raw.substr(i + 1, end - i - 1));
            if (!character || !IsXmlCharacter(*character)) return false;
            AppendUtf8(out, *character);
            i = end;
            continue;
        }
        // Resolved references don't reach this point, so "&#13;" stays a carriage return and
        // "&#10;" in an attribute stays a line feed.
        if (c == '\r') {
            c = '\n';
            if (raw.substr(i + 1).starts_with('\n')) ++i;
        }
        out += content == XmlContent::Attribute && IsXmlSpace(c) ? ' ' : c;
    }
    return true;
}

std::string ConvertCtrlChars(std::string_view text, CtrlChars mode) {
    if (mode == CtrlChars::Encode) return Encode(text);
    return text.find("_x") == std::string_view::npos ? std::string(text) : Decode(text);
}

}  // namespace tabrix
