#pragma once

#include <optional>
#include <string>
#include <string_view>

// Shows a cell's value as its number format has it. Nothing here depends on the process locale.
namespace tabrix {

/// Rendered text begins with one of these marks, unless it is empty. See also kFillMark.
constexpr char kNumberMark = '\x01';
constexpr char kTextMark = '\x02';

struct RenderedValue {
    std::string text;          ///< at most 32767 UTF-16 units
    std::optional<int> color;  ///< the palette index, 8 to 63, that the format names for this value
};

struct NumberOptions {
    bool precision15 = false;  ///< 15 significant digits, not 12
    bool from1904 = false;     ///< the date serial 0 is 1 January 1904
};

/// A value that is not finite shows as "#NUM!". One whose section is empty, in a format of two or more
/// sections, shows nothing, and has no mark.
RenderedValue FormatEdit(double value, std::string_view format, NumberOptions options = {});
RenderedValue FormatEdit(std::string_view text, std::string_view format);

}  // namespace tabrix
