#pragma once

namespace tabrix {

/// The numbers reach callers, as ShapeData::DrawType.
enum class DrawKind { None = 0, Picture = 1, Shape = 2, Connector = 3, Group = 4, GraphicFrame = 5 };

}  // namespace tabrix
