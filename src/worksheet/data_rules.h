/*
 * Maps the XML of validations, conditional formats and filters onto plain structs. Each Describe
 * ties attribute and element names to members, and nothing here interprets the values: numbers,
 * flags and ranges stay text. Containers hold pointers to their entries, and a single child that
 * is optional is a pointer that starts as null.
 */
#pragma once

#include "model/element/element.h"

// Data validations, conditional formats and the filter of a worksheet.
namespace tabrix {

struct CT_xm_f : CXlsxBase {};

/// Its text is a list of ranges.
struct CT_xm_sqref : CXlsxBase {};

/// The formula is its own text, or in an extension that of its child.
struct CT_formula : CXlsxBase {
    // Code that wants the formula has to look here first and use the element's own text when this
    // is null.
    CT_xm_f* m_pF = nullptr;

    void Describe(Schema& s) override { s.Child("*:f", m_pF); }
};

struct CT_dataValidation : CXlsxBase {
    std::string m_type, m_operator, m_allowBlank, m_showInputMessage, m_showErrorMessage;
    // The ranges are in m_sqref or in the child m_pSqref, so code that reads or shifts them must
    // handle both.
    std::string m_errorTitle, m_error, m_promptTitle, m_prompt, m_sqref;
    CT_formula* m_pFormula1 = nullptr;
    // Used by operators that need two bounds: "between" 1 and 10 has 1 in the first formula and 10
    // in this one.
    CT_formula* m_pFormula2 = nullptr;
    /// In an extension, in place of the attribute.
    CT_xm_sqref* m_pSqref = nullptr;

    void Describe(Schema& s) override {
        s.Attribute("type", m_type).Attribute("operator", m_operator).Attribute("allowBlank", m_allowBlank);
        s.Attribute("showInputMessage", m_showInputMessage).Attribute("showErrorMessage", m_showErrorMessage);
        s.Attribute("errorTitle", m_errorTitle).Attribute("error", m_error);
        s.Attribute("promptTitle", m_promptTitle).Attribute("prompt", m_prompt).Attribute("sqref", m_sqref);
        s.Child("*:formula1", m_pFormula1).Child("*:formula2", m_pFormula2).Child("*:sqref", m_pSqref);
    }
};

struct CT_dataValidations : CXlsxBase {
    std::vector<CT_dataValidation*> m_items;

    void Describe(Schema& s) override { s.Items("*:dataValidation", m_items); }
};

struct CT_cfRule : CXlsxBase {
    // A list, because the number depends on the kind of rule: a "between" comparison has two, a
    // colour scale none.
    std::vector<CT_formula*> m_formulas;

    void Describe(Schema& s) override { s.Items("formula", m_formulas); }
};

struct CT_conditionalFormatting : CXlsxBase {
    std::vector<CT_cfRule*> m_rules;

    void Describe(Schema& s) override { s.Items("cfRule", m_rules); }
};

struct CT_filter : CXlsxBase {
    std::string m_val;

    void Describe(Schema& s) override { s.Attribute("val", m_val); }
};

struct CT_filters : CXlsxBase {
    std::vector<CT_filter*> m_items;

    void Describe(Schema& s) override { s.Items("filter", m_items); }
};

struct CT_filterColumn : CXlsxBase {
    // Counts from 0 at the first column of the filter's range, not of the sheet: in B3:E20, "2"
    // means column D.
    std::string m_colId;
    CT_filters* m_pFilters = nullptr;

    void Describe(Schema& s) override { s.Attribute("colId", m_colId).Child("filters", m_pFilters); }
};

struct CT_SHEET_autoFilter : CXlsxBase {
    std::string m_ref;
    std::vector<CT_filterColumn*> m_columns;

    void Describe(Schema& s) override { s.Attribute("ref", m_ref).Items("filterColumn", m_columns); }
};

}  // namespace tabrix
