/*
 * Checks font sizes in points and converts them to whole pixels, rounding to the nearest: 11
 * points give 15.
 */
#pragma once

#include <cmath>

#include "model/styles/style_sheet.h"

namespace tabrix {

/// At 96 dots per inch.
constexpr double kPointsPerPixel = 0.75;

inline bool IsFontSize(double points) {
    return points >= 1 && points <= CT_styleSheet::kLargestFontSize;
}

inline int FontPixels(double points) {
    return static_cast<int>(std::lround(points / kPointsPerPixel));
}

}  // namespace tabrix
