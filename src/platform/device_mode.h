#pragma once

#include <tabrix/printers.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tabrix {

using Quillmark::Tabrix7::Xlsx::IO::Printers;

/// The record in a printer-settings part. Bytes that are not asked for, the driver's own too, are kept.
class DeviceMode {
public:
    /// A 16-bit field: where it is, and the bit of the field mask that says that it is set.
    struct Field {
        std::size_t offset;
        std::uint32_t bit;
    };
    static constexpr Field kOrientation{76, 0x1};
    static constexpr Field kPaperSize{78, 0x2};
    static constexpr Field kPaperLength{80, 0x4};
    static constexpr Field kPaperWidth{82, 0x8};
    static constexpr Field kPrintQuality{90, 0x400};
    static constexpr Field kYResolution{96, 0x2000};

    /// A record in which no field is set.
    DeviceMode();
    /// Nothing for bytes that end before the form name does.
    static std::optional<DeviceMode> FromBytes(std::string_view bytes);

    const std::string& Bytes() const { return m_bytes; }

    std::uint16_t Get(Field field) const;
    void Set(Field field, int value);
    /// Length and width are in tenths of a millimetre; the orientation follows from them.
    void SetPaper(int number, int length, int width);

    std::string FormName() const;
    /// Names are cut to 31 UTF-16 units.
    void SetFormName(std::string_view name);
    void SetDeviceName(std::string_view name);

private:
    void Put(std::size_t offset, std::string_view bytes) { m_bytes.replace(offset, bytes.size(), bytes); }
    void PutName(std::size_t offset, std::string_view name);
    void MarkSet(std::uint32_t bit);

    std::string m_bytes;
};

/// The number under which a printer knows a paper, whatever the case of its name.
std::optional<int> GetPaperNumber(Printers& printers, std::string_view printer, std::string_view paper);

struct PaperRequest {
    std::uint16_t length;  ///< in tenths of a millimetre, as is the width
    std::uint16_t width;
    std::optional<std::string_view> name;
    std::string_view printer;
};

/// The settings of the named printer, or else of the default printer, or else the `stored` ones, with the
/// requested paper in them. Nothing when there are none, or when a printer is asked for a nameless paper.
std::optional<DeviceMode> SettingsForPaper(Printers& printers, const PaperRequest& paper,
                                           std::string_view stored);

}  // namespace tabrix
