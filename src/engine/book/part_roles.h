#pragma once

#include <unordered_set>

#include "foundation/package_entry.h"

namespace tabrix {

/// The parts that a book has found a use for while it loads. One in two roles would be overwritten or removed
/// under the one while the other still held it. Both operations pass over null, and fail with an exception.
class PartRoles {
public:
    void Take(const CXmlsEntry* part);
    /// For a drawing, a table or the like, to which several relationships may lead: some programs copy a
    /// sheet's relationships with the sheet. Each has the part read anew, so there is a limit.
    void Share(CXmlsEntry* part);

private:
    std::unordered_set<const CXmlsEntry*> m_taken;
    std::unordered_set<const CXmlsEntry*> m_shared;
    std::size_t m_repeatedBytes = 0;
};

}  // namespace tabrix
