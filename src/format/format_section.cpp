#include "format/format_section.h"

#include "format/date_layout.h"
#include "foundation/number_text.h"
#include "platform/text.h"

namespace tabrix {
namespace {

constexpr std::string_view ColorTable[] = {"Black", "White",  "Red",     "Green",
                                           "Blue",  "Yellow", "Magenta", "Cyan"};
constexpr int kFirstColor = 8;
constexpr int kColorCount = 56;

std::optional<int> ColorOf(std::string_view tag) {
    for (int i = 0; i < std::ssize(ColorTable); ++i) {
        if (EqualsNoCase(tag, ColorTable[i])) return kFirstColor + i;
    }
    constexpr std::string_view kNumbered = "Color";
    if (!StartsWithNoCase(tag, kNumbered)) return std::nullopt;
    const int number = ToInt(tag.substr(kNumbered.size()));
    if (number < 1 || number > kColorCount) return std::nullopt;
    return kFirstColor + number - 1;
}

/// A tag such as "[<=100]": the sides of its limit for which it holds.
struct Condition {
    bool below, equal, above;
    double limit;

    bool Holds(double value) const { return value < limit ? below : value > limit ? above : equal; }
};

std::optional<Condition> ConditionOf(FormatTokens section) {
    for (const auto& [kind, text] : section) {
        if (kind != FormatToken::Tag) continue;
        const std::string_view relation = text.substr(0, text.find_first_not_of("<=>"));
        if (relation.empty()) continue;
        return Condition{HasAnyChar(relation, "<"), HasAnyChar(relation, "="), HasAnyChar(relation, ">"),
                         ToDouble(text.substr(relation.size()))};
    }
    return std::nullopt;
}

bool BeginsWithNegativeSign(FormatTokens section) {
    return std::ranges::any_of(section.first(FindValue(section)), [](const FormatToken& token) {
        const std::string_view text = Trim(token.text);
        return token.kind == FormatToken::Literal &&
               (text.starts_with('-') || text == "(" || text == "▲" || text == "△");
    });
}

bool IsTextSection(FormatTokens section) {
    return Has(section, FormatToken::Text);
}

/// The first section whose condition holds, else the last that is not for text (a text section, as the "@"
/// of `[>=1000]0,"K";0;@`, would show the number as it is), or the last of all where every one is for text.
/// Nothing when conditions don't decide.
std::optional<std::size_t> ChooseByCondition(const std::vector<FormatTokens>& sections, double value) {
    const FormatTokens first = sections.front();
    if (first.empty() || first.front().kind != FormatToken::Tag) return std::nullopt;
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const std::optional<Condition> condition = ConditionOf(sections[i]);
        if (condition && condition->Holds(value)) return i;
    }
    if (!ConditionOf(first)) return std::nullopt;
    const auto last = std::find_if_not(sections.rbegin(), sections.rend(), IsTextSection);
    return last == sections.rend() ? sections.size() - 1 : sections.rend() - last - 1;
}

/// Tells the commas that belong to the number of a section of digit placeholders: those that group the
/// digits of `#,##0`, scale by the thousand in `0.0,,` and `0,"K"`, or show nothing among the decimals, in a
/// fraction or in an exponent. One pass over the section, so that a long format costs no more than its
/// length.
class NumberCommas {
public:
    explicit NumberCommas(FormatTokens section)
        : m_section(section),
          m_first(Find(section, FormatToken::Placeholder)),
          m_point(Find(section, FormatToken::Point)),
          m_unscaled(Has(section, FormatToken::Exponent) || Has(section, FormatToken::Slash)) {
        for (std::size_t at = 0; at < section.size(); ++at) {
            if (IsPlaceholder(section[at])) (at < m_point ? m_lastWhole : m_lastDecimal) = at;
        }
    }

    /// `at` holds a comma, and the commas before it are resolved.
    bool Owns(std::size_t at) const {
        if (at < m_first) return false;
        if (m_unscaled || at < (at < m_point ? m_lastWhole : m_lastDecimal)) return true;
        const FormatToken& before = m_section[at - 1];
        return IsPlaceholder(before) || before.kind == FormatToken::Comma;
    }

private:
    FormatTokens m_section;
    std::size_t m_first, m_point;
    bool m_unscaled;
    std::size_t m_lastWhole = 0, m_lastDecimal = 0;  ///< the last placeholders before and after the point
};

}  // namespace

void ResolveCommas(std::vector<FormatToken>& tokens) {
    for (std::size_t start = 0; start < tokens.size();) {
        const std::size_t end = std::min(
            start + Find(FormatTokens(tokens).subspan(start), FormatToken::Separator), tokens.size());
        const FormatTokens section = FormatTokens(tokens).subspan(start, end - start);
        const bool number = Has(section, FormatToken::Placeholder) && !IsDateSection(section);
        const NumberCommas commas(section);
        for (std::size_t at = 0; at < section.size(); ++at) {
            if (section[at].kind == FormatToken::Comma && !(number && commas.Owns(at))) {
                tokens[start + at].kind = FormatToken::Literal;
            }
        }
        start = end + 1;
    }
}

NumeralForm TakeNumeralForm(std::vector<FormatToken>& tokens) {
    const auto isTag = [](const FormatToken& token, std::string_view start) {
        return token.kind == FormatToken::Tag && token.text.starts_with(start);
    };
    const auto has = [&](std::string_view start) {
        return std::ranges::any_of(tokens, [&](const FormatToken& token) { return isTag(token, start); });
    };
    if (!has("DBNum")) return NumeralForm::Arabic;
    const NumeralForm form = has("-FFFF")    ? NumeralForm::Arabic
                             : has("DBNum1") ? NumeralForm::Kanji
                             : has("DBNum2") ? NumeralForm::Formal
                                             : NumeralForm::FullWidth;
    std::erase_if(tokens,
                  [&](const FormatToken& token) { return isTag(token, "DBNum") || isTag(token, "-"); });
    return form;
}

std::vector<FormatTokens> SplitSections(FormatTokens tokens) {
    std::vector<FormatTokens> sections;
    for (std::size_t end; (end = Find(tokens, FormatToken::Separator)) < tokens.size();) {
        sections.push_back(tokens.first(end));
        tokens = tokens.subspan(end + 1);
    }
    sections.push_back(tokens);
    return sections;
}

ChosenSection ChooseNumberSection(const std::vector<FormatTokens>& sections, double value) {
    if (const std::optional<std::size_t> index = ChooseByCondition(sections, value)) {
        return {*index, value < 0 && BeginsWithNegativeSign(sections[*index])};
    }
    // A text section, as the second of "0.00;@", leaves the number to the first, with its sign.
    if (value < 0 && sections.size() >= 2 && !IsTextSection(sections[1])) return {1, true};
    if (value == 0 && sections.size() >= 3 && !IsTextSection(sections[2])) return {2};
    return {0};
}

FormatTokens ChooseTextSection(const std::vector<FormatTokens>& sections) {
    static constexpr FormatToken kPlainText[] = {{FormatToken::Text, "@"}};
    const auto last = std::find_if(sections.rbegin(), sections.rend(), IsTextSection);
    if (last != sections.rend()) return *last;
    return sections.size() >= 4 ? sections[3] : kPlainText;
}

std::optional<int> SectionColor(FormatTokens section) {
    for (const auto& [kind, text] : section) {
        if (kind != FormatToken::Tag) continue;
        if (const std::optional<int> color = ColorOf(text)) return color;
    }
    return std::nullopt;
}

}  // namespace tabrix
