#include <algorithm>
#include <climits>
#include <cmath>

#include "api/font_size.h"
#include "api/state.h"
#include "drawing/placement.h"
#include "foundation/number_text.h"
#include "foundation/text_limits.h"
#include "model/simple_types.h"
#include "platform/error.h"

namespace Quillmark::Tabrix7::Xlsx::IO {
namespace {

constexpr int kWidestLine = 20116800;
constexpr int kDoubleUnderline = 2;
constexpr int kScriptFixedPitch = 65;
constexpr int kShiftJisCharset = -128;
/// In points, for a sheet that states no default.
constexpr double kUsualRowHeight = 15;

int WholePixels(double pixels) {
    return pixels > 0 ? static_cast<int>(std::min<double>(std::round(pixels), INT_MAX)) : 0;
}

std::string RgbText(int color) {
    return FormatBstr("%06X", color & 0xFFFFFF);
}

/// Makes the record of one new object from the caller's arguments, and adds it. The first step that fails
/// sets the error, and the later ones then do nothing.
class NewObject {
public:
    NewObject(DavoVoduState& state, const XlsxDrawValue& look)
        : m_state(state), m_sheet(state.EditSheet()), m_look(look) {}

    NewObject& Picture(Text fileName) {
        m_value.kind = DrawKind::Picture;
        m_value.geometryIndex = ST_ShapeType.GetIndex("rect");
        m_value.imageOrGeometry = fileName.View();
        return *this;
    }

    NewObject& Outline(int geometry) {
        Require(geometry > 0 && ST_ShapeType.Contains(geometry) && m_look.nLineWeight <= kWidestLine);
        m_value.kind = DrawKind::Shape;
        m_value.geometryIndex = geometry;
        CXlsxDrawLn& line = m_value.line;
        line.color.rgb = RgbText(m_look.nLineColor);
        line.width = m_look.nLineWeight;
        line.dash = NameIn(ST_PresetLineDashValues, std::max((m_look.nLineStyle & 0xF) - 1, 0));
        line.compoundIndex = m_look.nLineStyle >> 4;
        line.noLine = m_look.blnNoFill;
        return *this;
    }

    NewObject& Arrows() {
        m_value.line.head = LineEnd(m_look.nArrowTypeS);
        m_value.line.tail = LineEnd(m_look.nArrowTypeE);
        return *this;
    }

    NewObject& Fill() {
        m_value.fill.rgb = RgbText(m_look.nFillColor);
        m_value.noFill = m_look.bNoFill;
        return *this;
    }

    NewObject& Caption(Text text) {
        Require(m_sheet && m_state.IsValidText(text, kMaxTextLength) &&
                m_state.IsValidText(m_look.strFontName));
        Require(ST_TextAnchoringType.Contains(m_look.nTextAnchor));
        m_value.isTextBox = true;
        m_value.text.anchorIndex = m_look.nTextAnchor;
        m_value.text.verticalIndex = m_look.nTextVertical;
        CXlsxDrawTxBody_r& run = m_value.text.defaultRun;
        run.text = text.View();
        run.alignment = NameIn(ST_TextAlignType, m_look.nTextAlign);
        run.latin = run.eastAsian = {m_look.strFontName, kScriptFixedPitch, kShiftJisCharset};
        run.size = m_look.nFontPoint;
        run.color.rgb = RgbText(m_look.nFontColor);
        run.bold = m_look.nFontStyle & XlsxDrawValue::kBold;
        run.italic = m_look.nFontStyle & XlsxDrawValue::kItalic;
        if (m_look.nFontULine != 0) run.underline = m_look.nFontULine == kDoubleUnderline ? "dbl" : "sng";
        return *this;
    }

    void Add(Point start, Point end, Size size, int rowOffset) {
        Require(m_sheet && Place(start, end, size) && MoveDown(rowOffset), xlErrorNo::OutsideSheet);
        Require(m_sheet && Succeeds([&] { return m_sheet->CreateDrawData(m_value); }),
                xlErrorNo::WriteFailed);
    }

private:
    void Require(bool condition, xlErrorNo error = xlErrorNo::InvalidArgument) {
        if (m_sheet && !m_state.Require(condition, error)) m_sheet = nullptr;
    }

    template <std::size_t N>
    std::string NameIn(const SimpleType<N>& table, int index) {
        Require(table.Contains(index));
        return std::string(table.GetName(index));
    }

    CXlsxDrawLn::End LineEnd(int bits) {
        return {NameIn(ST_LineEndTypes, bits & 0xF), NameIn(ST_LineEndSizes, bits >> 4 & 3),
                NameIn(ST_LineEndSizes, bits >> 6 & 3)};
    }

    bool Place(Point start, Point end, Size size) {
        const Area area = m_state.m_cell.GetCellScope(*m_sheet);
        tagBOOKINFO& book = *m_state.m_pBookInfo;
        const auto width = [&](int column) {
            return WholePixels(book.EffectiveColWidth(column) * book.GetDefCharWidth());
        };
        const auto height = [&](int row) {
            return WholePixels(m_sheet->EffectiveRowHeight(row).value_or(kUsualRowHeight) / kPointsPerPixel);
        };
        return SetPosition(m_value, {area.left, area.right, start.X, end.X, size.Width, width},
                           {area.top, area.bottom, start.Y, end.Y, size.Height, height});
    }

    bool MoveDown(int rows) {
        if (rows < -m_value.from.row || rows > kLastRow - m_value.to.row) return false;
        m_value.from.row += rows;
        m_value.to.row += rows;
        return true;
    }

    DavoVoduState& m_state;
    /// Null when a step has failed.
    Editing<CXlsxSheetData> m_sheet;
    const XlsxDrawValue& m_look;
    CXlsxDrawValue m_value;
};

}  // namespace

void DavoVodu::AddImage(Text strFileName, int sxoff, int syoff, int exoff, int eyoff, int nWidth, int nHeight,
                        const XlsxDrawValue& drawValue, int rowOffset) {
    if (!m_state->IsValid() || !m_state->IsValidPath(strFileName)) return;
    NewObject(*m_state, drawValue)
        .Picture(strFileName)
        .Add({sxoff, syoff}, {exoff, eyoff}, {nWidth, nHeight}, rowOffset);
}

void DavoVodu::AddLine(int nType, int sxoff, int syoff, int exoff, int eyoff, int nWidth, int nHeight,
                       const XlsxDrawValue& drawValue, int rowOffset) {
    NewObject(*m_state, drawValue)
        .Outline(nType)
        .Arrows()
        .Add({sxoff, syoff}, {exoff, eyoff}, {nWidth, nHeight}, rowOffset);
}

void DavoVodu::AddShape(int nType, int sxoff, int syoff, int exoff, int eyoff, int nWidth, int nHeight,
                        const XlsxDrawValue& drawValue, int rowOffset) {
    NewObject(*m_state, drawValue)
        .Outline(nType)
        .Fill()
        .Add({sxoff, syoff}, {exoff, eyoff}, {nWidth, nHeight}, rowOffset);
}

void DavoVodu::AddTextBox(int nType, Text strText, int sxoff, int syoff, int exoff, int eyoff, int nWidth,
                          int nHeight, const XlsxDrawValue& drawValue, int rowOffset) {
    NewObject(*m_state, drawValue)
        .Outline(nType)
        .Fill()
        .Caption(strText)
        .Add({sxoff, syoff}, {exoff, eyoff}, {nWidth, nHeight}, rowOffset);
}

}  // namespace Quillmark::Tabrix7::Xlsx::IO
