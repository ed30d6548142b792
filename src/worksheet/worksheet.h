#pragma once

#include "worksheet/book_services.h"
#include "worksheet/cells/sheet_data.h"
#include "worksheet/columns.h"
#include "worksheet/extensions.h"
#include "worksheet/hyperlinks.h"
#include "worksheet/merged_cells.h"
#include "worksheet/page_breaks.h"
#include "worksheet/page_layout.h"
#include "worksheet/sheet_view.h"

namespace tabrix {

/// Names the sheet's drawing part.
struct CT_drawing : CXlsxBase {
    std::string m_rId;

    void Describe(Schema& s) override { s.Attribute("r:id", m_rId); }
};

/// The root of a worksheet part. Its setters create the child that they need, in its proper place.
struct CT_worksheet : CXlsxBase {
    /// Reads the part, and throws XlsxException unless it is a worksheet that can be read whole.
    CT_worksheet(CXmlsEntry& part, BookServices& book, int sheetId);

    CT_dimension* m_pDimension = nullptr;
    CT_sheetViews* m_pSheetViews = nullptr;
    CT_sheetFormatPr* m_pSheetFormatPr = nullptr;
    CT_cols* m_pCols = nullptr;
    /// Never null.
    CT_sheetData* m_pSheetData = nullptr;
    CT_sheetProtection* m_pSheetProtection = nullptr;
    CT_SHEET_autoFilter* m_pAutoFilter = nullptr;
    CT_mergeCells* m_pMergeCells = nullptr;
    CT_phoneticPr* m_pPhoneticPr = nullptr;
    std::vector<CT_conditionalFormatting*> m_conditionalFormats;
    CT_dataValidations* m_pDataValidations = nullptr;
    CT_hyperlinks* m_pHyperlinks = nullptr;
    CT_printOptions* m_pPrintOptions = nullptr;
    CT_pageMargins* m_pPageMargins = nullptr;
    CT_pageSetup* m_pPageSetup = nullptr;
    CT_headerFooter* m_pHeaderFooter = nullptr;
    CT_colBreaks* m_pRowBreaks = nullptr;
    CT_colBreaks* m_pColBreaks = nullptr;
    CT_drawing* m_pDrawing = nullptr;
    CT_oleObjects* m_pOleObjects = nullptr;
    CT_controls* m_pControls = nullptr;
    CT_tableParts* m_pTableParts = nullptr;
    CT_extLst* m_pExtLst = nullptr;

    BookServices& Book() const { return m_book; }
    /// The key by which formulas name this sheet: CXlsxSheetData::SheetId.
    int SheetId() const { return m_sheetId; }

    /// Writes a modified worksheet into its part.
    void WriteStream(CXmlsEntry& part);

    /// The format of a column's record; -1 when it has none.
    int GetColXfNo(int column) const;
    /// For columns of the sheet. Gives the new record; null for a request that only clears.
    CT_col* SetColumnFormat(const CXlsxColFormat& format);
    /// Keeps the column's format and outline level. False for a negative width or a column outside the sheet.
    bool SetColumnWidth(int column, double width);

    /// Adds a merged range, or removes those that it touches. False for an area outside the sheet, and for
    /// adding a single cell or a range that overlaps another.
    bool SetMergeCell(const Area& area, bool remove);

    /// See CT_colBreaks::SetBreak.
    bool SetRowBreak(int id, bool remove) {
        return EnsureChild(m_pRowBreaks, "rowBreaks").SetBreak(id, remove);
    }
    bool SetColBreak(int id, bool remove) {
        return EnsureChild(m_pColBreaks, "colBreaks").SetBreak(id, remove);
    }

    // The getters give nothing when the sheet has no such element; an absent number reads as 0.
    std::optional<PageMargins> GetPageMargins() const;
    void SetPageMargins(const PageMargins& margins);
    std::optional<PageSetup> GetPageSetup() const;
    void SetPageSetup(const PageSetup& values);
    /// Whether the sheet is fitted to a number of pages, under which its scale is ignored.
    bool FitsToPages() const;
    /// Turns off the flag that fits the sheet to a number of pages.
    void StopFittingToPages();
    std::optional<PrintOptions> GetPrintOptions() const;
    void SetPrintOptions(const PrintOptions& options);
    void SetHeaderFooterMode(const HeaderFooterMode& mode);
    void SetHeaderFooter(std::string_view text, bool footer, PageKind kind);

    /// The id of the relationship to the drawing; empty when the sheet names none.
    std::string_view GetDrawing() const;
    void SetDrawing(std::string_view relationshipId);

private:
    void Describe(Schema& s) override;
    void WidenDimension();

    BookServices& m_book;
    int m_sheetId;
};

}  // namespace tabrix
