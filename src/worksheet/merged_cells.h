#pragma once

#include <map>

#include "foundation/cell_reference.h"
#include "model/element/element.h"
#include "model/formula/shift.h"

namespace tabrix {

class CT_mergeCell : public CXlsxBase {
public:
    std::string m_ref;

    /// All -1 when "ref" is not a range.
    const Area& Range() const { return m_range; }

private:
    friend class CT_mergeCells;

    void Describe(Schema& s) override { s.Attribute("ref", m_ref); }
    void AfterRead() override { m_range = RangeToXY(m_ref).value_or(Area{}).Normalized(); }
    void SetRange(const Area& range);
    /// A range that is left with one cell vanishes too.
    AdjustResult ShiftRange(const Shift& shift);

    Area m_range;
    bool m_removed = false;
};

/// A sheet's merged ranges. Adding and removing take logarithmic time: the list itself is put in order only
/// when it is asked for or written.
class CT_mergeCells : public CXlsxBase {
public:
    /// By row and column, unless the file had them in another order.
    const std::vector<CT_mergeCell*>& Ranges();
    /// Those that share a cell with the area.
    std::vector<CT_mergeCell*> Overlapping(const Area& area);

    /// Refuses a single cell, and a range that overlaps another.
    bool AddMergeCell(const Area& range);
    /// Removes those that share a cell with the area.
    void RemoveMergeCells(const Area& area);
    void ShiftRanges(const Shift& shift);

private:
    /// Ranges by the bit width of their height, and by their top row. Within one class of height, those
    /// that reach a row begin only a little above it.
    using Index = std::map<int, std::multimap<int, CT_mergeCell*>>;

    void Describe(Schema& s) override { s.Count(m_count).Items("mergeCell", m_items).OmitWhenEmpty(); }
    void AfterRead() override;
    void BeforeWrite() override { Ranges(); }
    Index& EnsureIndex();
    void Enter(CT_mergeCell& merge);
    void Withdraw(CT_mergeCell& merge);

    std::string m_count;
    std::vector<CT_mergeCell*> m_items;
    std::optional<Index> m_index;
    bool m_keepSorted = true;
    bool m_untidy = false;
};

}  // namespace tabrix
