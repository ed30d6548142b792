#include "api/books/open_road.h"

#include <tabrix/rodo_vidiv.h>

#include <atomic>
#include <istream>

#include "api/books/load_lock.h"
#include "platform/little_endian.h"
#include "platform/text.h"

namespace Quillmark::Tabrix7::Xlsx::IO {
namespace {

constexpr std::size_t kMaxPath = 516;
constexpr int kDefaultSheetCount = 3;
constexpr int kFailed = -1;

/// Unique in the process, so that one object doesn't take another's handle for its own.
std::uint32_t NextHandle(const DavoVoduState& state) {
    static std::atomic<std::uint32_t> last = 0;
    for (;;) {
        const std::uint32_t handle = ++last;
        if (handle != 0 && !state.m_handles.contains(handle)) return handle;
    }
}

/// Works on the stream's buffer, so that reaching its end neither fails the stream nor throws.
bool CopyStream(std::istream& stream, bool rewind, CXlsTemporaryFile& copy) {
    if (stream.fail() || !copy.Create()) return false;
    std::streambuf& buffer = *stream.rdbuf();
    const std::streampos start =
        rewind ? buffer.pubseekoff(0, std::ios::cur, std::ios::in) : std::streampos(-1);
    char piece[16384];
    for (std::streamsize count; (count = buffer.sgetn(piece, sizeof piece)) > 0;) {
        if (!copy.Write({piece, static_cast<std::size_t>(count)})) return false;
    }
    if (start != std::streampos(-1)) buffer.pubseekpos(start, std::ios::in);
    return copy.Close();
}

/// Copies a template that was given as a stream or as bytes.
xlErrorNo CopyTemplate(const OpenRequest& request, CXlsTemporaryFile& copy) try {
    bool copied = true;
    if (request.templateStream) {
        if (!request.templateStream->rdbuf()) return xlErrorNo::NoTemplate;
        copied = CopyStream(*request.templateStream, request.savePath.has_value(), copy);
    } else if (const auto bytes = request.templateBytes) {
        if (!bytes->data()) return xlErrorNo::NoTemplate;
        copied = copy.WriteAll(AsChars(*bytes));
    }
    return copied ? xlErrorNo::None : xlErrorNo::TemplateCopyFailed;
} catch (...) {  // the caller's stream may throw anything
    return xlErrorNo::TemplateCopyFailed;
}

xlErrorNo CheckArguments(const OpenRequest& request) {
    if (request.savePath && request.savePath->View().empty()) return xlErrorNo::NoSavePath;
    for (const std::string_view path :
         {request.savePath.value_or(Text()).View(), request.templatePath.View()}) {
        if (Utf16Length(path) > kMaxPath) return xlErrorNo::PathTooLong;
        if (!IsPathText(path)) return xlErrorNo::InvalidArgument;
    }
    return IsUtf8(request.password.View()) ? xlErrorNo::None : xlErrorNo::InvalidArgument;
}

bool CreateBook(const OpenRequest& request, std::unique_ptr<CXlsxZip> package, tagBOOKINFO& record) {
    package->CreateXmlx(static_cast<int>(request.version));
    if (!record.Load(std::move(package), CXlsxBookData::LoadMode::Plain)) return false;
    const int sheets = request.sheets > 0 ? request.sheets : kDefaultSheetCount;
    if (!record.package->HasRoomFor(sheets)) return false;
    for (int i = 0; i < sheets; ++i) record.book->CreateNewSheet({}, -1);
    record.sheet = record.book->SelectSheet(0);
    return true;
}

/// The agile encryption is undone here and the older ones by the package, both in memory alone. A password
/// that doesn't open an agile package is wrong, and the package layer doesn't try it again.
bool LoadPackage(const std::string& source, std::string_view password, CXlsxZip& package) {
    if (password.empty()) return package.LoadXmlx(source);
    RodoVidiv decryptor;
    if (const auto plain = decryptor.DecryptToArray(source, password))
        return package.LoadArchive(AsChars(*plain));
    constexpr int kAgile = 2010;
    return decryptor.get_Version() != kAgile && package.LoadXmlx(source, password);
}

bool LoadBook(const std::string& source, std::string_view password, std::unique_ptr<CXlsxZip> package,
              tagBOOKINFO& record) try {
    return LoadPackage(source, password, *package) &&
           record.Load(std::move(package), CXlsxBookData::LoadMode::ScanVariables);
} catch (const std::exception&) {
    return false;
}

/// Fills a new record; after an error it is to be thrown away.
xlErrorNo RunRoad(const DavoVoduState& state, const OpenRequest& request, std::string source,
                  tagBOOKINFO& record) {
    if (const xlErrorNo error = CheckArguments(request); error != xlErrorNo::None) return error;
    if (request.savePath) {
        record.savePath = request.savePath->View();
    } else {
        // Where the folder takes no file, the path stays empty and it is the save that fails.
        record.streamOnClose = std::make_unique<CXlsTemporaryFile>(state.m_strTempPath);
        record.streamOnClose->Create(true);
        record.savePath = record.streamOnClose->Name();
    }
    record.openMode =
        request.mode == OpenMode::FromTemplate && source.empty() ? OpenMode::InPlace : request.mode;
    if (source.empty()) source = record.savePath;

    const LoadLock lock(state.m_dwTimeout);
    if (lock.TimedOut()) return xlErrorNo::LockTimeout;
    auto package = std::make_unique<CXlsxZip>();
    package->m_tempFolder = state.m_strTempPath;
    const bool opened = request.mode == OpenMode::Created
                            ? CreateBook(request, std::move(package), record)
                            : LoadBook(source, request.password.View(), std::move(package), record);
    return opened ? xlErrorNo::None : xlErrorNo::NoBook;
}

}  // namespace

int Open(DavoVoduState& state, const OpenRequest& request, std::uint32_t* handle) {
    if (!state.Require(state.m_pWorkBook != nullptr, xlErrorNo::NoBook)) return kFailed;
    if (!handle && !state.Require(!state.m_pWorkBook->book, xlErrorNo::BookAlreadyOpen)) return kFailed;

    CXlsTemporaryFile copy(state.m_strTempPath);
    if (const xlErrorNo error = CopyTemplate(request, copy); error != xlErrorNo::None) {
        state.SetError(error);
        return error == xlErrorNo::TemplateCopyFailed ? static_cast<int>(error) : kFailed;
    }

    tagBOOKINFO record;
    const std::string_view source = copy.Name().empty() ? request.templatePath.View() : copy.Name();
    const xlErrorNo error = RunRoad(state, request, std::string(source), record);
    if (handle) *handle = NextHandle(state);
    state.m_pBookInfo = handle ? &state.m_handles[*handle] : state.m_pWorkBook.get();
    *state.m_pBookInfo = error == xlErrorNo::None ? std::move(record) : tagBOOKINFO();
    state.m_cell.Reset();
    state.SetError(error);
    return error == xlErrorNo::None ? 0 : kFailed;
}

}  // namespace Quillmark::Tabrix7::Xlsx::IO
