/*
 * Fills a theme's palette and fonts from the nodes of a theme part, and answers colour lookups
 * from that palette. The constructor seeds the palette from ST_SchemeColorVal, so a colour that
 * the part doesn't set keeps its default. ChangeElement picks nodes by their depth and their
 * parent's name, and sends them to TakeFont or TakeColor, which write straight into the borrowed
 * Theme.
 */
#include "model/styles/theme.h"

#include "foundation/number_text.h"
#include "model/element/schema.h"

namespace tabrix {
namespace {

/// Drawings know four of the colours by a second name.
constexpr std::pair<std::string_view, std::string_view> kSecondNames[] = {
    {"lt1", "bg1"}, {"dk1", "tx1"}, {"lt2", "bg2"}, {"dk2", "tx2"}};

std::string* SlotOf(ThemeFonts& fonts, CXlsxNode node) {
    const std::string_view name = LocalName(node.Name());
    if (name == "latin") return &fonts.latin;
    if (name == "ea") return &fonts.eastAsian;
    if (name == "cs") return &fonts.complexScript;
    // Of the typefaces listed by script only the one for Jpan has a slot. The null for any other
    // makes TakeFont return false.
    return name == "font" && node.Attribute("script") == "Jpan" ? &fonts.japanese : nullptr;
}

bool TakeFont(ThemeFonts& fonts, CXlsxNode node) {
    std::string* slot = SlotOf(fonts, node);
    if (slot) *slot = node.Attribute("typeface");
    return slot != nullptr;
}

}  // namespace

Theme::Theme() {
    for (int i = 0; i < std::ssize(palette); ++i) palette[i] = ST_SchemeColorVal.GetColorFromIndex(i);
}

std::int32_t Theme::GetThemeSchemeColorFromIndex(int index) const {
    return index >= 0 && index < std::ssize(palette) ? palette[index] : -1;
}

std::int32_t Theme::GetThemeSchemeColorFromThemeNo(int number) const {
    // Theme numbers run one behind the palette's indexes, so 0 reads palette[1]. The highest
    // number that passes the test becomes an index past the end, for which the inner call gives
    // -1.
    return number >= 0 && number < std::ssize(palette) ? GetThemeSchemeColorFromIndex(number + 1) : -1;
}

bool CDirectImportTheme::ChangeElement(CXlsxNode node, CXlsxNode parent, int depth, std::string_view name) {
    // Such as theme/themeElements/clrScheme/dk2/srgbClr. The spare colour schemes lie deeper.
    constexpr int kValueDepth = 4;
    if (depth != kValueDepth) return false;
    const std::string_view owner = LocalName(parent.Name());
    if (owner == "majorFont") return TakeFont(m_theme.majorFonts, node);
    if (owner == "minorFont") return TakeFont(m_theme.minorFonts, node);
    return LocalName(name) == "srgbClr" && TakeColor(owner, node.Attribute("val"));
}

bool CDirectImportTheme::TakeColor(std::string_view schemeName, std::string_view rgb) {
    const int index = ST_SchemeColorVal.GetIndex(schemeName);
    if (index < 0) return false;
    const auto color = static_cast<std::int32_t>(hexToUint(rgb) & 0xFFFFFF);
    m_theme.palette[index] = color;
    for (const auto& [first, second] : kSecondNames) {
        // Keeps both names of a colour equal: a value for dk2 is also stored under tx2.
        if (first == schemeName) m_theme.palette[ST_SchemeColorVal.GetIndex(second)] = color;
    }
    return true;
}

}  // namespace tabrix
