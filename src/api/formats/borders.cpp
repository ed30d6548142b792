/*
 * Draws border lines on the selected cells. Each public method decodes its colour, picks the sheet
 * operation for its side, diagonal or box type, and hands both to WriteLine. That checks style,
 * colour and operation together and lets SetAttr apply the line to the selection.
 */
#include "api/formats/set_attr.h"

namespace Quillmark::Tabrix7::Xlsx::IO {
namespace {

using Draw = std::function<bool(CXlsxSheetData&, const Area&, const CBorderDefine&)>;

// The direction is a template argument because Draw has no parameter for it; each direction thus
// becomes a plain function that fits the type.
template <CBorderKey::Direction direction>
bool Diagonal(CXlsxSheetData& sheet, const Area& area, const CBorderDefine& line) {
    return sheet.DiagLine(area, line, direction);
}

Draw LinesOf(xlBoxType type) {
    switch (type) {
        case xlBoxType::Lattice: return &CXlsxSheetData::LtcLine;
        case xlBoxType::Top: return &CXlsxSheetData::OverLine;
        case xlBoxType::Bottom: return &CXlsxSheetData::UnderLine;
        case xlBoxType::Left: return &CXlsxSheetData::LeftLine;
        case xlBoxType::Right: return &CXlsxSheetData::RightLine;
        case xlBoxType::Outline: return &CXlsxSheetData::BoxLine;
    }
    // A value outside the enumeration gives an empty function, which WriteLine then treats as
    // invalid input.
    return nullptr;
}

void WriteLine(DavoVoduState& state, const Draw& draw, xlBorderStyle style, const ColorArgument& color) {
    // The table of border styles is numbered one above the codes of xlBorderStyle, so code 0
    // becomes index 1.
    const int index = CodeOf(style) + 1;
    const auto apply = [&](CXlsxSheetData& sheet, const Area& area) {
        // The colour is dereferenced without a test here, so this must run only when the validity
        // flag passed to SetAttr is true.
        return draw(sheet, area, {index, *color});
    };
    SetAttr(state, draw && color && ST_BorderStyle.Contains(index), apply, xlErrorNo::WriteFailed);
}

}  // namespace

void DavoVodu::LineLeft(xlBorderStyle style, Color color) {
    WriteLine(*m_state, &CXlsxSheetData::LeftLine, style, Decode(color));
}

void DavoVodu::LineLeft(xlBorderStyle style, xlColor color) {
    WriteLine(*m_state, &CXlsxSheetData::LeftLine, style, Decode(color));
}

void DavoVodu::LineRight(xlBorderStyle style, Color color) {
    WriteLine(*m_state, &CXlsxSheetData::RightLine, style, Decode(color));
}

void DavoVodu::LineRight(xlBorderStyle style, xlColor color) {
    WriteLine(*m_state, &CXlsxSheetData::RightLine, style, Decode(color));
}

void DavoVodu::LineTop(xlBorderStyle style, Color color) {
    WriteLine(*m_state, &CXlsxSheetData::OverLine, style, Decode(color));
}

void DavoVodu::LineTop(xlBorderStyle style, xlColor color) {
    WriteLine(*m_state, &CXlsxSheetData::OverLine, style, Decode(color));
}

void DavoVodu::LineBottom(xlBorderStyle style, Color color) {
    WriteLine(*m_state, &CXlsxSheetData::UnderLine, style, Decode(color));
}

void DavoVodu::LineBottom(xlBorderStyle style, xlColor color) {
    WriteLine(*m_state, &CXlsxSheetData::UnderLine, style, Decode(color));
}

void DavoVodu::LineRightUp(xlBorderStyle style, Color color) {
    WriteLine(*m_state, Diagonal<CBorderKey::kUp>, style, Decode(color));
}

void DavoVodu::LineRightUp(xlBorderStyle style, xlColor color) {
    WriteLine(*m_state, Diagonal<CBorderKey::kUp>, style, Decode(color));
}

// The names look from opposite ends: a line that rises to the left is the one that falls to the
// right, hence kDown.
void DavoVodu::LineLeftUp(xlBorderStyle style, Color color) {
    WriteLine(*m_state, Diagonal<CBorderKey::kDown>, style, Decode(color));
}

void DavoVodu::LineLeftUp(xlBorderStyle style, xlColor color) {
    WriteLine(*m_state, Diagonal<CBorderKey::kDown>, style, Decode(color));
}

void DavoVodu::Box(xlBorderStyle style, xlBoxType type, Color color) {
    WriteLine(*m_state, LinesOf(type), style, Decode(color));
}

void DavoVodu::Box(xlBorderStyle style, xlBoxType type, xlColor color) {
    WriteLine(*m_state, LinesOf(type), style, Decode(color));
}

}  // namespace Quillmark::Tabrix7::Xlsx::IO
