#pragma once

#include <compare>
#include <deque>

#include "foundation/cell_reference.h"
#include "model/element/element.h"

namespace tabrix {

/// The flags of one entry of the calculation chain.
struct C2_c {
    bool array = false;
    bool newLevel = false;
    bool newThread = false;
};

/// The list of a book's formula cells. Once modified, it is written in the order of sheet, row and column,
/// and without the child-chain flags, which hold only for the order in which it was read.
class CT_calcChain : public CXlsxBase {
public:
    struct Key {
        int sheetId;
        int row;
        int column;
        auto operator<=>(const Key&) const = default;
    };

    bool IsEmpty() const { return m_entries.empty(); }
    /// Adds the entry, or sets its array flag.
    void UpdateEntry(const Key& key, bool array);
    void RemoveEntries(const std::function<bool(const Key&)>& shouldGo);

    void ReadXml(CKesXml& xml) override;
    void WriteElement(XmlWriter& out) override;

private:
    struct Entry {
        Key key;
        C2_c flags;
    };

    void ReadEntry(const CKesXml& xml, int& sheetId);
    /// Of the entries with one key, the first stays.
    void Sort();

    std::deque<Entry> m_entries;
    /// The entries after that many were added since Sort.
    std::ptrdiff_t m_sortedCount = 0;
};

}  // namespace tabrix
