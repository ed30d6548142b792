// The input is a line with a value, and a number format.
#include <charconv>

#include "format/format_edit.h"
#include "platform/text.h"
#include "support.h"

namespace tabrix::fuzz {
namespace {

void Check(const RenderedValue& shown) {
    Require(IsUtf8(shown.text) && Utf16Length(shown.text) <= 32767, "what is shown fits a cell");
    Require(!shown.color || (*shown.color >= 8 && *shown.color <= 63), "a colour is in the palette");
}

}  // namespace

void Run(std::string_view input) {
    if (!IsUtf8(input)) return;
    const std::string_view value = TakeUntil(input, '\n');
    double number = 0;
    // Text that is no number leaves the 0, so the second and third check still run. "inf" and
    // "nan" are parsed too, and reach the formatter as such.
    std::from_chars(value.data(), value.data() + value.size(), number);
    Check(FormatEdit(value, input));
    Check(FormatEdit(number, input));
    // The sign is turned so that one input reaches the sections for both signs; 0 becomes -0.0.
    Check(FormatEdit(-number, input, {.precision15 = true, .from1904 = true}));
}

}  // namespace tabrix::fuzz
