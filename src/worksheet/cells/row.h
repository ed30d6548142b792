#pragma once

#include <span>
#include <vector>

#include "worksheet/cells/cell.h"

namespace tabrix {

class CT_sheetData;

/// A row. A sheet may have a million, so it has no fields for its attributes ("ht", "hidden", "s" and so
/// on): use GetAttribute and SetAttribute. "r" and "spans" are written from its index and its cells.
class CT_row : public CXlsxBase {
public:
    explicit CT_row(int index = 0) : CXlsxBase("row"), m_index(index) {}

    int Index() const { return m_index; }
    /// For a row of a sheet; a copy that is kept elsewhere has none.
    CT_sheetData& SheetData() const;

    /// In the order of their columns, which whoever renumbers them must keep.
    std::span<CT_c> Cells() { return m_cells; }
    /// Those in the columns from `first` to `last`.
    std::span<CT_c> Cells(int first, int last);

    CT_c* FindCell(int column);
    /// The cell of that column, which is added when there is none. With a source, it becomes a copy of that.
    CT_c& CreateCell(int column, const CT_c* source = nullptr);
    /// Deletes the cells in the columns from `first` to `last`; false when there were none. A shared master
    /// among them must have been moved out before.
    bool DeleteCells(int first, int last);
    bool DeleteCell(int column) { return DeleteCells(column, column); }
    /// Cells that are pushed out of the sheet are deleted.
    void ShiftCellsForColumnInsert(int column, int count);
    void ShiftCellsForColumnDelete(int column, int count);

    /// The format that an empty place in this row shows: the row's, else the column's, else -1.
    int InheritedStyle(int column);
    /// In points; 0 for a hidden row, nothing for one without a height of its own.
    std::optional<double> VisibleHeight();

    void WriteElement(XmlWriter& out) override;

private:
    friend class CT_sheetData;

    std::vector<CT_c>::iterator LowerBound(int column);
    void ReadRow(CKesXml& xml);
    void AddReadCell(CT_c cell);

    bool m_writeSpans = true;
    int m_index;
    std::vector<CT_c> m_cells;
};

}  // namespace tabrix
