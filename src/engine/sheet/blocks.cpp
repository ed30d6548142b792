// Copying, pasting and clearing blocks, whole rows and whole columns.
#include "engine/book_engine.h"
#include "foundation/number_text.h"

namespace tabrix {
namespace {

using Kind = CXlsxClipData::Kind;

constexpr Area kCopyable{0, 0, kLastColumn - 1, kLastRow - 1};

/// The rows or columns from `first` on as far as they can be copied; no area when the count doesn't fit.
Area CopyableLines(Axis axis, int first, int count) {
    // Subtracting keeps the sum from overflowing and stops one short of the last line: with a last
    // index of 100, first 98 and count 2 give 98 to 99, and count 3 is refused. RowClip and
    // ColumnClip leave it to BlockClip to turn the empty area down.
    if (first < 0 || count < 1 || count > LastIndex(axis) - first) return {};
    return Lines(axis, first, first + count - 1).Intersection(kCopyable);
}

/// Where the buffer would come to lie, if it is of that kind and fits.
std::optional<Area> PasteArea(const CXlsxClipData& clip, Kind kind, CellRef target) {
    if (clip.kind != kind || !target.InSheet()) return std::nullopt;
    const Area area = clip.block + (target - clip.block.TopLeft());
    return area.InSheet() ? std::optional(area) : std::nullopt;
}

/// Frees the copy of a formula from the cells that were not copied with it.
void DetachFormula(CXlsxClipData& clip, CT_f& copy, CellRef position, CT_sheetData& source) {
    // The group is noted before CopySharedFormula frees the copy from it, so that ShareAgain can
    // restore the sharing after a paste.
    if (const int index = copy.SharedIndex(); index >= 0) {
        CXlsxClipData::SharedGroup& group = clip.sharedGroups[index];
        if (copy.IsSharedMaster()) {
            group.master = position;
        } else {
            group.dependants.push_back(position);
        }
        source.CopySharedFormula(copy, position);
    } else if (const auto range = copy.FillsRange() ? copy.ParseShareRange() : std::nullopt) {
        // Cut to the block, with the cell itself counted in: a range over rows 0 to 9, copied with
        // a block of rows 0 to 4, becomes rows 0 to 4.
        copy.SetRange(range->Union(Area::Of(position)).Intersection(clip.block));
    }
}

void MovePastedFormula(CT_f& formula, CellRef offset, const CXlsxSheetData& sheet) {
    formula.AnalyseFormula(sheet.Book(), sheet.SheetId())
        .ShiftReferences(PasteOffset{offset.column, offset.row, sheet.m_changeRefSheetAddress});
    if (const auto range = formula.FillsRange() ? formula.ParseShareRange() : std::nullopt) {
        formula.SetRange(*range + offset);
    }
}

void ShareAgain(const CXlsxClipData::SharedGroup& group, CellRef offset, CT_sheetData& target) {
    // When the master was not in the block, the pasted formulas stay separate.
    if (!group.master) return;
    std::vector<CellRef> dependants = group.dependants;
    for (CellRef& cell : dependants) cell = cell + offset;
    target.ShareFormula(*group.master + offset, dependants);
}

}  // namespace

bool CXlsxSheetData::BlockClip(const Area& block) {
    // Checked before Clear, so a refused block leaves the previous buffer as it was.
    if (!kCopyable.Contains(block.TopLeft()) || !kCopyable.Contains(block.BottomRight())) return false;
    CXlsxClipData& clip = m_book.Clip();
    clip.Clear();
    clip.block = block;
    SheetData().IndexSharedFormulas();
    const CT_row* scopeRow = nullptr;
    NamespaceScope scope;
    SheetData().ForEachCell(block, [&](const CT_row& row, const CT_c& cell) {
        // The scope is worked out anew only when the row changes, not for each cell.
        if (&row != scopeRow) scope = (scopeRow = &row)->ScopeOfCells();
        CXlsxClipData::Cell& copy = clip.cells.emplace_back();
        copy.position = {cell.Column(), row.Index()};
        copy.content.CopyFrom(cell, scope);
        if (CT_f* formula = copy.content.Formula()) DetachFormula(clip, *formula, copy.position, SheetData());
    });
    if (CT_mergeCells* merges = m_worksheet->m_pMergeCells) {
        for (const CT_mergeCell* merge : merges->Overlapping(block)) {
            // A merge that reaches out of the block is cut: columns 1 to 5 against a block from
            // column 3 on leave 3 to 5.
            clip.merges.push_back(merge->Range().Intersection(block));
        }
    }
    clip.kind = Kind::Block;
    return true;
}

bool CXlsxSheetData::RowClip(int row, int count) {
    if (!BlockClip(CopyableLines(Axis::Rows, row, count))) return false;
    CXlsxClipData& clip = m_book.Clip();
    const CT_sheetData::Rows& rows = SheetData().GetRows();
    // Rows that the sheet has no record of leave no entry, although they belong to the block.
    for (auto at = rows.lower_bound(row); at != rows.end() && (*at)->Index() <= clip.block.bottom; ++at) {
        clip.rows.emplace_back(std::make_unique<CT_row>((*at)->Index()))
            ->CopyFrom(**at, NamespaceScope::Within(SheetData()));
    }
    // Replaces the kind set by BlockClip, so that RowPaste accepts the buffer and BlockPaste
    // doesn't.
    clip.kind = Kind::Rows;
    return true;
}

bool CXlsxSheetData::ColumnClip(int column, int count) {
    if (!BlockClip(CopyableLines(Axis::Columns, column, count))) return false;
    CXlsxClipData& clip = m_book.Clip();
    for (int at = column; m_worksheet->m_pCols && at <= clip.block.right; ++at) {
        if (const CT_col* record = m_worksheet->m_pCols->FindCol(at)) {
            // One record for each column, even where a single one spans several, so that each can
            // be placed by itself. A missing width is held as -1.
            clip.columns.push_back({at, at, ToInt(record->m_style), ToDouble(record->m_width, -1)});
        }
    }
    clip.kind = Kind::Columns;
    return true;
}

// The caller must have checked that `target` is in the sheet and as large as the block. Old cells
// go first, and formulas are shared again only once all cells are there.
void CXlsxSheetData::PasteCells(const Area& target) {
    const CXlsxClipData& clip = m_book.Clip();
    const CellRef offset = target.TopLeft() - clip.block.TopLeft();
    SheetData().ClearCells(target);
    for (const CXlsxClipData::Cell& source : clip.cells) {
        const CellRef position = source.position + offset;
        const CT_c& cell = SheetData().CreateRow(position.row).CreateCell(position.column, &source.content);
        // Adjusted in the new cell and not in the buffer, which can then be pasted elsewhere with
        // another offset.
        if (CT_f* formula = cell.Formula()) MovePastedFormula(*formula, offset, *this);
    }
    for (const auto& [index, group] : clip.sharedGroups) ShareAgain(group, offset, SheetData());
    // Existing merges are taken off first; done later, this would undo the new ones too.
    m_worksheet->SetMergeCell(target, true);
    for (const Area& merge : clip.merges) m_worksheet->SetMergeCell(merge + offset, false);
}

bool CXlsxSheetData::BlockPaste(CellRef target) {
    const auto area = PasteArea(m_book.Clip(), Kind::Block, target);
    if (area) PasteCells(*area);
    return area.has_value();
}

bool CXlsxSheetData::RowPaste(int row) {
    const CXlsxClipData& clip = m_book.Clip();
    const auto area = PasteArea(clip, Kind::Rows, {0, row});
    if (!area) return false;
    RowDelete(row, area->bottom - row + 1, false);
    for (const auto& source : clip.rows) {
        // Rows come before the cells, which are then put into them. Row 7 of a block that starts
        // at 5, pasted at 20, becomes row 22.
        SheetData().CreateRow(source->Index() - clip.block.top + row, source.get());
    }
    PasteCells(*area);
    return true;
}

bool CXlsxSheetData::ColumnPaste(int column) {
    const CXlsxClipData& clip = m_book.Clip();
    const auto area = PasteArea(clip, Kind::Columns, {column, 0});
    if (!area) return false;
    PasteCells(*area);
    // Cleared over the whole target first, since columns without a record in the buffer have no
    // turn in the loop below.
    m_worksheet->SetColumnFormat({.first = column, .last = area->right, .clearOnly = true});
    for (CXlsxColFormat format : clip.columns) {
        format.first = format.last = format.first - clip.block.left + column;
        m_worksheet->SetColumnFormat(format);
    }
    return true;
}

bool CXlsxSheetData::BlockClear(const Area& block) {
    if (block.InSheet()) SheetData().ClearCells(block);
    return block.InSheet();
}

}  // namespace tabrix
