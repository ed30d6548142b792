#include <utility>

#include "api/state.h"
#include "platform/device_mode.h"
#include "platform/error.h"

namespace Quillmark::Tabrix7::Xlsx::IO {
namespace {

// In tenths of a millimetre.
constexpr int kA4Length = 2970, kA4Width = 2100;
constexpr int kDefaultResolution = 300;

/// Nothing for a length that the record can't hold.
std::optional<std::uint16_t> Tenths(double millimetres) {
    const double tenths = millimetres * 10;
    if (!(tenths >= 0 && tenths < UINT16_MAX + 1)) return std::nullopt;
    return static_cast<std::uint16_t>(tenths);
}

}  // namespace

void DavoVodu::set_Printers(std::shared_ptr<Printers> printers) {
    m_state->m_printers = printers ? std::move(printers) : SystemPrinters();
}

void DavoVodu::SetPaperSize(double length, double width, Text paperName, Text printerName) {
    CXlsxSheetData* sheet = m_state->Sheet();
    if (!sheet || !m_state->IsValidText(paperName) || !m_state->IsValidText(printerName)) return;
    const std::optional<std::uint16_t> lengthTenths = Tenths(length), widthTenths = Tenths(width);
    if (!m_state->Require(lengthTenths && widthTenths, xlErrorNo::InvalidArgument)) return;

    const PaperRequest paper{*lengthTenths, *widthTenths,
                             paperName.IsNull() ? std::nullopt : std::optional(paperName.View()),
                             printerName.View()};
    const std::optional<DeviceMode> mode =
        SettingsForPaper(*m_state->m_printers, paper, sheet->GetPrinterSettingsBin());
    const auto editing = m_state->Edit(sheet);  // only now, because the caller's printers may throw
    const auto store = [&] { return sheet->SetPrinterSettingsBin(mode->Bytes()); };
    if (m_state->Require(mode && Succeeds(store), xlErrorNo::WriteFailed)) {
        sheet->Worksheet().SetPageSetup({.paperSize = mode->Get(DeviceMode::kPaperSize)});
    }
}

void DavoVodu::GetPaperSize(int& length, int& width, int& resolution, std::string& paperName) {
    const CXlsxSheetData* sheet = m_state->Sheet();
    const std::optional<DeviceMode> mode =
        sheet ? DeviceMode::FromBytes(sheet->GetPrinterSettingsBin()) : std::nullopt;
    if (!mode) return;
    length = mode->Get(DeviceMode::kPaperLength);
    width = mode->Get(DeviceMode::kPaperWidth);
    if (length == kA4Length && width == kA4Width) length = width = 0;
    resolution = static_cast<std::int16_t>(mode->Get(DeviceMode::kYResolution));
    if (resolution == 0) resolution = kDefaultResolution;
    paperName = mode->FormName();
}

DevModeHandle DavoVodu::GetDevMode(Text printerName) {
    if (!m_state->IsValidText(printerName)) return nullptr;
    std::vector<std::uint8_t> bytes = m_state->m_printers->GetDeviceMode(printerName.View());
    if (bytes.empty()) return nullptr;
    return m_state->m_pDevMode = std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
}

void DavoVodu::ReleaseDevMode(const DevModeHandle& /*handle*/) {
    m_state->m_pDevMode.reset();
}

}  // namespace Quillmark::Tabrix7::Xlsx::IO
