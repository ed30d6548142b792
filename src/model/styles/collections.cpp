/*
 * Adds the rules of single lists on top of the general find-or-add: which keys are refused, which
 * records must exist first and which fields are filled in before the search.
 */
#include "model/styles/collections.h"

namespace tabrix {

int CT_fonts::FindOrAddFont(const CFontKey& key, int base) {
    return key.name.empty() && !At(base) ? -1 : FindOrAdd(key, base);
}

int CT_fills::FindOrAddFill(const CFillKey& key, int base) {
    // Excel shows these two for the first two fills, whatever the file has there.
    constexpr int kReserved[] = {CFillKey::kNone, CFillKey::kGray125};
    // Goes by the current count, so an empty list gets both and a list with one fill just the
    // gray125 one.
    while (Count() < std::ssize(kReserved)) {
        CFillKey reserved;
        reserved.patternType = kReserved[Count()];
        Append(Draft(reserved));
    }
    return FindOrAdd(key, base);
}

int CT_cellXfs::FindOrAddXf(CXFKey key, int base) {
    if (!At(base) && key.alignment.vertical == 0) {
        const CXFKey* first = FirstKey();
        key.alignment.vertical = first ? first->alignment.vertical : CAlignmentKey::kVerticalCenter;
    }
    // A format of a named style has no parent style; -1 leaves its xfId out.
    if (Name() == "cellStyleXfs") key.xfId = -1;
    return FindOrAdd(key, base);
}

int CT_cellXfs::AddDefaultXf() {
    return Append(Draft(KeyOf(At(0)), At(0)));
}

int CT_cellStyles::FindOrAddCellStyle(CellStyleKey key, CT_cellXfs& formats) {
    if (key.name.empty()) return -1;
    for (int position = 0; position < Count(); ++position) {
        if (At(position)->Key().name == key.name) return position;
    }
    // Added after the search, so that a name already there doesn't leave an extra format behind.
    key.xfId = formats.AddDefaultXf();
    return Append(Draft(key));
}

}  // namespace tabrix
