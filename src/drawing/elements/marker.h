#pragma once

#include "model/element/element.h"

namespace tabrix {

/// The start or the end of an anchor: a cell, and offsets into it in EMU.
struct CT_from : CXlsxBase {
    CT_COMMON_has_int_only* m_pCol = nullptr;
    CT_COMMON_has_int_only* m_pColOff = nullptr;
    CT_COMMON_has_int_only* m_pRow = nullptr;
    CT_COMMON_has_int_only* m_pRowOff = nullptr;

    void Describe(Schema& s) override {
        s.Child("xdr:col", m_pCol).Child("xdr:colOff", m_pColOff);
        s.Child("xdr:row", m_pRow).Child("xdr:rowOff", m_pRowOff);
    }
};

}  // namespace tabrix
