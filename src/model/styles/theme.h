#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/simple_types.h"
#include "platform/xml_document.h"

namespace tabrix {

/// The typefaces that a theme gives the headings or the body text.
struct ThemeFonts {
    std::string latin;
    std::string eastAsian;
    std::string complexScript;
    std::string japanese;
};

/// The colours and fonts of a book's theme; a new one has those of a book without a theme.
struct Theme {
    Theme();

    /// 0xRRGGBB for an index of ST_SchemeColorVal; -1 outside it.
    std::int32_t GetThemeSchemeColorFromIndex(int index) const;
    /// The same for the "theme" number of a colour in the styles part.
    std::int32_t GetThemeSchemeColorFromThemeNo(int number) const;

    std::array<std::int32_t, SchemeColorType::GetCount()> palette;
    ThemeFonts majorFonts{"Cambria", "", "", "ＭＳ Ｐゴシック"};
    ThemeFonts minorFonts{"Calibri", "", "", "ＭＳ Ｐゴシック"};
};

/// Takes the colours and fonts from a theme part that it is walked over.
class CDirectImportTheme : public CDirectElementChange {
public:
    explicit CDirectImportTheme(Theme& theme) : m_theme(theme) {}

    bool ChangeElement(CXlsxNode node, CXlsxNode parent, int depth, std::string_view name) override;

private:
    bool TakeColor(std::string_view schemeName, std::string_view rgb);

    Theme& m_theme;
};

}  // namespace tabrix
