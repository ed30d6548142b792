#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tabrix {

constexpr int kLastColumn = 16383;
constexpr int kLastRow = 1048575;

/// Which coordinates of a reference carry no "$".
enum RelativeFlags : int { kAbsolute = 0, kRowRelative = 1, kColumnRelative = 2, kRelative = 3 };

/// A 0-based position. A whole column has the row -1, a whole row the column -1.
struct CellRef {
    int column = -1;
    int row = -1;

    bool InSheet() const { return column >= 0 && column <= kLastColumn && row >= 0 && row <= kLastRow; }
    CellRef operator+(CellRef offset) const { return {column + offset.column, row + offset.row}; }
    CellRef operator-(CellRef origin) const { return {column - origin.column, row - origin.row}; }
    bool operator==(const CellRef&) const = default;
};

/// A rectangle of cells with all four edges included; -1 means "none".
struct Area {
    int left = -1;
    int top = -1;
    int right = -1;
    int bottom = -1;

    static Area Of(CellRef cell) { return {cell.column, cell.row, cell.column, cell.row}; }
    CellRef TopLeft() const { return {left, top}; }
    CellRef BottomRight() const { return {right, bottom}; }
    bool InSheet() const { return TopLeft().InSheet() && BottomRight().InSheet(); }
    bool Contains(CellRef cell) const {
        return cell.column >= left && cell.column <= right && cell.row >= top && cell.row <= bottom;
    }
    /// With the smaller column and row first.
    Area Normalized() const;
    /// The smallest rectangle that holds both.
    Area Union(const Area& other) const;
    /// What two rectangles that overlap have in common.
    Area Intersection(const Area& other) const;
    Area operator+(CellRef offset) const {
        return {left + offset.column, top + offset.row, right + offset.column, bottom + offset.row};
    }
    bool operator==(const Area&) const = default;
};

constexpr Area kWholeSheet{0, 0, kLastColumn, kLastRow};

/// Whether two normalised rectangles share a cell.
inline bool IntersectRect(const Area& a, const Area& b) {
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

/// Reads "B3", "$B$3", "B" or "3", up to the end or a ":". `flags` receives the RelativeFlags.
std::optional<CellRef> A1toXY(std::string_view text, int* flags = nullptr);
/// Reads "A1:B2", or one cell as both corners. The corners are not reordered.
std::optional<Area> RangeToXY(std::string_view text);
/// Reads an area as a caller writes one: a cell ("B3"), a range ("B3:D5"), whole columns or rows ("B:D",
/// "3:5"), or a column or a row alone ("B", "3"), in any case, with a "$" before any column or row and blanks
/// around each part. A missing half is -1, and so are the right and the bottom of what has no ":". Nothing
/// for text that holds anything else or reaches beyond the sheet: no character is passed over, so that the
/// text is never read as another place than the one that it names.
std::optional<Area> ReadArea(std::string_view text);

/// "A1:B2" with the corners in order, also for one cell; empty when the area is not in the sheet.
std::string GetRangeStr(const Area& area);
/// The letters of a column; empty when there is no such column.
std::string GetColumnStr(int column, bool relative);

/// The A1 text of one reference, formatted without allocating.
class CCells {
public:
    /// Valid until the next call. Empty for a position outside the sheet; -1 leaves that half out.
    std::string_view SetXY(int column, int row, int flags = kRelative);

private:
    char m_text[16];
};

inline std::string GetCellStr(CellRef cell, int flags = kRelative) {
    return std::string(CCells().SetXY(cell.column, cell.row, flags));
}

}  // namespace tabrix
