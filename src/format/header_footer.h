#pragma once

#include <array>
#include <string>
#include <string_view>

// A header or footer is one text with codes: "&L", "&C" and "&R" begin its three sections, "&&" is an
// ampersand, and "&" before other characters stands for a field or a change of font.
namespace tabrix {

/// The sections in the order left, centre, right.
constexpr std::string_view kSectionLetters = "LCR";
using HeaderSections = std::array<std::string, kSectionLetters.size()>;

/// The most UTF-16 units that a split or rendered section has; the rest is cut off.
constexpr std::size_t kMaxSectionLength = 512;

/// What "&F" shows: a report has no file name before it is saved.
constexpr std::string_view kFileNameField = "(FileName)";

/// The text from the start of a section (0 to 2) to the end of all; empty when there is no such section.
/// What comes before the first section code belongs to the centre, ahead of the text after "&C": so
/// "x&Ly&Cz" has the centre "xz", and a text without section codes is all centre.
std::string FromSection(std::string_view text, std::size_t section);

HeaderSections SplitHeaderFooter(std::string_view text);

/// The sections with the page count and the file name filled in, and all other codes left in them.
HeaderSections FormatHeaderFooter(std::string_view text, int pages);

/// One text for the sections. Those that aren't empty get their code, unless they hold it already.
std::string JoinHeaderFooter(const HeaderSections& sections);

}  // namespace tabrix
