#pragma once

#include "model/element/element.h"

namespace tabrix {

struct CT_brk : CXlsxBase {
    std::string m_id, m_max, m_man;

    void Describe(Schema& s) override {
        s.Attribute("id", m_id).Attribute("max", m_max).Attribute("man", m_man);
    }
};

/// "colBreaks", and "rowBreaks" too.
struct CT_colBreaks : CXlsxBase {
    std::string m_count, m_manualBreakCount;
    std::vector<CT_brk*> m_items;

    void Describe(Schema& s) override {
        s.Count(m_count)
            .Attribute("manualBreakCount", m_manualBreakCount)
            .Items("brk", m_items)
            .OmitWhenEmpty();
    }
};

}  // namespace tabrix
