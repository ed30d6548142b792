// The input is a whole file: a compound file with an encrypted package, or a plain zip.
#include "foundation/encryption/encrypted_package.h"
#include "support.h"

namespace tabrix::fuzz {
namespace {

/// That of the tests' fixtures.
constexpr std::string_view kPassword = "pässwört🔑";

/// Up to ten million rounds are in order, but would leave no time for anything else.
bool SpinsLong(std::string_view description) {
    constexpr std::string_view kAttribute = "spinCount=\"";
    constexpr std::size_t kMostDigits = 4;
    const std::size_t at = description.find(kAttribute);
    if (at == description.npos) return false;
    description.remove_prefix(at + kAttribute.size());
    return TakeUntil(description, '"').size() > kMostDigits;
}

}  // namespace

void Run(std::string_view input) {
    const std::optional<EncryptedPackage> streams = EncryptedPackage::Read(input);
    if (streams && SpinsLong(streams->info)) return;
    DavoVodu book;
    const bool opened = book.OpenBook(ResultPath(), AsFile(input), kPassword) == 0;
    Require(opened == (book.get_ErrorNo() == xlErrorNo::None), "a failure has an error number");
    book.CloseBook(opened);
}

}  // namespace tabrix::fuzz
