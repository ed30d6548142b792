/*
 * Lets each part be claimed once while a book loads; a shared part may be claimed again, at the
 * cost of its bytes.
 */
#include "engine/book/part_roles.h"

#include "platform/error.h"

namespace tabrix {
namespace {

constexpr std::size_t kMostRepeatedBytes = 32 << 20;

}  // namespace

void PartRoles::Take(const CXmlsEntry* part) {
    if (part && !m_taken.insert(part).second) Fail("a part has two roles");
}

void PartRoles::Share(CXmlsEntry* part) {
    if (!part || m_shared.insert(part).second) return Take(part);
    // The first claim costs nothing: a 10 MiB part may repeat three times, and fails on the
    // fourth.
    m_repeatedBytes += part->Bytes().size();
    if (m_repeatedBytes > kMostRepeatedBytes) Fail("too many relationships lead to the same parts");
}

}  // namespace tabrix
