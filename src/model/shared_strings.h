#pragma once

#include <cstdint>
#include <deque>
#include <optional>

#include "model/rich_text.h"

namespace tabrix {

/// One shared string. Most are a text and at most a phonetic font; only the others keep their element.
struct CS_sstEntry {
    static constexpr int kNoFont = -1;
    /// The font is chosen when the table is written.
    static constexpr int kNewString = -2;

    /// As it is shown.
    std::string text;
    std::unique_ptr<CT_si> element;
    int phoneticFont = kNoFont;
    bool preserveSpace = false;

    /// Whether a cell that is given this text may use this string.
    bool IsPlain() const;
};

/// Finds a plain text's index: a hash table of indexes, with open addressing.
class CS_sst {
public:
    using Entries = std::deque<CS_sstEntry>;

    /// The index of an equal plain entry, or -1. Takes in the entries that were appended since the last call.
    int Find(const Entries& entries, std::string_view text);

private:
    struct Slot {
        std::uint32_t hash = 0;
        int index = -1;
    };

    Slot& Probe(const Entries& entries, std::string_view text, std::uint32_t hash);
    void Grow(std::size_t count);

    std::vector<Slot> m_slots;
    std::size_t m_known = 0;
};

/// The shared-string table. Strings are only ever appended, so an index stays valid.
class CT_sst : public CXlsxBase {
public:
    int GetCount() const { return static_cast<int>(m_entries.size()); }
    /// Nothing for an index that the table doesn't have.
    std::optional<std::string_view> GetString(int index) const;
    /// Finds or adds a plain text.
    int GetStringIndex(std::string_view text);

    /// Writes a modified table into its part. New strings get `phoneticFont`.
    void WriteStream(CXmlsEntry& part, int phoneticFont);

    void ReadXml(CKesXml& xml) override;
    void WriteElement(XmlWriter& out) override;

private:
    void Describe(Schema& s) override {
        s.Attribute("count", m_count).Attribute("uniqueCount", m_uniqueCount);
    }
    void WriteEntry(XmlWriter& out, const CS_sstEntry& entry) const;

    std::string m_count, m_uniqueCount;
    /// By how much the references to strings outnumbered the strings in the file.
    std::int64_t m_surplus = 0;
    CS_sst::Entries m_entries;
    CS_sst m_lookup;
    int m_phoneticFont = 0;
};

}  // namespace tabrix
