#include "api/state.h"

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

}  // namespace Quillmark::Tabrix7::Xlsx::IO
