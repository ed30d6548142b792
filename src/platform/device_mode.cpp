/*
 * Edits a printer-settings record in place, as a string of little-endian bytes, and picks the
 * record that a requested paper goes into. The setters overwrite fixed offsets without changing
 * the length, and those for the paper and the form name also raise bits in the field mask.
 * SettingsForPaper tries the named printer, then the default one, then the stored bytes, and
 * passes what it finds through WithPaper.
 */
#include "platform/device_mode.h"

#include "platform/little_endian.h"
#include "platform/text.h"

namespace tabrix {
namespace {

constexpr std::size_t kDeviceNameOffset = 0;
constexpr std::size_t kVersionOffset = 64;
constexpr std::size_t kSizeOffset = 68;
constexpr std::size_t kMaskOffset = 72;
constexpr std::size_t kFormNameOffset = 102;
constexpr std::uint32_t kFormNameBit = 0x10000;

constexpr std::size_t kNameUnits = 32;
constexpr std::size_t kNameBytes = kNameUnits * sizeof(char16_t);

constexpr std::uint16_t kVersion = 0x401;
constexpr std::uint16_t kSizeOfVersion = 220;

constexpr int kPortrait = 1;
constexpr int kLandscape = 2;
constexpr int kCustomPaper = static_cast<int>(Quillmark::Tabrix7::Xlsx::IO::xlPaperSize::Custom);

std::optional<DeviceMode> SettingsOf(Printers& printers, std::string_view printer) {
    if (printer.empty()) return std::nullopt;
    // An empty answer is too short for FromBytes, so it too counts as no settings.
    return DeviceMode::FromBytes(AsChars(printers.GetDeviceMode(printer)));
}

DeviceMode WithPaper(DeviceMode mode, int number, const PaperRequest& paper) {
    mode.SetPaper(number, paper.length, paper.width);
    if (paper.name) mode.SetFormName(*paper.name);
    return mode;
}

}  // namespace

DeviceMode::DeviceMode() : m_bytes(kSizeOfVersion, '\0') {
    Put(kVersionOffset, LittleEndian(kVersion));
    Put(kSizeOffset, LittleEndian(kSizeOfVersion));
}

std::optional<DeviceMode> DeviceMode::FromBytes(std::string_view bytes) {
    // The form name ends last of the fields used here, so 102 + 64 = 166 bytes are enough for each
    // offset that is read or written later.
    if (bytes.size() < kFormNameOffset + kNameBytes) return std::nullopt;
    DeviceMode mode;
    mode.m_bytes = bytes;
    return mode;
}

std::uint16_t DeviceMode::Get(Field field) const {
    return ReadAt<std::uint16_t>(m_bytes, field.offset);
}

void DeviceMode::Set(Field field, int value) {
    Put(field.offset, LittleEndian(static_cast<std::uint16_t>(value)));
    MarkSet(field.bit);
}

void DeviceMode::SetPaper(int number, int length, int width) {
    Set(kOrientation, length < width ? kLandscape : kPortrait);
    Set(kPaperSize, number);
    Set(kPaperLength, length);
    Set(kPaperWidth, width);
}

std::string DeviceMode::FormName() const {
    const std::string name = FromUtf16Le(std::string_view(m_bytes).substr(kFormNameOffset, kNameBytes));
    // A name that fills all 32 units has no terminator; find then gives npos and the whole name is
    // kept.
    return name.substr(0, name.find('\0'));
}

void DeviceMode::SetFormName(std::string_view name) {
    PutName(kFormNameOffset, name);
    MarkSet(kFormNameBit);
}

void DeviceMode::SetDeviceName(std::string_view name) {
    PutName(kDeviceNameOffset, name);
}

void DeviceMode::PutName(std::size_t offset, std::string_view name) {
    // One unit stays free for the terminating zero. The padding to 64 bytes clears what is left of
    // a longer earlier name: "A4" becomes 4 bytes and 60 zeros.
    std::string bytes = ToUtf16Le(Utf16Prefix(name, kNameUnits - 1));
    bytes.resize(kNameBytes);
    Put(offset, bytes);
}

void DeviceMode::MarkSet(std::uint32_t bit) {
    Put(kMaskOffset, LittleEndian(ReadAt<std::uint32_t>(m_bytes, kMaskOffset) | bit));
}

std::optional<int> GetPaperNumber(Printers& printers, std::string_view printer, std::string_view paper) {
    for (const auto& offered : printers.GetPapers(printer)) {
        if (EqualsNoCase(offered.PaperName, paper)) return offered.Kind;
    }
    return std::nullopt;
}

std::optional<DeviceMode> SettingsForPaper(Printers& printers, const PaperRequest& paper,
                                           std::string_view stored) {
    std::string printer(paper.printer);
    std::optional<DeviceMode> mode = SettingsOf(printers, printer);
    if (!mode) {
        // The name changes along with the settings, so that the device name and the paper number
        // below belong to the same printer.
        printer = printers.GetDefaultPrinter();
        mode = SettingsOf(printers, printer);
    }
    if (!mode) {
        mode = DeviceMode::FromBytes(stored);
        // There is no printer here to look the paper up in, so it gets the custom number, and a
        // paper without a name is accepted.
        return mode ? std::optional(WithPaper(*mode, kCustomPaper, paper)) : std::nullopt;
    }
    if (!paper.name) return std::nullopt;
    mode->SetDeviceName(printer);
    return WithPaper(*mode, GetPaperNumber(printers, printer, *paper.name).value_or(kCustomPaper), paper);
}

}  // namespace tabrix
