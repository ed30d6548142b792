#pragma once

#include <map>
#include <string>

namespace tabrix::test {

/// By A1 reference: "=" and the formula, or else the value's text.
using CellTexts = std::map<std::string, std::string>;

/// The cells of a sheet of a saved book. Each cell of a shared group shows the formula that it stands for.
CellTexts ReadCells(const std::string& path, int sheetNo = 0);

/// The content of a worksheet part with these cells, each a number or "=" and a formula. The attributes of a
/// formula stand in braces before it: "={t='shared' si='0'}".
std::string SheetDataXml(const CellTexts& cells);

}  // namespace tabrix::test
