// The input is a line with a page number, a line with a sheet's name, and the text of a header.
#include <array>

#include "format/header_footer.h"
#include "platform/text.h"
#include "support.h"

void tabrix::fuzz::Run(std::string_view input) {
    if (!IsUtf8(input)) return;
    const int page = TakeInt(input);
    const std::string_view sheetName = TakeUntil(input, '\n');

    for (const HeaderSections& sections : {SplitHeaderFooter(input), FormatHeaderFooter(input, page)}) {
        for (const std::string& section : sections)
            Require(IsUtf8(section) && Utf16Length(section) <= kMaxSectionLength, "a section is short text");
        JoinHeaderFooter(sections);
    }

    static DavoVodu report;
    static std::array<TextInfo, 199> runs;
    for (int section = 0, length = 0; section < std::ssize(kSectionLetters); ++section) {
        const int count = report.FormatHeaderFooter(input, runs, section, page, page, sheetName, length);
        for (const TextInfo& run : std::span(runs).first(count))
            Require(IsUtf8(run.strText) && IsUtf8(run.strFontName), "a run is text");
    }
}
