/*
 * Renders a number or a text through a number-format code. Both overloads of FormatEdit tokenize
 * the code, resolve its commas, split it into sections and choose one. Numbers then go through
 * LayOut, while text replaces each "@" token, and Finish adds the mark and the colour. Sections
 * are views into the token vector, so the tokens must outlive them and stay unchanged after the
 * split.
 */
#include "format/format_edit.h"

#include <cmath>

#include "format/date_layout.h"
#include "format/format_section.h"
#include "format/fraction_layout.h"
#include "format/number_layout.h"
#include "foundation/text_limits.h"
#include "platform/text.h"

namespace tabrix {
namespace {

/// Two codes stand for the system's long date and its time.
std::string_view ResolveSystemFormat(std::string_view format) {
    if (format == R"([$-F800]dddd\,\ mmmm\ dd\,\ yyyy)") return R"(yyyy"年"m"月"d"日";@)";
    if (format == R"([$-F400]h:mm:ss\ AM/PM)") return "h:mm:ss;@";
    return format;
}

std::string LayOut(FormatTokens section, const ShownNumber& number, bool from1904) {
    if (section.empty()) return LayOutUnformatted(number);
    // Has to come before the placeholder test: a section such as "yyyy" has no placeholder and
    // would fall to the General layout.
    if (IsDateSection(section)) return LayOutDate(section, number.value, from1904, number.form);
    if (!Has(section, FormatToken::Placeholder)) return LayOutGeneral(section, number);
    if (std::optional<std::string> fraction = LayOutFraction(section, number)) return *std::move(fraction);
    return LayOutDigits(section, number);
}

RenderedValue Finish(FormatTokens section, char mark, std::string_view text) {
    // The mark takes up one UTF-16 unit of the limit.
    return {mark + std::string(Utf16Prefix(text, kMaxTextLength - 1)), SectionColor(section)};
}

}  // namespace

RenderedValue FormatEdit(double value, std::string_view format, NumberOptions options) {
    if (!std::isfinite(value)) return Finish({}, kNumberMark, "#NUM!");
    std::vector<FormatToken> tokens = TokenizeFormat(ResolveSystemFormat(format));
    const NumeralForm form = TakeNumeralForm(tokens);
    ResolveCommas(tokens);
    const std::vector<FormatTokens> sections = SplitSections(tokens);
    const ChosenSection chosen = ChooseNumberSection(sections, value);
    const FormatTokens section = sections[chosen.index];

    // "0;;" hides negative numbers and zero, and ";;;" every value. An empty format is General.
    if (section.empty() && sections.size() > 1) return {};

    // With "0;(0)", -5 goes to the second section as 5, and the parentheses stand for the sign.
    const ShownNumber number{chosen.ownsSign ? -value : value, options.precision15 ? 15 : 12, form};
    return Finish(section, Has(section, FormatToken::Text) ? kTextMark : kNumberMark,
                  LayOut(section, number, options.from1904));
}

RenderedValue FormatEdit(std::string_view text, std::string_view format) {
    std::vector<FormatToken> tokens = TokenizeFormat(format);
    ResolveCommas(tokens);
    const FormatTokens section = ChooseTextSection(SplitSections(tokens));
    if (text.empty() || section.empty()) return {};

    // A UTF-16 unit takes at most three bytes in UTF-8, so past this size Finish would cut off
    // whatever is added. The bound keeps a code with many "@" from multiplying a long text.
    constexpr std::size_t kMaxBytes = 3 * kMaxTextLength;
    std::string shown;
    for (const FormatToken& token : section) {
        if (token.kind != FormatToken::Text) {
            AppendLiteral(shown, token);
        } else if (shown.size() < kMaxBytes) {
            shown += text;
        }
    }
    return Finish(section, kTextMark, shown);
}

}  // namespace tabrix
