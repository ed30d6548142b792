#pragma once

#include "drawing/draw_value.h"
#include "drawing/elements/anchors.h"

// Each function appends one element, made from a record, to its parent. `strict` is the book's conformance.
namespace tabrix {

/// With a picture or a shape. A picture's image is the relationship that `value.pictureFill` names.
CT_twoCellAnchor& BuildTwoCellAnchor(CT_wsDr& root, const CXlsxDrawValue& value, bool strict);

void BuildPicSpPr(CT_pic& picture, const CXlsxDrawValue& value);
void BuildShapeSpPr(CT_sp& shape, const CXlsxDrawValue& value, bool strict);
void BuildStyle(CT_sp& shape, bool strict);
void BuildTxBody(CT_sp& shape, const CXlsxDrawTxBody& text);
CT_solidFill& BuildShapeSolidFill(FillHolder& parent, const CXlsxDrawSolidFill& color);

}  // namespace tabrix
