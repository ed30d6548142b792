#include "platform/xml_escape.h"

#include <array>

namespace tabrix {
namespace {

/// 0xEF begins U+FFFE and U+FFFF.
constexpr auto kNeedsALook = [] {
    std::array<bool, 256> table{};
    for (int c = 0; c < 0x20; ++c) table[c] = true;
    for (const unsigned char c : std::string_view("&<>\"'\xEF")) table[c] = true;
    return table;
}();

/// Appends the first character of `text`, or just its first byte; gives the number of bytes used.
std::size_t AppendSpecial(std::string& out, std::string_view text, XmlPlace place) {
    // A parser turns white space in an attribute into blanks, and any carriage return into a line feed.
    const bool inText = place == XmlPlace::Text;
    switch (const char c = text.front()) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        case '\r': out += "&#13;"; break;
        case '\n': out += inText ? "\n" : "&#10;"; break;
        case '\t': out += inText ? "\t" : "&#9;"; break;
        case '\xEF':
            if (text.starts_with("\xEF\xBF\xBE") || text.starts_with("\xEF\xBF\xBF")) {
                out += text[2] == '\xBE' ? "_xFFFE_" : "_xFFFF_";
                return 3;
            }
            out += c;
            break;
        default:
            out += {'_', 'x', '0', '0', static_cast<char>('0' + c / 16), "0123456789ABCDEF"[c % 16], '_'};
    }
    return 1;
}

}  // namespace

void EscapeToUtf8(std::string& out, std::string_view text, XmlPlace place) {
    while (!text.empty()) {
        std::size_t plain = 0;
        while (plain < text.size() && !kNeedsALook[static_cast<unsigned char>(text[plain])]) ++plain;
        out.append(text.data(), plain);
        text.remove_prefix(plain);
        if (!text.empty()) text.remove_prefix(AppendSpecial(out, text, place));
    }
}

}  // namespace tabrix
