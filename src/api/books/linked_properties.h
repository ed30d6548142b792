#pragma once

#include "engine/book_engine.h"

namespace tabrix {

/// Gives each custom document property that is linked to a cell the value of that cell.
void SetCustom(CXlsxBookData& book);

}  // namespace tabrix
