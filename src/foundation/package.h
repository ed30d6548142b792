#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/package_entry.h"

namespace tabrix {

/// A workbook package in memory: its parts, in the order of the zip.
class CXlsxZip {
public:
    void Clear();
    /// Replaces the content by the package at `path`; on failure the package is empty.
    bool LoadXmlx(const std::string& path, std::string_view password = {});
    /// Replaces the content by the parts of a new book without sheets: 2010, 2013, -2013 (strict), else 2007.
    void CreateXmlx(int version);
    /// A failure leaves the file that was at `path` as it was.
    bool SaveXmlx(const std::string& path);

    const std::vector<std::unique_ptr<CXmlsEntry>>& Entries() const { return m_entries; }
    /// The part of exactly that name, or null.
    CXmlsEntry* FindEntry(std::string_view prefix, std::string_view name) const;
    /// The part of that name, or else one whose name differs only in case, or null.
    CXmlsEntry* FindPart(std::string_view fullName) const;
    /// One more than the highest number that follows `prefix` in a part's name.
    int GetNextPartNumber(std::string_view prefix) const;

    CXmlsEntry& AddXmlEntry(std::string_view fullName, std::string_view xml);
    CXmlsEntry& AddBinaryEntry(std::string_view fullName, std::string_view bytes);
    CXmlsEntry& CopyEntry(std::string_view fullName, CXmlsEntry& source);
    bool RemoveEntry(const CXmlsEntry* entry);

    /// Where temporary files go; empty for the system's folder.
    std::string m_tempFolder;

private:
    std::vector<std::unique_ptr<CXmlsEntry>> m_entries;
};

}  // namespace tabrix
