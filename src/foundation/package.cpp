/*
 * Holds a zip package as an ordered list of parts with an index from case-folded names to them,
 * and loads, changes and saves it. A load goes from the file through decryption, where a password
 * calls for it, and the zip reader into AddMembers, which checks a part's data at once or marks it
 * for its reader. Names enter the index through SlotOf alone, which also raises the cached highest
 * numbers, so list, index and numbers stay in step. A null pointer in the index stands for a name
 * that is reserved without a part.
 */
#include "foundation/package.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "foundation/encryption/encrypted_package.h"
#include "foundation/number_text.h"
#include "foundation/templates.h"
#include "platform/error.h"
#include "platform/text.h"
#include "platform/whole_file.h"

namespace tabrix {
namespace {

/// How much of the XML that a load inflates to verify it is kept for its readers.
constexpr std::size_t kMostKeptBytes = 128 << 20;
/// A larger XML part is verified as it is read, so that it is never in memory whole.
constexpr std::size_t kLargestKeptPart = 64 << 10;

/// Folding would make all the bytes of a name in some old code page alike.
std::string KeyOf(std::string_view name) {
    return IsUtf8(name) ? FoldCase(name) : std::string(name);
}

/// 0 where no number follows the prefix, or one too large to be given to a new part.
int NumberAfter(std::string_view prefix, std::string_view name) {
    // from_chars leaves the number untouched when it finds no digits or too many, so 0 stays.
    // "sheet12.xml" after the prefix "sheet" gives 12.
    int number = 0;
    if (name.starts_with(prefix)) {
        std::from_chars(name.data() + prefix.size(), name.data() + name.size(), number);
    }
    return number;
}

}  // namespace

void CXlsxZip::Clear() {
    m_highestNumbers.clear();
    m_byName.clear();
    m_entries.clear();
}

bool CXlsxZip::LoadXmlx(const std::string& path, std::string_view password) {
    Clear();
    CLoadMemoryFile file;
    if (!file.Load(path)) return false;
    // When Read gives no streams, the bytes are taken as a plain zip, so a needless password does
    // not fail the load.
    const auto streams = password.empty() ? std::nullopt : EncryptedPackage::Read(file.Data());
    if (!streams) return LoadArchive(file.Data());
    const std::optional<std::string> archive = DecryptBinaryDescribed(*streams, password);
    return archive && LoadArchive(*archive);
}

bool CXlsxZip::LoadArchive(std::string_view archive) {
    std::optional<std::vector<NamedZipMember>> members = ReadZip(archive);
    Clear();
    if (members && AddMembers(std::move(*members))) return true;
    // AddMembers may have stopped halfway; the parts it had added must go, as a failed load leaves
    // the package empty.
    Clear();
    return false;
}

bool CXlsxZip::AddMembers(std::vector<NamedZipMember>&& members) {
    // Shared by all kept parts and lowered by the size of each. 2048 parts of 64 KiB use it up,
    // and later ones that are not empty are only marked.
    std::size_t room = kMostKeptBytes;
    for (auto& [name, member] : members) {
        if (name.empty() || name.ends_with('/')) continue;
        // Two names that differ only in case fail the load. FindOrAppend would otherwise let the
        // second part overwrite the first.
        if (FindPart(name)) return false;
        CXmlsEntry& entry = FindOrAppend(name);
        entry.SetMember(std::move(member));
        const std::size_t size = entry.MemberInfo().size;
        // Other parts are inflated to nowhere, only to find damage now; their plain bytes are made
        // again when someone asks.
        if (!entry.HasXmlName()) {
            if (!entry.m_member.Unpack(nullptr)) return false;
        } else if (size <= std::min(room, kLargestKeptPart)) {
            if (!entry.m_member.Unpack(&entry.m_bytes.emplace())) return false;
            room -= size;
        } else {
            entry.m_isUnverified = true;
        }
    }
    return true;
}

bool CXlsxZip::VerifyUnreadParts() const {
    return std::ranges::all_of(m_entries, [](const auto& entry) {
        return !entry->m_isUnverified || entry->m_member.Unpack(nullptr);
    });
}

void CXlsxZip::CreateXmlx(int version) {
    Clear();
    for (const auto& [name, xml] : NewBookTemplates(version)) AddXmlEntry(name, xml);
}

bool CXlsxZip::SaveXmlx(const std::string& path) {
    std::vector<ZipMemberToWrite> members;
    members.reserve(m_entries.size());
    for (const auto& entry : m_entries) {
        members.push_back({entry->FullName(), &entry->Member()});
    }
    // The whole archive is built in memory first, so a failure here never touches the file at
    // `path`.
    const std::optional<std::string> archive = WriteZip(members);
    return archive && ReplaceFile(path, *archive);
}

CXmlsEntry* CXlsxZip::FindEntry(std::string_view prefix, std::string_view name) const {
    const std::string fullName = std::string(prefix).append(name);
    CXmlsEntry* entry = FindPart(fullName);
    return entry && entry->FullName() == fullName ? entry : nullptr;
}

CXmlsEntry* CXlsxZip::FindPart(std::string_view fullName) const {
    const auto found = m_byName.find(KeyOf(fullName));
    return found == m_byName.end() ? nullptr : found->second;
}

bool CXlsxZip::IsNameFree(std::string_view fullName) const {
    return !m_byName.contains(KeyOf(fullName));
}

int CXlsxZip::GetNextPartNumber(std::string_view prefix) const {
    // The index is scanned once for each prefix, and SlotOf keeps the result current. With sheet1
    // and sheet3 present the answer is 4; the gap is not filled. Asking takes nothing: the number
    // stays the same until a part or a reserved name uses it.
    const auto [known, isNew] = m_highestNumbers.try_emplace(KeyOf(prefix), 0);
    auto& [key, highest] = *known;
    if (isNew) {
        for (const auto& [name, entry] : m_byName) highest = std::max(highest, NumberAfter(key, name));
    }
    if (highest == std::numeric_limits<int>::max()) Fail("No number is left for a new part");
    return highest + 1;
}

std::string CXlsxZip::NextPartName(std::string_view prefix, std::string_view extension) const {
    return std::string(prefix) + iToBstr(GetNextPartNumber(prefix)) + std::string(extension);
}

CXmlsEntry& CXlsxZip::AddXmlEntry(std::string_view fullName, std::string_view xml) {
    return AddBinaryEntry(fullName, xml);
}

CXmlsEntry& CXlsxZip::AddBinaryEntry(std::string_view fullName, std::string_view bytes) {
    // Copied before any part changes, since `bytes` may be a view into the very part that is
    // replaced.
    std::string copy(bytes);
    CXmlsEntry& entry = FindOrAppend(fullName);
    entry.SetBytes(std::move(copy));
    return entry;
}

CXmlsEntry& CXlsxZip::CopyEntry(std::string_view fullName, CXmlsEntry& source) {
    // A packed source is copied compressed and keeps its date; one with plain bytes only becomes
    // new content, dated at the save.
    if (!source.m_isPacked) return AddBinaryEntry(fullName, source.Bytes());
    ZipMember copy = source.Member();
    CXmlsEntry& entry = FindOrAppend(fullName);
    entry.SetMember(std::move(copy));
    return entry;
}

bool CXlsxZip::RemoveEntry(const CXmlsEntry* entry) {
    const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                    [entry](const auto& own) { return own.get() == entry; });
    if (found == m_entries.end()) return false;
    m_byName.erase(KeyOf(entry->FullName()));
    // The removed part may have held a highest number. The next question scans the index again,
    // where reserved names still count.
    m_highestNumbers.clear();
    m_entries.erase(found);
    return true;
}

CXmlsEntry*& CXlsxZip::SlotOf(std::string_view fullName) {
    const std::string key = KeyOf(fullName);
    for (auto& [prefix, highest] : m_highestNumbers) highest = std::max(highest, NumberAfter(prefix, key));
    return m_byName[key];
}

CXmlsEntry& CXlsxZip::FindOrAppend(std::string_view fullName) {
    CXmlsEntry*& entry = SlotOf(fullName);
    if (entry) {
        entry->m_fullName = fullName;
    } else {
        // Each entry has its own allocation, so pointers in the index and with callers survive the
        // growth of the list.
        entry = m_entries.emplace_back(std::make_unique<CXmlsEntry>(fullName)).get();
    }
    return *entry;
}

}  // namespace tabrix
