#pragma once

#include <unordered_set>
#include <vector>

#include "model/content_types.h"
#include "model/relationships.h"

// A part together with all that its relationships lead to, as the package has them: relationships that are
// held elsewhere must have been saved.
namespace tabrix {

/// Gives `copy` the relationships of `source`, under the same ids, each leading to a copy of its part with
/// its content type and, in turn, its relationships. Gives the new parts.
///
/// Pivot tables, slicers and timelines are left out. What belongs to the whole book is shared, and so are the
/// pictures of a legacy drawing.
std::vector<CXmlsEntry*> CopyRelatedParts(CXlsxZip& package, CT_Types& contentTypes, const CXmlsEntry& source,
                                          const CXmlsEntry& copy);

/// Those of `roots`, and of the parts that they lead to, which nothing else in the package refers to. Never
/// among them are relationship parts, the `held` ones, and with `keepImages` pictures.
std::vector<CXmlsEntry*> FindUnusedParts(CXlsxZip& package, const std::vector<CXmlsEntry*>& roots,
                                         const std::unordered_set<const CXmlsEntry*>& held, bool keepImages);

}  // namespace tabrix
