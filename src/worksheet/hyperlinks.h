/*
 * Binds a worksheet's hyperlinks to members; a link keeps its cells as reference text in m_ref, so
 * a shift rewrites that text in place.
 */
#pragma once

#include "model/element/element.h"
#include "model/formula/shift.h"

namespace tabrix {

struct CT_hyperlink : CXlsxBase {
    std::string m_ref, m_location;

    AdjustResult ShiftRef(const Shift& shift);

    void Describe(Schema& s) override { s.Attribute("ref", m_ref).Attribute("location", m_location); }
};

struct CT_hyperlinks : CXlsxBase {
    std::vector<CT_hyperlink*> m_items;

    /// Deletes the links whose cells are gone.
    void ShiftRefs(const Shift& shift);

    void Describe(Schema& s) override { s.Items("hyperlink", m_items).OmitWhenEmpty(); }
};

}  // namespace tabrix
