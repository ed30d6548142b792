// Paper, margins, and what of a sheet is printed.
#include <algorithm>
#include <limits>

#include "api/state.h"
#include "foundation/sheet_name.h"
#include "foundation/text_codec.h"
#include "platform/device_mode.h"

namespace Quillmark::Tabrix7::Xlsx::IO {
namespace {

constexpr double kMillimetresPerInch = 25.4;

constexpr int kDefaultPaper = static_cast<int>(xlPaperSize::A4);
constexpr int kPortrait = static_cast<int>(xlOrientation::Portrait);
constexpr int kDefaultScale = 100, kLeastScale = 10, kGreatestScale = 400;
// Millimetres, as in the arguments: 20 at the sides, 25 at top and bottom, 13 for header and
// footer.
constexpr int kDefaultSideMargin = 20, kDefaultEndMargin = 25, kDefaultHeaderMargin = 13;
// Bits, so 3 centres both ways.
enum Centering { kAcross = 1, kDown = 2 };

// Zero is a real value and stays; just a negative one counts as not given.
int OrDefault(int value, int fallback) {
    return value < 0 ? fallback : value;
}

/// A negative margin stays negative, and so means "as it is".
double Inches(int millimetres) {
    return millimetres / kMillimetresPerInch;
}

template <class Integer = int>
Integer Millimetres(double inches) {
    using Limits = std::numeric_limits<Integer>;
    // Adding 0.5 before the cast drops the fraction rounds to the nearest: 0.7 inches are 17.78
    // mm, 18.28 after the addition, and give 18. The clamp is needed because converting a double
    // that the integer type can't hold is undefined.
    return static_cast<Integer>(
        std::clamp<double>(inches * kMillimetresPerInch + 0.5, Limits::min(), Limits::max()));
}

// A negative scale passes as not given; otherwise it must be from 10 to 400. Orientation has just
// an upper bound, so a negative one passes too.
bool IsValidSetup(DavoVoduState& state, const PageSetup& setup) {
    const bool scaleFits = setup.scale < 0 || (setup.scale >= kLeastScale && setup.scale <= kGreatestScale);
    return state.Require(scaleFits && setup.orientation <= kPortrait, xlErrorNo::InvalidArgument);
}

/// "Sheet1!$A$1:$D$5"; whole rows or columns where the area has -1 for the other coordinate.
std::string AbsoluteReference(const CXlsxSheetData& sheet, const Area& area) {
    const std::string name = sheet.GetSheetName();
    // The corners may be given in any order; the reference needs the top left one first.
    const Area ordered = area.Normalized();
    // A name that can't stand bare, such as one with a space, has to be quoted to be valid in a
    // formula.
    return (CheckSheetName(name) == SheetNameForm::Bare ? name : QuoteSheetName(name)) + '!' +
           GetCellStr(ordered.TopLeft(), kAbsolute) + ':' + GetCellStr(ordered.BottomRight(), kAbsolute);
}

// Defines the name for this sheet alone, through its local sheet id, so that each sheet can have
// its own print area and titles. A negative number from the search counts as failure and is
// reported as WriteFailed.
void SetLocalName(DavoVoduState& state, CXlsxSheetData& sheet, std::string_view name,
                  std::string_view formula) {
    const std::string stored = ConvertCtrlChars(formula, CtrlChars::Encode);
    const bool set = sheet.Book().SearchDefinedNameNo({name, sheet.GetLocalSheetId(), stored}) >= 0;
    state.Report(set, xlErrorNo::WriteFailed);
}

}  // namespace

void DavoVodu::PageMode(int paperSize, int scale, int orientation, int headerMargin, int footerMargin) {
    const auto sheet = m_state->EditSheet();
    const PageSetup setup{OrDefault(paperSize, kDefaultPaper), OrDefault(scale, kDefaultScale), orientation,
                          0};
    if (!sheet || !IsValidSetup(*m_state, setup)) return;
    sheet->Worksheet().SetPageSetup(setup);
    // Tests the argument, not setup.scale, which is already 100 for a negative one: a scale that
    // wasn't given doesn't stop the fitting to pages.
    if (scale >= 0) sheet->Worksheet().StopFittingToPages();
    sheet->Worksheet().SetPageMargins({.header = Inches(OrDefault(headerMargin, kDefaultHeaderMargin)),
                                       .footer = Inches(OrDefault(footerMargin, kDefaultHeaderMargin))});
}

// Unlike PageMode, passes negative values on instead of putting defaults in their place. The -1
// that GetPageMode2 gives for a fitted sheet can thus be written back without ending the fit.
void DavoVodu::SetPageMode2(int orientation, int scale, int paperSize, int /*unused*/) {
    const auto sheet = m_state->EditSheet();
    const PageSetup setup{paperSize, scale, orientation};
    if (!sheet || !IsValidSetup(*m_state, setup)) return;
    sheet->Worksheet().SetPageSetup(setup);
    if (scale >= 0) sheet->Worksheet().StopFittingToPages();
    m_state->SetError(xlErrorNo::None);
}

void DavoVodu::GetPageMode2(int& paperSize, int& scale, int& orientation, int& printQuality) {
    const CXlsxSheetData* sheet = m_state->Sheet();
    if (!sheet) return;
    const PageSetup setup = sheet->Worksheet().GetPageSetup().value_or(PageSetup{.orientation = kPortrait});
    paperSize = setup.paperSize > 0 ? setup.paperSize : kDefaultPaper;
    // A fitted sheet's scale has no effect; -1 keeps the fit when it is written back.
    if (sheet->Worksheet().FitsToPages()) {
        scale = -1;
    } else {
        scale = setup.scale > 0 ? setup.scale : kDefaultScale;
    }
    orientation = setup.orientation;
    // Without readable printer settings the caller's printQuality stays as it was.
    if (const auto mode = DeviceMode::FromBytes(sheet->GetPrinterSettingsBin())) {
        // The field is a signed 16-bit number in which negative values are named qualities: 0xFFFC
        // must become -4, not 65532.
        printQuality = static_cast<std::int16_t>(mode->Get(DeviceMode::kPrintQuality));
    }
}

// Negative arguments become defaults: -1, 10, -1, 30 gives 20, 10, 25 and 30 mm.
void DavoVodu::SetMargin(int left, int right, int top, int bottom) {
    const auto sheet = m_state->EditSheet();
    if (!sheet) return;
    sheet->Worksheet().SetPageMargins(
        {Inches(OrDefault(left, kDefaultSideMargin)), Inches(OrDefault(right, kDefaultSideMargin)),
         Inches(OrDefault(top, kDefaultEndMargin)), Inches(OrDefault(bottom, kDefaultEndMargin))});
}

// Puts in no defaults, so a negative margin is passed on as negative.
void DavoVodu::SetMargin2(int left, int right, int top, int bottom, int header, int footer) {
    const auto sheet = m_state->EditSheet();
    if (!sheet) return;
    sheet->Worksheet().SetPageMargins(
        {Inches(left), Inches(right), Inches(top), Inches(bottom), Inches(header), Inches(footer)});
    m_state->SetError(xlErrorNo::None);
}

void DavoVodu::GetMargin(Rectangle& margins, std::int16_t& header, std::int16_t& footer) {
    const CXlsxSheetData* sheet = m_state->Sheet();
    if (!sheet) return;
    const PageMargins inches = sheet->Worksheet().GetPageMargins().value_or(PageMargins{0, 0, 0, 0, 0, 0});
    // The Rectangle carries four margins, not a size: its third and fourth members are the right
    // and the bottom margin.
    margins = {Millimetres(inches.left), Millimetres(inches.top), Millimetres(inches.right),
               Millimetres(inches.bottom)};
    header = Millimetres<std::int16_t>(inches.header);
    footer = Millimetres<std::int16_t>(inches.footer);
}

void DavoVodu::SetPrintCenter(int centering) {
    const auto sheet = m_state->EditSheet();
    if (!sheet) return;
    sheet->Worksheet().SetPrintOptions({(centering & kAcross) != 0, (centering & kDown) != 0});
    m_state->SetError(xlErrorNo::None);
}

void DavoVodu::SetSheetMode(bool, bool, bool, bool, int, int pageOrder) {
    const auto sheet = m_state->EditSheet();
    if (!sheet) return;
    sheet->Worksheet().SetPageSetup({.overThenDown = pageOrder});
    m_state->SetError(xlErrorNo::None);
}

void DavoVodu::GetSheetMode(int& pageOrder, int& centering) {
    const CXlsxSheetData* sheet = m_state->Sheet();
    if (!sheet) return;
    const std::optional<PageSetup> setup = sheet->Worksheet().GetPageSetup();
    const PrintOptions options = sheet->Worksheet().GetPrintOptions().value_or(PrintOptions{});
    pageOrder = setup ? setup->overThenDown : 0;
    centering = (options.horizontalCentered ? kAcross : 0) | (options.verticalCentered ? kDown : 0);
}

void DavoVodu::PrintArea(int x1, int y1, int x2, int y2) {
    const auto sheet = m_state->EditSheet();
    const Area area{x1, y1, x2, y2};
    if (!sheet || !m_state->Require(area.InSheet(), xlErrorNo::InvalidArgument)) return;
    SetLocalName(*m_state, *sheet, kPrintAreaName, AbsoluteReference(*sheet, area));
}

// Sets the rows and columns that are repeated on the printed pages. -1 means not given, and one
// given end of a pair stands for both: rows 2 and -1 give 2 to 2.
void DavoVodu::PrintTitle(int row1, int row2, int column1, int column2) {
    const auto sheet = m_state->EditSheet();
    const bool fits = std::min({row1, row2, column1, column2}) >= -1 && std::max(row1, row2) <= kLastRow &&
                      std::max(column1, column2) <= kLastColumn;
    if (!sheet || !m_state->Require(fits, xlErrorNo::InvalidArgument)) return;

    const Area columns{OrDefault(column1, column2), -1, OrDefault(column2, column1), -1};
    const Area rows{-1, OrDefault(row1, row2), -1, OrDefault(row2, row1)};
    std::string formula;
    for (const Area& titles : {columns, rows}) {
        // A pair that wasn't given is -1 throughout and is left out as equal to Area{}. With both
        // given the columns come first, as in Sheet1!$A:$B,Sheet1!$1:$2.
        if (titles != Area{}) formula += (formula.empty() ? "" : ",") + AbsoluteReference(*sheet, titles);
    }
    if (!formula.empty()) SetLocalName(*m_state, *sheet, kPrintTitlesName, formula);
}

}  // namespace Quillmark::Tabrix7::Xlsx::IO
