/*
 * Converts between A1 text and 0-based columns and rows, with -1 for a half that is left out.
 * Readers count from 1, so that 0 can mean "none", and subtract one at the end. A1toXY and
 * RangeToXY stop at a colon, while ReadArea accounts for every character. In the other direction
 * the text comes from CCells::SetXY, whose result is a view into the object's own buffer.
 */
#include "foundation/cell_reference.h"

#include <algorithm>
#include <charconv>

#include "platform/text.h"

namespace tabrix {

Area Area::Normalized() const {
    return {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
}

Area Area::Union(const Area& other) const {
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

// Rectangles that don't overlap give a left beyond the right or a top beyond the bottom, so
// callers need IntersectRect first.
Area Area::Intersection(const Area& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
}

std::optional<CellRef> A1toXY(std::string_view text, int* flags) {
    std::size_t at = 0;
    // The end of the text reads as a colon, so that a reference ends the same way in "B3" and in
    // "B3:D5".
    const auto next = [&] { return at < text.size() ? text[at] : ':'; };
    int relative = kRelative;

    // In "$3" the sign belongs to the row and is left for the code below.
    if (next() == '$' && text.size() > 1 && IsLetter(text[1])) {
        relative &= ~kColumnRelative;
        ++at;
    }
    int column = 0;
    for (; IsLetter(next()); ++at) {
        column = column * 26 + (ToUpperAscii(next()) - 'A' + 1);
        // Checking after each letter also keeps a long run of letters from overflowing.
        if (column > kLastColumn + 1) return std::nullopt;
    }

    int row = 0;
    if (column == 0 || next() != ':') {
        if (next() == '$') {
            relative &= ~kRowRelative;
            ++at;
        }
        // A row can't start with 0, which refuses "B03" as well as "B0".
        if (!IsDigit(next()) || next() == '0') return std::nullopt;
        for (; IsDigit(next()); ++at) {
            row = row * 10 + (next() - '0');
            if (row > kLastRow + 1) return std::nullopt;
        }
        if (next() != ':') return std::nullopt;
    }
    if (flags) *flags = relative;
    return CellRef{column - 1, row - 1};
}

std::optional<Area> RangeToXY(std::string_view text) {
    const std::size_t colon = text.find(':');
    const auto first = A1toXY(text);
    const auto last = colon == std::string_view::npos ? first : A1toXY(text.substr(colon + 1));
    if (!first || !last) return std::nullopt;
    return Area{first->column, first->row, last->column, last->row};
}

namespace {

/// Reads a column's letters or a row's digits after an optional "$", into a number from 1; 0 when there
/// are none, -1 when the number is 0 or beyond `last`.
int ReadAxis(std::string_view text, std::size_t& at, bool letters, int last) {
    const auto isPart = [&](std::size_t i) {
        return i < text.size() && (letters ? IsLetter(text[i]) : IsDigit(text[i]));
    };
    // Reads text[at] unchecked, so `at` has to be inside the text.
    if (!isPart(at) && !(text[at] == '$' && isPart(at + 1))) return 0;
    if (text[at] == '$') ++at;
    int number = 0;
    for (; isPart(at); ++at) {
        const int unit = letters ? ToUpperAscii(text[at]) - 'A' + 1 : text[at] - '0';
        // Stops growing at last + 2, which is out of range but can't overflow, so that the rest of
        // a long number is still consumed.
        number = std::min(number * (letters ? 26 : 10) + unit, last + 2);
    }
    return number >= 1 && number <= last + 1 ? number : -1;
}

/// One corner of ReadArea: the column before the row, and blanks around and between them.
std::optional<CellRef> ReadCorner(std::string_view text) {
    std::size_t at = 0;
    const auto skipBlanks = [&] {
        while (at < text.size() && text[at] == ' ') ++at;
    };
    skipBlanks();
    const int column = at < text.size() ? ReadAxis(text, at, true, kLastColumn) : 0;
    skipBlanks();
    const int row = at < text.size() ? ReadAxis(text, at, false, kLastRow) : 0;
    skipBlanks();
    // "3B" fails here: no column is found, the row is 3, and the B is left over.
    if (at != text.size() || column < 0 || row < 0 || (column == 0 && row == 0)) return std::nullopt;
    return CellRef{column - 1, row - 1};
}

}  // namespace

std::optional<Area> ReadArea(std::string_view text) {
    const std::size_t colon = text.find(':');
    const auto first = ReadCorner(text.substr(0, colon));
    if (!first) return std::nullopt;
    if (colon == std::string_view::npos) return Area{first->column, first->row};
    // Both corners are cells, or both columns, or both rows.
    const auto last = ReadCorner(text.substr(colon + 1));
    if (!last || (first->column < 0) != (last->column < 0) || (first->row < 0) != (last->row < 0)) {
        return std::nullopt;
    }
    return Area{first->column, first->row, last->column, last->row};
}

std::string GetRangeStr(const Area& area) {
    // Whole columns and rows hold a -1 and so give an empty text too.
    if (!area.InSheet()) return {};
    const Area ordered = area.Normalized();
    return GetCellStr(ordered.TopLeft()) + ':' + GetCellStr(ordered.BottomRight());
}

std::string GetColumnStr(int column, bool relative) {
    return GetCellStr({column, -1}, relative ? kRelative : kAbsolute);
}

std::string_view CCells::SetXY(int column, int row, int flags) {
    if (column < -1 || column > kLastColumn || row < -1 || row > kLastRow) return {};
    char* out = m_text;
    if (column >= 0) {
        if (!(flags & kColumnRelative)) *out++ = '$';
        // Column 702 is the first with three letters, AAA, after 26 + 676 shorter names. The last
        // column, 16383, gives 15681 / 676 = 23 for X, (630 - 1) % 26 = 5 for F and 16383 % 26 = 3
        // for D.
        if (column >= 702) *out++ = static_cast<char>('A' + (column - 702) / 676);
        if (column >= 26) *out++ = static_cast<char>('A' + (column / 26 - 1) % 26);
        *out++ = static_cast<char>('A' + column % 26);
    }
    if (row >= 0) {
        if (!(flags & kRowRelative)) *out++ = '$';
        out = std::to_chars(out, std::end(m_text), row + 1).ptr;
    }
    return {m_text, out};
}

}  // namespace tabrix
