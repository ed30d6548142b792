/*
 * Turns one section of a header or footer into runs of text with their font settings, and counts
 * the UTF-16 units that they need as a stream. A single pass consumes the remaining text. Font
 * codes gather in a pending run, which becomes a real one when text follows, so several codes in a
 * row make one run. Font records and texts draw on the same limit; when one doesn't fit, the
 * remaining text is emptied, and that ends the pass.
 */
#include "format/header_runs.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "format/header_footer.h"
#include "foundation/number_text.h"
#include "platform/text.h"

namespace tabrix {
namespace {

// The records of the stream, in UTF-16 units.
constexpr std::size_t kFontNameRecord = 2;  // and the name
constexpr std::size_t kFontSizeRecord = 5;
constexpr std::size_t kEmphasisRecords = 4;

constexpr std::size_t kColorLength = 6;

std::size_t CountDigits(std::string_view text) {
    return std::ranges::find_if_not(text, IsDigit) - text.begin();
}

/// "FF8000", or a theme colour and its tint, "04+025".
bool StartsWithColor(std::string_view text) {
    if (text.size() < kColorLength) return false;
    if (text.substr(0, kColorLength).find_first_not_of("0123456789ABCDEFabcdef") == std::string_view::npos) {
        return true;
    }
    // Both forms are six characters long, so the caller can skip either by the same length.
    // Further digits of a tint stay behind as text.
    return CountDigits(text) == 2 && HasAnyChar(text.substr(2, 1), "+-") && CountDigits(text.substr(3)) >= 3;
}

// Keeps a view of the text and a reference to the fields, so both must outlive Render(), which
// moves the runs out and can serve only once.
class SectionRenderer {
public:
    SectionRenderer(std::string_view text, const HeaderFields& fields) : m_rest(text), m_fields(fields) {}

    RenderedSection Render() && {
        while (!m_rest.empty()) {
            if (m_rest.front() == '&') {
                Take(1);
                // A lone "&" at the end shows nothing.
                if (!m_rest.empty()) ReadCode();
            } else {
                Write(Take(m_rest.find('&')));
            }
        }
        // A section without text still yields one run, with the font name or size that was read.
        if (m_runs.empty()) m_runs.push_back(std::move(m_next));
        // The 1 is the terminator: "AB" without codes takes (2 + 1) * 2 = 6 bytes.
        return {std::move(m_runs), (m_units + 1) * sizeof(char16_t)};
    }

private:
    // Expects at least one character, the one behind the "&". Section and emphasis letters count
    // in upper case only, fields in either case.
    void ReadCode() {
        const char code = m_rest.front();
        if (kSectionLetters.find(code) != std::string_view::npos) {
            // The text runs on into later sections, so the next section code is the end of this
            // one.
            m_rest = {};
        } else if (code == '"') {
            ReadFont();
        } else if (IsDigit(code)) {
            ReadFontSize();
        } else if (code == 'K' && StartsWithColor(m_rest.substr(1))) {
            // A colour is dropped: it starts no run and takes no units.
            Take(1 + kColorLength);
        } else if (ApplyEmphasis(code)) {
            Take(1);
            m_fontChanged = true;
        } else if (const std::optional<std::string> field = ReadField()) {
            Write(*field);
        } else {
            // Searching from 1 keeps the first character as text, even if it is an "&": "&&x"
            // shows "&x", and an unknown "&Zx" shows "Zx".
            Write(Take(m_rest.find('&', 1)));
        }
    }

    /// Reads `"name"` or `"name,style"`.
    void ReadFont() {
        Take(1);
        const std::string_view font = Take(m_rest.find('"'));
        Take(1);
        const std::size_t comma = font.find(',');
        const std::string_view name = font.substr(0, comma);
        if (Reserve(kFontNameRecord + Utf16Length(name))) m_next.fontName = name;
        if (comma != std::string_view::npos) {
            const auto says = [&](std::string_view word) {
                return font.find(word, comma) != std::string_view::npos;
            };
            // A style replaces all style bits, strike-through and superscript included, but not
            // the underline. Without a comma the style stays as it was.
            m_emphasis.style =
                (says("太字") ? HeaderEmphasis::kBold : 0) | (says("斜体") ? HeaderEmphasis::kItalic : 0);
        }
        m_fontChanged = true;
    }

    void ReadFontSize() {
        // At most two digits belong to the size: "&123" sets 12 and shows "3".
        const int size = ToInt(Take(CountDigits(m_rest.substr(0, 2))));
        if (Reserve(kFontSizeRecord)) m_next.fontSize = size;
        m_fontChanged = true;
    }

