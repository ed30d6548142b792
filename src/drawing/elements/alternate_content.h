#pragma once

#include "drawing/elements/marker.h"

namespace tabrix {

struct CT_twoCellAnchor;

/// A marker inside alternate content, such as that of a worksheet's control.
struct CT_Alt_from : CT_from {};

/// An element inside alternate content, at any depth.
struct CT_AlternateContentBase : CXlsxBase {
    CT_Alt_from* m_pFrom = nullptr;
    CT_Alt_from* m_pTo = nullptr;
    std::vector<CT_twoCellAnchor*> m_anchors;
    std::vector<CT_AlternateContentBase*> m_nodes;

    void Describe(Schema& s) override;
};

/// Markup in several versions, of which a reader takes the first that it understands. All are kept as read.
struct CT_AlternateContent : CT_AlternateContentBase {};

}  // namespace tabrix
