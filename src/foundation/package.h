#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foundation/package_entry.h"
#include "platform/zip_archive.h"

namespace tabrix {

/// A workbook package in memory: its parts, in the order of the zip.
class CXlsxZip {
public:
    static constexpr std::int32_t kFastRead = 1;
    static constexpr std::int32_t kStreamedWrite = 2;

    void Clear();
    /// Replaces the content by the package at `path`; on failure the package is empty.
    bool LoadXmlx(const std::string& path, std::string_view password = {});
    /// As LoadXmlx, from the bytes of a zip.
    bool LoadArchive(std::string_view archive);
    /// A load leaves it to their readers to find damage in large XML parts. This finds it in those that
    /// nobody has read: false when there is any.
    bool VerifyUnreadParts() const;
    /// Replaces the content by the parts of a new book without sheets: 2010, 2013, -2013 (strict), else 2007.
    void CreateXmlx(int version);
    /// A failure leaves the file that was at `path` as it was. A part keeps the date that it came with, as
    /// long as its content stays as it came and that date exists; any other part is dated at the save, in
    /// local time.
    bool SaveXmlx(const std::string& path);

    const std::vector<std::unique_ptr<CXmlsEntry>>& Entries() const { return m_entries; }
    /// Whether it could still be saved with so many more parts.
    bool HasRoomFor(std::size_t parts) const { return m_entries.size() + parts <= kMostZipMembers; }
    /// The part of exactly that name, or null.
    CXmlsEntry* FindEntry(std::string_view prefix, std::string_view name) const;
    /// The part of that name, or else one whose name differs only in case, or null.
    CXmlsEntry* FindPart(std::string_view fullName) const;
    /// One more than the highest number that follows `prefix` in a part's name.
    int GetNextPartNumber(std::string_view prefix) const;
    /// `prefix`, that number and `extension`.
    std::string NextPartName(std::string_view prefix, std::string_view extension) const;
    /// Keeps a name that no part has, but that something refers to, from being chosen for a new part.
    void ReserveName(std::string_view fullName) { SlotOf(fullName); }
    bool IsNameFree(std::string_view fullName) const;

    /// Where a part has that name already, in any case, these three give that part the name and the content.
    CXmlsEntry& AddXmlEntry(std::string_view fullName, std::string_view xml);
    CXmlsEntry& AddBinaryEntry(std::string_view fullName, std::string_view bytes);
    CXmlsEntry& CopyEntry(std::string_view fullName, CXmlsEntry& source);
    bool RemoveEntry(const CXmlsEntry* entry);

    /// Where temporary files go; empty for the system's folder.
    std::string m_tempFolder;
    /// Carried in snapshots. Parts are always read in place and written as streams.
    std::int32_t m_options = kFastRead | kStreamedWrite;

private:
    /// Null until a part is put into it.
    CXmlsEntry*& SlotOf(std::string_view fullName);
    CXmlsEntry& FindOrAppend(std::string_view fullName);
    bool AddMembers(std::vector<NamedZipMember>&& members);

    std::vector<std::unique_ptr<CXmlsEntry>> m_entries;
    // The keys of both are case-folded.
    std::unordered_map<std::string, CXmlsEntry*> m_byName;
    mutable std::unordered_map<std::string, int> m_highestNumbers;  ///< of the prefixes asked for so far
};

}  // namespace tabrix
