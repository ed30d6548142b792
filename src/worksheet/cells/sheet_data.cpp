/*
 * Keeps a sheet's rows in a set ordered by index and answers lookups, edits, cell walks and XML
 * reading and writing on top of it. Nearly all row access goes through LowerBound, which remembers
 * the last row found in m_recent, so code that erases or inserts rows must leave that iterator
 * valid. PlaceRow adds bare rows for the reader, while CreateRow builds on it for edits and
 * applies the sheet's defaults. Reading may meet cells out of order, and those rows are sorted
 * once all of them are in.
 */
#include "worksheet/cells/sheet_data.h"

#include <utility>

#include "foundation/number_text.h"
#include "foundation/xml_tokenizer.h"
#include "foundation/xml_writer.h"
#include "platform/error.h"
#include "worksheet/worksheet.h"

namespace tabrix {
namespace {

/// The index that the row at the tokenizer's start tag states, or else `following`.
int StatedRowIndex(const CKesXml& xml, int following) {
    // Wide enough that a huge stated number fails the range check below instead of wrapping into a
    // valid row.
    std::int64_t index = following;
    for (const auto& [name, value] : xml.Token().attributes) {
        // The file counts from 1: "5" gives 4, while "0" and negative numbers give -1, which fails
        // below.
        if (name == "r" && !value.empty()) index = std::max<std::int64_t>(ToInt64(value), 0) - 1;
    }
    if (index < 0 || index > kLastRow) Fail("a row lies outside the sheet");
    return static_cast<int>(index);
}

}  // namespace

CT_worksheet& CT_sheetData::Worksheet() const {
    return static_cast<CT_worksheet&>(*Parent());
}

CT_sheetData::Rows::const_iterator CT_sheetData::LowerBound(int index) {
    // Indices are distinct and sorted, so the row after m_recent is the answer for an index one
    // higher: with rows 0, 1 and 5 and m_recent at 1, a search for 2 steps to 5. The test against
    // the last row has to come before that step, as it guarantees that there is a row to step to.
    if (m_recent != m_rows.end() && (*m_recent)->Index() == index) return m_recent;
    if (m_rows.empty() || (*m_rows.rbegin())->Index() < index) return m_rows.end();
    if (m_recent != m_rows.end() && (*m_recent)->Index() + 1 == index) return ++m_recent;
    return m_recent = m_rows.lower_bound(index);
}

CT_row* CT_sheetData::FindRow(int index) {
    const auto found = LowerBound(index);
    return found != m_rows.end() && (*found)->Index() == index ? found->get() : nullptr;
}

CT_row& CT_sheetData::PlaceRow(int index) {
    const auto place = LowerBound(index);
    if (place != m_rows.end() && (*place)->Index() == index) return **place;

    auto row = std::make_unique<CT_row>(index, this);
    // Rows tend to be as wide as the one before, so that this is the only time that their cells allocate.
    if (m_recent != m_rows.end()) {
        row->m_cells.reserve(std::min<std::size_t>((*m_recent)->m_cells.size(), 64));
    }
    m_recent = m_rows.insert(place, std::move(row));
    return **m_recent;
}

CT_row& CT_sheetData::CreateRow(int index, CT_row* source) {
    // A changed count is how this tells a new row from one that was there, which must not have its
    // height reset to the default.
    const std::size_t count = m_rows.size();
    CT_row& row = PlaceRow(index);
    if (source) {
        row.CopyFrom(*source);
    } else if (m_rows.size() > count) {
        const CT_sheetFormatPr* format = Worksheet().m_pSheetFormatPr;
        if (format && ToBool(format->m_customHeight)) {
            row.SetAttribute("ht", format->m_defaultRowHeight);
            row.SetAttribute("customHeight", "1");
        }
        row.SetModify();
    }
    return row;
}

bool CT_sheetData::DeleteRowSpan(int first, int last) {
    const auto begin = m_rows.lower_bound(first);
    if (begin == m_rows.end() || (*begin)->Index() > last) return false;
    // The remembered row may be among those erased, so m_recent moves on to the first row after
    // the span.
    m_recent = m_rows.erase(begin, m_rows.upper_bound(last));
    SetModify();
    return true;
}

bool CT_sheetData::SetRowHeight(int index, double height) {
    if (height < 0 || index < 0 || index > kLastRow) return false;
    CT_row& row = CreateRow(index);
    if (height > 0) row.RemoveAttribute("hidden");
    row.SetAttribute("ht", dblToBstr(height));
    row.SetAttribute("customHeight", "1");
    return true;
}

CT_c* CT_sheetData::SelectCell(CellRef position) {
    CT_row* row = FindRow(position.row);
    return row ? row->FindCell(position.column) : nullptr;
}

void CT_sheetData::WriteValue(CellRef position, const CXlsxCellValue& value) {
    CT_row& row = CreateRow(position.row);
    // Taken before CreateCell, so that SetCellValue learns whether the cell is new.
    const std::size_t count = row.Cells().size();
    CT_c& cell = row.CreateCell(position.column);
    cell.SetCellValue(value, row, row.Cells().size() > count);
}

PlacedCell CT_sheetData::next() {
    for (auto row = LowerBound(m_cursor.row); row != m_rows.end(); ++row) {
        const int index = (*row)->Index();
        // The cursor's column counts only in the cursor's own row; later rows are walked from
        // column 0.
        const std::span<CT_c> cells = (*row)->Cells(index == m_cursor.row ? m_cursor.column : 0, kLastColumn);
        if (cells.empty()) continue;
        m_recent = row;
        // Stored as a position and not as an iterator, so edits between two calls do no harm:
        // after C4 the walk goes on at D4.
        m_cursor = {cells.front().Column() + 1, index};
        return {row->get(), cells.data()};
    }
    // Past the last row, so that further calls find nothing until start() is called again.
    m_cursor = {0, kLastRow + 1};
    return {};
}

std::optional<CellRef> CT_sheetData::GetLastPos(bool valuesOnly, bool widestColumn) {
    std::optional<CellRef> last;
    // Goes upwards, so the first hit fixes the row. Only with widestColumn do the rows above still
    // count: for cells B5 and D2 the result is row 4 with column 3, and otherwise row 4 with
    // column 1.
    for (auto row = m_rows.rbegin(); row != m_rows.rend() && (widestColumn || !last); ++row) {
        const std::span<CT_c> cells = (*row)->Cells();
        const auto cell =
            std::find_if(cells.rbegin(), cells.rend(), [&](CT_c& c) { return !valuesOnly || c.HasValue(); });
        if (cell == cells.rend()) continue;
        if (!last) last = {0, (*row)->Index()};
        last->column = std::max(last->column, cell->Column());
    }
    return last;
}

std::optional<Area> CT_sheetData::UsedArea() const {
    std::optional<Area> used;
    for (const auto& row : m_rows) {
        const std::span<CT_c> cells = row->Cells();
        if (cells.empty()) continue;
        const Area line{cells.front().Column(), row->Index(), cells.back().Column(), row->Index()};
        used = used ? used->Union(line) : line;
    }
    return used;
}

void CT_sheetData::ShrinkOverwrittenArrays() {
    if (!m_formulasChanged) return;
    ForEachCell(kWholeSheet, [&](CT_row& row, const CT_c& cell) {
        CT_f* formula = cell.Formula();
        const auto range = formula && formula->FillsRange() ? formula->ParseShareRange() : std::nullopt;
        // The other cells of an array may have a formula without a text, for its flags.
        const auto intrudes = [&](CT_row&, const CT_c& other) {
            const CT_f* own = other.Formula();
            // A dependant of a shared group has no text but does have an index, so it counts as a
            // formula too.
            return own && own != formula && (!own->Text().empty() || own->SharedIndex() >= 0);
        };
        if (!range || !FindCellIf(*range, intrudes)) return;
        formula->SetRange(Area::Of({cell.Column(), row.Index()}));
        row.SetModify();
    });
}

void CT_sheetData::ReadXml(CKesXml& xml) {
    ReadXmlAttributes(xml);
    const CT_row* previous = nullptr;
    for (const int level = xml.Token().level + 1; xml.NextChild(level);) {
        if (!xml.Token().IsTag()) continue;
        if (xml.Token().name == "row") {
            // A row without an index follows the one read before it, and the first is row 0. A
            // repeated index leads to the row that exists already.
            CT_row& row = PlaceRow(StatedRowIndex(xml, previous ? previous->Index() + 1 : 0));
            row.ReadRow(xml, previous);
            previous = &row;
        } else if (LocalName(xml.Token().name) == "row") {
            Fail("a row carries a prefix");
        } else {
            AddXmlChild(xml);
        }
    }
    for (CT_row* row : std::exchange(m_rowsOutOfOrder, {})) row->SortReadCells();
}

void CT_sheetData::WriteElement(XmlWriter& out) {
    out.StartElement(Name());
    WriteAttributes(out);
    // The set's order makes the rows come out ascending, whatever order they were added in.
    for (const auto& row : m_rows) row->WriteElement(out);
    WriteChildren(out);
    out.EndElement(Name());
}

}  // namespace tabrix
