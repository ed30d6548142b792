#include "format/format_section.h"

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

/// The first section whose condition holds, else the last; nothing when conditions don't decide.
std::optional<std::size_t> ChooseByCondition(const std::vector<FormatTokens>& sections, double value) {
    const FormatTokens first = sections.front();
    if (first.empty() || first.front().kind != FormatToken::Tag) return std::nullopt;
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const std::optional<Condition> condition = ConditionOf(sections[i]);
        if (condition && condition->Holds(value)) return i;
    }
    return ConditionOf(first) ? std::optional(sections.size() - 1) : std::nullopt;
}

}  // namespace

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
    // The second section of "0.00;@" is for text; it would lose the sign.
    if (value < 0 && sections.size() >= 2 && !Has(sections[1], FormatToken::Text)) return {1, true};
    if (value == 0 && sections.size() >= 3) return {2};
    return {0};
}

FormatTokens ChooseTextSection(const std::vector<FormatTokens>& sections) {
    static constexpr FormatToken kPlainText[] = {{FormatToken::Text, "@"}};
    const auto showsText = [](FormatTokens section) { return Has(section, FormatToken::Text); };
    const auto last = std::find_if(sections.rbegin(), sections.rend(), showsText);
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
