#pragma once

#include <string>
#include <string_view>

namespace tabrix {

constexpr std::string_view kXmlDeclaration = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)";

enum class XmlPlace { Text, Attribute };

/// Appends UTF-8 text in a form from which an XML parser reads it back unchanged. A character that XML
/// can't hold becomes "_xHHHH_".
void EscapeToUtf8(std::string& out, std::string_view text, XmlPlace place);

}  // namespace tabrix
