/*
 * Changes one component of the formats of an area's cells. Each setter makes a FormatChange, a
 * function that edits a CXFKey, and ApplyStyle runs it over the area and gives the cells the index
 * of the resulting format. Fonts, fills, borders and number formats are ids into lists of their
 * own, so their changes first find or add a record there; alignment and protection lie in the key
 * itself. The style lists may be used only once PrepareStyles has succeeded.
 */
#include <algorithm>
#include <map>

#include "engine/book_engine.h"

namespace tabrix {
namespace {

using FormatChange = std::function<bool(CXFKey&)>;

/// The index of what `change` makes of the format at `index`; -1 when that fails.
int ChangedFormat(CT_cellXfs& formats, int index, const FormatChange& change) {
    // The change works on a copy of the key. Other cells that name this format keep it, and a
    // change that fails adds no format.
    const CXFKey before = KeyOf(formats.At(index));
    CXFKey key = before;
    if (!change(key)) return -1;
    // Format 0 is the book's default. One that is derived from it has to claim that alignment for itself.
    if (index == 0 && key != before) key.apply |= CXFKey::kApplyAlignment;
    return formats.FindOrAddXf(key, index);
}

/// Gives a component its default back.
template <class Component>
FormatChange Removal(Component CXFKey::*component, CXFKey::Apply flag) {
    // Captured by value, because the returned function outlives this call and its parameters.
    return [=](CXFKey& xf) {
        xf.*component = {};
        // Without the flag the format no longer claims the component as its own.
        xf.apply &= ~flag;
        return true;
    };
}

/// Changes a component that the format holds itself.
template <class Component>
FormatChange Edit(Component CXFKey::*component, CXFKey::Apply flag,
                  const std::function<void(Component&)>& edit) {
    // An empty function is how the setters are asked to remove a component.
    if (!edit) return Removal(component, flag);
    return [=](CXFKey& xf) {
        edit(xf.*component);
        xf.apply |= flag;
        return true;
    };
}

}  // namespace

bool CXlsxSheetData::ApplyStyle(const Area& area, const FormatChange& change) {
    if (!m_book.PrepareStyles()) return false;
    // Maps a format index to the index of its changed form, so a thousand cells of format 3 cost
    // one change. It also keeps cells that shared a format sharing the new one.
    std::map<int, int> changed;
    for (int y = area.top; y <= area.bottom; ++y) {
        CT_row& row = SheetData().CreateRow(y);
        for (int x = area.left; x <= area.right; ++x) {
            const CT_c* cell = row.FindCell(x);
            // A missing cell starts from the format that it would inherit, so creating it doesn't
            // lose the look of its row or column. A negative index, which names no format, counts
            // as 0, the default.
            const auto [entry, isNew] =
                changed.try_emplace(std::max(cell ? cell->Style() : row.InheritedStyle(x), 0));
            if (isNew) entry->second = ChangedFormat(*m_book.Styles().m_pCellXfs, entry->first, change);
            if (entry->second < 0) return false;
            row.CreateCell(x).SetStyle(entry->second);
        }
    }
    return true;
}

// Formats 0 and 4 on cells and 7 on a row give 8. A sheet that names none gives 0, since `largest`
// starts at -1.
int CXlsxSheetData::CellFormatsNamed() const {
    int largest = -1;
    const auto take = [&](int index) {
        // An index beyond what a book can hold is passed over, so that one bad value doesn't
        // inflate the result.
        if (index < CT_cellXfs::kMostFormats) largest = std::max(largest, index);
    };
    for (const auto& row : SheetData().GetRows()) {
        take(ToInt(row->GetAttribute("s"), -1));
        for (const CT_c& cell : row->Cells()) take(cell.Style());
    }
    if (const CT_cols* columns = Worksheet().m_pCols) {
        for (const CT_col* column : columns->m_items) take(ToInt(column->m_style, -1));
    }
    return largest + 1;
}

bool CXlsxSheetData::SetFont(const Area& area, const KeyEdit<CFontKey>& edit) {
    if (!edit) return ApplyStyle(area, Removal(&CXFKey::fontId, CXFKey::kApplyFont));
    // Capturing by reference is enough here, as ApplyStyle runs the change before it returns.
    return ApplyStyle(area, [&](CXFKey& xf) {
        CT_font* font = m_book.GetFont(xf.fontId);
        // An id that leads to no font ends the whole operation, as ApplyStyle stops at the first
        // failure.
        if (!font) return false;
        CFontKey key = font->Key();
        edit(key);
        // Several formats may name one font, so the edited key is looked up as a record, and the
        // present font is not altered.
        xf.fontId = m_book.Styles().m_pFonts->FindOrAddFont(key, xf.fontId);
        xf.apply |= CXFKey::kApplyFont;
        return true;
    });
}

bool CXlsxSheetData::SetFill(const Area& area, const KeyEdit<CFillKey>& edit) {
    if (!edit) return ApplyStyle(area, Removal(&CXFKey::fillId, CXFKey::kApplyFill));
    return ApplyStyle(area, [&](CXFKey& xf) {
        CT_fill* fill = m_book.GetFill(xf.fillId);
        if (!fill) return false;
        CFillKey key = fill->Key();
        edit(key);
        // An edit that changes nothing leaves the format as it is, its apply flag included.
        if (key == fill->Key()) return true;
        xf.fillId = m_book.Styles().m_pFills->FindOrAddFill(key, xf.fillId);
        xf.apply |= CXFKey::kApplyFill;
        return true;
    });
}

bool CXlsxSheetData::SetAlignment(const Area& area, const KeyEdit<CAlignmentKey>& edit) {
    return ApplyStyle(area, Edit(&CXFKey::alignment, CXFKey::kApplyAlignment, edit));
}

bool CXlsxSheetData::SetProtection(const Area& area, const KeyEdit<CProtectionKey>& edit) {
    return ApplyStyle(area, Edit(&CXFKey::protection, CXFKey::kApplyProtection, edit));
}

bool CXlsxSheetData::SetNumFmt(const Area& area, const CNumFmtKey* format) {
    if (!format) return ApplyStyle(area, Removal(&CXFKey::numFmtId, CXFKey::kApplyNumberFormat));
    return ApplyStyle(area, [&](CXFKey& xf) { return ResolveNumFmt(*format, xf); });
}

bool CXlsxSheetData::ResolveNumFmt(const CNumFmtKey& format, CXFKey& xf) {
    xf.apply |= CXFKey::kApplyNumberFormat;
    xf.numFmtId = format.id;
    // A positive id is taken as it stands and the code is ignored; id 0 without a code is the
    // General format. Only a code with no id of its own, such as "0.000" with id 0, is looked up
    // or added, and the format takes the id under which it is listed.
    if (format.id > 0 || format.code.empty()) return true;
    CT_numFmts& formats = m_book.Styles().CreateNumFmts();
    CT_numFmt* listed = formats.At(formats.FindOrAddNumFmt(format));
    if (listed) xf.numFmtId = listed->Key().id;
    return listed != nullptr;
}

bool CXlsxSheetData::SetCellStyle(const Area& area, const CellStyleKey* style) {
    // ApplyStyle prepares the styles too, but the lists are already needed here, to find the named
    // style once for the whole area.
    if (!m_book.PrepareStyles()) return false;
    CT_cellStyles* named = m_book.Styles().m_pCellStyles;
    CT_cellXfs* formats = m_book.Styles().m_pCellStyleXfs;
    CT_cellStyle* found =
        style && named && formats ? named->At(named->FindOrAddCellStyle(*style, *formats)) : nullptr;
    return ApplyStyle(area, [&](CXFKey& xf) {
        // Only the link to the named style changes; the cell format keeps its own font, fill and
        // other components. A null style links to record 0.
        xf.xfId = found ? found->Key().xfId : 0;
        return true;
    });
}

bool CXlsxSheetData::SetBorder(const Area& area, const CBorderKey* border) {
    if (!border) return ApplyStyle(area, Removal(&CXFKey::borderId, CXFKey::kApplyBorder));
    return ApplyStyle(area, [&](CXFKey& xf) { return MergeBorder(xf, *border); });
}

}  // namespace tabrix
