#pragma once

#include <tabrix/types.h>

#include "foundation/cell_reference.h"

// Cells as callers see them. A Rectangle that stands for cells holds four edges, not a size.
namespace Quillmark::Tabrix7::Xlsx::IO {

constexpr Point kNowhere{-1, -1};

inline Point ToPoint(tabrix::CellRef cell) {
    return {cell.column, cell.row};
}

inline Rectangle ToRectangle(const tabrix::Area& area) {
    return {area.left, area.top, area.right, area.bottom};
}

inline tabrix::Area ToArea(const Rectangle& edges) {
    return {edges.X, edges.Y, edges.Width, edges.Height};
}

}  // namespace Quillmark::Tabrix7::Xlsx::IO
