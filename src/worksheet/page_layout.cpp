/*
 * Reads and changes the print settings of a worksheet: margins, page setup, centring, fitting to
 * pages, headers and footers. Setters that need an element create it through EnsureChild. Margins
 * and page setup are filled in layers: a given value wins, a negative one leaves the text that is
 * there, and a default then fills a field that is still empty, except for the page order.
 */
#include "worksheet/page_layout.h"

#include <algorithm>

#include "foundation/number_text.h"
#include "foundation/text_codec.h"
#include "model/simple_types.h"
#include "worksheet/worksheet.h"

namespace tabrix {
namespace {

// With -1, a field that holds 0.5 keeps it and an empty one takes the fallback; 0 is a real margin
// and is stored.
void SetMargin(std::string& field, double inches, const char* fallback) {
    if (inches >= 0) field = dblToBstr(inches);
    if (field.empty()) field = fallback;
}

}  // namespace

void CT_headerFooter::Describe(Schema& s) {
    s.Attribute("differentOddEven", m_differentOddEven).Attribute("differentFirst", m_differentFirst);
    for (std::size_t i = 0; i < std::size(kNames); ++i) s.Child(kNames[i].data(), m_texts[i]);
}

void CT_headerFooter::SortChildren() {
    // The sort key is the position of the name in kNames; a child with another name gets the end
    // position and so sorts last.
    SortItems<CXlsxBase>([](const CXlsxBase* child) { return std::ranges::find(kNames, child->Name()); });
}

void CT_headerFooter::BeforeWrite() {
    // An element that nothing changed keeps the order in which the file gave its texts.
    if (IsModified()) SortChildren();
}

std::optional<PageMargins> CT_worksheet::GetPageMargins() const {
    const CT_pageMargins* m = m_pPageMargins;
    if (!m) return std::nullopt;
    return PageMargins{ToDouble(m->m_left),   ToDouble(m->m_right),  ToDouble(m->m_top),
                       ToDouble(m->m_bottom), ToDouble(m->m_header), ToDouble(m->m_footer)};
}

void CT_worksheet::SetPageMargins(const PageMargins& margins) {
    CT_pageMargins& m = EnsureChild(m_pPageMargins, "pageMargins");
    SetMargin(m.m_left, margins.left, "0.7874");
    SetMargin(m.m_right, margins.right, "0.7874");
    SetMargin(m.m_top, margins.top, "0.98425");
    SetMargin(m.m_bottom, margins.bottom, "0.98425");
    SetMargin(m.m_header, margins.header, "0.3");
    SetMargin(m.m_footer, margins.footer, "0.3");
    // The fields were assigned directly, which by itself does not mark the element as modified.
    m.SetModify();
}

std::optional<PageSetup> CT_worksheet::GetPageSetup() const {
    const CT_pageSetup* setup = m_pPageSetup;
    if (!setup) return std::nullopt;
    const int paperSize = setup->m_paperSize.empty() ? kLetterPaper : ToInt(setup->m_paperSize);
    return PageSetup{paperSize, ToInt(setup->m_scale), ST_Orientation.GetIndex(setup->m_orientation),
                     setup->m_pageOrder == "overThenDown"};
}

void CT_worksheet::SetPageSetup(const PageSetup& values) {
    // Must be taken before EnsureChild, which sets the pointer; afterwards a new element could not
    // be told from one of the file.
    const bool made = !m_pPageSetup;
    CT_pageSetup& setup = EnsureChild(m_pPageSetup, "pageSetup");
    if (values.paperSize >= 0) setup.m_paperSize = iToBstr(values.paperSize);
    if (values.scale >= 0) setup.m_scale = iToBstr(values.scale);
    if (values.orientation >= 0) setup.m_orientation = ST_Orientation.GetName(values.orientation);
    // 0 empties the text, which GetPageSetup reads back as 0, since it counts nothing but
    // "overThenDown" as across first.
    if (values.overThenDown >= 0) setup.m_pageOrder = values.overThenDown ? "overThenDown" : "";
    // A page setup of the file that names no paper prints on the format's default, which it keeps; only one
    // that is made here names A4.
    if (made && setup.m_paperSize.empty()) setup.m_paperSize = "9";
    if (setup.m_scale.empty()) setup.m_scale = "100";
    if (setup.m_orientation.empty()) setup.m_orientation = "portrait";
    setup.SetModify();
}

bool CT_worksheet::FitsToPages() const {
    // Describe binds no member to sheetPr, so the element and its flag are looked up by name.
    const CXlsxBase* properties = FindChild("sheetPr");
    const CXlsxBase* setup = properties ? properties->FindChild("pageSetUpPr") : nullptr;
    return setup && ToBool(setup->GetUnboundAttribute("fitToPage"));
}

void CT_worksheet::StopFittingToPages() {
    CXlsxBase* properties = FindChild("sheetPr");
    if (CXlsxBase* setup = properties ? properties->FindChild("pageSetUpPr") : nullptr) {
        setup->RemoveAttribute("fitToPage");
    }
}

std::optional<PrintOptions> CT_worksheet::GetPrintOptions() const {
    if (!m_pPrintOptions) return std::nullopt;
    return PrintOptions{ToBool(m_pPrintOptions->m_horizontalCentered),
                        ToBool(m_pPrintOptions->m_verticalCentered)};
}

void CT_worksheet::SetPrintOptions(const PrintOptions& options) {
    CT_printOptions& element = EnsureChild(m_pPrintOptions, "printOptions");
    element.SetAttribute("horizontalCentered", FlagText(options.horizontalCentered));
    element.SetAttribute("verticalCentered", FlagText(options.verticalCentered));
}

void CT_worksheet::SetHeaderFooterMode(const HeaderFooterMode& mode) {
    CT_headerFooter& element = EnsureChild(m_pHeaderFooter, "headerFooter");
    element.SetAttribute("differentOddEven", FlagText(mode.differentOddEven));
    element.SetAttribute("differentFirst", FlagText(mode.differentFirst));
}

void CT_worksheet::SetHeaderFooter(std::string_view text, bool footer, PageKind kind) {
    CT_headerFooter& element = EnsureChild(m_pHeaderFooter, "headerFooter");
    // Each kind takes two slots, the header before the footer: the even footer is 1 * 2 + 1 = 3,
    // which is evenFooter in kNames.
    const int index = CT_headerFooter::IndexOf(footer, kind);
    CT_COMMON_HeaderFooter& child =
        element.EnsureChild(element.m_texts[index], CT_headerFooter::kNames[index]);
    // Without xml:space, a program that reads the file may drop spaces at either end of the text.
    child.SetAttribute("xml:space", HasOuterSpace(text) ? "preserve" : "");
    child.SetText(ConvertCtrlChars(text, CtrlChars::Encode));
}

}  // namespace tabrix
