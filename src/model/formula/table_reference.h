#pragma once

#include <optional>
#include <string_view>

#include "model/sheet_directory.h"

// Structured references, such as Sales[[#Totals],[Net]:[Tax]].
namespace tabrix {

/// The position after the "]" that closes the "[" at `at`; the end of the text when none does.
std::size_t BracketsEnd(std::string_view text, std::size_t at);

/// The cells that the brackets after a table's name select; nothing when the table has no such part.
std::optional<Area> FindTableRange(const TableLocation& table, std::string_view brackets);

}  // namespace tabrix
