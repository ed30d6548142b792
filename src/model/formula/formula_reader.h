#pragma once

#include <string_view>
#include <vector>

#include "model/formula/formula.h"

namespace tabrix {

/// The references of a formula, in order. Any text is accepted. Without a book no sheet or table is known.
std::vector<CFormulaArea> ReadReferences(std::string_view text, const SheetDirectory* book);

/// An unprefixed word that is neither a cell nor a function: a table, a defined name or a constant.
struct FormulaName {
    std::size_t start;
    std::size_t length;
    /// With the brackets of a structured reference.
    std::size_t lengthWithBrackets;
};

std::vector<FormulaName> ReadNames(std::string_view text, const SheetDirectory* book);

}  // namespace tabrix
