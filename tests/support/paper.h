#pragma once

#include <tabrix/tabrix.h>

#include "foundation/number_text.h"

namespace tabrix::test {

/// The current sheet's paper as "code: length x width at resolution, name"; -1 for what is not written.
inline std::string PaperOf(Quillmark::Tabrix7::Xlsx::IO::DavoVodu& report) {
    int code = -1, length = -1, width = -1, resolution = -1, other = 0;
    std::string name;
    report.GetPageMode2(code, other, other, other);
    report.GetPaperSize(length, width, resolution, name);
    return FormatBstr("%d: %dx%d at %d, %s", code, length, width, resolution, name.c_str());
}

}  // namespace tabrix::test
