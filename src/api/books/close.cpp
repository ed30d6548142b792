#include <fstream>
#include <utility>

#include "api/books/linked_properties.h"
#include "api/state.h"
#include "platform/error.h"

namespace Quillmark::Tabrix7::Xlsx::IO {
namespace {

bool SaveBook(tagBOOKINFO& record) {
    CXlsxBookData& book = *record.book;
    SetCustom(book);
    if (record.initFormulaAnswer) book.InitFormulaAnser();
    if (record.fullCalcOnLoad) book.FullCalcOnLoad();
    return book.SetElementData() && record.package->SaveXmlx(record.savePath);
}

bool CopyToStream(const std::string& path, std::ostream& output) try {
    std::ifstream saved(path, std::ios::binary);
    char piece[16384];
    while (output && saved) output.write(piece, saved.read(piece, sizeof piece).gcount());
    return output.flush() && saved.eof();
} catch (...) {  // the caller's stream may throw anything
    return false;
}

xlErrorNo CloseBook(tagBOOKINFO& record, bool save, std::ostream* output) {
    if (!record.book) return xlErrorNo::NoBook;
    if (!save || record.openMode == OpenMode::Read) return xlErrorNo::None;
    if (!Succeeds([&] { return SaveBook(record); })) return xlErrorNo::WriteFailed;
    if (!record.streamOnClose) return xlErrorNo::None;
    if (output) {
        return CopyToStream(record.savePath, *output) ? xlErrorNo::None : xlErrorNo::StreamWriteFailed;
    }
    record.streamOnClose->Keep();
    return xlErrorNo::None;
}

/// The record was taken out of the object, so that it goes with its temporary file even if saving throws.
void Close(DavoVoduState& state, tagBOOKINFO record, bool save, std::ostream* output) {
    state.SetError(CloseBook(record, save, output));
    if (record.book) state.m_cell.Reset();
}

void CloseDefault(DavoVoduState& state, bool save, std::ostream* output) {
    if (!state.Require(state.m_pWorkBook != nullptr, xlErrorNo::NoBook)) return;
    Close(state, std::exchange(*state.m_pWorkBook, {}), save, output);
}

void CloseHandle(DavoVoduState& state, std::uint32_t handle, bool save, std::ostream* output) {
    auto entry = state.m_handles.extract(handle);
    if (!state.Require(!entry.empty(), xlErrorNo::BadHandle)) return;
    if (state.m_pBookInfo == &entry.mapped()) state.m_pBookInfo = nullptr;
    Close(state, std::move(entry.mapped()), save, output);
}

}  // namespace

void DavoVodu::CloseBook(bool save) {
    CloseDefault(*m_state, save, nullptr);
}

void DavoVodu::CloseBook(bool save, std::ostream& output) {
    CloseDefault(*m_state, save, &output);
}

void DavoVodu::CloseBookEx(bool save, std::uint32_t handle) {
    CloseHandle(*m_state, handle, save, nullptr);
}

void DavoVodu::CloseBookEx(bool save, std::uint32_t handle, std::ostream& output) {
    CloseHandle(*m_state, handle, save, &output);
}

}  // namespace Quillmark::Tabrix7::Xlsx::IO
