#include "api/book_info.h"

#include <algorithm>

#include "api/font_size.h"

namespace tabrix {
namespace {

/// That of the first font of a new book.
constexpr const char* kNewBookFontName = "ＭＳ Ｐゴシック";

}  // namespace

bool tagBOOKINFO::Load(std::unique_ptr<CXlsxZip> loaded, CXlsxBookData::LoadMode mode) {
    auto engine = std::make_unique<CXlsxBookData>(*loaded);
    if (!engine->GetElementData(mode) || !loaded->VerifyUnreadParts()) return false;
    Take(std::move(loaded), std::move(engine));
    return true;
}

void tagBOOKINFO::Take(std::unique_ptr<CXlsxZip> loaded, std::unique_ptr<CXlsxBookData> engine) {
    DestroyXLSX();
    package = std::move(loaded);
    book = std::move(engine);
    sheet = book->SelectSheet(0);
    if (const double size = KeyOf(book->Styles().GetFont(0)).sz; size > 0) {
        defaultFontSize = std::min(size, CT_styleSheet::kLargestFontSize);
    }
    SetDefaultWidth();
}

CFontKey tagBOOKINFO::Shown(CFontKey font) const {
    // A size of 0 or less and an empty name are never written, and so stand for none.
    if (font.sz <= 0) font.sz = defaultFontSize;
    if (font.name.empty()) {
        const CFontKey first = KeyOf(book->Styles().GetFont(0));
        font.name = first.name.empty() ? kNewBookFontName : first.name;
    }
    return font;
}

void tagBOOKINFO::DestroyXLSX() {
    sheet = nullptr;
    book.reset();
    package.reset();
}

void tagBOOKINFO::SetDefaultWidth() {
    constexpr int kEightCharacters = 8 * 256;
    defaultCharWidth = std::max((FontPixels(defaultFontSize) + 1) / 2, 1);
    defaultColumnWidth = kEightCharacters + kEightCharacters / defaultCharWidth;
}

int tagBOOKINFO::GetDefColWidth() {
    if (defaultColumnWidth == 0) SetDefaultWidth();
    return defaultColumnWidth;
}

int tagBOOKINFO::GetDefCharWidth() {
    if (defaultCharWidth == 0) SetDefaultWidth();
    return defaultCharWidth;
}

double tagBOOKINFO::EffectiveColWidth(int column) {
    if (const auto width = sheet->GetColWidth(column)) return *width;
    const int wholeCharacters = GetDefColWidth() / 256;
    return sheet->GetColWidth(CXlsxSheetData::kDefault).value_or(wholeCharacters);
}

}  // namespace tabrix
