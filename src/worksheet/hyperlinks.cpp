/*
 * Moves hyperlink references when rows or columns shift, marks a link that changed as modified,
 * and deletes the links whose cells vanish.
 */
#include "worksheet/hyperlinks.h"

namespace tabrix {

AdjustResult CT_hyperlink::ShiftRef(const Shift& shift) {
    const AdjustResult result = ShiftRangeText(m_ref, shift);
    if (result == AdjustResult::Changed) SetModify();
    return result;
}

void CT_hyperlinks::ShiftRefs(const Shift& shift) {
    RemoveItems<CT_hyperlink>(
        [&](CT_hyperlink& link) { return link.ShiftRef(shift) == AdjustResult::Vanished; });
}

}  // namespace tabrix
