#pragma once

#include "model/element/element.h"

namespace tabrix {

/// A custom document property. Its first child holds the value, and is named for the value's type.
struct CT_property : CXlsxBase {
    std::string m_fmtid, m_pid, m_propertyName, m_linkTarget;

    /// `type` is such as "r8" or "lpwstr". A property without a value element gets none.
    void SetData(std::string_view value, std::string_view type);

    void Describe(Schema& s) override {
        s.Attribute("fmtid", m_fmtid).Attribute("pid", m_pid).Attribute("name", m_propertyName);
        s.Attribute("linkTarget", m_linkTarget);
    }
};

struct CT_Properties : CXlsxBase {
    std::vector<CT_property*> m_items;

    void Describe(Schema& s) override { s.Items("*:property", m_items); }
};

}  // namespace tabrix
