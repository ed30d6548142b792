#pragma once

#include "model/element/element.h"

namespace tabrix {

/// The width and format of a run of columns.
struct CT_col : CXlsxBase {
    std::string m_min, m_max, m_width, m_style, m_hidden, m_customWidth;

    /// 0-based, unlike "min" and "max".
    int First() const { return m_first; }
    int Last() const { return m_last; }

    void Describe(Schema& s) override {
        s.Attribute("min", m_min).Attribute("max", m_max).Attribute("width", m_width);
        s.Attribute("style", m_style).Attribute("hidden", m_hidden).Attribute("customWidth", m_customWidth);
    }
    void AfterRead() override;

private:
    int m_first = 0;
    int m_last = 0;
};

struct CT_cols : CXlsxBase {
    /// In the order of their columns.
    std::vector<CT_col*> m_items;

    /// The record that covers a column, or null.
    CT_col* FindCol(int column) const;

    void Describe(Schema& s) override { s.Items("col", m_items).OmitWhenEmpty(); }
    void AfterRead() override;
};

}  // namespace tabrix
