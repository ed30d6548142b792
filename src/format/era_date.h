#pragma once

#include <string_view>

namespace tabrix {

constexpr int kSecondsPerDay = 24 * 60 * 60;

/// A date serial as calendar fields, to the nearest second, and as a date of a Japanese era.
class COxaDateTime {
public:
    /// Takes a spreadsheet's serial: 1 is 1 January 1900, and 60, a 29 February that never was, is the 28th.
    /// False outside the years 100 to 9999.
    bool SetDate(double serial);

    /// The era's letter (1), its first character (2) or its full name (any other kind).
    std::string_view GetNengo(int kind) const;
    /// The year within the era. The eras end with Heisei; before Meiji the year is 0 or less.
    int GetWareki() const;

    int m_year = 0, m_month = 0, m_day = 0;
    int m_hour = 0, m_minute = 0, m_second = 0;

private:
    /// An OLE Automation date counts days from 30 December 1899, either way, and adds the time of day.
    bool TmFromOleDate(double date);
};

}  // namespace tabrix
