// The tables of a book: where they lie, and how they follow rows and columns.
#include <algorithm>
#include <set>

#include "drawing/drawing.h"
#include "engine/book_engine.h"
#include "foundation/number_text.h"
#include "platform/text.h"

namespace tabrix {
namespace {

/// Counting on from an id above this could overflow, and counting will never reach it.
constexpr int kHugeTableId = INT32_MAX / 2;

}  // namespace

void TableIndex::Enter(const CT_table& table, int sheetId) {
    for (const std::string& name : table.Names()) {
        m_byName.insert_or_assign(FoldCase(name), table.Locate(sheetId));
        m_namesBySheet[sheetId].insert(name);
    }
    // Ids from kHugeTableId up are passed over, so the next one follows the highest of the others:
    // with ids 3 and 7, NextId gives 8.
    if (const int id = ToInt(table.m_id); id < kHugeTableId) m_highestId = std::max(m_highestId, id);
}

void TableIndex::Remove(const CT_table& table) {
    for (const std::string& name : table.Names()) m_byName.erase(FoldCase(name));
}

std::optional<TableLocation> TableIndex::Find(std::string_view name) const {
    const auto found = m_byName.find(FoldCase(name));
    return found == m_byName.end() ? std::nullopt : std::optional(found->second);
}

std::vector<Area> TableIndex::AreasOn(int sheetId) {
    std::vector<Area> areas;
    // Remove leaves the names of a sheet alone, so each is checked against m_byName here. A table
    // entered under two names gives its area twice.
    for (const std::string& name : m_namesBySheet[sheetId]) {
        if (const auto table = Find(name); table && table->sheetId == sheetId) areas.push_back(table->area);
    }
    return areas;
}

TableIndex& CXlsxBookData::Tables() const {
    if (!m_tables) {
        // Filled aside on first use and stored when complete. Later calls don't read the parts
        // again, so a change to a table has to be passed on through Enter or Remove.
        TableIndex tables;
        ForEachWorksheet([&](const CXlsxSheetData& sheet) {
            for (const SheetTable& table : sheet.ReadTables()) tables.Enter(*table.root, sheet.SheetId());
        });
        m_tables = std::move(tables);
    }
    return *m_tables;
}

std::string CXlsxBookData::MakeTableName(const std::string& stem) {
    for (int number = 1;; ++number) {
        std::string name = stem + iToBstr(number);
        // Tables and defined names share one set of names. With Table1 a table and Table2 a
        // defined name, the stem Table gives Table3. The name isn't reserved: until it is put to
        // use, another call gives it again.
        if (!FindTable(name) && SearchDefinedNameNo({name}) < 0) return name;
    }
}

/// True when the table had slicers.
bool CXlsxBookData::LoseTable(const CT_table& table, ReferenceChange& change) {
    // Only noted in `change`; the references follow when the caller passes it to ChangeReferences.
    for (const std::string& name : table.Names()) change.LoseTable(name);
    Tables().Remove(table);
    return DeleteSlicerCaches(table);
}

// Each call reads the parts anew, so a change to a root is lost unless it is written back with
// SetElementData, as ShiftTables does. The relationship pointers lead into m_relationships and
// hold only until that entry is deleted.
std::vector<SheetTable> CXlsxSheetData::ReadTables() const {
    std::vector<SheetTable> tables;
    for (CT_Relationship* relationship : m_relationships->m_items) {
        if (GetRelationKind(*relationship, m_book.IsStrict()) != RelationKind::Table) continue;
        SheetTable table{std::make_unique<CT_table>(), m_relationships->Target(*relationship), relationship};
        table.root->MatchByNamespace();
        if (!table.part || !table.root->GetElementData(*table.part)) continue;
        const bool undeclared = table.root->Space() == kMatchedByName;
        if (undeclared ? LocalName(table.root->Name()) == "table" : table.root->IsNamed("table")) {
            tables.push_back(std::move(table));
        }
    }
    return tables;
}

bool CXlsxSheetData::TouchesTable(const Area& area) const {
    const auto touches = [&](const Area& table) { return IntersectRect(table, area); };
    // Asking for the table parts first spares a sheet without tables the building of the index.
    return m_worksheet->m_pTableParts && std::ranges::any_of(m_book.Tables().AreasOn(m_sheetId), touches);
}

/// A merged cell in a table has the book repaired. This waits for the save, because cells and tables are
/// moved by separate calls, between which they may overlap.
void CXlsxSheetData::UnmergeTables() {
    CT_mergeCells* merges = m_worksheet->m_pMergeCells;
    // Merges that nothing has changed are left alone. ShiftTables marks them as modified when a
    // table has changed, so that they are checked here.
    if (!merges || !merges->IsModified() || !m_worksheet->m_pTableParts) return;
    for (const Area& table : m_book.Tables().AreasOn(m_sheetId)) merges->RemoveMergeCells(table);
}

void CXlsxSheetData::TableModify(int column, int columnCount, int row, int rowCount) {
    for (const Shift& shift : {Shift{Axis::Rows, row, rowCount}, Shift{Axis::Columns, column, columnCount}}) {
        if (shift.count == 0) continue;
        ShiftCharts(shift);
        ShiftTables(shift);
    }
    if (CT_definedNames* names = m_book.Workbook().m_pDefinedNames) names->RefreshFormulas();
}

void CXlsxSheetData::ShiftCharts(const Shift& shift) {
    if (!m_drawing) return;
    ReferenceChange change(m_book);
    change.ShiftCells(m_sheetId, shift);
    const PartRelationships& relationships = m_drawing->Relationships();
    // Two relationships may lead to one chart, which must move once.
    std::set<CXmlsEntry*> parts;
    for (const CT_Relationship* item : relationships.m_items) parts.insert(relationships.Target(*item));
    for (CXmlsEntry* part : parts) {
        if (part) m_book.m_referringParts.Patch(*part, change);
    }
}

void CXlsxSheetData::ShiftTables(const Shift& shift) {
    std::vector<SheetTable> lost;
    for (SheetTable& table : ReadTables()) {
        const AdjustResult result = table.root->Adjust(shift);
        if (result == AdjustResult::Vanished) {
            // Kept for after the loop, so that all vanished tables are dealt with in one pass over
            // the book's references.
            lost.push_back(std::move(table));
        } else if (result == AdjustResult::Changed) {
            if (shift.axis == Axis::Columns) WriteNewHeaders(*table.root, shift);
            table.root->SetElementData(*table.part);
            m_book.Tables().Enter(*table.root, m_sheetId);
            if (m_worksheet->m_pMergeCells) m_worksheet->m_pMergeCells->SetModify();
        }
    }
    if (!lost.empty()) DeleteTables(lost);
}

void CXlsxSheetData::WriteNewHeaders(const CT_table& table, const Shift& shift) {
    const TableLocation location = table.Locate(m_sheetId);
    // The location is the one after the shift. For a table that starts at column 2, two columns
    // inserted at 4 give 2 here, so the names at 2 and 3 go to columns 4 and 5. Columns inserted
    // at or before its start only move the table, which gives a number below 1.
    const int first = shift.at - location.area.left;
    if (first <= 0 || location.headerRows == 0) return;
    // With a negative count the loop doesn't run, and the size check ends it when the insertion
    // reaches past the table's columns.
    for (int i = first; i < first + shift.count && i < std::ssize(location.columns); ++i) {
        WriteTableCell(location.columns[i], {location.area.left + i, location.area.top});
    }
}

void CXlsxSheetData::WriteTableCell(std::string_view text, CellRef position) {
    CXlsxCellValue value;
    value.type = CXlsxCellValueType::String;
    value.text = text;
    WriteValue(position, value);
}

void CXlsxSheetData::DeleteTables(const std::vector<SheetTable>& tables) {
    ReferenceChange change(m_book);
    std::vector<CXmlsEntry*> parts;
    bool hadSlicers = false;
    for (const SheetTable& table : tables) {
        hadSlicers |= m_book.LoseTable(*table.root, change);
        // Looked up again for each table, because removing the last entry deletes the list.
        // Entries are matched by relationship id, so this comes before the relationship is
        // deleted.
        if (CT_tableParts* list = m_worksheet->m_pTableParts) {
            list->RemoveItems([&](CXlsxBase& entry) {
                return entry.GetAttributeByLocalName("id") == table.relationship->m_Id;
            });
            if (list->m_items.empty()) m_worksheet->DeleteItem(list);
        }
        m_relationships->DeleteItem(table.relationship);
        parts.push_back(table.part);
    }
    // Comes after the relationships are gone, since a part still referred to would be kept.
    m_book.DeleteParts(parts);
    m_book.ChangeReferences(change);
    if (hadSlicers) DeleteSlicers();
}

}  // namespace tabrix
