#pragma once

#include <tabrix/types.h>

#include <optional>
#include <string_view>

namespace tabrix {

using Quillmark::Tabrix7::Xlsx::IO::DateTime;

bool IsValidDate(const DateTime& date);

/// Days since 1899-12-30, or since 1904-01-01, with the time of day as the fraction. Nothing for a date that
/// is invalid or before the year 100.
std::optional<double> ToSerial(const DateTime& date, bool from1904 = false);

/// "2024-03-01T09:30:00"
std::string ToIsoText(const DateTime& date);
/// An ISO 8601 date, date and time, or time alone, which falls on day 0. A time zone is ignored.
std::optional<DateTime> ParseIsoText(std::string_view text);

}  // namespace tabrix
