/*
 * Binds the elements that state a sheet's extent, views, default sizes and protection to members,
 * through each struct's Describe. Values are kept as text with no conversion here, so code that
 * needs a number or a flag has to parse the member itself.
 */
#pragma once

#include "model/element/element.h"

// How a sheet is shown and sized.
namespace tabrix {

// CT_worksheet::WidenDimension extends m_ref before the sheet is written, so that it covers the
// cells in use.
struct CT_dimension : CXlsxBase {
    std::string m_ref;

    void Describe(Schema& s) override { s.Attribute("ref", m_ref); }
};

struct CT_selection : CXlsxBase {
    std::string m_activeCell, m_sqref;

    void Describe(Schema& s) override { s.Attribute("activeCell", m_activeCell).Attribute("sqref", m_sqref); }
};

struct CT_sheetView : CXlsxBase {
    std::string m_showGridLines, m_showZeros, m_tabSelected, m_zoomScale, m_zoomScaleNormal;
    // A split or frozen view can have a selection for each of its panes, hence a list.
    std::vector<CT_selection*> m_selections;

    void Describe(Schema& s) override {
        s.Attribute("showGridLines", m_showGridLines).Attribute("showZeros", m_showZeros);
        s.Attribute("tabSelected", m_tabSelected).Attribute("zoomScale", m_zoomScale);
        s.Attribute("zoomScaleNormal", m_zoomScaleNormal).Items("selection", m_selections);
    }
};

struct CT_sheetViews : CXlsxBase {
    std::vector<CT_sheetView*> m_items;

    void Describe(Schema& s) override { s.Items("sheetView", m_items); }
};

struct CT_sheetFormatPr : CXlsxBase {
    std::string m_defaultColWidth, m_defaultRowHeight, m_customHeight, m_zeroHeight;

    void Describe(Schema& s) override {
        s.Attribute("defaultColWidth", m_defaultColWidth).Attribute("defaultRowHeight", m_defaultRowHeight);
        s.Attribute("customHeight", m_customHeight).Attribute("zeroHeight", m_zeroHeight);
    }
};

// Binds just the flag that says whether the sheet is protected, not the options that go with it.
struct CT_sheetProtection : CXlsxBase {
    std::string m_sheet;

    void Describe(Schema& s) override { s.Attribute("sheet", m_sheet); }
};

}  // namespace tabrix
