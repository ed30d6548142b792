#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tabrix {

/// What the fields of a header or footer show.
struct HeaderFields {
    int page = 0;
    int pages = 0;
    std::string_view sheetName;
    std::tm now{};
};

struct HeaderEmphasis {
    enum Style { kBold = 1, kItalic = 2, kStrikeThrough = 4, kSuperscript = 8, kSubscript = 16 };
    enum Underline { kNone, kSingle, kDouble };

    int style = 0;
    Underline underline = kNone;
};

/// A stretch of text in one font. It carries only what the codes before it set.
struct HeaderRun {
    std::optional<std::string> fontName;
    std::optional<double> fontSize;
    std::optional<HeaderEmphasis> emphasis;
    std::string text;
};

struct RenderedSection {
    std::vector<HeaderRun> runs;  ///< at least one
    /// The size of the runs as a stream of UTF-16 units: their texts, a record for each font name, size,
    /// style and underline, and a terminator.
    std::size_t streamBytes = 0;
};

/// Renders section 0 (left), 1 (centre) or 2 (right). What doesn't fit a stream of kMaxSectionLength units
/// is cut off.
RenderedSection FormatHeadFoot(std::string_view text, int section, const HeaderFields& fields);

}  // namespace tabrix
