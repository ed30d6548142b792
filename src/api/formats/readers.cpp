/*
 * Reads formatting back out of the open book: a cell's style number, the flat CellAttr of a style,
 * fonts, counts and the palette. get_AttrNo yields the number that GetAttr takes, and GetAttr
 * follows the ids in that style record to its fill and border. Colours go through Resolve, which
 * uses the book's theme and the palette held in m_pPalettes. GetPalette stores the book's palette
 * there, so it also affects the colours that later calls return.
 */
#include <algorithm>

#include "api/state.h"

namespace Quillmark::Tabrix7::Xlsx::IO {
namespace {

std::int16_t Short(int value) {
    return static_cast<std::int16_t>(value);
}

std::int32_t Resolve(DavoVoduState& state, const CColorDefine& color, int automatic = kSystemForeground) {
    // While m_pPalettes is empty, a default-constructed Palette takes its place.
    return GetColor(color, automatic, state.Book()->GetTheme(), state.m_pPalettes.value_or(Palette()));
}

// The key numbers alignments from 1 and has 0 for none, while CellAttr counts from 0. Horizontal 0
// and 1 both give 0, and 3 gives 2. Vertical 0 falls back to bottom or centre, depending on
// whether the style applies its alignment.
void ReadAlignment(const CXFKey& xf, CellAttr& attr) {
    constexpr int kCenter = 1;
    constexpr int kBottom = 2;
    const CAlignmentKey& alignment = xf.alignment;
    const int usualVertical = xf.apply & CXFKey::kApplyAlignment ? kBottom : kCenter;
    attr.alcH = Short(std::max(alignment.horizontal - 1, 0));
    attr.alcV = Short(alignment.vertical > 0 ? alignment.vertical - 1 : usualVertical);
    attr.alcK = alignment.wrapText;
    attr.alcO = alignment.textRotation == CAlignmentKey::kStacked;
    attr.alcO97 = Short(alignment.textRotation);
    attr.fMCell = alignment.mergeCell;
    attr.fSFit = alignment.shrinkToFit;
    attr.sIdnt = Short(alignment.indent);
}

// In a solid fill the foreground is the colour that shows, and it is reported as the background,
// so the two are swapped. The automatic colour follows the field that is written, not the one that
// is read. Pattern 0 becomes -1.
void ReadFill(DavoVoduState& state, const CFillKey& fill, CellAttr& attr) {
    const bool isSolid = fill.patternType == CFillKey::kSolid;
    attr.fPat = Short(fill.patternType - 1);
    attr.fPatFG = Resolve(state, isSolid ? fill.bgColor : fill.fgColor, kSystemForeground);
    attr.fPatBG = Resolve(state, isSolid ? fill.fgColor : fill.bgColor, kSystemBackground);
}

void ReadBorder(DavoVoduState& state, const CBorderKey& border, CellAttr& attr) {
    const auto read = [&](CBorderKey::Side side, std::int16_t& style, std::int32_t& color) {
        // A side without a line has style 0 and is reported as -1.
        style = Short(border.sides[side].style - 1);
        color = Resolve(state, border.sides[side].color);
    };
    read(CBorderKey::kLeft, attr.sLft, attr.pLft);
    read(CBorderKey::kRight, attr.sRit, attr.pRit);
    read(CBorderKey::kTop, attr.sTop, attr.pTop);
    read(CBorderKey::kBottom, attr.sBtm, attr.pBtm);
    read(CBorderKey::kDiagonal, attr.sDiag, attr.pDiag);
    attr.sgDiag = Short(border.diagonals);
}

xlFontStyle StyleOf(const CFontKey& font) {
    const auto when = [](bool present, xlFontStyle style) { return present ? style : xlFontStyle::Normal; };
    return when(font.b, xlFontStyle::Bold) | when(font.i, xlFontStyle::Italic) |
           when(font.strike, xlFontStyle::Strikethrough) |
           when(font.vertAlign == CFontKey::kSuperscript, xlFontStyle::Superscript) |
           when(font.vertAlign == CFontKey::kSubscript, xlFontStyle::Subscript);
}

}  // namespace

int DavoVodu::get_AttrNo() {
    CXlsxSheetData* sheet = m_state->Sheet();
    // Without a sheet the first test ends the condition, so m_cell is not asked about a null
    // sheet.
    if (!sheet ||
        !m_state->Require(m_state->m_cell.First(*sheet).variable.empty(), xlErrorNo::OutsideSheet)) {
        return -1;
    }
    const CT_c* cell = m_state->CurrentCell();
    return m_state->Require(cell, xlErrorNo::NoCell) ? cell->ShownStyle() : -1;
}

bool DavoVodu::get_Locked() {
    const CXlsxBookData* book = m_state->Book();
    return book && KeyOf(book->GetXf(get_AttrNo())).protection.locked;
}

int DavoVodu::GetColXfNo(int column) {
    const CXlsxSheetData* sheet = m_state->Sheet();
    return sheet ? sheet->Worksheet().GetColXfNo(column) : 0;
}

void DavoVodu::GetAttrCnt(int& xfCount, int& formatCount, int& fontCount) {
    const CXlsxBookData* book = m_state->Book();
    xfCount = book ? std::max(book->GetXfCount(), 0) : 0;
    formatCount = book ? std::max(book->GetNumFmtCount(), 0) : 0;
    fontCount = book ? std::max(book->GetFontCount(), 0) : 0;
}

void DavoVodu::GetAttr(int xf, CellAttr& attr) {
    const CXlsxBookData* book = m_state->Book();
    CT_xf* format = book ? book->GetXf(xf) : nullptr;
    // An unknown style leaves the caller's attr as it was.
    if (!format) return;
    const CXFKey& key = format->Key();
    attr.FntNo = Short(key.fontId);
    attr.FmtNo = Short(key.numFmtId);
    attr.Locked = key.protection.locked;
    attr.Hidden = key.protection.hidden;
    ReadAlignment(key, attr);
    ReadFill(*m_state, KeyOf(book->GetFill(key.fillId)), attr);
    ReadBorder(*m_state, KeyOf(book->GetBorder(key.borderId)), attr);
}

void DavoVodu::GetFont(int index, std::string& name, double& size, int& color, int& style, int& underline) {
    const CXlsxBookData* book = m_state->Book();
    CT_font* font = book ? book->GetFont(index) : nullptr;
    if (!font) return;
    const CFontKey key = m_state->m_pBookInfo->Shown(font->Key());
    name = key.name;
    size = key.sz;
    color = Resolve(*m_state, key.color);
    style = static_cast<int>(StyleOf(key));
    // Without an underline the caller's value stays, so a caller that reads it must set it first.
    if (key.u > 0) underline = key.u;
}

std::vector<Color> DavoVodu::GetPalette() {
    const CXlsxBookData* book = m_state->Book();
    if (!book) return {};
    // Assigned even when the book has no palette of its own, so that an earlier one doesn't
    // linger; the list is then empty.
    const std::optional<Palette>& own = m_state->m_pPalettes = Palette::Of(book->Styles());
    std::vector<Color> colors;
    for (int i = 0; own && i < kPaletteSize; ++i) {
        // The lowest byte is the first channel: 0x336699 gives 0x99, 0x66, 0x33.
        const auto channel = [&](int shift) { return static_cast<std::uint8_t>(own->GetPal(i) >> shift); };
        colors.push_back({channel(0), channel(8), channel(16)});
    }
    return colors;
}

}  // namespace Quillmark::Tabrix7::Xlsx::IO
