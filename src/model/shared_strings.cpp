/*
 * Reads, searches, extends and writes the table of shared strings. Reading turns each "si" into a
 * compact entry, which keeps its element only when its other fields could not reproduce it. A
 * search goes through a hash table of indexes that first catches up with the entries appended
 * since the last search; a text that is not found is appended. Writing builds each entry from its
 * fields or its kept element.
 */
#include "model/shared_strings.h"

#include <algorithm>
#include <bit>

#include "foundation/number_text.h"
#include "foundation/xml_tokenizer.h"
#include "foundation/xml_writer.h"
#include "model/element/namespace_scope.h"
#include "platform/error.h"

namespace tabrix {
namespace {

std::uint32_t HashOf(std::string_view text) {
    return static_cast<std::uint32_t>(std::hash<std::string_view>()(text));
}

bool HasOnlyAttribute(const CXlsxBase& element, std::string_view name, std::string_view value) {
    const auto& records = element.AttributeRecords();
    return records.size() == 1 && records[0].name == name && records[0].value == value;
}

/// Keeps the element only where writing the entry from its other fields would not give the same.
CS_sstEntry MakeEntry(std::unique_ptr<CT_si> item) {
    CS_sstEntry entry{item->PlainText()};
    const CT_t* text = item->m_pT;
    const CT_phoneticPr* phonetic = item->m_pPhoneticPr;
    entry.preserveSpace = text && HasOnlyAttribute(*text, "xml:space", "preserve");
    // Ids below 0 are raised to 0, because -1 and -2 have meanings of their own in this field.
    if (phonetic) entry.phoneticFont = std::max(ToInt(phonetic->m_fontId), 0);

    // The decoded text must encode to exactly what the file had; otherwise writing it from the
    // field would change the file's escapes.
    const bool simpleText = text && text == item->GetFirstChild() && !text->GetFirstChild() &&
                            (entry.preserveSpace || text->AttributeRecords().empty()) &&
                            ConvertCtrlChars(entry.text, CtrlChars::Encode) == text->Text();
    const bool simplePhonetic =
        !phonetic ||
        (!phonetic->GetFirstChild() && HasOnlyAttribute(*phonetic, "fontId", iToBstr(entry.phoneticFont)));
    // A run or a phonetic run beside the text makes the count too high, so the element is kept.
    const bool nothingElse =
        item->AttributeRecords().empty() && item->GetChildren().size() == (phonetic ? 2 : 1);
    if (!simpleText || !simplePhonetic || !nothingElse) entry.element = std::move(item);
    return entry;
}

/// From the file's text of a string that holds nothing else.
CS_sstEntry MakeEntry(std::string_view text) {
    // A text without "_x" holds no escape and needs no element to decode it.
    if (text.find("_x") == std::string_view::npos) return {std::string(text)};
    auto item = std::make_unique<CT_si>();
    item->SetNameAndParent(nullptr, "si");
    item->AddChild("t").SetText(std::string(text));
    return MakeEntry(std::move(item));
}

}  // namespace

// Runs would bring their own formatting into the cell, and outer space without the preserve mark
// would be trimmed, so such strings are not shared with new text.
bool CS_sstEntry::IsPlain() const {
    return (!element || element->m_runs.empty()) && (preserveSpace || !HasOuterSpace(text));
}

// Steps on from the hash's place to the equal text or to the first free slot, where the caller may
// insert. The mask needs a power of two as the size, and the loop ends only because Find keeps
// slots free.
CS_sst::Slot& CS_sst::Probe(const Entries& entries, std::string_view text, std::uint32_t hash) {
    for (std::size_t at = hash;; ++at) {
        Slot& slot = m_slots[at & (m_slots.size() - 1)];
        if (slot.index < 0 || (slot.hash == hash && entries[slot.index].text == text)) return slot;
    }
}

void CS_sst::Grow(std::size_t count) {
    // For 100 entries, 264 is rounded up to 512 slots, which last until there are 256 entries.
    std::vector<Slot> slots(std::bit_ceil(count * 2 + 64));
    for (const Slot& slot : m_slots) {
        if (slot.index < 0) continue;
        std::size_t at = slot.hash;
        while (slots[at & (slots.size() - 1)].index >= 0) ++at;
        slots[at & (slots.size() - 1)] = slot;
    }
    m_slots = std::move(slots);
}

int CS_sst::Find(const Entries& entries, std::string_view text) {
    // Also true for the first call, when there are no slots at all, so Probe never meets an empty
    // table.
    if (m_slots.size() <= entries.size() * 2) Grow(entries.size());
    for (; m_known < entries.size(); ++m_known) {
        const CS_sstEntry& entry = entries[m_known];
        if (!entry.IsPlain()) continue;
        const std::uint32_t hash = HashOf(entry.text);
        Slot& slot = Probe(entries, entry.text, hash);
        // Of equal plain entries the first keeps the slot, so the lowest index is found.
        if (slot.index < 0) slot = {hash, static_cast<int>(m_known)};
    }
    return Probe(entries, text, HashOf(text)).index;
}

std::optional<std::string_view> CT_sst::GetString(int index) const {
    if (index < 0 || index >= GetCount()) return std::nullopt;
    return m_entries[index].text;
}

int CT_sst::GetStringIndex(std::string_view text) {
    if (const int index = m_lookup.Find(m_entries, text); index >= 0) return index;
    const int font = text.empty() ? CS_sstEntry::kNoFont : CS_sstEntry::kNewString;
    // Outer space sets the preserve mark, which makes the entry plain, so the next search for this
    // text finds it.
    m_entries.push_back({std::string(text), nullptr, font, HasOuterSpace(text)});
    SetModify();
    return GetCount() - 1;
}

void CT_sst::ReadXml(CKesXml& xml) {
    ReadXmlAttributes(xml);
    for (const int level = xml.Token().level + 1; xml.NextChild(level);) {
        const CXmlToken& token = xml.Token();
        if (!token.IsTag()) continue;
        if (token.name != "si") {
            // Kept as an unknown child, it would shift the index of each string after it.
            if (LocalName(token.name) == "si") Fail("a shared string carries a prefix");
            AddXmlChild(xml);
        } else if (const auto text = token.attributes.empty() ? xml.TakeOnlyChildText('t') : std::nullopt) {
            m_entries.push_back(MakeEntry(*text));
        } else {
            auto item = std::make_unique<CT_si>();
            item->SetNameAndParent(this, {});  // under the declarations of the root
            item->ReadXml(xml);
            CS_sstEntry entry = MakeEntry(std::move(item));
            // A record under such a prefix would be kept unread, and its text shown as none. An entry that
            // keeps no element had only a text and phonetic properties, named as they are read.
            if (entry.element && HasPrefixedSpreadsheetElement(*entry.element)) {
                Fail("a record of a shared string carries a prefix");
            }
            m_entries.push_back(std::move(entry));
        }
    }
    // A count of 10 with 7 unique strings gives 3; after one more string, 11 and 8 are written.
    m_surplus = std::max(std::int64_t{ToInt(m_count)} - ToInt(m_uniqueCount), std::int64_t{0});
}

void CT_sst::WriteStream(CXmlsEntry& part, int phoneticFont) {
    // Set before writing starts, because WriteEntry takes the font of new strings from here.
    m_phoneticFont = phoneticFont;
    SetElementData(part);
}

void CT_sst::WriteElement(XmlWriter& out) {
    m_uniqueCount = iToBstr(GetCount());
    m_count = i64ToBstr(m_surplus + GetCount());
    out.StartElement(Name());
    WriteAttributes(out);
    for (const CS_sstEntry& entry : m_entries) WriteEntry(out, entry);
    WriteChildren(out);
    out.EndElement(Name());
}

void CT_sst::WriteEntry(XmlWriter& out, const CS_sstEntry& entry) const {
    if (entry.element) return entry.element->WriteElement(out);
    out.Raw(entry.preserveSpace ? R"(<si><t xml:space="preserve">)" : "<si><t>");
    out.Text(ConvertCtrlChars(entry.text, CtrlChars::Encode));
    if (entry.phoneticFont == CS_sstEntry::kNoFont) return out.Raw("</t></si>");
    out.Raw(R"(</t><phoneticPr fontId=")");
    out.Raw(iToBstr(entry.phoneticFont == CS_sstEntry::kNewString ? m_phoneticFont : entry.phoneticFont));
    out.Raw(R"("/></si>)");
}

}  // namespace tabrix
