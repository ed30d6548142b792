// Adding, copying, deleting, naming and selecting sheets.
#include <algorithm>

#include "api/state.h"
#include "foundation/sheet_name.h"
#include "platform/error.h"
#include "platform/text.h"

namespace Quillmark::Tabrix7::Xlsx::IO {

int DavoVodu::get_SheetCount() {
    const CXlsxBookData* book = m_state->Book();
    return book ? book->GetSheetCount() : -1;
}

void DavoVodu::set_SheetNo(int sheetNo) {
    if (!m_state->IsValid() || !m_state->Require(sheetNo >= 0, xlErrorNo::InvalidArgument)) return;
    if (CXlsxSheetData* sheet = m_state->Sheet(sheetNo)) {
        m_state->m_pBookInfo->sheet = sheet;
        m_state->SetError(xlErrorNo::None);
    }
}

void DavoVodu::AddSheet(int count, int position) {
    const auto book = m_state->EditBook();
    if (!book || !m_state->Require(count > 0, xlErrorNo::InvalidArgument)) return;
    if (!book->HasSheet(position)) position = book->GetSheetCount();
    bool added = book->Package().HasRoomFor(count);
    for (int i = 0; added && i < count; ++i) {
        added = Succeeds([&] { return book->CreateNewSheet({}, position++); });
    }
    m_state->Report(added, xlErrorNo::WriteFailed);
}

void DavoVodu::DelSheet(int sheetNo, int count) {
    const auto book = m_state->EditBook();
    if (!book || !m_state->Require(book->HasSheet(sheetNo), xlErrorNo::NoSheet)) return;
    count = std::max(count, 1);
    if (!m_state->Require(count < book->GetSheetCount(), xlErrorNo::InvalidArgument)) return;

    tagBOOKINFO& record = *m_state->m_pBookInfo;
    CXlsxSheetData* const selected = record.sheet;
    const int current = record.SheetNumber();
    const bool currentGoes = current >= sheetNo && current - sheetNo < count;
    if (currentGoes) record.sheet = nullptr;
    const bool deleted = Succeeds([&] { return book->DeleteSheet(sheetNo, count); });
    // A refused deletion leaves the selection as it was, even where no worksheet is selected. One that failed
    // halfway may have taken the selected sheet with it.
    const auto stillThere = [&] {
        for (int position = 0; position < book->GetSheetCount(); ++position) {
            if (book->SelectSheet(position) == selected) return true;
        }
        return selected == nullptr;
    };
    if (!deleted && stillThere()) {
        record.sheet = selected;
    } else {
        if (currentGoes) record.sheet = book->SelectSheet(std::min(current, book->GetSheetCount() - 1));
        if (!record.sheet) record.sheet = book->SelectSheet(0);
    }
    m_state->Report(deleted, xlErrorNo::InvalidArgument);
}

void DavoVodu::CopySheet(int sheetNo, int position, Text name) {
    if (!m_state->IsValid() || !m_state->Require(sheetNo >= 0, xlErrorNo::InvalidArgument)) return;
    const auto source = m_state->Edit(m_state->Sheet(sheetNo));
    if (!source || !m_state->IsValidText(name, kMaxSheetName)) return;
    const bool copied =
        Succeeds([&] { return source->Book().CreateNewSheet(name.View(), position, source.get()); });
    if (m_state->Require(copied, xlErrorNo::CopyFailed) && !name.View().empty()) {
        m_state->SetError(xlErrorNo::None);
    }
}

std::string DavoVodu::get_SheetName() {
    const CXlsxSheetData* sheet = m_state->Sheet();
    return sheet ? sheet->GetSheetName() : "";
}

void DavoVodu::set_SheetName(Text name) {
    if (!m_state->IsValid() || !m_state->IsValidString(name, kMaxSheetName)) return;
    if (const auto sheet = m_state->EditSheet()) {
        m_state->Require(sheet->SetSheetName(name.View()), xlErrorNo::InvalidArgument);
    }
}

std::string DavoVodu::SheetName2(int sheetNo) {
    const CXlsxBookData* book = m_state->Book();
    const bool exists = book && m_state->Require(book->HasSheet(sheetNo), xlErrorNo::NoSheet);
    return exists ? book->Sheets()[sheetNo]->GetSheetName() : "";
}

int DavoVodu::SheetNo2(Text name) {
    const CXlsxBookData* book = m_state->Book();
    if (!book || !m_state->IsValidString(name)) return -1;
    for (const auto& sheet : book->Sheets()) {
        if (EqualsNoCase(sheet->GetSheetName(), name.View())) return sheet->GetLocalSheetId();
    }
    return -1;
}

int DavoVodu::get_ActiveSheet() {
    const CXlsxBookData* book = m_state->Book();
    return book ? book->GetActiveSheet() : -1;
}

void DavoVodu::set_ActiveSheet(int sheetNo) {
    const auto book = m_state->EditBook();
    if (!book || !book->HasSheet(sheetNo) || sheetNo == book->GetActiveSheet()) return;
    const CXlsxSheetData* sheet = book->SelectSheet(sheetNo);
    if (!sheet || !sheet->GetTabSelected()) book->DeselectTabs();
    book->SetActiveSheet(sheetNo);
}

}  // namespace Quillmark::Tabrix7::Xlsx::IO
