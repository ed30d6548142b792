#pragma once

#include <tabrix/tabrix.h>

#include <string>
#include <string_view>

namespace tabrix::fuzz {

using namespace Quillmark::Tabrix7::Xlsx::IO;

/// Each target defines this. It may neither crash nor throw.
void Run(std::string_view input);

/// Ends the process, as a finding, unless the promise holds.
void Require(bool holds, const char* promise);

/// Takes what stands before the first `separator` off the input, and the separator with it.
std::string_view TakeUntil(std::string_view& input, char separator);
/// Takes a line off the input; 0 unless it is a number.
int TakeInt(std::string_view& input);

/// A temporary file that holds these bytes until the next call; gives its path.
const std::string& AsFile(std::string_view bytes);
/// The path of a temporary file for what a target saves.
const std::string& ResultPath();

}  // namespace tabrix::fuzz
