#pragma once

#include <string>
#include <string_view>

namespace tabrix {

enum class XmlContent { Text, Attribute, CData };

/// Appends raw XML content as a parser delivers it: references resolved and line ends normalised.
/// False for a reference that is broken or names no predefined entity.
bool DecodeEntities(std::string& out, std::string_view raw, XmlContent content);

enum class CtrlChars { Decode, Encode };

/// Converts between a text and the form in which spreadsheet files hold it, where "_xHHHH_" stands for a
/// UTF-16 unit. Elements keep their texts in the file's form; whoever shows or takes a text converts it.
std::string ConvertCtrlChars(std::string_view text, CtrlChars mode);

}  // namespace tabrix
