#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/cell_reference.h"

namespace tabrix {

/// Where a table lies, as structured references need to know it.
struct TableLocation {
    int sheetId = -1;
    Area area;  ///< with the header and totals rows
    int headerRows = 1;
    int totalsRows = 0;
    std::vector<std::string> columns;
};

/// What formulas need to know of their book. Sheets are named by "sheetId", not by position.
class SheetDirectory {
public:
    /// The id of the sheet of that name (unquoted; case and width are ignored), or -1.
    virtual int SheetIdOf(std::string_view name) const = 0;
    /// The present name of a sheet, or nothing when there is no such sheet.
    virtual std::optional<std::string> SheetNameOf(int sheetId) const = 0;
    virtual std::optional<TableLocation> FindTable(std::string_view name) const = 0;

protected:
    ~SheetDirectory() = default;
};

}  // namespace tabrix
