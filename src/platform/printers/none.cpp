#include <tabrix/printers.h>

// Built in the place of cups.cpp where there is no CUPS.
namespace Quillmark::Tabrix7::Xlsx::IO {
namespace {

class NoPrinters final : public Printers {
public:
    std::string GetDefaultPrinter() override { return {}; }
    std::vector<std::uint8_t> GetDeviceMode(std::string_view) override { return {}; }
    std::vector<PaperInfo> GetPapers(std::string_view) override { return {}; }
};

}  // namespace

std::shared_ptr<Printers> SystemPrinters() {
    return std::make_shared<NoPrinters>();
}

}  // namespace Quillmark::Tabrix7::Xlsx::IO
