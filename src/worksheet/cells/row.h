#pragma once

#include <span>
#include <vector>

#include "worksheet/cells/cell.h"

namespace tabrix {

class CT_sheetData;
struct CXmlToken;

/// A row. A sheet may have a million, so it is no element: it has little more than its index and its cells,
/// from which "r" and "spans" are written. Rows that were read with the same other attributes ("ht",
/// "hidden", "s" and so on), or copied from each other, share them until one is changed.
class CT_row {
public:
    explicit CT_row(int index = 0, CT_sheetData* sheetData = nullptr)
        : m_sheetData(sheetData), m_index(index) {}

    int Index() const { return m_index; }
    /// For a row of a sheet; a copy that is kept elsewhere has none.
    CT_sheetData& SheetData() const { return *m_sheetData; }
    /// Marks its sheet.
    void SetModify();

    /// Empty when it is absent.
    std::string_view GetAttribute(std::string_view name) const;
    /// An empty value removes the attribute.
    void SetAttribute(std::string_view name, std::string_view value);
    void RemoveAttribute(std::string_view name) { SetAttribute(name, {}); }
    /// Takes all of `source` but its index and its cells. `outside` holds the elements around the source,
    /// whose declarations the copy takes along where it needs them.
    void CopyFrom(const CT_row& source, const NamespaceScope& outside = {});
    /// The elements around its cells.
    NamespaceScope ScopeOfCells() const;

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
    int InheritedStyle(int column) const;
    /// In points; 0 for a hidden row, nothing for one without a height of its own.
    std::optional<double> VisibleHeight() const;

    void WriteElement(XmlWriter& out) const;

private:
    friend class CT_sheetData;

    /// The attributes, and the children that are not cells.
    struct Extras : CXlsxBase {
        using CXlsxBase::AddXmlChild, CXlsxBase::WriteAttributes, CXlsxBase::WriteChildren;
    };

    /// Shared with no other row, so that they can be changed.
    Extras& OwnExtras();
    std::vector<CT_c>::iterator LowerBound(int column);
    void ReadRow(CKesXml& xml, const CT_row* previous);
    void ReadAttributes(const CXmlToken& tag, const CT_row* previous);
    /// Appends, and notes the row with its sheet when the cell comes before the last.
    void AddReadCell(CT_c&& cell);
    /// Puts the cells of a noted row in the order of their columns, once the sheet is read.
    void SortReadCells();

    std::vector<CT_c> m_cells;
    std::shared_ptr<Extras> m_extras;
    CT_sheetData* m_sheetData;
    int m_index;
    bool m_writeSpans = true;
    bool m_cellsOutOfOrder = false;
};

}  // namespace tabrix
