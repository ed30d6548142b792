#pragma once

#include "model/styles/border.h"
#include "model/styles/cell_format.h"
#include "model/styles/fill.h"
#include "model/styles/font.h"
#include "model/styles/style_list.h"

// Each find-or-add gives the position of a record with the key, and appends one when there is none. `base` is
// the position of the record from which the key was derived: all that the key doesn't cover is taken from it.
namespace tabrix {

constexpr int kNoBase = -1;

struct CT_fonts : IndexedStyleList<CT_font> {
    CT_fonts() : IndexedStyleList("font") {}

    /// -1 for a key that has neither a name nor a base.
    int FindOrAddFont(const CFontKey& key, int base = kNoBase);
};

struct CT_fills : IndexedStyleList<CT_fill> {
    CT_fills() : IndexedStyleList("fill") {}

    int FindOrAddFill(const CFillKey& key, int base = kNoBase);
};

struct CT_borders : IndexedStyleList<CT_border> {
    CT_borders() : IndexedStyleList("border") {}

    int FindOrAddBorder(const CBorderKey& key, int base = kNoBase) { return FindOrAdd(key, base); }
};

/// "cellXfs", the formats of cells, or "cellStyleXfs", those of named styles.
struct CT_cellXfs : IndexedStyleList<CT_xf> {
    /// A spreadsheet program repairs a book that has more.
    static constexpr int kMostFormats = 65490;

    CT_cellXfs() : IndexedStyleList("xf") { m_capacity = kMostFormats; }

    /// A key with neither a base nor a vertical alignment gets the one that is usual in the book.
    int FindOrAddXf(CXFKey key, int base = kNoBase);
    /// Appends a copy of the first format, even though that is equal.
    int AddDefaultXf();
};

struct CT_cellStyles : StyleList<CT_cellStyle> {
    CT_cellStyles() : StyleList("cellStyle") {}

    /// Goes by the name alone; -1 when that is empty. A new style is given a format of its own in `formats`.
    int FindOrAddCellStyle(CellStyleKey key, CT_cellXfs& formats);
};

}  // namespace tabrix
