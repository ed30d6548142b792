#pragma once

#include <functional>

#include "drawing/draw_value.h"

namespace tabrix {

/// Where an object is to lie along the columns or along the rows. Lengths are pixels.
struct Span {
    static constexpr int kNotGiven = -1;

    int firstCell = 0;
    int lastCell = 0;
    /// Both run on into the following cells when they are longer than their own.
    int startOffset = kNotGiven;
    /// From the start of the last cell; when it is not given, the object ends with that cell.
    int endOffset = kNotGiven;
    /// When it is above 0, it holds over the last cell and the end offset.
    int length = kNotGiven;
    /// The size of a column or a row; 0 for a hidden one.
    std::function<int(int cell)> sizeOf;
};

/// Sets the markers of the record, and mirrors it where it would end before it starts. False when a cell or
/// an offset lies outside the sheet; a length that reaches beyond the sheet ends at its edge.
bool SetPosition(CXlsxDrawValue& value, const Span& columns, const Span& rows);

}  // namespace tabrix
