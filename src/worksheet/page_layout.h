#pragma once

#include "model/element/element.h"

// How a sheet is printed.
namespace tabrix {

struct CT_printOptions : CXlsxBase {
    std::string m_horizontalCentered, m_verticalCentered;

    void Describe(Schema& s) override {
        s.Attribute("horizontalCentered", m_horizontalCentered);
        s.Attribute("verticalCentered", m_verticalCentered);
    }
};

struct CT_pageMargins : CXlsxBase {
    std::string m_left, m_right, m_top, m_bottom, m_header, m_footer;

    void Describe(Schema& s) override {
        s.Attribute("left", m_left).Attribute("right", m_right).Attribute("top", m_top);
        s.Attribute("bottom", m_bottom).Attribute("header", m_header).Attribute("footer", m_footer);
    }
};

struct CT_pageSetup : CXlsxBase {
    std::string m_paperSize, m_pageOrder, m_scale, m_orientation;
    /// Names the printer-settings part.
    std::string m_rId;

    void Describe(Schema& s) override {
        s.Attribute("paperSize", m_paperSize).Attribute("pageOrder", m_pageOrder).Attribute("scale", m_scale);
        s.Attribute("orientation", m_orientation).Attribute("r:id", m_rId);
    }
};

/// The text of one header or footer.
struct CT_COMMON_HeaderFooter : CXlsxBase {};

enum class PageKind { Odd, Even, First };

struct CT_headerFooter : CXlsxBase {
    static constexpr std::string_view kNames[] = {"oddHeader",  "oddFooter",   "evenHeader",
                                                  "evenFooter", "firstHeader", "firstFooter"};
    /// Into kNames and m_texts.
    static constexpr int IndexOf(bool footer, PageKind kind) { return static_cast<int>(kind) * 2 + footer; }

    std::string m_differentOddEven, m_differentFirst;
    CT_COMMON_HeaderFooter* m_texts[std::size(kNames)] = {};

    /// Puts the texts into the order of kNames, whatever order the file gave them.
    void SortChildren();

    void Describe(Schema& s) override;
    void BeforeWrite() override;
};

/// In inches. To a setter, a negative margin means "as it is".
struct PageMargins {
    double left = -1;
    double right = -1;
    double top = -1;
    double bottom = -1;
    double header = -1;
    double footer = -1;
};

/// The paper of a page setup that names none: Letter, the file format's default.
constexpr int kLetterPaper = 1;

/// To a setter, a negative number means "as it is". Read from a page setup without a paper size, the paper
/// is kLetterPaper.
struct PageSetup {
    int paperSize = -1;
    int scale = -1;
    /// An index into ST_Orientation.
    int orientation = -1;
    /// 1 when pages are numbered across before down.
    int overThenDown = -1;
};

struct PrintOptions {
    bool horizontalCentered = false;
    bool verticalCentered = false;
};

struct HeaderFooterMode {
    bool differentOddEven = false;
    bool differentFirst = false;
};

}  // namespace tabrix
