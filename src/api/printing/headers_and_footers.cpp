/*
 * Sets and reads a sheet's header and footer, and renders such a text into formatted runs. Header,
 * Footer and their variants with a page type end in SetHeaderFooterEx, which splits the stored
 * string into left, centre and right, replaces the sections that were given and stores the joined
 * string again. The getters read the strings for odd pages, and GetHeaderFooter also formats and
 * splits them. FormatHeaderFooter works on the text it is passed and not on the sheet's own.
 */
#include <ctime>
#include <tuple>

#include "api/state.h"
#include "format/header_footer.h"
#include "format/header_runs.h"
#include "platform/text.h"

namespace Quillmark::Tabrix7::Xlsx::IO {
namespace {

constexpr std::size_t kMaxText = 255;
/// At least one section code is added.
constexpr std::size_t kMaxGivenText = kMaxText - 2;
constexpr int kBlack = 8;

enum class Edge { Header, Footer };
using GivenSections = std::array<Text, std::tuple_size_v<HeaderSections>>;

bool AreValid(DavoVoduState& state, const GivenSections& given) {
    std::size_t length = 0;
    for (const Text& section : given) {
        if (!state.IsValidText(section)) return false;
        // The three sections share one limit, counted in UTF-16 units.
        length += Utf16Length(section.View());
    }
    return state.Require(length <= kMaxGivenText, xlErrorNo::InvalidArgument);
}

void SetHeaderFooterEx(DavoVoduState& state, const GivenSections& given, Edge edge, xlHeaderFooterType type) {
    const auto sheet = state.EditSheet();
    const bool knownType = type >= xlHeaderFooterType::Odd && type <= xlHeaderFooterType::First;
    // The type is checked before it is cast below, since PageKind is taken to have the same
    // numbers.
    if (!sheet || !AreValid(state, given) || !state.Require(knownType, xlErrorNo::WriteFailed)) return;

    const auto kind = static_cast<PageKind>(type);
    const bool footer = edge == Edge::Footer;
    HeaderSections sections =
        SplitHeaderFooter(footer ? sheet->GetFooterString(kind) : sheet->GetHeaderString(kind));
    for (std::size_t i = 0; i < given.size(); ++i) {
        // A null section keeps what is stored, an empty one clears it: stored A, B, C with null,
        // "X" and "" becomes A, X and nothing.
        if (!given[i].IsNull()) sections[i] = given[i].View();
    }
    const std::string text = JoinHeaderFooter(sections);
    // Sections that were kept count too: 200 stored units on the left and 100 new ones in the
    // centre pass the first check but not this one.
    if (text.empty() || !state.Require(Utf16Length(text) <= kMaxText, xlErrorNo::InvalidArgument)) return;
    sheet->Worksheet().SetHeaderFooter(text, footer, kind);
    state.SetError(xlErrorNo::None);
}

void Distribute(HeaderSections sections, std::string& left, std::string& center, std::string& right) {
    left = std::move(sections[0]);
    center = std::move(sections[1]);
    right = std::move(sections[2]);
}

std::tm LocalTime() {
    const std::time_t now = std::time(nullptr);
    std::tm fields{};
    // localtime_r fills the caller's buffer, unlike localtime, whose shared one another thread may
    // overwrite.
    localtime_r(&now, &fields);
    return fields;
}

// Overwrites just what the run specifies, so the other fields keep what the caller put there; the
// colour is reset for every run.
void Fill(TextInfo& info, const HeaderRun& run) {
    info.nFontColor = kBlack;
    info.clrText = TextInfo().clrText;
    if (run.fontName) info.strFontName = *run.fontName;
    if (run.fontSize) info.dblFontPoint = *run.fontSize;
    if (run.emphasis) {
        info.nFontStyle = run.emphasis->style;
        info.nFontULine = run.emphasis->underline;
    }
    if (!run.text.empty()) info.strText = run.text;
}

}  // namespace

void DavoVodu::Header(Text left, Text center, Text right) {
    Header2(left, center, right, xlHeaderFooterType::Odd);
}

void DavoVodu::Footer(Text left, Text center, Text right) {
    Footer2(left, center, right, xlHeaderFooterType::Odd);
}

void DavoVodu::Header2(Text left, Text center, Text right, xlHeaderFooterType type) {
    SetHeaderFooterEx(*m_state, {left, center, right}, Edge::Header, type);
}

void DavoVodu::Footer2(Text left, Text center, Text right, xlHeaderFooterType type) {
    SetHeaderFooterEx(*m_state, {left, center, right}, Edge::Footer, type);
}

void DavoVodu::set_HeaderFooterMode(xlHeaderFooterMode mode) {
    const auto sheet = m_state->EditSheet();
    if (!m_state->Require(sheet != nullptr, xlErrorNo::NoSheet)) return;
    // True when adding the bit changes nothing, that is, when mode already has it.
    const auto has = [&](xlHeaderFooterMode bit) { return (mode | bit) == mode; };
    sheet->Worksheet().SetHeaderFooterMode(
        {has(xlHeaderFooterMode::DifferentOddEven), has(xlHeaderFooterMode::DifferentFirst)});
}

void DavoVodu::GetHeaderFooter(std::string& headerLeft, std::string& headerCenter, std::string& headerRight,
                               std::string& footerLeft, std::string& footerCenter, std::string& footerRight,
                               int pages) {
    std::string header, footer;
    GetHeaderFooter2(header, footer);
    // Qualified, because inside the class the plain name finds the member FormatHeaderFooter.
    Distribute(tabrix::FormatHeaderFooter(header, pages), headerLeft, headerCenter, headerRight);
    Distribute(tabrix::FormatHeaderFooter(footer, pages), footerLeft, footerCenter, footerRight);
}

void DavoVodu::GetHeaderFooter2(std::string& header, std::string& footer) {
    const CXlsxSheetData* sheet = m_state->Sheet();
    header = sheet ? sheet->GetHeaderString(PageKind::Odd) : "";
    footer = sheet ? sheet->GetFooterString(PageKind::Odd) : "";
}

int DavoVodu::FormatHeaderFooter(Text text, std::span<TextInfo> runs, int section, int page, int pages,
                                 Text sheetName, int& length) {
    length = 0;
    if (!m_state->IsValidText(text) || !m_state->IsValidText(sheetName)) return 0;
    const RenderedSection rendered =
        FormatHeadFoot(text.View(), section, {page, pages, sheetName.View(), LocalTime()});
    // Checked before the first run is written, so an array that is too short stays untouched and
    // the result is 0.
    if (!m_state->Require(rendered.runs.size() <= runs.size(), xlErrorNo::InvalidArgument)) return 0;
    for (std::size_t i = 0; i < rendered.runs.size(); ++i) Fill(runs[i], rendered.runs[i]);
    length = static_cast<int>(rendered.streamBytes);
    return static_cast<int>(rendered.runs.size());
}

}  // namespace Quillmark::Tabrix7::Xlsx::IO
