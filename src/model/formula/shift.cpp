/*
 * Moves coordinates, areas and range texts along with inserted or deleted rows or columns.
 * ShiftArea orders the corners along the axis, then hands a delete to DeleteSpanFromRange and each
 * corner of an insert to MoveCoordinate. Values change in place, and the result tells the caller
 * whether they did.
 */
#include "model/formula/shift.h"

#include <algorithm>
#include <cstdint>

#include "platform/text.h"

namespace tabrix {

AdjustResult MoveCoordinate(int& coordinate, int delta, Axis axis) {
    if (delta == 0) return AdjustResult::Unchanged;
    // Summed in 64 bits, so that a large delta can't overflow before the clamp.
    const std::int64_t moved = std::int64_t{coordinate} + delta;
    coordinate = static_cast<int>(std::clamp<std::int64_t>(moved, 0, LastIndex(axis) - 1));
    return coordinate == moved ? AdjustResult::Changed : AdjustResult::Vanished;
}

AdjustResult DeleteSpanFromRange(int& first, int& last, int at, int count) {
    if (last < at) return AdjustResult::Unchanged;
    if (first >= at && last - at < count) return AdjustResult::Vanished;
    // Deleting 3 from index 4 turns 5 to 10 into 4 to 7; deleting 5 from there turns 2 to 6 into 2
    // to 3.
    if (first >= at) first = std::max(at, first - count);
    last = std::max(at - 1, last - count);
    return AdjustResult::Changed;
}

AdjustResult ShiftArea(Area& area, const Shift& shift) {
    int& one = shift.axis == Axis::Rows ? area.top : area.left;
    int& other = shift.axis == Axis::Rows ? area.bottom : area.right;
    // References, so the corners keep their order in the area.
    int& first = one <= other ? one : other;
    int& last = one <= other ? other : one;
    if (last < shift.at) return AdjustResult::Unchanged;
    if (shift.count < 0) return DeleteSpanFromRange(first, last, shift.at, -shift.count);
    // An insert inside the area moves only its end: 2 rows at index 3 turn 1 to 4 into 1 to 6.
    return CombineCorners(MoveCoordinate(first, first < shift.at ? 0 : shift.count, shift.axis),
                          MoveCoordinate(last, shift.count, shift.axis));
}

AdjustResult ShiftRangeText(std::string& text, const Shift& shift) {
    auto area = RangeToXY(text);
    if (!area || !area->InSheet()) return AdjustResult::Unchanged;
    const AdjustResult result = ShiftArea(*area, shift);
    if (result == AdjustResult::Changed) {
        text = HasAnyChar(text, ":") ? GetRangeStr(*area) : GetCellStr(area->TopLeft());
    }
    return result;
}

}  // namespace tabrix
