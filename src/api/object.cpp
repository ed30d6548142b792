// The object itself: its life, its guards and its settings.
#include <random>

#include "api/state.h"
#include "platform/text.h"

namespace Quillmark::Tabrix7::Xlsx::IO {
namespace {

constexpr std::size_t kMaxTemporaryPath = 260;

// Fills an 8.3 pattern. The 32 characters divide the generator's range evenly, so each is equally
// likely.
std::string RandomFileName() {
    constexpr std::string_view kCharacters = "abcdefghijklmnopqrstuvwxyz012345";
    std::random_device random;
    std::string name = "xxxxxxxx.xxx";
    for (char& c : name) {
        if (c != '.') c = kCharacters[random() % kCharacters.size()];
    }
    return name;
}

}  // namespace

bool DavoVoduState::IsValidText(Text text, std::size_t maxLength) {
    const std::string_view view = text.View();
    // A text never has more UTF-16 units than UTF-8 bytes, so counting is needed just when the
    // bytes exceed the limit: 100 kana are 300 bytes but 100 units, and fit into 255.
    const bool fits = view.size() <= maxLength || Utf16Length(view) <= maxLength;
    return Require(fits && IsUtf8(view), xlErrorNo::InvalidArgument);
}

bool DavoVoduState::IsValidString(Text text, std::size_t maxLength) {
    return Require(!text.View().empty(), xlErrorNo::InvalidArgument) && IsValidText(text, maxLength);
}

bool DavoVoduState::IsValidPath(Text path, std::size_t maxLength) {
    return IsValidString(path, maxLength) && Require(IsPathText(path.View()), xlErrorNo::InvalidArgument);
}

// A handle in m_handles wins; otherwise 0 stands for the current workbook and anything else is
// BadHandle, as is 0 without a workbook. The state keeps ownership of the record, which ends at
// the latest with Dispose.
tagBOOKINFO* DavoVoduState::FindRecord(std::uint32_t handle) {
    const auto found = m_handles.find(handle);
    if (found != m_handles.end()) return &found->second;
    return Require(handle == 0 && m_pWorkBook, xlErrorNo::BadHandle) ? m_pWorkBook.get() : nullptr;
}

CT_c* DavoVoduState::CurrentCell() {
    CXlsxSheetData* sheet = Sheet();
    return sheet ? sheet->CellAt(m_cell.GetCurrentPos(*sheet)) : nullptr;
}

CT_c* DavoVoduState::CellAt(CellRef position) {
    const CXlsxSheetData* sheet = Sheet();
    return sheet ? sheet->CellAt(position) : nullptr;
}

DavoVodu::DavoVodu() : m_state(std::make_unique<DavoVoduState>()) {}

DavoVodu::~DavoVodu() = default;

// Lets go of the books, the document and the palette but keeps m_state, so the last error, the
// temporary folder and the timeout survive and can still be used. m_pBookInfo is cleared first, so
// it is not left pointing at a record that the next steps destroy.
void DavoVodu::Dispose() {
    m_state->m_pBookInfo = nullptr;
    m_state->m_pWorkBook.reset();
    m_state->m_handles.clear();
    m_state->m_document.Close();
    m_state->m_sourceXlsx = {};
    m_state->m_actualXlsx = {};
    m_state->m_pDevMode.reset();
    m_state->m_pPalettes.reset();
}

void DavoVodu::Dispose(bool disposing) {
    if (disposing) Dispose();
}

xlErrorNo DavoVodu::get_ErrorNo() const {
    return m_state->m_nErrorNo;
}

void DavoVodu::Initialize(int mode) {
    m_state->m_cell.Reset();
    // The selection is reset in each mode, the last error just in mode 1.
    if (mode == 1) m_state->SetError(xlErrorNo::None);
}

void DavoVodu::set_TemporaryPath(Text folder) {
    if (m_state->IsValidPath(folder, kMaxTemporaryPath)) m_state->m_strTempPath = folder.View();
}

std::string DavoVodu::GetTemporaryFileName() {
    // With a folder set this only makes up a name; no file is created.
    if (!m_state->m_strTempPath.empty()) return m_state->m_strTempPath + '/' + RandomFileName();
    CXlsTemporaryFile file;
    m_state->Require(file.Create(true), xlErrorNo::WriteFailed);
    return file.Keep();
}

void DavoVodu::set_WaitTimeout(std::uint32_t milliseconds) {
    m_state->m_dwTimeout = milliseconds;
}

std::string DavoVodu::GetFileName() {
    return m_state->m_pBookInfo ? m_state->m_pBookInfo->savePath : std::string();
}

int DavoVodu::GetOpenMode() {
    return static_cast<int>(m_state->m_pBookInfo ? m_state->m_pBookInfo->openMode : OpenMode::None);
}

// Gives a fixed number, not one read from the book; without a valid book the caller's value stays.
void DavoVodu::GetVersion(int& version) {
    if (m_state->IsValid()) version = 2007;
}

void DavoVodu::GetVersionExA(int& version) {
    if (m_state->IsValid()) version = 2;
}

void DavoVodu::set_InitFormulaAnswer(bool on) {
    if (m_state->IsValid()) m_state->m_pBookInfo->initFormulaAnswer = on;
}

void DavoVodu::set_FullCalcOnLoad(bool on) {
    if (m_state->IsValid()) m_state->m_pBookInfo->fullCalcOnLoad = on;
}

void DavoVodu::set_ImageFileNonDeleteMode(bool on) {
    if (CXlsxBookData* book = m_state->Book()) book->m_keepImageFiles = on;
}

}  // namespace Quillmark::Tabrix7::Xlsx::IO
