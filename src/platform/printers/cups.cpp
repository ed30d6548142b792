/*
 * Answers the Printers interface from CUPS. GetDeviceMode and GetPapers each open a Queue for the
 * printer, and Exists must hold before its papers or defaults are asked for. ToPaper turns CUPS
 * media keywords into names, numbers and sizes, which GetPapers lists and GetDeviceMode puts into
 * a new DeviceMode record. A printer that can't be found gives an empty result.
 */
#include <cups/cups.h>
#include <tabrix/printers.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/device_mode.h"
#include "platform/little_endian.h"

namespace tabrix {
namespace {

using Quillmark::Tabrix7::Xlsx::IO::PaperInfo;
using Quillmark::Tabrix7::Xlsx::IO::xlPaperSize;

constexpr std::pair<std::string_view, xlPaperSize> kPaperCodes[] = {
    {"Letter", xlPaperSize::Letter},
    {"Tabloid", xlPaperSize::Tabloid},
    {"Legal", xlPaperSize::Legal},
    {"Statement", xlPaperSize::Statement},
    {"Executive", xlPaperSize::Executive},
    {"A2", xlPaperSize::A2},
    {"A3", xlPaperSize::A3},
    {"A4", xlPaperSize::A4},
    {"A5", xlPaperSize::A5},
    {"A6", xlPaperSize::A6},
    {"B4", xlPaperSize::B4},
    {"B5", xlPaperSize::B5},
    {"FanFoldGermanLegal", xlPaperSize::Folio},
    {"Env10", xlPaperSize::Envelope10},
    {"EnvDL", xlPaperSize::EnvelopeDL},
    {"EnvC5", xlPaperSize::EnvelopeC5},
    {"EnvMonarch", xlPaperSize::EnvelopeMonarch},
    {"Postcard", xlPaperSize::JapanesePostcard}};
constexpr int kFirstOwnPaper = 256;

struct CupsDeleter {
    // cupsFreeDests takes an array and its length; a destination from cupsGetNamedDest stands
    // alone, so the length is 1.
    void operator()(cups_dest_t* destination) const { cupsFreeDests(1, destination); }
    void operator()(cups_dinfo_t* info) const { cupsFreeDestInfo(info); }
};
template <class T>
using CupsPtr = std::unique_ptr<T, CupsDeleter>;

/// `ownNumber` is for a paper that has no paper size code.
PaperInfo ToPaper(const char* keyword, int ownNumber) {
    const pwg_media_t* media = pwgMediaForPWG(keyword);
    if (!media) return {ownNumber, keyword};
    const std::string name = media->ppd ? media->ppd : keyword;
    const auto* code =
        std::ranges::find_if(kPaperCodes, [&](const auto& entry) { return entry.first == name; });
    const int kind = code == std::end(kPaperCodes) ? ownNumber : static_cast<int>(code->second);
    // The keyword iso_a4_210x297mm has the PPD name A4, so it gets the code of A4, and 21000 by
    // 29700 becomes 2100 by 2970, in the tenths that DeviceMode::SetPaper takes.
    return {kind, name, media->width / 10, media->length / 10};  // CUPS counts hundredths of a millimetre
}

/// What the scheduler knows of one printer.
class Queue {
public:
    // The name is copied because a string_view need not end in the zero that CUPS looks for.
    explicit Queue(std::string_view name)
        : m_destination(cupsGetNamedDest(CUPS_HTTP_DEFAULT, std::string(name).c_str(), nullptr)),
          m_info(m_destination ? cupsCopyDestInfo(CUPS_HTTP_DEFAULT, m_destination.get()) : nullptr) {}

    bool Exists() const { return m_info != nullptr; }

    std::vector<PaperInfo> Papers() const {
        ipp_attribute_t* media =
            cupsFindDestSupported(CUPS_HTTP_DEFAULT, m_destination.get(), m_info.get(), CUPS_MEDIA);
        std::vector<PaperInfo> papers;
        // The index numbers a paper that has no code: the third in the list gets 256 + 2 = 258, so
        // the number holds as long as the order of the list does. The loop ends at the null after
        // the last keyword, or at once when there is no media attribute.
        for (int i = 0; const char* keyword = ippGetString(media, i, nullptr); ++i) {
            papers.push_back(ToPaper(keyword, kFirstOwnPaper + i));
        }
        return papers;
    }

    std::optional<PaperInfo> DefaultPaper() const {
        const char* keyword = ippGetString(Default(CUPS_MEDIA), 0, nullptr);
        if (!keyword) return std::nullopt;
        const std::vector<PaperInfo> papers = Papers();
        // The default is looked up by name in the full list, so that it carries the same number as
        // in GetPapers; the 0 goes unused.
        const auto paper = std::ranges::find(papers, ToPaper(keyword, 0).PaperName, &PaperInfo::PaperName);
        return paper == papers.end() ? std::nullopt : std::optional(*paper);
    }

    /// Dots per inch across the page and down it.
    std::optional<std::pair<int, int>> Resolution() const {
        int down = 0;
        ipp_res_t unit{};
        const int across = ippGetResolution(Default("printer-resolution"), 0, &down, &unit);
        // The unit starts as 0, which is not IPP_RES_PER_INCH, so a queue without a default
        // resolution gives nothing, as does one that counts per centimetre.
        return unit == IPP_RES_PER_INCH ? std::optional(std::pair(across, down)) : std::nullopt;
    }

private:
    ipp_attribute_t* Default(const char* option) const {
        return cupsFindDestDefault(CUPS_HTTP_DEFAULT, m_destination.get(), m_info.get(), option);
    }

    // This must be declared before m_info, which is made from it in the constructor.
    CupsPtr<cups_dest_t> m_destination;
    CupsPtr<cups_dinfo_t> m_info;
};

class CupsPrinters final : public Printers {
public:
    std::string GetDefaultPrinter() override {
        const CupsPtr<cups_dest_t> destination(cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr));
        // An empty name makes SettingsForPaper go on to the stored settings.
        return destination ? destination->name : "";
    }

    std::vector<std::uint8_t> GetDeviceMode(std::string_view printer) override {
        const Queue queue(printer);
        if (!queue.Exists()) return {};
        DeviceMode mode;
        mode.SetDeviceName(printer);
        // Where the queue has no default paper or resolution, the fields stay zero and their mask
        // bits stay clear.
        if (const std::optional<PaperInfo> paper = queue.DefaultPaper()) {
            mode.SetPaper(paper->Kind, paper->Height, paper->Width);
            mode.SetFormName(paper->PaperName);
        }
        if (const auto resolution = queue.Resolution()) {
            mode.Set(DeviceMode::kPrintQuality, resolution->first);
            mode.Set(DeviceMode::kYResolution, resolution->second);
        }
        const std::span<const std::uint8_t> bytes = AsBytes(mode.Bytes());
        return {bytes.begin(), bytes.end()};
    }

    std::vector<PaperInfo> GetPapers(std::string_view printer) override {
        const Queue queue(printer);
        return queue.Exists() ? queue.Papers() : std::vector<PaperInfo>();
    }
};

}  // namespace
}  // namespace tabrix

namespace Quillmark::Tabrix7::Xlsx::IO {

// CupsPrinters adds no state of its own, so separate instances answer alike.
std::shared_ptr<Printers> SystemPrinters() {
    return std::make_shared<tabrix::CupsPrinters>();
}

}  // namespace Quillmark::Tabrix7::Xlsx::IO
