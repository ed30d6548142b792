#include <algorithm>
#include <climits>

#include "api/state.h"
#include "drawing/drawing.h"
#include "foundation/number_text.h"
#include "model/simple_types.h"
#include "model/styles/color_conversion.h"
#include "platform/text.h"

namespace Quillmark::Tabrix7::Xlsx::IO {
namespace {

constexpr int kNoLine = -1;
constexpr int kAngleUnitsPerDegree = 60000;
constexpr int kEmuPerMarginUnit = 3600;
constexpr Rectangle kDefaultTextMargin{25, 13, 25, 13};
constexpr int kLineEndSizeCount = 3;

/// Where the handles of a geometry stand until they are moved, in 21600ths of the shape.
struct Handles {
    std::string_view geometry;
    int first = 0;
    int second = 0;
};

constexpr Handles kDefaultHandles[] = {
    {"triangle", 10800},
    {"parallelogram", 5400},
    {"trapezoid", 5400},
    {"hexagon", 5400},
    {"can", 5400},
    {"cube", 5400},
    {"plus", 5400},
    {"octagon", 6326},
    {"roundRect", 3600},
    {"plaque", 3600},
    {"bracketPair", 3600},
    {"bevel", 2700},
    {"foldedCorner", 18900},
    {"bracePair", 1800},
    {"leftBracket", 1800},
    {"rightBracket", 1800},
    {"leftBrace", 1800, 10800},
    {"rightBrace", 1800, 10800},
};

int HandlePosition(const CXlsxDrawAvLst& adjustList, std::size_t index, int byDefault) {
    constexpr std::string_view kConstant = "val ";
    if (index >= adjustList.size() || !StartsWithNoCase(adjustList[index].formula, kConstant)) {
        return byDefault;
    }
    const std::int64_t percentage =
        ToInt(std::string_view(adjustList[index].formula).substr(kConstant.size()));
    return static_cast<int>(percentage * 216 / 1000);
}

void ReadGeometry(const CXlsxDrawValue& value, ShapeData& data) {
    const auto found =
        std::ranges::find(kDefaultHandles, ST_ShapeType.GetName(value.geometryIndex), &Handles::geometry);
    const Handles handles = found == std::end(kDefaultHandles) ? Handles() : *found;
    data.DrawType = static_cast<int>(value.kind);
    data.nShapeType = value.geometryIndex;
    data.nYellowPoint1 = HandlePosition(value.adjustList, 0, handles.first);
    data.nYellowPoint2 = HandlePosition(value.adjustList, 1, handles.second);
    data.nAngle = value.rotation.value_or(0) / kAngleUnitsPerDegree;
    data.bFlipH = value.flipH;
    data.bFlipV = value.flipV;
}

int ThemeColor(const Theme& theme, int schemeIndex) {
    return SwapRedAndBlue(theme.GetThemeSchemeColorFromIndex(schemeIndex));
}

/// As 0xBBGGRR; `fallback` when the record names no colour.
int ColorOf(const Theme& theme, const CXlsxDrawSolidFill& color, int fallback) {
    constexpr int kWhite = 0xFFFFFF, kHalfShade = 50000, kHalfShadedWhite = 0xBCBCBC;
    if (color.schemeIndex == 0) return color.rgb.empty() ? fallback : SwapRedAndBlue(hexToUint(color.rgb));
    const int adjusted = GetSchemeColor(ThemeColor(theme, color.schemeIndex), color.lumMod, color.lumOff);
    return adjusted == kWhite && color.shade == kHalfShade ? kHalfShadedWhite : adjusted;
}

void ReadColors(const Theme& theme, const CXlsxDrawValue& value, ShapeData& data) {
    const int styleLine = ThemeColor(theme, value.style.line.schemeIndex);
    data.clrLineColor = value.line.noLine ? kNoLine : ColorOf(theme, value.line.color, styleLine);
    data.clrFillColor = ColorOf(theme, value.fill, ThemeColor(theme, value.style.fill.schemeIndex));
    data.bNoFill = value.noFill;
    data.bHalfCls = value.fill.rgbAlpha != 0;
}

int LineEndSize(std::string_view name) {
    return name.empty() ? 0 : ST_LineEndSizes.GetIndex(name);
}

void ReadLine(const CXlsxDrawLn& line, ShapeData& data) {
    data.nLineDash = ST_PresetLineDashValues.GetIndex(line.dash);
    data.nLineStyle = line.compoundIndex == -1 ? 0 : line.compoundIndex - 1;
    data.nLineWidth = line.width != 0 ? line.width : kEmuPerPixel;
    data.nArrowStyleS = ST_LineEndTypes.GetIndex(line.head.type);
    data.nArrowSizeS = LineEndSize(line.head.width) + kLineEndSizeCount * LineEndSize(line.head.length);
    data.nArrowStyleE = ST_LineEndTypes.GetIndex(line.tail.type);
    data.nArrowSizeE = kLineEndSizeCount * LineEndSize(line.tail.width) + LineEndSize(line.tail.length);
}

void ReadImage(const CXlsxDrawing& drawing, const CXlsxDrawValue& value, ShapeData& data) {
    data.bImage = value.kind == DrawKind::Picture;
    if (!data.bImage) return;
    const std::string_view bytes = drawing.ImageBytes(value.imageOrGeometry);
    data.pImage.assign(bytes.begin(), bytes.end());
    const std::string name = FoldCase(value.imageOrGeometry);
    data.bMetafile = name.ends_with(".emf") || name.ends_with(".pct") || name.ends_with(".wmf");
}

void ReadTextFrame(const CXlsxDrawValue& value, ShapeData& data) {
    const CXlsxDrawTxBody& text = value.text;
    const auto margin = [](int inset, int byDefault) {
        return inset != 0 ? inset / kEmuPerMarginUnit : byDefault;
    };
    data.bTextBox = !text.paragraphs.empty() && !text.paragraphs.front().runs.empty();
    data.rcTextMargin = {margin(text.leftInset, kDefaultTextMargin.X),
                         margin(text.topInset, kDefaultTextMargin.Y),
                         margin(text.rightInset, kDefaultTextMargin.Width),
                         margin(text.bottomInset, kDefaultTextMargin.Height)};
}

ShapePos PositionOf(const CXlsxDrawValue& value) {
    const CXlsxDrawPos& from = value.from;
    const CXlsxDrawPos& to = value.to;
    const auto endOffset = [](int fromOffset, int toOffset, int extent) {
        return toOffset == -1 ? fromOffset / kEmuPerPixel + extent / kEmuPerPixel : toOffset / kEmuPerPixel;
    };
    return {.Sx = from.column,
            .Sxh = from.columnOffset / kEmuPerPixel,
            .Sy = from.row,
            .Syv = from.rowOffset / kEmuPerPixel,
            .Ex = to.column == -1 ? from.column : to.column,
            .Exh = endOffset(from.columnOffset, to.columnOffset, value.extentX),
            .Ey = to.row == -1 ? from.row : to.row,
            .Eyv = endOffset(from.rowOffset, to.rowOffset, value.extentY)};
}

constexpr std::int16_t kTop = ST_TextAnchoringType.GetIndex("t");
constexpr std::int16_t kMiddle = ST_TextAnchoringType.GetIndex("ctr");
constexpr std::int16_t kBottom = ST_TextAnchoringType.GetIndex("b");
constexpr std::int16_t kLeft = ST_TextAlignType.GetIndex("l");
constexpr std::int16_t kCenter = ST_TextAlignType.GetIndex("ctr");
constexpr std::int16_t kRight = ST_TextAlignType.GetIndex("r");

/// In vertical text the alignment runs down the page, and the anchoring across it.
void TurnAlignments(TextBoxInfo& info, bool anchorCenter) {
    const std::string_view direction = ST_TextVerticalType.GetName(info.rot);
    const bool upright = direction == "eaVert" || direction == "wordArtVertRtl";
    const bool upwards = direction == "vert270";
    const bool aligned = info.alcH == kLeft || info.alcH == kCenter || info.alcH == kRight;
    const bool anchored = info.alcV == kTop || info.alcV == kMiddle || info.alcV == kBottom;
    if (upright ? !anchored : !aligned || (!upwards && direction != "vert")) return;

    std::int16_t down = (info.alcH == kLeft) != upwards ? kTop : kBottom;
    if (info.alcH == kCenter) down = kMiddle;
    if (!aligned) down = anchorCenter ? kMiddle : kTop;
    std::int16_t across = (info.alcV == kTop) != upwards ? kRight : kLeft;
    if (info.alcV == kMiddle) across = kCenter;
    info.alcV = down;
    info.alcH = across;
}

template <class T>
const T* ItemAt(const std::vector<T>& items, int index) {
    return index >= 0 && index < std::ssize(items) ? &items[index] : nullptr;
}

const CXlsxDrawValue* ObjectAt(DavoVoduState& state, int pos) {
    const CXlsxSheetData* sheet = state.Sheet();
    return sheet ? sheet->GetDrawValue(pos) : nullptr;
}

}  // namespace

void DavoVodu::GetShapeCnt(int& count, int& pos) {
    const CXlsxSheetData* sheet = m_state->Sheet();
    count = sheet ? sheet->GetDrawCount() : 0;
    pos = 0;
}

void DavoVodu::GetShapeType(int& typeshape, int& pos) {
    if (!m_state->IsValid()) return;
    typeshape = 0;
    if (pos < INT_MAX) ++pos;
}

void DavoVodu::GetShapeData(int pos, ShapeData& shapedata, ShapePos& shapepos) {
    const CXlsxDrawValue* value = ObjectAt(*m_state, pos);
    if (!value) return;
    ReadGeometry(*value, shapedata);
    ReadColors(m_state->Book()->GetTheme(), *value, shapedata);
    ReadLine(value->line, shapedata);
    ReadImage(*m_state->Sheet()->Drawing(), *value, shapedata);
    ReadTextFrame(*value, shapedata);
    shapepos = PositionOf(*value);
}

bool DavoVodu::GetTextBoxInfo(int pos, TextBoxInfo& textboxinfo) {
    const CXlsxDrawValue* value = ObjectAt(*m_state, pos);
    if (!value || !value->isTextBox) return false;
    const CXlsxDrawTxBody& text = value->text;
    const int alignment =
        text.paragraphs.empty() ? 0 : ST_TextAlignType.GetIndex(text.paragraphs[0].alignment);
    textboxinfo.alcV = static_cast<std::int16_t>(text.anchorIndex);
    textboxinfo.alcH = static_cast<std::int16_t>(std::max(alignment, 0));
    textboxinfo.rot = static_cast<std::int16_t>(text.verticalIndex);
    TurnAlignments(textboxinfo, text.anchorCenter);
    textboxinfo.row = static_cast<int>(text.paragraphs.size());
    textboxinfo.col.clear();
    for (const auto& paragraph : text.paragraphs) {
        textboxinfo.col.push_back(static_cast<int>(paragraph.runs.size()));
    }
    return true;
}

void DavoVodu::GetTextBoxData(int pos, int row, int col, TextBoxData& textboxdata) {
    const CXlsxDrawValue* value = ObjectAt(*m_state, pos);
    if (!value) return;
    const auto* paragraph = ItemAt(value->text.paragraphs, row);
    if (!m_state->Require(paragraph && ItemAt(paragraph->runs, col), xlErrorNo::InvalidArgument)) return;
    const CXlsxDrawTxBody_r& run = paragraph->runs[col];
    // Filling a variable changes the first run's element, and not its record.
    textboxdata.strText = row == 0 && col == 0 ? value->liveText->FirstRun()->PlainText() : run.text;
    if (!run.latin.typeface.empty()) textboxdata.strFontName = run.latin.typeface;
    if (run.size != 0) textboxdata.dblFontPoint = run.size / 100.0;
    if (run.bold) textboxdata.nFontStyle |= XlsxDrawValue::kBold;
    if (run.italic) textboxdata.nFontStyle |= XlsxDrawValue::kItalic;
    if (!run.underline.empty()) textboxdata.nFontULine = ST_CompoundLine.GetIndex(run.underline);
    textboxdata.clrFontColor = ColorOf(m_state->Book()->GetTheme(), run.color, 0);
}

Size DavoVodu::GetTextSize(DeviceContext& hDC, DeviceContext::Object hobj, Text str, int count) {
    if (!m_state->IsValidText(str)) return {};
    const std::u16string units = ToUtf16(str.View());
    if (!m_state->Require(count >= 0 && count <= std::ssize(units), xlErrorNo::InvalidArgument)) return {};
    const std::string text = ToUtf8(std::u16string_view(units).substr(0, count));
    const DeviceContext::Object previous = hDC.SelectObject(hobj);
    const Size size = hDC.GetTextExtent(text);
    hDC.SelectObject(previous);
    return size;
}

}  // namespace Quillmark::Tabrix7::Xlsx::IO
