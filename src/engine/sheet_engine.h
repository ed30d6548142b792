#pragma once

#include "engine/lifecycle/reference_change.h"
#include "engine/lifecycle/table_index.h"
#include "engine/variables.h"
#include "model/relationships.h"
#include "model/styles/keys.h"
#include "model/workbook.h"
#include "worksheet/worksheet.h"

namespace tabrix {

class CXlsxBookData;
class CXlsxDrawing;
struct CXlsxDrawValue;

/// The bytes of a printer-settings part, borrowed.
using CXlsxPrinterSettingsBin = std::string_view;

/// One sheet of an open book. A chart sheet, or a sheet whose part is missing, has no worksheet: it has a
/// name, an id and a position, and nothing else here may be called on it.
class CXlsxSheetData {
public:
    /// `sheetId` is the sheet's key in this book (see SheetId).
    CXlsxSheetData(CXlsxBookData& book, CT_sheet& element, int sheetId, int position);
    ~CXlsxSheetData();

    CXlsxBookData& Book() const { return m_book; }
    std::string GetSheetName() const;
    /// See CXlsxBookData::RenameSheet.
    bool SetSheetName(std::string_view name);
    bool IsVisible() const;
    /// "visible", "hidden", "veryHidden", or empty.
    const std::string& GetSheetState() const { return m_element.m_state; }
    /// The number that the file states as its "sheetId", which may lie beyond the range of SheetId.
    std::optional<std::int64_t> StatedSheetId() const { return m_element.StatedSheetId(); }
    /// The key by which formulas and the book name this sheet, no other sheet's. It is the "sheetId" that the
    /// file states, unless that is missing, is no number that an int holds, or an earlier sheet states it
    /// too; the file keeps what it states.
    int SheetId() const { return m_sheetId; }
    /// Whether the file names this sheet, and no other, by SheetId, as the calculation chain and other parts
    /// refer to sheets.
    bool StatesSheetId() const { return m_statesSheetId; }
    /// Its position among the tabs.
    int GetLocalSheetId() const { return m_position; }

    bool HasWorksheet() const { return m_worksheet != nullptr; }
    CT_worksheet& Worksheet() const { return *m_worksheet; }
    CT_sheetData& SheetData() const { return *m_worksheet->m_pSheetData; }
    CXmlsEntry& Part() const { return *m_part; }
    /// The relationships of the worksheet's part. Their own part comes into being at the save.
    PartRelationships& LoadOrCreateRels() const { return *m_relationships; }
    CXlsxVarName& Variables() { return m_variables; }

    // Loading and saving. A load throws XlsxException for a sheet that can't be read.

    void LoadWorksheet(CXmlsEntry& part);
    /// Records the cells and text boxes whose text begins with the keyword, and empties them.
    void ScanTemplateVariables(const CXlsxVarName::Settings& settings);
    /// Writes what was modified into the parts.
    void SetElementData();

    // Values.

    /// Null for an empty place, and outside the sheet.
    CT_c* CellAt(CellRef position) const {
        return position.InSheet() ? SheetData().SelectCell(position) : nullptr;
    }
    void WriteValue(CellRef position, const CXlsxCellValue& value) {
        SheetData().WriteValue(position, value);
    }

    // Formats and borders. Each operation changes one component of the format of every cell of an area in the
    // sheet, and creates the cells that are missing. A null argument removes the component. False when the
    // book lacks a record or a list that it takes; the cells before that one stay changed.

    /// Gets the present key. It is called once for each distinct format, not for each cell.
    template <class Key>
    using KeyEdit = std::function<void(Key&)>;

    bool SetFont(const Area& area, const KeyEdit<CFontKey>& edit);
    bool SetFill(const Area& area, const KeyEdit<CFillKey>& edit);
    bool SetAlignment(const Area& area, const KeyEdit<CAlignmentKey>& edit);
    bool SetProtection(const Area& area, const KeyEdit<CProtectionKey>& edit);
    bool SetNumFmt(const Area& area, const CNumFmtKey* format);
    bool SetCellStyle(const Area& area, const CellStyleKey* style);
    /// Lays the sides that have a style over those of each cell.
    bool SetBorder(const Area& area, const CBorderKey* border);

    bool BorderLine(const Area& area, const CBorderDefine& line, CBorderKey::Side side);
    bool LeftLine(const Area& area, const CBorderDefine& line);
    bool RightLine(const Area& area, const CBorderDefine& line);
    bool OverLine(const Area& area, const CBorderDefine& line);
    bool UnderLine(const Area& area, const CBorderDefine& line);
    /// All four sides of every cell.
    bool LtcLine(const Area& area, const CBorderDefine& line);
    /// `directions` holds CBorderKey::Direction bits.
    bool DiagLine(const Area& area, const CBorderDefine& line, int directions);
    /// The outline of the area.
    bool BoxLine(const Area& area, const CBorderDefine& line);

    // Rows, columns, sizes and blocks.

    /// As a row or a column, stands for the sheet's default size.
    static constexpr int kDefault = -1;

    // Heights are in points, widths in characters with the cell's padding; a hidden row or column has 0. The
    // getters give nothing where no size is stated. The setters refuse a negative size, and a default for a
    // sheet without "sheetFormatPr".

    /// With `ignoreZeroHeight`, the default is that of the visible rows even on a sheet that hides the rest.
    std::optional<double> GetRowHeight(int row, bool ignoreZeroHeight = false) const;
    bool SetRowHeight(int row, double height);
    std::optional<double> GetColWidth(int column) const;
    bool SetColWidth(int column, double width);
    /// The row's own height, or else the sheet's default.
    std::optional<double> EffectiveRowHeight(int row) const;

