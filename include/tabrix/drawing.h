#pragma once

#include <tabrix/export.h>
#include <tabrix/types.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The records of pictures, lines, shapes and text boxes. An EMU is 1/9525 of a pixel.
//
// A geometry is the 1-based place of its name in DrawingML's ST_ShapeType: 1 line, 3 triangle, 5 rect,
// 6 diamond, 26 roundRect, 35 ellipse, 44 rightArrow, and so on up to 187.
//
// Colours are given as 0xRRGGBB, but read back as 0xBBGGRR, as all colours are.
namespace Quillmark::Tabrix7::Xlsx::IO {

/// The look of an object that is to be added. A picture takes nothing from it.
struct XlsxDrawValue {
    static constexpr int kBold = 1;
    static constexpr int kItalic = 2;

    int nLineColor = 0;
    /// In EMU, up to 20116800; 0 for one pixel.
    int nLineWeight = 0;
    /// Bits 0-3, the dashes: 0 and 1 none, 2 square dots, 3 short dashes, 4 dashes, 5 dash-dot, 6 long
    /// dashes, 7 long dash-dot, 8 long dash-dot-dot. From bit 4 on, the strokes: 0 and 1 single, 2 double, 3
    /// thick-thin, 4 thin-thick, 5 triple.
    int nLineStyle = 0;
    /// The start and the end of a line. Bits 0-3: 0 plain, 1 triangle, 2 stealth, 3 diamond, 4 oval, 5 arrow.
    /// Bits 4-5 are its width and bits 6-7 its length: 0 small, 1 medium, 2 large.
    int nArrowTypeS = 0;
    int nArrowTypeE = 0;
    int nFillColor = 0;
    /// Empty for the theme's font.
    std::string strFontName;
    /// In hundredths of a point. Outside 100 to 400000, the text has the default size.
    int nFontPoint = 0;
    int nFontColor = 0;
    /// The sum of `kBold` and `kItalic`.
    int nFontStyle = 0;
    /// 0 none, 2 double, any other single.
    int nFontULine = 0;
    /// 0 and 1 top, 2 centre, 3 bottom, 4 justified, 5 distributed.
    int nTextAnchor = 0;
    /// 1 East Asian vertical, 2 horizontal, 3 Mongolian, 4 turned right, 5 turned left, 6 stacked, 7 stacked
    /// from right to left; any other for the default, which is horizontal.
    int nTextVertical = 0;
    /// 0 default, 1 centre, 2 distributed, 3 justified, 4 justified low, 5 left, 6 right, 7 Thai distributed.
    int nTextAlign = 0;
    /// The shape has no fill.
    bool bNoFill = false;
    /// The shape has no line.
    bool blnNoFill = false;
};

/// The look of an object, as read. A number is -1 where the file has a kind that this record has none for.
struct ShapeData {
    /// The geometry; 0 for an object without a preset one.
    int nShapeType = 0;
    /// In degrees, clockwise.
    int nAngle = 0;
    /// Where the geometry's first two handles stand, in 21600ths of the shape.
    int nYellowPoint1 = 0;
    int nYellowPoint2 = 0;
    /// One less than the dashes and the strokes of `XlsxDrawValue::nLineStyle`.
    int nLineDash = 0;
    int nLineStyle = 0;
    /// In EMU.
    int nLineWidth = 0;
    /// -1 for no line.
    int clrLineColor = 0;
    /// As bits 0-3 of `XlsxDrawValue::nArrowTypeS`.
    int nArrowStyleS = 0;
    /// Width + 3 × length.
    int nArrowSizeS = 0;
    int nArrowStyleE = 0;
    /// 3 × width + length.
    int nArrowSizeE = 0;
    bool bNoFill = false;
    /// The fill's RGB colour has an opacity of its own.
    bool bHalfCls = false;
    int clrFillColor = 0;

    // These ten are the caller's: the library never writes them.
    int clrForeColor = 0;
    int clrBackcolor = 0;
    int nFillEffect = 0;
    int nTextureNo = 0;
    int nPatternNo = 0;
    std::string strFileName;
    int nColorType = 0;
    int nFixedType = 0;
    int nGradation = 0;
    int nVariation = 0;

    /// The object has a text, whose first paragraph has a run.
    bool bTextBox = false;
    /// The left, top, right and bottom margins of the text, in tenths of a millimetre.
    Rectangle rcTextMargin;
    /// The next two are written only for a picture.
    bool bImage = false;
    /// The content of the picture's file.
    std::vector<std::uint8_t> pImage;
    bool bMetafile = false;
    bool bFlipH = false;
    bool bFlipV = false;
    /// 1 picture, 2 shape, 3 connector, 4 group, 5 the frame of a chart or a diagram.
    int DrawType = 0;
};

/// The corners of an object: each a column, pixels into it, a row, and pixels into that. An object that is
/// tied to one cell only ends in that cell, with offsets that may reach beyond it.
struct ShapePos {
    int Sx = 0;
    int Sxh = 0;
    int Sy = 0;
    int Syv = 0;
    int Ex = 0;
    int Exh = 0;
    int Ey = 0;
    int Eyv = 0;
    bool operator==(const ShapePos&) const = default;
};

/// The layout of a text box.
struct TextBoxInfo {
    /// As `nTextAnchor` (-1 when the box doesn't say), `nTextAlign` and `nTextVertical` of `XlsxDrawValue`.
    /// For vertical text the first two are turned, so that they tell where the text stands on the page.
    std::int16_t alcV = 0;
    std::int16_t alcH = 0;
    std::int16_t rot = 0;
    /// The number of paragraphs, and the number of runs in each.
    int row = 0;
    std::vector<int> col;
};

/// One run of a text box. A font name, size or underline that the run doesn't give stays as the caller set
/// it.
struct TextBoxData {
    std::string strText;
    std::string strFontName;
    /// In points.
    double dblFontPoint = 0;
    int clrFontColor = 0;
    /// Gains `XlsxDrawValue::kBold` and `kItalic`; what the caller set stays.
    int nFontStyle = 0;
    /// 1 single, 2 double, -1 for any other kind that the run names, "none" too.
    int nFontULine = 0;
};

/// What the host measures text with.
class TABRIX_API DeviceContext {
public:
    /// A font of the host's. The library only hands it on.
    using Object = void*;

    virtual ~DeviceContext() = default;

    /// Makes `font` the current one, and gives the one that was.
    virtual Object SelectObject(Object font) = 0;
    /// The size of a UTF-8 text in the current font, in the device's units.
    virtual Size GetTextExtent(std::string_view text) = 0;
};

}  // namespace Quillmark::Tabrix7::Xlsx::IO
