#include "api/book_info.h"

#include <algorithm>

namespace tabrix {

bool tagBOOKINFO::Load(std::unique_ptr<CXlsxZip> loaded, CXlsxBookData::LoadMode mode) {
    auto engine = std::make_unique<CXlsxBookData>(*loaded);
    if (!engine->GetElementData(mode)) return false;
    Release();
    package = std::move(loaded);
    book = std::move(engine);
    sheet = book->SelectSheet(0);
    if (const double size = KeyOf(book->Styles().GetFont(0)).sz; size > 0) {
        defaultFontSize = std::min(size, CT_styleSheet::kLargestFontSize);
    }
    return true;
}

void tagBOOKINFO::Release() {
    sheet = nullptr;
    book.reset();
    package.reset();
}

}  // namespace tabrix
