#pragma once

#include "model/element/element.h"

namespace tabrix {

struct CT_brk : CXlsxBase {
    std::string m_id, m_max, m_man;
    /// The 0-based row or column that begins the new page.
    int m_number = 0;

    void Describe(Schema& s) override {
        s.Attribute("id", m_id).Attribute("max", m_max).Attribute("man", m_man);
    }
    void AfterRead() override;
};

/// "colBreaks", and "rowBreaks" too.
struct CT_colBreaks : CXlsxBase {
    std::string m_count, m_manualBreakCount;
    std::vector<CT_brk*> m_items;

    /// Adds a break in front of a row or column, or removes it; removing 0 removes all. False when it is
    /// there already or isn't there, and for one that would lie at an edge of the sheet.
    bool SetBreak(int id, bool remove);

    void Describe(Schema& s) override {
        s.Count(m_count).Attribute("manualBreakCount", m_manualBreakCount);
        s.Items("brk", m_items).OmitWhenEmpty();
    }
    void BeforeWrite() override;
};

}  // namespace tabrix
