/*
 * Turns a worksheet part into a tree of elements, lets callers change it, and writes it back. The
 * constructor reads and checks the part, Describe ties child elements to the member pointers, and
 * setters create a missing child through EnsureChild. WriteStream has to widen the stated
 * dimension before it writes the elements, or the file would state the old one.
 */
#include "worksheet/worksheet.h"

#include <algorithm>

#include "foundation/number_text.h"
#include "platform/error.h"

namespace tabrix {

CT_worksheet::CT_worksheet(CXmlsEntry& part, BookServices& book, int sheetId)
    : m_book(book), m_sheetId(sheetId) {
    if (!ReadPart(part)) Fail("a worksheet is not well-formed XML");
    // Exactly one sheetData is required, which is why WidenDimension can use m_pSheetData without
    // a null check.
    const auto lists = std::ranges::count(GetChildren(), "sheetData", &CXlsxBase::Name);
    if (Name() != "worksheet" || lists != 1) Fail("a worksheet has no cells that can be read");
    if (HasPrefixedSpreadsheetElement(*this)) Fail("an element of a worksheet carries a prefix");
}

// kOrder is the sequence of children that the file format prescribes. It also names elements
// without a member, such as sheetPr, so that a new child finds its place among them: a new cols
// belongs before sheetData.
void CT_worksheet::Describe(Schema& s) {
    // clang-format off
    static constexpr std::string_view kOrder[] = {
        "sheetPr", "dimension", "sheetViews", "sheetFormatPr", "cols", "sheetData", "sheetCalcPr",
        "sheetProtection", "protectedRanges", "scenarios", "autoFilter", "sortState", "dataConsolidate",
        "customSheetViews", "mergeCells", "phoneticPr", "conditionalFormatting", "dataValidations",
        "hyperlinks", "printOptions", "pageMargins", "pageSetup", "headerFooter", "rowBreaks", "colBreaks",
        "customProperties", "cellWatches", "ignoredErrors", "smartTags", "drawing", "legacyDrawing",
        "legacyDrawingHF", "drawingHF", "picture", "oleObjects", "controls", "webPublishItems", "tableParts",
        "extLst"};
    // clang-format on
    s.Order(kOrder).Child("dimension", m_pDimension).Child("sheetViews", m_pSheetViews);
    s.Child("sheetFormatPr", m_pSheetFormatPr).Child("cols", m_pCols).Child("sheetData", m_pSheetData);
    s.Child("sheetProtection", m_pSheetProtection).Child("mergeCells", m_pMergeCells);
    s.Child("phoneticPr", m_pPhoneticPr).Child("hyperlinks", m_pHyperlinks);
    s.Child("printOptions", m_pPrintOptions).Child("pageMargins", m_pPageMargins);
    s.Child("pageSetup", m_pPageSetup).Child("headerFooter", m_pHeaderFooter);
    s.Child("rowBreaks", m_pRowBreaks).Child("colBreaks", m_pColBreaks).Child("drawing", m_pDrawing);
    s.Child("autoFilter", m_pAutoFilter).Items("conditionalFormatting", m_conditionalFormats);
    s.Child("dataValidations", m_pDataValidations).Child("oleObjects", m_pOleObjects);
    s.Child("controls", m_pControls).Child("tableParts", m_pTableParts).Child("extLst", m_pExtLst);
}

/// Readers that stream a sheet stop at its dimension.
void CT_worksheet::WidenDimension() {
    const auto used = m_pDimension ? m_pSheetData->UsedArea() : std::nullopt;
    if (!used) return;
    const auto stated = RangeToXY(m_pDimension->m_ref);
    // The union can only enlarge a stated range: A1:B2 with cells used up to C5 becomes A1:C5,
    // while A1:D9 stays. A range that is missing or outside the sheet gives way to the used area.
    const Area widened = stated && stated->InSheet() ? stated->Normalized().Union(*used) : *used;
    if (widened != stated) m_pDimension->SetAttribute("ref", GetRangeStr(widened));
}

void CT_worksheet::WriteStream(CXmlsEntry& part) {
    WidenDimension();
    SetElementData(part);
}

int CT_worksheet::GetColXfNo(int column) const {
    const CT_col* record = m_pCols ? m_pCols->FindCol(column) : nullptr;
    // An absent style falls back to -1, and the max turns other negative numbers into -1 too, so
    // -5 also means no format.
    return record ? std::max(ToInt(record->m_style, -1), -1) : -1;
}

CT_col* CT_worksheet::SetColumnFormat(const CXlsxColFormat& format) {
    return EnsureChild(m_pCols, "cols").SetColumnRange(format);
}

bool CT_worksheet::SetColumnWidth(int column, double width) {
    // Checked before EnsureChild, so that a refused call does not create a cols element.
    if (width < 0 || column < 0 || column > kLastColumn) return false;
    EnsureChild(m_pCols, "cols").IsolateCol(column).SetWidth(width);
    return true;
}

bool CT_worksheet::SetMergeCell(const Area& area, bool remove) {
    if (!area.InSheet()) return false;
    if (!remove) return EnsureChild(m_pMergeCells, "mergeCells").AddMergeCell(area.Normalized());
    // Removing creates no mergeCells element, and succeeds even where nothing was merged.
    if (m_pMergeCells) m_pMergeCells->RemoveMergeCells(area.Normalized());
    return true;
}

std::string_view CT_worksheet::GetDrawing() const {
    // Looked up by local name, since a file may bind the relationships namespace to a prefix other
    // than r.
    return m_pDrawing ? m_pDrawing->GetAttributeByLocalName("id") : std::string_view();
}

void CT_worksheet::SetDrawing(std::string_view relationshipId) {
    if (GetDrawing() == relationshipId) return;
    // Made anew, because the old one's attribute may have another prefix.
    DeleteItem(m_pDrawing);
    AddChild<CT_drawing>("drawing").m_rId = relationshipId;
}

}  // namespace tabrix
