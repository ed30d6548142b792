/*
 * Keeps the formula cells of a book as a list of keys and flags, which it reads from XML, changes
 * and writes back. Sort brings the list into key order without duplicates, and m_sortedCount tells
 * how far that order reaches, so that UpdateEntry can search that range and append behind it.
 * Reading, removing and writing all sort the whole list.
 */
#include "model/calc_chain.h"

#include <algorithm>

#include "foundation/number_text.h"
#include "foundation/xml_tokenizer.h"
#include "foundation/xml_writer.h"

namespace tabrix {

void CT_calcChain::Sort() {
    if (!std::ranges::is_sorted(m_entries, {}, &Entry::key)) {
        // Stable, so that among equal keys the one added first comes first and is the one that
        // std::unique keeps.
        std::ranges::stable_sort(m_entries, {}, &Entry::key);
    }
    const auto sameKey = [](const Entry& a, const Entry& b) { return a.key == b.key; };
    m_entries.erase(std::unique(m_entries.begin(), m_entries.end(), sameKey), m_entries.end());
    m_sortedCount = std::ssize(m_entries);
}

void CT_calcChain::UpdateEntry(const Key& key, bool array) {
    const auto end = m_entries.begin() + m_sortedCount;
    const auto found = std::ranges::lower_bound(m_entries.begin(), end, key, {}, &Entry::key);
    const bool listed = found != end && found->key == key;
    C2_c& flags = listed ? found->flags : m_entries.emplace_back(Entry{key}).flags;
    // Setting a flag to the value it has already doesn't count as a change.
    if (!listed || flags.array != array) SetModify();
    flags.array = array;
}

void CT_calcChain::RemoveEntries(const std::function<bool(const Key&)>& shouldGo) {
    // Erasing keeps the order, so after this Sort all the remaining entries can be counted as
    // sorted.
    Sort();
    if (std::erase_if(m_entries, [&](const Entry& entry) { return shouldGo(entry.key); }) > 0) SetModify();
    m_sortedCount = std::ssize(m_entries);
}

void CT_calcChain::ReadXml(CKesXml& xml) {
    ReadXmlAttributes(xml);
    // The entries have the prefix of the root, which the book has checked.
    const std::string entryName = WithPrefixOf(Name(), "c");
    int sheetId = 0;
    for (const int level = xml.Token().level + 1; xml.NextChild(level);) {
        if (!xml.Token().IsTag()) continue;
        if (xml.Token().name == entryName) {
            ReadEntry(xml, sheetId);
        } else {
            // Other children are kept, and WriteElement puts them after the entries.
            AddXmlChild(xml);
        }
    }
    Sort();
}

namespace {

/// The id that an entry's "i" gives, or -1, which keys no sheet, for one beyond the range of an int: the
/// nearest int is another sheet's id, if any.
int NamedSheetId(std::string_view text) {
    const std::int64_t id = ToInt64(text);
    return id >= INT32_MIN && id <= INT32_MAX ? static_cast<int>(id) : -1;
}

}  // namespace

/// An entry without a sheet id belongs to the sheet of the entry before it.
void CT_calcChain::ReadEntry(const CKesXml& xml, int& sheetId) {
    std::optional<CellRef> cell;
    C2_c entry;
    for (const auto& [name, value] : xml.Token().attributes) {
        if (name == "r" || name == "ref") cell = A1toXY(value);
        // An "i" of 0 counts as missing. The id is carried over even when this entry's cell is
        // unusable: after i="2", entries without an "i" belong to sheet 2 until another id comes.
        if (name == "i" && ToInt64(value) != 0) sheetId = NamedSheetId(value);
        if (name == "a") entry.array = ToBool(value);
        if (name == "l") entry.newLevel = ToBool(value);
        if (name == "t") entry.newThread = ToBool(value);
    }
    if (cell && cell->InSheet()) {
        m_entries.push_back({{sheetId, cell->row, cell->column}, entry});
    } else {
        // The entry is dropped, so the list no longer matches what was read.
        SetModify();
    }
}

void CT_calcChain::WriteElement(XmlWriter& out) {
    Sort();
    out.StartElement(Name());
    WriteAttributes(out);
    const std::string entryName = WithPrefixOf(Name(), "c");
    // Empty at first, so the first entry always gets its "i". After that it is written only where
    // the sheet changes: for sheets 1, 1, 3 the entries get "1", none and "3".
    std::optional<int> sheetId;
    for (const auto& [key, entry] : m_entries) {
        out.StartElement(entryName);
        out.Attribute("r", CCells().SetXY(key.column, key.row));
        if (key.sheetId != sheetId) out.Attribute("i", iToBstr(key.sheetId));
        if (entry.newLevel) out.Attribute("l", "1");
        if (entry.newThread) out.Attribute("t", "1");
        if (entry.array) out.Attribute("a", "1");
        out.EndElement(entryName);
        sheetId = key.sheetId;
    }
    WriteChildren(out);
    out.EndElement(Name());
}

}  // namespace tabrix