    bool ApplyEmphasis(char code) {
        switch (code) {
            case 'B': ToggleStyle(HeaderEmphasis::kBold); break;
            case 'I': ToggleStyle(HeaderEmphasis::kItalic); break;
            case 'S': ToggleStyle(HeaderEmphasis::kStrikeThrough); break;
            case 'X': ToggleStyle(HeaderEmphasis::kSuperscript, HeaderEmphasis::kSubscript); break;
            case 'Y': ToggleStyle(HeaderEmphasis::kSubscript, HeaderEmphasis::kSuperscript); break;
            case 'U': ToggleUnderline(HeaderEmphasis::kSingle); break;
            case 'E': ToggleUnderline(HeaderEmphasis::kDouble); break;
            default: return false;
        }
        return true;
    }

    // Clears the opposite before flipping the bit, so the two are never on together: "&X" under
    // subscript turns 16 into 0 and then 8. A second "&X" gives 0.
    void ToggleStyle(int bit, int opposite = 0) { m_emphasis.style = (m_emphasis.style & ~opposite) ^ bit; }

    void ToggleUnderline(HeaderEmphasis::Underline underline) {
        m_emphasis.underline = m_emphasis.underline == underline ? HeaderEmphasis::kNone : underline;
    }

    std::optional<std::string> ReadField() {
        const char code = ToUpperAscii(m_rest.front());
        if (!HasAnyChar({&code, 1}, "PNDTFA")) return std::nullopt;
        Take(1);
        const std::tm& now = m_fields.now;
        switch (code) {
            case 'P': return std::to_string(m_fields.page + ReadPageOffset());
            case 'N': return std::to_string(m_fields.pages);
            // Month and day are padded with blanks, not zeros: "2024/ 3/ 5".
            case 'D': return FormatBstr("%4d/%2d/%2d", now.tm_year + 1900, now.tm_mon + 1, now.tm_mday);
            case 'T': return FormatBstr("%02d:%02d", now.tm_hour, now.tm_min);
            case 'F': return std::string(kFileNameField);
            default: return std::string(m_fields.sheetName);
        }
    }

    /// Reads the "+3" of "&P+3".
    std::int64_t ReadPageOffset() {
        // A sign without digits is left in place as text, so on page 2 "&P+x" shows "2+x".
        const std::size_t digits = HasAnyChar(m_rest.substr(0, 1), "+-") ? CountDigits(m_rest.substr(1)) : 0;
        return digits == 0 ? 0 : ToInt(Take(1 + digits));
    }

    void Write(std::string_view text) {
        // StartRun must come before the room is measured, because it may use up units itself.
        if (text.empty() || ((m_fontChanged || m_runs.empty()) && !StartRun())) return;
        const std::string_view fitting = Utf16Prefix(text, kMaxSectionLength - m_units);
        m_runs.back().text += fitting;
        m_units += Utf16Length(fitting);
        if (fitting.size() < text.size()) m_rest = {};
    }

    bool StartRun() {
        if (m_fontChanged) {
            // The full emphasis is recorded after any font code, even when no style is on.
            if (!Reserve(kEmphasisRecords)) return false;
            m_next.emphasis = m_emphasis;
        }
        m_runs.push_back(std::exchange(m_next, {}));
        m_fontChanged = false;
        return true;
    }

    /// Counts a record. The section ends at one that doesn't fit.
    bool Reserve(std::size_t units) {
        if (m_units + units > kMaxSectionLength) {
            m_rest = {};
            return false;
        }
        m_units += units;
        return true;
    }

    std::string_view Take(std::size_t length) { return TakePrefix(m_rest, length); }

    std::string_view m_rest;
    const HeaderFields& m_fields;
    std::vector<HeaderRun> m_runs;
    HeaderRun m_next;  // collects the font codes until there is text for them
    // Carries over from run to run, since the codes toggle it.
    HeaderEmphasis m_emphasis;
    bool m_fontChanged = false;
    // Stays within kMaxSectionLength, so the subtraction in Write can't wrap.
    std::size_t m_units = 0;
};

}  // namespace

RenderedSection FormatHeadFoot(std::string_view text, int section, const HeaderFields& fields) {
    // A negative section becomes a huge index, for which FromSection returns an empty text; the
    // result is one empty run.
    const std::string from = FromSection(text, static_cast<std::size_t>(section));
    return SectionRenderer(from, fields).Render();
}

}  // namespace tabrix
