#pragma once

#include <optional>

#include "model/element/element.h"
#include "model/formula/shift.h"
#include "model/sheet_directory.h"

namespace tabrix {

struct CT_autoFilter : CXlsxBase {
    std::string m_ref;

    void Describe(Schema& s) override { s.Attribute("ref", m_ref); }
};

struct CT_tableColumn : CXlsxBase {
    std::string m_id, m_columnName;

    void Describe(Schema& s) override { s.Attribute("id", m_id).Attribute("name", m_columnName); }
};

struct CT_tableColumns : CXlsxBase {
    std::string m_count;
    /// From left to right.
    std::vector<CT_tableColumn*> m_items;

    /// Follows a shift whose columns are counted from the table's first.
    void ShiftColumns(int at, int count);

    void Describe(Schema& s) override { s.Count(m_count).Items("tableColumn", m_items); }
};

/// The root of a table part.
struct CT_table : CXlsxBase {
    std::string m_id, m_tableName, m_displayName, m_ref, m_totalsRowShown, m_headerRowCount, m_totalsRowCount;
    CT_autoFilter* m_pAutoFilter = nullptr;
    CT_tableColumns* m_pTableColumns = nullptr;

    /// Its name and its display name, as far as it has them.
    std::vector<std::string> Names() const;
    /// With the header and totals rows; nothing when "ref" is no range of a sheet.
    std::optional<Area> GetArea() const;
    int HeaderRows() const;
    int TotalsRows() const;
    TableLocation Locate(int sheetId) const;

    /// Follows an insert or a delete. A table that vanishes is of no use afterwards.
    AdjustResult Adjust(const Shift& shift);

    void Describe(Schema& s) override;

private:
    bool MendRows(const Area& before, Area& after, const Shift& shift);
};

}  // namespace tabrix
