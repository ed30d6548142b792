#pragma once

#include <cstdint>
#include <map>
#include <string>

// The dates of zip members, as DOS dates: the date in the high half, the time in the low half, to two
// seconds.
namespace tabrix::test {

constexpr std::uint32_t DosDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return static_cast<std::uint32_t>((year - 1980) << 25 | month << 21 | day << 16 | hour << 11 |
                                      minute << 5 | second / 2);
}

/// The DOS date of the local time now.
std::uint32_t DosDateNow();

/// The archive with those members dated so, in their local headers and their directory records, whether or
/// not the dates exist.
std::string Redated(std::string archive, const std::map<std::string, std::uint32_t>& dates);
void RedateFile(const std::string& path, const std::map<std::string, std::uint32_t>& dates);

/// The DOS date of each member of the zip at `path`, as the library's reader finds it.
std::map<std::string, std::uint32_t> MemberDates(const std::string& path);

}  // namespace tabrix::test
