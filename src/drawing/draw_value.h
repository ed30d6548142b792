#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "drawing/draw_kind.h"

// A drawing object as plain values, in DrawingML's units: lengths in EMU, angles in 60000ths of a degree and
// percentages in thousandths of a percent. An index is a place in an ST_ table: 0 stands for "not given"
// and -1 for a name that the table lacks.
namespace tabrix {

struct CT_blipFill;
struct CT_gradFill;
struct CT_ln;
struct CT_scene3d;
struct CT_solidFill;
struct CT_sp3d;
struct CT_spPr;
struct CT_style;
struct CT_txBody;
struct CT_xfrm;

constexpr int kEmuPerPixel = 9525;

/// A cell, and offsets from its left and top edges.
struct CXlsxDrawPos {
    int column = -1;
    int columnOffset = -1;
    int row = -1;
    int rowOffset = -1;

    bool operator==(const CXlsxDrawPos&) const = default;
};

/// A scheme colour when it has an index, else an RGB colour when it has a text.
struct CXlsxDrawSolidFill {
    int schemeIndex = 0;
    /// Six hexadecimal digits, red first.
    std::string rgb;
    int rgbAlpha = 0;
    int schemeAlpha = 0;
    int lumMod = 0;
    int lumOff = 0;
    int shade = 0;

    void Read(const CT_solidFill& fill);
};

struct CXlsxDrawGradFillGs {
    int position = 0;
    std::string rgb;
};

struct CXlsxDrawGradFill {
    struct Edges {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
    };

    std::string flip;
    std::string path;
    bool rotateWithShape = false;
    Edges fillToRect;
    Edges tileRect;
    std::vector<CXlsxDrawGradFillGs> stops;
    bool isLinear = false;
    int linearAngle = 0;
    bool linearScaled = false;

    void Read(const CT_gradFill& fill);
};

struct CXlsxDrawBlipFill {
    int tileX = 0;
    int tileY = 0;
    int tileScaleX = 0;
    int tileScaleY = 0;
    std::string tileFlip;
    std::string tileAlignment;
    /// The id and the target of the relationship to the image, and the full name of its part.
    std::string embed;
    std::string target;
    std::string imagePart;

    void Read(const CT_blipFill& fill);
};

struct CXlsxDrawScene3d_rot {
    int latitude = 0;
    int longitude = 0;
    int revolution = 0;
};

struct CXlsxDrawScene3d {
    std::string cameraPreset;
    std::string lightRig;
    std::string lightDirection;
    CXlsxDrawScene3d_rot cameraRotation;
    CXlsxDrawScene3d_rot lightRotation;

    void Read(const CT_scene3d& scene);
};

struct CXlsxDrawSp3d {
    struct Bevel {
        int width = 0;
        int height = 0;
    };

    int extrusionHeight = 0;
    int contourWidth = 0;
    Bevel bottomBevel;
    Bevel topBevel;

    void Read(const CT_sp3d& shape);
};

struct CXlsxDrawLn {
    struct End {
        std::string type;
        std::string width;
        std::string length;
    };

    int width = 0;
    int compoundIndex = 0;
    CXlsxDrawSolidFill color;
    std::string dash;
    End head;
    End tail;
    bool noLine = true;

    void Read(const CT_ln& line);
};

struct CXlsxDrawStyle {
    struct Reference {
        /// Into the theme's style matrix; 0 for none.
        int index = 0;
        int red = 0;
        int green = 0;
        int blue = 0;
        int schemeIndex = 0;
    };

    Reference line;
    Reference fill;
    Reference effect;
    Reference font;

    void Read(const CT_style& style);
};

struct CXlsxDrawTxBody_font {
    std::string typeface;
    int pitchFamily = -1;
    int charset = -1;
};

struct CXlsxDrawTxBody_r {
    std::string text;
    std::string underline;
    /// Of the paragraph, and only in the default run.
    std::string alignment;
    /// In hundredths of a point.
    int size = 0;
    bool italic = false;
    bool bold = false;
    CXlsxDrawTxBody_font latin;
    CXlsxDrawTxBody_font eastAsian;
    CXlsxDrawSolidFill color;
};

struct CXlsxDrawTxBody_p {
    std::vector<CXlsxDrawTxBody_r> runs;
    std::string alignment;
};

struct CXlsxDrawTxBody {
    std::vector<CXlsxDrawTxBody_p> paragraphs;
    bool wrapSquare = false;
    bool rightToLeftColumns = false;
    int anchorIndex = 0;
    bool anchorCenter = false;
    int verticalIndex = 0;
    int leftInset = 0;
    int topInset = 0;
    int rightInset = 0;
    int bottomInset = 0;
    /// The text and the formatting of a text box that is to be built.
    CXlsxDrawTxBody_r defaultRun;

    void Read(const CT_txBody& body);
};

struct CXlsxDrawAvLst_gd {
    std::string name;
    std::string formula;
};

using CXlsxDrawAvLst = std::vector<CXlsxDrawAvLst_gd>;

/// One object: what flattening a drawing gives, and what the builders take.
struct CXlsxDrawValue {
    CXlsxDrawPos from;
    /// All -1 for a one-cell anchor.
    CXlsxDrawPos to;
    /// The file of a picture that is to be built, the full name of a loaded picture's part, or the name of a
    /// loaded shape's geometry.
    std::string imageOrGeometry;
    std::string name;
    std::string description;
    int id = 0;
    DrawKind kind = DrawKind::None;
    int geometryIndex = 0;
    /// The number of groups around the object.
    int level = 0;

    int offsetX = 0;
    int offsetY = 0;
    /// That of the object's own transform; where that gives none, that of a one-cell anchor.
    int extentX = 0;
    int extentY = 0;
    std::optional<int> rotation;
    bool flipH = false;
    bool flipV = false;

    bool noFill = false;
    CXlsxDrawSolidFill fill;
    CXlsxDrawGradFill gradientFill;
    CXlsxDrawBlipFill pictureFill;
    CXlsxDrawScene3d scene3d;
    CXlsxDrawSp3d shape3d;
    CXlsxDrawLn line;
    CXlsxDrawStyle style;

    bool isTextBox = false;
    CXlsxDrawTxBody text;
    /// The element behind `text`, through which a text box is filled. The drawing owns it.
    CT_txBody* liveText = nullptr;

    /// The geometry's adjust values as read, and those of a shape that is to be built.
    CXlsxDrawAvLst adjustList;
    std::array<std::optional<int>, 5> adjustValues;

    void ReadXfrm(const CT_xfrm& transform);
    void ReadSpPr(const CT_spPr& properties);
};

}  // namespace tabrix
