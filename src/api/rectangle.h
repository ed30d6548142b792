#pragma once

#include <tabrix/types.h>

#include "foundation/cell_reference.h"

// A Rectangle that stands for cells holds four edges, not a size.
namespace Quillmark::Tabrix7::Xlsx::IO {

inline Rectangle ToRectangle(const tabrix::Area& area) {
    return {area.left, area.top, area.right, area.bottom};
}

inline tabrix::Area ToArea(const Rectangle& edges) {
    return {edges.X, edges.Y, edges.Width, edges.Height};
}

}  // namespace Quillmark::Tabrix7::Xlsx::IO
