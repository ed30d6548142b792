#pragma once

#include <string_view>
#include <vector>

#include "model/formula/formula.h"

namespace tabrix {

/// The references of a formula, in order. Any text is accepted. Without a book no sheet or table is known.
std::vector<CFormulaArea> ReadReferences(std::string_view text, const SheetDirectory* book);

}  // namespace tabrix
