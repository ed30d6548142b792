/*
 * Binds markers, anchors and other nested elements inside alternate content to fields, with
 * wildcards for varying names.
 */
#include "drawing/elements/alternate_content.h"

#include "drawing/elements/anchors.h"

namespace tabrix {

void CT_AlternateContentBase::Describe(Schema& s) {
    s.Child("*:from", m_pFrom).Child("*:to", m_pTo);
    s.Items("xdr:twoCellAnchor", m_anchors).Items("xdr:oneCellAnchor", m_anchors).Items("*", m_nodes);
}

}  // namespace tabrix
