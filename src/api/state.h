#pragma once

#include <tabrix/davo_vodu.h>

#include <map>

#include "api/book_info.h"
#include "api/cell_expression.h"
#include "api/editing.h"
#include "engine/snapshot/report_document.h"
#include "engine/snapshot/serialize_xlsx.h"
#include "foundation/encryption/password_token.h"
#include "model/styles/color_conversion.h"

namespace Quillmark::Tabrix7::Xlsx::IO {

using namespace ::tabrix;

/// All that a DavoVodu object holds, and the guards with which its members begin.
class DavoVoduState {
public:
    void SetError(xlErrorNo error) { m_nErrorNo = error; }
    /// Sets the error unless the condition holds; gives the condition.
    bool Require(bool condition, xlErrorNo error) {
        if (!condition) SetError(error);
        return condition;
    }
    /// The same, but sets None when the condition holds.
    bool Report(bool condition, xlErrorNo error) {
        SetError(condition ? xlErrorNo::None : error);
        return condition;
    }

    /// Whether a book is open; else sets NoBook.
    bool IsValid() { return Require(m_pBookInfo && m_pBookInfo->book, xlErrorNo::NoBook); }
    /// The current book, or null with NoBook.
    CXlsxBookData* Book() { return IsValid() ? m_pBookInfo->book.get() : nullptr; }
    /// The current sheet, or null with NoBook or NoSheet.
    CXlsxSheetData* Sheet() { return IsValid() ? Required(m_pBookInfo->sheet) : nullptr; }
    /// The worksheet at a position, or null with NoBook or NoSheet.
    CXlsxSheetData* Sheet(int sheetNo) {
        return IsValid() ? Required(m_pBookInfo->book->SelectSheet(sheetNo)) : nullptr;
    }

    /// A member that changes the current book, or a sheet of it, holds that through one of these.
    template <class Edited>
    Editing<Edited> Edit(Edited* edited) const {
        return {edited, EndOfEdit(m_pBookInfo)};
    }
    Editing<CXlsxBookData> EditBook() { return Edit(Book()); }
    Editing<CXlsxSheetData> EditSheet() { return Edit(Sheet()); }
    /// The current sheet if it has `count` rows or columns from `first` on. Else null, with OutsideSheet or
    /// InvalidArgument; but a count of no columns sets no error.
    Editing<CXlsxSheetData> SheetForSpan(Axis axis, int first, int count);

    /// Whether the text is UTF-8 of at most that many UTF-16 units; else sets InvalidArgument.
    bool IsValidText(Text text, std::size_t maxLength = SIZE_MAX);
    /// The same for a text that may not be null or empty either.
    bool IsValidString(Text text, std::size_t maxLength = SIZE_MAX);
    /// The same for a path, which may not hold a NUL either.
    bool IsValidPath(Text path, std::size_t maxLength = SIZE_MAX);

    /// The record of a handle, 0 being the default book's; or null with BadHandle.
    tagBOOKINFO* FindRecord(std::uint32_t handle);
    /// The first selected cell; null, without an error, where there is none. Guards as Sheet does.
    CT_c* CurrentCell();
    /// The same for the cell at a position of the current sheet.
    CT_c* CellAt(CellRef position);

    xlErrorNo m_nErrorNo = xlErrorNo::None;
    /// The default book; null once the object is disposed.
    std::unique_ptr<tagBOOKINFO> m_pWorkBook = std::make_unique<tagBOOKINFO>();
    std::map<std::uint32_t, tagBOOKINFO> m_handles;
    /// The current book, or null.
    tagBOOKINFO* m_pBookInfo = m_pWorkBook.get();
    CellExpression m_cell;
    std::uint32_t m_dwTimeout = 5000;
    std::string m_strTempPath;
    ReportDocument m_document;
    CSerializeXlsx m_sourceXlsx;
    CSerializeXlsx m_actualXlsx;
    CKesPassword m_tokens;
    std::shared_ptr<Printers> m_printers = SystemPrinters();
    DevModeHandle m_pDevMode;
    /// Serves one cell after another, so that reading and writing don't allocate for each.
    CXlsxCellValue m_value;
    /// The book's own palette that GetPalette found last, if it found one.
    std::optional<Palette> m_pPalettes;

private:
    CXlsxSheetData* Required(CXlsxSheetData* sheet) {
        return Require(sheet, xlErrorNo::NoSheet) ? sheet : nullptr;
    }
};

}  // namespace Quillmark::Tabrix7::Xlsx::IO
