#pragma once

#include <span>
#include <string>
#include <string_view>

#include "model/formula/formula.h"

namespace tabrix {

/// The text that the tokens were read from, with the changed ones written anew and all else as it was.
std::string WriteReferences(std::string_view source, std::span<const CFormulaArea> tokens,
                            const SheetDirectory* book);

}  // namespace tabrix
