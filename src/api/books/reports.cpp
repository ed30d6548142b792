// Reports of many pages: the source snapshot, the page loop and the report document.
#include "api/state.h"

namespace Quillmark::Tabrix7::Xlsx::IO {
namespace {

constexpr int kPageFailed = -1;

bool Backup(DavoVoduState& state, CSerializeXlsx& snapshot) {
    snapshot.Release();
    const auto book = state.EditBook();
    return book && state.Report(snapshot.BackupXLSX(*book), xlErrorNo::WriteFailed);
}

std::optional<RestoredBook> Restore(const DavoVoduState& state, CSerializeXlsx& snapshot,
                                    CXlsxBookData::LoadMode mode) {
    snapshot.SetTempPath(state.m_strTempPath);
    return snapshot.RestoreXLSX(mode);
}

std::optional<RestoredBook> LoadPage(DavoVoduState& state, std::int64_t offset, std::int32_t size) {
    CSerializeXlsx page;
    if (!state.m_document.Load(offset, size, page)) return std::nullopt;
    return Restore(state, page, CXlsxBookData::LoadMode::Plain);
}

}  // namespace

bool DavoVodu::OpenDocument(Text path) {
    return m_state->Require(m_state->m_pWorkBook != nullptr, xlErrorNo::NoBook) &&
           m_state->IsValidPath(path) && m_state->m_document.Open(std::string(path.View()));
}

void DavoVodu::CloseDocument() {
    m_state->Require(m_state->m_document.Close(), xlErrorNo::WriteFailed);
}

void DavoVodu::SetSourceReport() {
    Backup(*m_state, m_state->m_sourceXlsx);
}

std::int64_t DavoVodu::LoadSourceReport() {
    auto restored = Restore(*m_state, m_state->m_sourceXlsx, CXlsxBookData::LoadMode::ScanVariables);
    if (!m_state->Report(restored && m_state->m_pBookInfo, xlErrorNo::NoBook)) return kPageFailed;
    m_state->m_pBookInfo->Take(std::move(restored->package), std::move(restored->book));
    return m_state->m_document.End();
}

std::int32_t DavoVodu::SaveReport() {
    CSerializeXlsx& page = m_state->m_actualXlsx;
    if (!Backup(*m_state, page) ||
        !m_state->Report(m_state->m_document.Append(page), xlErrorNo::WriteFailed)) {
        return kPageFailed;
    }
    return static_cast<std::int32_t>(page.TotalSize());
}

void DavoVodu::ReleaseReport() {
    if (m_state->m_pBookInfo) m_state->m_pBookInfo->DestroyXLSX();
    m_state->m_actualXlsx.Release();
}

void DavoVodu::SaveReportFile(Text path, std::int64_t offset, std::int32_t size) {
    if (!m_state->IsValidPath(path)) return;
    const std::optional<RestoredBook> page = LoadPage(*m_state, offset, size);
    if (!m_state->Require(page.has_value(), xlErrorNo::NoBook)) return;
    m_state->Report(page->book->SetElementData() && page->package->SaveXmlx(std::string(path.View())),
                    xlErrorNo::WriteFailed);
}

}  // namespace Quillmark::Tabrix7::Xlsx::IO
