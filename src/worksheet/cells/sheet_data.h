#pragma once

#include <map>
#include <set>

#include "worksheet/cells/row.h"

namespace tabrix {

struct CT_worksheet;

/// A cell with the row that holds it.
struct PlacedCell {
    CT_row* row = nullptr;
    CT_c* cell = nullptr;

    explicit operator bool() const { return cell != nullptr; }
    CellRef Position() const { return {cell->Column(), row->Index()}; }
};

/// The rows and cells of a worksheet. Positions given to it must lie in the sheet.
class CT_sheetData : public CXlsxBase {
public:
    struct ByIndex {
        using is_transparent = void;
        static int Of(int index) { return index; }
        static int Of(const std::unique_ptr<CT_row>& row) { return row->Index(); }
        bool operator()(const auto& a, const auto& b) const { return Of(a) < Of(b); }
    };
    /// A tree, so that rows can be added in any order. Renumbering rows in place keeps it sorted.
    using Rows = std::set<std::unique_ptr<CT_row>, ByIndex>;

    CT_worksheet& Worksheet() const;

    const Rows& GetRows() const { return m_rows; }
    CT_row* FindRow(int index);
    /// The row of that index, which is added when there is none. With a source, it takes that row's
    /// attributes (never its cells).
    CT_row& CreateRow(int index, CT_row* source = nullptr);
    /// Deletes the rows from `first` to `last` with their cells; false when there were none. A shared master
    /// among them must have been moved out before.
    bool DeleteRowSpan(int first, int last);
    bool DeleteRow(int index) { return DeleteRowSpan(index, index); }
    /// In points; any but 0 also shows a hidden row. False for a negative one or a row outside the sheet.
    bool SetRowHeight(int index, double height);

    /// Null where there is no cell.
    CT_c* SelectCell(CellRef position);
    /// Creates the row and the cell where they are missing. See CT_c::SetCellValue for the format.
    void WriteValue(CellRef position, const CXlsxCellValue& value);

    /// The first cell of the area, row by row, for which `test(row, cell)` holds. The test may change cells,
    /// but may neither add nor delete any.
    template <class Test>
    PlacedCell FindCellIf(const Area& area, const Test& test) {
        for (auto row = LowerBound(area.top); row != m_rows.end() && (*row)->Index() <= area.bottom; ++row) {
            for (CT_c& cell : (*row)->Cells(area.left, area.right)) {
                if (test(**row, cell)) return {row->get(), &cell};
            }
        }
        return {};
    }
    /// Calls `visit(row, cell)` for the cells that exist in the area, on the terms of FindCellIf.
    template <class Visit>
    void ForEachCell(const Area& area, const Visit& visit) {
        FindCellIf(area, [&](CT_row& row, CT_c& cell) { return visit(row, cell), false; });
    }

    /// Deletes the cells of the area; the rows stay. Shared groups go on without those cells.
    void ClearCells(const Area& area);

    // These move the rows and cells, and nothing that refers to them. The span must lie in the sheet. What is
    // pushed out of the sheet is deleted.
    void InsertRows(int row, int count);
    void DeleteRows(int row, int count);
    void InsertColumns(int column, int count);
    void DeleteColumns(int column, int count);
    /// Makes the formulas follow an insert or a delete on a sheet, this or another. To be called before the
    /// cells move, and after those that go have been cleared.
    void ShiftFormulas(int sheetId, const Shift& shift);

    /// A walk over the cells from a position on, row by row, which stays valid while the sheet is edited.
    void start(CellRef position) { m_cursor = position; }
    PlacedCell next();

    /// The row of the last cell, with that cell's column or with the widest of all.
    std::optional<CellRef> GetLastPos(bool valuesOnly, bool widestColumn);
    /// The smallest area that holds all cells.
    std::optional<Area> UsedArea() const;

    /// Says that formulas came or moved, so that the calculation chain takes them in at the next save.
    /// Entries whose formulas are gone are dropped in any case.
    void NoteFormulasChanged() {
        m_formulasChanged = true;
        m_namedSheets.reset();
    }
    bool FormulasChanged() const { return m_formulasChanged; }
    /// No cell can have two formulas. Where one came into the range of an array or a data table, that keeps
    /// its first cell alone, and the others their values.
    void ShrinkOverwrittenArrays();

    /// Where `cell` is the master of a shared group that reaches beyond `block`, frees the group's cells
    /// outside the block from it, so that the block can be emptied.
    void MoveSharedFormulaMaster(CellRef cell, const Area& block);
    /// Gives each cell of the group that `master` leads a formula of its own.
    void ExpandSharedFormula(CellRef master);
    /// Finds the masters, once. Some files use an index twice, or have dependants with a text or outside
    /// their master's range: those cells get formulas of their own, so that the groups can be trusted.
    void IndexSharedFormulas();
    /// No cell when the group has no master.
    PlacedCell FindSharedFormulaMaster(int index);
    /// Gives `formula`, which may be a copy kept elsewhere, the text of its own that its group has at `cell`.
    bool CopySharedFormula(CT_f& formula, CellRef cell);
    /// Makes a new group of the master and those of the others that hold its formula, moved to their place.
    void ShareFormula(CellRef master, std::span<const CellRef> others);

    void ReadXml(CKesXml& xml) override;
    void WriteElement(XmlWriter& out) override;

private:
    friend class CT_row;

    Rows::const_iterator LowerBound(int index);
    /// Finds or adds a row, without defaults and without marking anything modified.
    CT_row& PlaceRow(int index);
    void NoteSharedIndex(int index) { m_highestSharedIndex = std::max(m_highestSharedIndex, index); }
    void MoveRows(int first, int distance);
    void ShiftSharedGroups(int sheetId, const Shift& shift);

    Rows m_rows;
    /// The last row that was looked up: the next one is nearly always that or a neighbour.
    Rows::const_iterator m_recent = m_rows.end();
    CellRef m_cursor{0, 0};
    int m_highestSharedIndex = 0;
    /// Where the master of each shared index is, or last was.
    std::map<int, CellRef> m_sharedMasters;
    bool m_sharedIndexed = false;
    /// The sheets that the formulas name, while that is known, so that a shift elsewhere can pass them over.
    std::optional<std::set<int>> m_namedSheets;
    bool m_formulasChanged = false;
    /// While the sheet is read.
    std::vector<CT_row*> m_rowsOutOfOrder;
};

}  // namespace tabrix
