#pragma once

#include <map>

#include "worksheet/cells/row.h"
#include "worksheet/columns.h"

namespace tabrix {

/// A book's copy buffer. It holds copies only, at the positions that they had, so it outlives their sheet.
struct CXlsxClipData {
    enum class Kind { Empty, Block, Rows, Columns };
    struct Cell {
        CellRef position;
        CT_c content;
    };
    /// The copied cells of a shared group. Their copies have formulas of their own.
    struct SharedGroup {
        std::optional<CellRef> master;
        std::vector<CellRef> dependants;
    };

    Kind kind = Kind::Empty;
    Area block;
    std::vector<Cell> cells;
    std::map<int, SharedGroup> sharedGroups;
    /// Cut to the block.
    std::vector<Area> merges;
    /// Without their cells.
    std::vector<std::unique_ptr<CT_row>> rows;
    std::vector<CXlsxColFormat> columns;

    void Clear() { *this = {}; }
};

}  // namespace tabrix
