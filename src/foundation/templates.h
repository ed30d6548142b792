#pragma once

#include <string>
#include <string_view>
#include <vector>

// The XML texts of the parts that a book may have to gain. `lastEdited` is that of the book's fileVersion.
namespace tabrix {

std::string ThemeTemplate(int lastEdited, bool strict);
std::string SheetTemplate(int lastEdited, bool strict);
std::string StylesTemplate(int lastEdited, bool strict);
/// The styles of a new book with nothing that needs a namespace of its own, from which a styles part that
/// lacks a list can take it.
std::string StyleListsTemplate(bool strict);
std::string DrawingTemplate(bool strict);
std::string SharedStringsTemplate(bool strict);
std::string CalcChainTemplate(bool strict);
std::string RelationshipsTemplate();

struct PartTemplate {
    std::string_view name;
    std::string xml;
};

/// The parts of a new book without sheets. The version is 2010, 2013 or -2013 (strict); any other means 2007.
std::vector<PartTemplate> NewBookTemplates(int version);

}  // namespace tabrix
