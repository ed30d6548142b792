#pragma once

#include <tabrix/tabrix.h>

#include "platform/device_mode.h"

namespace tabrix::test {

using namespace Quillmark::Tabrix7::Xlsx::IO;

/// One printer, "Dot matrix", whose driver has bytes of its own.
class OnePrinter final : public Printers {
public:
    explicit OnePrinter(bool isDefault) : m_default(isDefault ? kName : "") {}

    std::string GetDefaultPrinter() override { return m_default; }
    std::vector<std::uint8_t> GetDeviceMode(std::string_view printer) override {
        // The extra six bytes make the result longer than a bare DeviceMode. A printer of another
        // name gets an empty vector.
        const std::string bytes = printer == kName ? DeviceMode().Bytes() + "driver" : "";
        return {bytes.begin(), bytes.end()};
    }
    std::vector<PaperInfo> GetPapers(std::string_view) override { return {{9, "A4"}, {300, "Slip 伝票"}}; }

    static constexpr const char* kName = "Dot matrix";

private:
    std::string m_default;
};

}  // namespace tabrix::test
