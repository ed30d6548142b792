#pragma once

#include <string>

// The XML texts of the parts that a book may have to gain. `lastEdited` is that of the book's fileVersion.
namespace tabrix {

std::string ThemeTemplate(int lastEdited, bool strict);
std::string SheetTemplate(int lastEdited, bool strict);
std::string DrawingTemplate(bool strict);
std::string SharedStringsTemplate(bool strict);
std::string CalcChainTemplate(bool strict);
std::string RelationshipsTemplate();

}  // namespace tabrix
