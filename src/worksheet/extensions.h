#pragma once

#include "drawing/elements/alternate_content.h"
#include "worksheet/data_rules.h"

// What later versions of the file format have added to a worksheet.
namespace tabrix {

struct CT_sparkline : CXlsxBase {
    /// The cells that it plots, and the cell that shows it.
    CT_xm_f* m_pF = nullptr;
    CT_xm_sqref* m_pSqref = nullptr;

    void Describe(Schema& s) override { s.Child("*:f", m_pF).Child("*:sqref", m_pSqref); }
};

struct CT_sparklines : CXlsxBase {
    std::vector<CT_sparkline*> m_items;

    void Describe(Schema& s) override { s.Items("*:sparkline", m_items); }
};

struct CT_sparklineGroup : CXlsxBase {
    CT_sparklines* m_pSparklines = nullptr;

    void Describe(Schema& s) override { s.Child("*:sparklines", m_pSparklines); }
};

struct CT_sparklineGroups : CXlsxBase {
    std::vector<CT_sparklineGroup*> m_items;

    void Describe(Schema& s) override { s.Items("*:sparklineGroup", m_items); }
};

struct CT_SHEET_ext : CXlsxBase {
    CT_sparklineGroups* m_pSparklineGroups = nullptr;
    CT_dataValidations* m_pDataValidations = nullptr;

    void Describe(Schema& s) override {
        s.Child("*:sparklineGroups", m_pSparklineGroups).Child("*:dataValidations", m_pDataValidations);
    }
};

struct CT_extLst : CXlsxBase {
    std::vector<CT_SHEET_ext*> m_items;

    void Describe(Schema& s) override { s.Items("*:ext", m_items); }
};

/// A list whose entries stand in alternate content.
struct AlternateContentList : CXlsxBase {
    std::vector<CT_AlternateContent*> m_items;

    void Describe(Schema& s) override { s.Items("*:AlternateContent", m_items); }
};

struct CT_controls : AlternateContentList {};

struct CT_oleObjects : AlternateContentList {};

/// Names the sheet's table parts.
struct CT_tableParts : CXlsxBase {
    std::string m_count;
    std::vector<CXlsxBase*> m_items;

    void Describe(Schema& s) override { s.Count(m_count).Items("tablePart", m_items); }
};

}  // namespace tabrix
