/*
 * Turns pixel positions along the columns and the rows into the cell markers of a record.
 * SetPosition runs one Ruler per axis, which moves the start and the end into the cells they lie
 * in, puts them in order and notes whether they were swapped.
 */
#include "drawing/placement.h"

#include <algorithm>
#include <climits>
#include <compare>
#include <cstdint>
#include <optional>

#include "foundation/cell_reference.h"

namespace tabrix {
namespace {

/// A place along one axis.
struct Mark {
    int cell = 0;
    std::int64_t pixels = 0;

    // Compares the cell first and the pixels second, so the order holds only for settled marks.
    auto operator<=>(const Mark&) const = default;
    int Emu() const { return static_cast<int>(std::min<std::int64_t>(pixels * kEmuPerPixel, INT_MAX)); }
};

struct Placed {
    Mark from;
    Mark to;
    bool flipped = false;
};

class Ruler {
public:
    Ruler(const Span& span, int lastInSheet) : m_span(span), m_lastInSheet(lastInSheet) {}

    std::optional<Placed> Place() const {
        if (!InSheet(m_span.firstCell) || !InSheet(m_span.lastCell)) return std::nullopt;
        const auto start = Settle({m_span.firstCell, std::max(m_span.startOffset, 0)});
        const auto end = start ? End(*start) : std::nullopt;
        if (!end) return std::nullopt;
        return Placed{std::min(*start, *end), std::max(*start, *end), *start > *end};
    }

private:
    bool InSheet(int cell) const { return cell >= 0 && cell <= m_lastInSheet; }

    /// The same place, counted from the cell that it lies in; none beyond the sheet. One that only hidden
    /// cells are left for stops at the edge of the last visible one.
    std::optional<Mark> Settle(Mark mark) const {
        // With cells of 64 pixels, 100 pixels from cell 2 become 36 in cell 3, while exactly 64
        // stay at the far edge of cell 2.
        Mark edge{mark.cell, 0};
        for (; InSheet(mark.cell); ++mark.cell) {
            const int size = m_span.sizeOf(mark.cell);
            if (mark.pixels <= size) return mark;
            if (size > 0) edge = {mark.cell, size};
            mark.pixels -= size;
        }
        // The sheet ran out. If its last cell is visible, the place lies beyond it.
        if (edge.cell == m_lastInSheet && edge.pixels > 0) return std::nullopt;
        return edge;
    }

    Mark FarEdge(int cell) const { return {cell, m_span.sizeOf(cell)}; }

    std::optional<Mark> End(Mark start) const {
        if (m_span.length > 0) {
            const auto end = Settle({start.cell, start.pixels + m_span.length});
            return end ? *end : FarEdge(m_lastInSheet);
        }
        if (m_span.length != Span::kNotGiven) return Mark{m_span.lastCell, 0};
        if (m_span.endOffset == Span::kNotGiven) return FarEdge(m_span.lastCell);
        return Settle({m_span.lastCell, std::max(m_span.endOffset, 0)});
    }

    // Only a reference, so a Ruler must not outlive its span.
    const Span& m_span;
    int m_lastInSheet;
};

}  // namespace

bool SetPosition(CXlsxDrawValue& value, const Span& columns, const Span& rows) {
    const auto x = Ruler(columns, kLastColumn).Place();
    const auto y = Ruler(rows, kLastRow).Place();
    // Both axes are settled before the record is touched, so a failure leaves it as it was.
    if (!x || !y) return false;
    value.from = {x->from.cell, x->from.Emu(), y->from.cell, y->from.Emu()};
    value.to = {x->to.cell, x->to.Emu(), y->to.cell, y->to.Emu()};
    value.flipH = x->flipped;
    value.flipV = y->flipped;
    return true;
}

}  // namespace tabrix
