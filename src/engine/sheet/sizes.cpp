/*
 * Gets and sets row heights and column widths. With kDefault the size is an attribute of the
 * sheet's format element; otherwise it belongs to the record of one row or column. An empty
 * optional means that no size is stated, which differs from 0, the size of something hidden.
 */
#include "engine/sheet_engine.h"
#include "foundation/number_text.h"

namespace tabrix {
namespace {

std::optional<double> StatedSize(const std::string& text) {
    return text.empty() ? std::nullopt : std::optional(ToDouble(text));
}

bool SetDefaultSize(CT_sheetFormatPr* format, std::string_view attribute, double size) {
    if (!format || size < 0) return false;
    format->SetAttribute(attribute, dblToBstr(size));
    return true;
}

}  // namespace

std::optional<double> CXlsxSheetData::GetRowHeight(int row, bool ignoreZeroHeight) const {
    const CT_sheetFormatPr* format = m_worksheet->m_pSheetFormatPr;
    const bool hiddenByDefault = format && ToBool(format->m_zeroHeight);
    if (row == kDefault) {
        const auto height = format ? StatedSize(format->m_defaultRowHeight) : std::nullopt;
        // With a stated default of 15 and rows hidden by default, the answer is 0, or 15 with
        // `ignoreZeroHeight`. Without a stated default it stays empty in both cases.
        return height && hiddenByDefault && !ignoreZeroHeight ? 0 : height;
    }
    CT_row* record = SheetData().FindRow(row);
    // A row without a record has no height of its own, even where rows are hidden by default;
    // EffectiveRowHeight then finds that default.
    if (!record) return std::nullopt;
    const auto height = record->VisibleHeight();
    // Where rows are hidden by default, the visible ones are those that exist.
    return !height && hiddenByDefault ? ToDouble(format->m_defaultRowHeight) : height;
}

std::optional<double> CXlsxSheetData::EffectiveRowHeight(int row) const {
    const auto height = GetRowHeight(row);
    // The test is whether a height is stated, not whether it is above 0, so a hidden row stays at
    // 0 and doesn't fall back to the default.
    return height ? height : GetRowHeight(kDefault);
}

bool CXlsxSheetData::SetRowHeight(int row, double height) {
    if (row == kDefault) return SetDefaultSize(m_worksheet->m_pSheetFormatPr, "defaultRowHeight", height);
    return SheetData().SetRowHeight(row, height);
}

std::optional<double> CXlsxSheetData::GetColWidth(int column) const {
    if (column == kDefault) {
        const CT_sheetFormatPr* format = m_worksheet->m_pSheetFormatPr;
        return format ? StatedSize(format->m_defaultColWidth) : std::nullopt;
    }
    // A sheet may have no column records at all, which gives the same result as a column without
    // one.
    const CT_col* record = m_worksheet->m_pCols ? m_worksheet->m_pCols->FindCol(column) : nullptr;
    return record ? record->VisibleWidth() : std::nullopt;
}

bool CXlsxSheetData::SetColWidth(int column, double width) {
    if (column == kDefault) return SetDefaultSize(m_worksheet->m_pSheetFormatPr, "defaultColWidth", width);
    return m_worksheet->SetColumnWidth(column, width);
}

}  // namespace tabrix