    // The span must lie in the sheet. Formulas, names, merged ranges, hyperlinks and variables follow. A
    // delete without `shift` removes the rows or columns and moves nothing.
    void RowInsert(int row, int count);
    void RowDelete(int row, int count, bool shift);
    void ColumnInsert(int column, int count);
    void ColumnDelete(int column, int count, bool shift);

    // Copying into the book's buffer. False, and the buffer stays, unless the block is in the sheet and stops
    // short of its last row and column, which are left out of whole rows and columns too.
    bool BlockClip(const Area& block);
    bool RowClip(int row, int count);
    bool ColumnClip(int column, int count);
    // False, and nothing changes, when the buffer holds another kind or doesn't fit there.
    bool BlockPaste(CellRef target);
    bool RowPaste(int row);
    bool ColumnPaste(int column);
    /// Deletes the cells. False for a block that is not in the sheet.
    bool BlockClear(const Area& block);
    /// Whether a paste into this sheet also moves relative references to other sheets.
    bool m_changeRefSheetAddress = false;

    // Items in the order of the file. Nothing for an index outside the list, or an item that says no place.
    int GetMergeCellCount() const;
    std::optional<Area> GetMergeCell(int index) const;
    int GetRowBreaksCount() const;
    int GetColBreaksCount() const;
    std::optional<int> GetRowBreak(int index) const;
    std::optional<int> GetColBreak(int index) const;
    // These two throw XlsxException for an index outside the list. GetRow walks the rows up to it.
    CT_col& GetCol(int index) const;
    CT_row& GetRow(int index) const;
    int GetColCount() const;
    int GetRowCount() const;

    // The drawing.

    /// Null when the sheet has none.
    CXlsxDrawing* Drawing() const { return m_drawing.get(); }
    /// Reads the drawing that the sheet's relationships lead to, if there is one.
    void LoadDrawing();
    int GetDrawCount() const;
    /// Null for an index that the drawing doesn't have. Valid until an object is added.
    const CXlsxDrawValue* GetDrawValue(int index) const;
    /// Adds a picture or a shape. False, with nothing changed, for a picture file that can't be used and for
    /// a drawing that can't be read.
    bool CreateDrawData(const CXlsxDrawValue& value);

    // Page setup.

    /// With its codes; empty when the sheet has no such text.
    std::string GetHeaderString(PageKind kind) const;
    std::string GetFooterString(PageKind kind) const;
    /// Valid until the part changes; empty when there is none.
    CXlsxPrinterSettingsBin GetPrinterSettingsBin() const;
    /// Creates the part, or replaces its bytes. False, with nothing changed, when the page setup names a
    /// part that is missing or the sheet's relationships can't be read.
    bool SetPrinterSettingsBin(CXlsxPrinterSettingsBin bytes);

    // Views, validations and tables.

    bool IsProtected() const;
    // Of the first view. The setters give false for a sheet that has none.
    bool GetTabSelected() const;
    bool SetTabSelected(bool selected);
    bool GetShowZeros() const;
    /// Also false outside 10 to 400.
    bool SetZoom(int percent);
    bool SetShowGridLines(bool show);

    int GetDataValidationCount() const;
    /// Null for an index that the sheet doesn't have.
    const CT_dataValidation* GetDataValidation(int index) const;

    bool TouchesTable(const Area& area) const;
    /// Has the sheet's tables and charts follow an insert (a positive count) or a delete (a negative one).
    void TableModify(int column, int columnCount, int row, int rowCount);
    void WriteTableCell(std::string_view text, CellRef position);

private:
    friend class CXlsxBookData;

    /// Gives each cell the format that `change` makes of its present one.
    bool ApplyStyle(const Area& area, const std::function<bool(CXFKey&)>& change);
    bool MergeBorder(CXFKey& xf, const CBorderKey& border);
    bool ResolveNumFmt(const CNumFmtKey& format, CXFKey& xf);
    /// One more than the largest cell format that a cell, a row or a column names, of those that a book can
    /// have.
    int CellFormatsNamed() const;
    void ShiftReferences(const Shift& shift);
    void PasteCells(const Area& target);
    bool IsDrawing(const CT_Relationship& relationship) const;
    const CT_Relationship* FindDrawingRelationship() const;
    bool CreateDrawingPart();
    /// Whether another sheet has the same drawing part.
    bool SharesDrawing() const;
    /// Gives the sheet a drawing part of its own when it has changed one that it shares.
    void SeparateDrawing();
    void ScanTextBoxes(const CXlsxVarName::Settings& settings);

    void FinishCopy(CXlsxSheetData& source, const std::vector<CXmlsEntry*>& newParts);
    void CopyVariables(CXlsxSheetData& source);
    void RenameTables(ReferenceChange& change);
    void CopyNames(const CXlsxSheetData& source, ReferenceChange& change);
    /// In the cells, the rest of the worksheet and the drawing.
    void ChangeReferences(const ReferenceChange& change);
    void SaveRelationships();
    void DeleteSlicers();

    std::vector<SheetTable> ReadTables() const;
    void UnmergeTables();
    void ShiftCharts(const Shift& shift);
    void ShiftTables(const Shift& shift);
    void WriteNewHeaders(const CT_table& table, const Shift& shift);
    void DeleteTables(const std::vector<SheetTable>& tables);

    CXlsxBookData& m_book;
    CT_sheet& m_element;
    int m_sheetId;
    bool m_statesSheetId = false;
    int m_position;
    CXmlsEntry* m_part = nullptr;
    std::unique_ptr<CT_worksheet> m_worksheet;
    std::unique_ptr<PartRelationships> m_relationships;
    std::unique_ptr<CXlsxDrawing> m_drawing;
    std::string m_drawingRelationshipId;
    CXlsxVarName m_variables;
};

}  // namespace tabrix
