#pragma once

#include <optional>

#include "model/element/element.h"

namespace tabrix {

/// What a run of columns is to look like.
struct CXlsxColFormat {
    int first = 0;
    int last = 0;
    int style = -1;          ///< -1 for none
    double width = -1;       ///< negative for none
    bool clearOnly = false;  ///< the columns lose their records and get no new one
};

/// The width and format of a run of columns.
struct CT_col : CXlsxBase {
    std::string m_min, m_max, m_width, m_style, m_hidden, m_customWidth;

    /// 0-based, unlike "min" and "max".
    int First() const { return m_first; }
    int Last() const { return m_last; }
    void SetSpan(int first, int last);
    void SetWidth(double width);
    /// 0 for hidden columns; nothing when the record has no width.
    std::optional<double> VisibleWidth() const;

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
    /// The record of this column alone. It keeps what the column had as part of a run.
    CT_col& IsolateCol(int column);
    /// Replaces the records of the columns by one; null for a request that only clears.
    CT_col* SetColumnRange(const CXlsxColFormat& format);

    /// Takes the columns out of all records; with `shift`, the later ones close the gap.
    void CutColumnSpan(int first, int count, bool shift);
    void ShiftForColumnInsert(int column, int count);

    void Describe(Schema& s) override { s.Items("col", m_items).OmitWhenEmpty(); }
    void AfterRead() override;

private:
    CT_col& AddCol(int first, int last, CT_col* source = nullptr);
    /// Makes sure that no record runs from the column before into this one.
    void SplitAt(int column);
};

}  // namespace tabrix
