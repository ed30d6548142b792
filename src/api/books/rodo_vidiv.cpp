#include <tabrix/rodo_vidiv.h>

#include "api/books/agile_decryption.h"
#include "platform/little_endian.h"
#include "platform/text.h"
#include "platform/whole_file.h"

namespace Quillmark::Tabrix7::Xlsx::IO {

using namespace tabrix;

namespace {

std::optional<EncryptedPackage> OpenStream(Text path) {
    CLoadMemoryFile file;
    if (!IsPathText(path.View()) || !file.Load(std::string(path.View()))) return std::nullopt;
    return EncryptedPackage::Read(file.Data());
}

}  // namespace

void RodoVidiv::Initialize() {
    m_agile = false;
}

bool RodoVidiv::DecryptToPackage(Text src, Text out, Text password) {
    const auto package = DecryptToArray(src, password);
    return package && IsPathText(out.View()) &&
           ReplaceFile(std::string(out.View()), AsChars(*package), Readers::OwnerAlone);
}

std::optional<std::vector<std::uint8_t>> RodoVidiv::DecryptToArray(Text src, Text password) {
    const std::optional<EncryptedPackage> streams = OpenStream(src);
    m_agile = streams && IsAgile(*streams);
    if (!streams || password.IsNull() || !IsUtf8(password.View())) return std::nullopt;
    return DecryptAgile(*streams, password.View());
}

int RodoVidiv::get_Version() const {
    return m_agile ? 2010 : 2007;
}

}  // namespace Quillmark::Tabrix7::Xlsx::IO
