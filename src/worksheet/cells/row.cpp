#include "worksheet/cells/row.h"

#include <algorithm>

#include "foundation/number_text.h"
#include "foundation/xml_tokenizer.h"
#include "foundation/xml_writer.h"
#include "platform/error.h"
#include "worksheet/worksheet.h"

namespace tabrix {

CT_sheetData& CT_row::SheetData() const {
    return static_cast<CT_sheetData&>(*Parent());
}

std::vector<CT_c>::iterator CT_row::LowerBound(int column) {
    if (m_cells.empty() || m_cells.back().Column() < column) return m_cells.end();
    // In a row without gaps, a cell's column tells its place.
    const int guess = column - m_cells.front().Column();
    if (guess >= 0 && guess < std::ssize(m_cells) && m_cells[guess].Column() == column) {
        return m_cells.begin() + guess;
    }
    return std::ranges::lower_bound(m_cells, column, {}, &CT_c::Column);
}

std::span<CT_c> CT_row::Cells(int first, int last) {
    if (first > last) return {};
    return {LowerBound(first), last >= kLastColumn ? m_cells.end() : LowerBound(last + 1)};
}

CT_c* CT_row::FindCell(int column) {
    const auto found = LowerBound(column);
    return found != m_cells.end() && found->Column() == column ? &*found : nullptr;
}

CT_c& CT_row::CreateCell(int column, const CT_c* source) {
    CT_c cell(column);
    if (source) cell.CopyFrom(*source);
    SetModify();
    if (cell.Formula()) SheetData().NoteFormulasChanged();

    const auto place = LowerBound(column);
    if (place == m_cells.end() || place->Column() != column) return *m_cells.insert(place, std::move(cell));
    if (source) {
        place->PrepareForValue(*this);
        *place = std::move(cell);
    }
    return *place;
}

bool CT_row::DeleteCells(int first, int last) {
    const std::span<CT_c> cells = Cells(first, last);
    if (cells.empty()) return false;
    const auto begin = m_cells.begin() + (cells.data() - m_cells.data());
    m_cells.erase(begin, begin + std::ssize(cells));
    SetModify();
    return true;
}

void CT_row::ShiftCellsForColumnInsert(int column, int count) {
    DeleteCells(kLastColumn + 1 - count, kLastColumn);
    for (CT_c& cell : Cells(column, kLastColumn)) cell.SetColumn(cell.Column() + count);
}

void CT_row::ShiftCellsForColumnDelete(int column, int count) {
    DeleteCells(column, column + count - 1);
    for (CT_c& cell : Cells(column, kLastColumn)) cell.SetColumn(cell.Column() - count);
}

int CT_row::InheritedStyle(int column) {
    for (const auto& [name, value] : AttributeRecords()) {
        if (name == "s" && ToInt(value, -1) >= 0) return ToInt(value);
    }
    return SheetData().Worksheet().GetColXfNo(column);
}

std::optional<double> CT_row::VisibleHeight() {
    if (ToBool(GetAttribute("hidden"))) return 0;
    const std::string_view height = GetAttribute("ht");
    return height.empty() ? std::nullopt : std::optional(ToDouble(height));
}

void CT_row::AddReadCell(CT_c cell) {
    const auto place = LowerBound(cell.Column());
    if (place != m_cells.end() && place->Column() == cell.Column()) Fail("two cells have one position");
    m_cells.insert(place, std::move(cell));
}

/// A file may state a row twice, and a cell may name another row than the one that it stands in.
void CT_row::ReadRow(CKesXml& xml) {
    const bool fresh = AttributeRecords().empty();
    m_writeSpans = false;
    for (const auto& [name, value] : xml.Token().attributes) {
        if (name == "spans") {
            m_writeSpans = true;
        } else if (fresh && name != "r") {
            AddAttribute(name, value);
        }
    }

    int column = -1;
    for (const int level = xml.Token().level + 1; xml.NextChild(level);) {
        if (!xml.Token().IsTag()) continue;
        if (xml.Token().name != "c") {
            if (LocalName(xml.Token().name) == "c") Fail("a cell carries a prefix");
            AddXmlChild(xml);
            continue;
        }
        CT_c cell;
        const CellRef position = cell.ReadXml(xml).value_or(CellRef{column + 1, m_index});
        if (!position.InSheet()) Fail("a cell lies outside the sheet");
        cell.SetColumn(column = position.column);
        if (const CT_f* formula = cell.Formula()) SheetData().NoteSharedIndex(formula->SharedIndex());
        (position.row == m_index ? *this : SheetData().PlaceRow(position.row)).AddReadCell(std::move(cell));
    }
}

void CT_row::WriteElement(XmlWriter& out) {
    const std::string number = iToBstr(m_index + 1);
    out.StartElement("row");
    out.Attribute("r", number);
    if (m_writeSpans && !m_cells.empty()) {
        out.Attribute("spans",
                      iToBstr(m_cells.front().Column() + 1) + ':' + iToBstr(m_cells.back().Column() + 1));
    }
    WriteAttributes(out);
    for (const CT_c& cell : m_cells) cell.WriteElement(out, number);
    WriteChildren(out);
    out.EndElement("row");
}

}  // namespace tabrix
