#include "model/calc_chain.h"

#include "foundation/number_text.h"
#include "foundation/xml_tokenizer.h"
#include "foundation/xml_writer.h"

namespace tabrix {

void CT_calcChain::UpdateEntry(const Key& key, bool array) {
    const auto [entry, added] = m_entries.try_emplace(key);
    if (added || entry->second.array != array) SetModify();
    entry->second.array = array;
}

void CT_calcChain::RemoveEntries(const std::function<bool(const Key&)>& shouldGo) {
    if (std::erase_if(m_entries, [&](const auto& entry) { return shouldGo(entry.first); }) > 0) SetModify();
}

void CT_calcChain::ReadXml(CKesXml& xml) {
    ReadXmlAttributes(xml);
    int sheetId = 0;
    for (const int level = xml.Token().level + 1; xml.NextChild(level);) {
        if (!xml.Token().IsTag()) continue;
        xml.Token().name == "c" ? ReadEntry(xml, sheetId) : AddXmlChild(xml);
    }
}

/// An entry without a sheet id belongs to the sheet of the entry before it.
void CT_calcChain::ReadEntry(const CKesXml& xml, int& sheetId) {
    std::optional<CellRef> cell;
    C2_c entry;
    for (const auto& [name, value] : xml.Token().attributes) {
        if (name == "r" || name == "ref") cell = A1toXY(value);
        if (name == "i" && ToInt(value) != 0) sheetId = ToInt(value);
        if (name == "a") entry.array = ToBool(value);
        if (name == "l") entry.newLevel = ToBool(value);
        if (name == "t") entry.newThread = ToBool(value);
    }
    if (cell && cell->InSheet()) {
        m_entries.emplace_hint(m_entries.end(), Key{sheetId, cell->row, cell->column}, entry);
    } else {
        SetModify();
    }
}

void CT_calcChain::WriteElement(XmlWriter& out) {
    out.StartElement(Name());
    WriteAttributes(out);
    std::optional<int> sheetId;
    for (const auto& [key, entry] : m_entries) {
        out.StartElement("c");
        out.Attribute("r", CCells().SetXY(key.column, key.row));
        if (key.sheetId != sheetId) out.Attribute("i", iToBstr(key.sheetId));
        if (entry.newLevel) out.Attribute("l", "1");
        if (entry.newThread) out.Attribute("t", "1");
        if (entry.array) out.Attribute("a", "1");
        out.EndElement("c");
        sheetId = key.sheetId;
    }
    WriteChildren(out);
    out.EndElement(Name());
}

}  // namespace tabrix
