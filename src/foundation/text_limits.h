#pragma once

#include <cstddef>

// What a spreadsheet program takes at most, in UTF-16 units.
namespace tabrix {

/// In a cell or a text box.
constexpr std::size_t kMaxTextLength = 32767;
constexpr std::size_t kMaxFormulaLength = 8192;
constexpr std::size_t kMaxFormatCodeLength = 255;
constexpr std::size_t kMaxFontNameLength = 32;

}  // namespace tabrix
