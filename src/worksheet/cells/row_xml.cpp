// A row as XML.
#include <algorithm>

#include "foundation/number_text.h"
#include "foundation/xml_tokenizer.h"
#include "foundation/xml_writer.h"
#include "platform/error.h"
#include "worksheet/worksheet.h"

namespace tabrix {
namespace {

/// The others are written from the row's index and cells.
bool IsKeptAttribute(const CXmlToken::Attribute& attribute) {
    return attribute.name != "r" && attribute.name != "spans";
}

/// Whether an element has nothing but the attributes that are kept of a row's start tag.
bool HoldsJust(const CXlsxBase& element, const CXmlToken& tag) {
    auto record = element.AttributeRecords().begin();
    const auto end = element.AttributeRecords().end();
    for (const CXmlToken::Attribute& attribute : tag.attributes) {
        if (!IsKeptAttribute(attribute)) continue;
        if (record == end || record->name != attribute.name || record->value != attribute.value) return false;
        ++record;
    }
    return record == end && !element.GetFirstChild();
}

}  // namespace

void CT_row::ReadAttributes(const CXmlToken& tag, const CT_row* previous) {
    m_writeSpans = std::ranges::count(tag.attributes, "spans", &CXmlToken::Attribute::name) > 0;
    if (m_extras && !m_extras->AttributeRecords().empty()) {
        // A row stated again: what it said first stands, and what it adds is kept.
        for (const CXmlToken::Attribute& attribute : tag.attributes) {
            const auto& records = m_extras->AttributeRecords();
            if (IsKeptAttribute(attribute) &&
                std::ranges::find(records, attribute.name, &CXlsxAttrBind::name) == records.end()) {
                OwnExtras().AddAttribute(attribute.name, attribute.value);
            }
        }
        return;
    }
    if (!m_extras && previous && previous->m_extras && HoldsJust(*previous->m_extras, tag)) {
        m_extras = previous->m_extras;
        return;
    }
    for (const CXmlToken::Attribute& attribute : tag.attributes) {
        if (IsKeptAttribute(attribute)) OwnExtras().AddAttribute(attribute.name, attribute.value);
    }
}

void CT_row::AddReadCell(CT_c&& cell) {
    // It would read as empty now, and as some other text once strings are added.
    if (const auto index = cell.SharedStringIndex();
        index && !SheetData().Worksheet().Book().GetSharedString(*index)) {
        Fail("a cell names a shared string that is missing");
    }
    if (const CT_f* formula = cell.Formula()) SheetData().NoteSharedIndex(formula->SharedIndex());
    // Some writers give a row's cells from right to left: they are put in order once, when the sheet is read.
    if (!m_cells.empty() && m_cells.back().Column() >= cell.Column() && !m_cellsOutOfOrder) {
        m_cellsOutOfOrder = true;
        SheetData().m_rowsOutOfOrder.push_back(this);
    }
    m_cells.push_back(std::move(cell));
}

void CT_row::SortReadCells() {
    std::ranges::sort(m_cells, {}, &CT_c::Column);
    const auto twins = std::ranges::adjacent_find(m_cells, {}, &CT_c::Column);
    if (twins != m_cells.end()) Fail("two cells have one position");
    m_cellsOutOfOrder = false;
}

/// A file may state a row twice, and a cell may name another row than the one that it stands in.
void CT_row::ReadRow(CKesXml& xml, const CT_row* previous) {
    ReadAttributes(xml.Token(), previous);
    int column = -1;
    for (const int level = xml.Token().level + 1; xml.NextChild(level);) {
        if (!xml.Token().IsTag()) continue;
        if (xml.Token().name != "c") {
            if (LocalName(xml.Token().name) == "c") Fail("a cell carries a prefix");
            OwnExtras().AddXmlChild(xml);
            continue;
        }
        CT_c cell;
        const CellRef position = cell.ReadXml(xml).value_or(CellRef{column + 1, m_index});
        if (!position.InSheet()) Fail("a cell lies outside the sheet");
        cell.SetColumn(column = position.column);
        (position.row == m_index ? *this : SheetData().PlaceRow(position.row)).AddReadCell(std::move(cell));
    }
}

void CT_row::WriteElement(XmlWriter& out) const {
    const std::string number = iToBstr(m_index + 1);
    out.StartElement("row");
    out.Attribute("r", number);
    if (m_writeSpans && !m_cells.empty()) {
        out.Attribute("spans",
                      iToBstr(m_cells.front().Column() + 1) + ':' + iToBstr(m_cells.back().Column() + 1));
    }
    if (m_extras) m_extras->WriteAttributes(out);
    for (const CT_c& cell : m_cells) cell.WriteElement(out, number);
    if (m_extras) m_extras->WriteChildren(out);
    out.EndElement("row");
}

}  // namespace tabrix
