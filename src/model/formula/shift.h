#pragma once

#include <string>

#include "foundation/cell_reference.h"

// How a range follows the rows or columns that are inserted or deleted.
namespace tabrix {

enum class Axis { Columns, Rows };

constexpr int LastIndex(Axis axis) {
    return axis == Axis::Rows ? kLastRow : kLastColumn;
}

/// The whole rows or columns from `first` to `last`.
constexpr Area Lines(Axis axis, int first, int last) {
    return axis == Axis::Rows ? Area{0, first, kLastColumn, last} : Area{first, 0, last, kLastRow};
}

/// An insert (`count` > 0) or a delete (`count` < 0) of rows or columns, from the 0-based index `at` on.
struct Shift {
    Axis axis = Axis::Rows;
    int at = 0;
    int count = 0;

    /// The coordinate of a cell that the shift acts on.
    int& Along(CellRef& cell) const { return axis == Axis::Rows ? cell.row : cell.column; }
    /// Where a cell that is not deleted comes to lie; that may be outside the sheet.
    CellRef Moved(CellRef cell) const {
        if (Along(cell) >= at) Along(cell) += count;
        return cell;
    }
};

enum class AdjustResult { Unchanged, Changed, Vanished };

/// Adds `delta`. A result below 0, or on or past the last row or column, is clamped and reports Vanished.
AdjustResult MoveCoordinate(int& coordinate, int delta, Axis axis);

/// A range vanishes only with both its corners, and is unchanged only when both are.
constexpr AdjustResult CombineCorners(AdjustResult first, AdjustResult second) {
    return first == second ? first : AdjustResult::Changed;
}

/// Cuts the `count` indexes from `at` on out of the interval. One that vanishes is left as it was.
AdjustResult DeleteSpanFromRange(int& first, int& last, int at, int count);

/// The corners may be in any order. Whole columns don't feel a shift of rows, nor whole rows one of columns.
AdjustResult ShiftArea(Area& area, const Shift& shift);

/// For "A1:B2" or "A1". The text is rewritten, without "$", only when the result is Changed.
AdjustResult ShiftRangeText(std::string& text, const Shift& shift);

}  // namespace tabrix
