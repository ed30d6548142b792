/*
 * Puts lines on the cells of an area. Each request becomes a CBorderKey in which just the wanted
 * sides have a style, and goes through SetBorder, which has MergeBorder lay those sides over the
 * border that a format already has. Requests therefore add up, and BoxLine relies on that at the
 * corners of its outline.
 */
#include "engine/book_engine.h"

namespace tabrix {

bool CXlsxSheetData::MergeBorder(CXFKey& xf, const CBorderKey& border) {
    // A border that was added to an empty list would be that of every cell.
    if (!m_book.GetBorder(0)) return false;
    CBorderKey merged = KeyOf(m_book.GetBorder(xf.borderId));
    // A side without a style leaves the present one alone: a left line on a cell that has a top
    // line gives a cell with both.
    for (int side = 0; side < CBorderKey::kSideCount; ++side) {
        if (border.sides[side].style > 0) merged.sides[side] = border.sides[side];
    }
    // Directions add up, but both share one side entry: an up line laid over a down line gives
    // both directions in the newer line's style.
    if (border.sides[CBorderKey::kDiagonal].style > 0) merged.diagonals |= border.diagonals;
    xf.borderId = m_book.Styles().m_pBorders->FindOrAddBorder(merged, xf.borderId);
    xf.apply |= CXFKey::kApplyBorder;
    return true;
}

bool CXlsxSheetData::BorderLine(const Area& area, const CBorderDefine& line, CBorderKey::Side side) {
    CBorderKey border;
    border.sides[side] = line;
    return SetBorder(area, &border);
}

bool CXlsxSheetData::LeftLine(const Area& area, const CBorderDefine& line) {
    return BorderLine(area, line, CBorderKey::kLeft);
}

bool CXlsxSheetData::RightLine(const Area& area, const CBorderDefine& line) {
    return BorderLine(area, line, CBorderKey::kRight);
}

bool CXlsxSheetData::OverLine(const Area& area, const CBorderDefine& line) {
    return BorderLine(area, line, CBorderKey::kTop);
}

bool CXlsxSheetData::UnderLine(const Area& area, const CBorderDefine& line) {
    return BorderLine(area, line, CBorderKey::kBottom);
}

bool CXlsxSheetData::LtcLine(const Area& area, const CBorderDefine& line) {
    const CBorderKey border{.sides = {line, line, line, line}};
    return SetBorder(area, &border);
}

bool CXlsxSheetData::DiagLine(const Area& area, const CBorderDefine& line, int directions) {
    CBorderKey border{.diagonals = directions & (CBorderKey::kDown | CBorderKey::kUp)};
    border.sides[CBorderKey::kDiagonal] = line;
    return SetBorder(area, &border);
}

bool CXlsxSheetData::BoxLine(const Area& area, const CBorderDefine& line) {
    // A single cell takes its four sides in one pass, with no format looked up for the states
    // between.
    if (area.TopLeft() == area.BottomRight()) return LtcLine(area, line);
    const auto [left, top, right, bottom] = area;
    // The strips overlap at the corners. For B2:D4 the top strip B2:D2 and the left strip B2:B4
    // both hold B2, which ends with both sides. A failing strip stops the rest, and the earlier
    // ones stay.
    return OverLine({left, top, right, top}, line) && LeftLine({left, top, left, bottom}, line) &&
           RightLine({right, top, right, bottom}, line) && UnderLine({left, bottom, right, bottom}, line);
}

}  // namespace tabrix
