#pragma once

#include <tabrix/export.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Quillmark::Tabrix7::Xlsx::IO {

/// Common paper size codes of ECMA-376. The page members take any code as an integer.
enum class xlPaperSize {
    Letter = 1,
    Tabloid = 3,
    Ledger = 4,
    Legal = 5,
    Statement = 6,
    Executive = 7,
    A3 = 8,
    A4 = 9,
    A5 = 11,
    B4 = 12,  ///< JIS
    B5 = 13,  ///< JIS
    Folio = 14,
    Envelope10 = 20,
    EnvelopeDL = 27,
    EnvelopeC5 = 28,
    EnvelopeMonarch = 37,
    JapanesePostcard = 43,
    A2 = 66,
    A6 = 70,
    Custom = 32767,  ///< a paper that only its length and width describe
};

/// The orientations, which the page members take and give as integers.
enum class xlOrientation { Landscape = 0, Default = 1, Portrait = 2 };

/// A paper that a printer offers.
struct PaperInfo {
    /// Its number: a paper size code, or from 256 up one of the printer's own.
    int Kind = 0;
    std::string PaperName;
    /// In tenths of a millimetre.
    int Width = 0;
    int Height = 0;
    bool operator==(const PaperInfo&) const = default;
};

/// The bytes of a printer's settings, or null.
using DevModeHandle = std::shared_ptr<const std::vector<std::uint8_t>>;

/// The host's printers. Names are UTF-8.
class TABRIX_API Printers {
public:
    virtual ~Printers() = default;

    /// Empty when there is no default printer.
    virtual std::string GetDefaultPrinter() = 0;
    /// A printer's present settings as a printer-settings part holds them: a device-mode record with wide
    /// characters (DEVMODEW), and after it any bytes of the driver's own. Empty for an unknown printer.
    virtual std::vector<std::uint8_t> GetDeviceMode(std::string_view printer) = 0;
    /// Empty for an unknown printer.
    virtual std::vector<PaperInfo> GetPapers(std::string_view printer) = 0;
};

/// The printers of CUPS; none in a library that was built without it. A paper has the name that is usual in
/// printer descriptions ("A4", "Letter", "EnvDL"), or else its IPP keyword. Any thread may use them.
TABRIX_API std::shared_ptr<Printers> SystemPrinters();

}  // namespace Quillmark::Tabrix7::Xlsx::IO
