#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>

namespace Quillmark::Tabrix7::Xlsx::IO {

/// As the position of a cell, X is its 0-based column and Y its 0-based row.
struct Point {
    int X = 0;
    int Y = 0;
    bool operator==(const Point&) const = default;
};

struct Size {
    int Width = 0;
    int Height = 0;
    bool operator==(const Size&) const = default;
};

/// As an area of cells, the four fields are its left column, top row, right column and bottom row
/// (0-based, -1 for none): Width and Height are then not a size.
struct Rectangle {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
    bool operator==(const Rectangle&) const = default;
};

struct Color {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
    std::uint8_t A = 255;
    bool operator==(const Color&) const = default;
};

/// A date of the Gregorian calendar (years 1 to 9999) and a time of day, without a time zone.
struct DateTime {
    int Year = 1;
    int Month = 1;
    int Day = 1;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
    int Millisecond = 0;
    bool operator==(const DateTime&) const = default;
};

/// A database's NULL: a value whose text is empty.
struct DBNull {
    bool operator==(const DBNull&) const = default;
};

/// A value of any type. `{}` and `nullptr` both mean "no value".
using Value = std::variant<std::monostate, std::nullptr_t, DBNull, bool, std::int32_t, std::uint32_t,
                           std::int64_t, std::uint64_t, double, std::string, DateTime>;

}  // namespace Quillmark::Tabrix7::Xlsx::IO
