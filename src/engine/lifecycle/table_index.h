#pragma once

#include <set>
#include <unordered_map>

#include "model/relationships.h"
#include "model/table.h"

namespace tabrix {

/// A table of a sheet, read from its part for the length of one operation.
struct SheetTable {
    std::unique_ptr<CT_table> root;
    CXmlsEntry* part = nullptr;
    CT_Relationship* relationship = nullptr;
};

/// Where the tables of a book lie, by name in any case.
class TableIndex {
public:
    /// Enters a table, or brings its entry up to date.
    void Enter(const CT_table& table, int sheetId);
    void Remove(const CT_table& table);
    std::optional<TableLocation> Find(std::string_view name) const;
    std::vector<Area> AreasOn(int sheetId);
    /// Another one at each call.
    int NextId() { return ++m_highestId; }

private:
    std::unordered_map<std::string, TableLocation> m_byName;
    /// Also of tables that have gone since.
    std::unordered_map<int, std::set<std::string>> m_namesBySheet;
    int m_highestId = 0;
};

}  // namespace tabrix
