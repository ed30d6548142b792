/*
 * Cuts header and footer texts into left, centre and right parts at their section codes, and joins
 * such parts again. Codes are found by one shared scan that steps over an "&" together with the
 * character behind it, so that "&&" hides no code. The page count and file name are filled in
 * before the cutting, so the length limit applies to the text with its fields already written out.
 */
#include "format/header_footer.h"

#include "platform/text.h"

namespace tabrix {
namespace {

constexpr std::size_t kNowhere = std::string_view::npos;
constexpr std::size_t kCodeLength = 2;
constexpr std::size_t kCentre = 1;

/// The position of the first code with one of the letters. The second "&" of "&&" begins none.
std::size_t FindCode(std::string_view text, std::string_view letters) {
    for (std::size_t at = text.find('&'); at != kNowhere; at = text.find('&', at + kCodeLength)) {
        if (HasAnyChar(text.substr(at + 1, 1), letters)) return at;
    }
    return kNowhere;
}

std::size_t FindSectionCode(std::string_view text, std::size_t section) {
    return FindCode(text, kSectionLetters.substr(section, 1));
}

bool EndsInLoneAmpersand(std::string_view text) {
    // For a text of ampersands alone, npos + 1 wraps to 0 and all of them count. "a&&&" ends in
    // three: one pair and an open "&".
    const std::size_t ampersands = text.size() - (text.find_last_not_of('&') + 1);
    return ampersands % 2 == 1;
}

}  // namespace

std::string FromSection(std::string_view text, std::size_t section) {
    if (section >= kSectionLetters.size()) return {};
    // The text before the first section code ends in no lone "&", so nothing of it joins with what follows.
    std::string from(section == kCentre ? text.substr(0, FindCode(text, kSectionLetters))
                                        : std::string_view());
    if (const std::size_t at = FindSectionCode(text, section); at != kNowhere) {
        // The tail still holds the sections that follow; callers stop at the next section code.
        from += text.substr(at + kCodeLength);
    }
    return from;
}

HeaderSections SplitHeaderFooter(std::string_view text) {
    HeaderSections sections;
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const std::string rest = FromSection(text, i);
        // For "&La&Cb", section 0 arrives as "a&Cb" and is cut to "a".
        const std::string_view section = std::string_view(rest).substr(0, FindCode(rest, kSectionLetters));
        sections[i] = Utf16Prefix(section, kMaxSectionLength);
    }
    return sections;
}

HeaderSections FormatHeaderFooter(std::string_view text, int pages) {
    const std::string count = std::to_string(pages);
    std::string filled;
    // With 12 pages, "&P of &n" becomes "&P of 12"; the loop leaves the text behind the last code
    // for the final append.
    for (std::size_t at; (at = FindCode(text, "NnFf")) != kNowhere; text.remove_prefix(at + kCodeLength)) {
        filled.append(text.substr(0, at)).append(ToUpperAscii(text[at + 1]) == 'N' ? count : kFileNameField);
    }
    return SplitHeaderFooter(filled.append(text));
}

std::string JoinHeaderFooter(const HeaderSections& sections) {
    std::string text;
    for (std::size_t i = 0; i < sections.size(); ++i) {
        if (sections[i].empty()) continue;
        if (EndsInLoneAmpersand(text)) text += '&';  // it would swallow the next code
        if (FindSectionCode(sections[i], i) == kNowhere) text += {'&', kSectionLetters[i]};
        text += sections[i];
    }
    return text;
}

}  // namespace tabrix
