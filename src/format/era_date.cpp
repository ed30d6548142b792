/*
 * Splits a date serial into calendar fields and finds the Japanese era they fall in. SetDate maps
 * the spreadsheet's count onto OLE days and TmFromOleDate fills the fields. GetNengo and GetWareki
 * read those fields, so they need a SetDate that returned true.
 */
#include "format/era_date.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace tabrix {
namespace {

using namespace std::chrono;

struct tagNENGO {
    year_month_day start;
    std::string_view letter, character, name;
};

// Newest first, since EraOf takes the first era that has begun by the date.
constexpr tagNENGO Nengo[] = {{1989y / January / 8, "H", "平", "平成"},
                              {1926y / December / 25, "S", "昭", "昭和"},
                              {1912y / July / 30, "T", "大", "大正"},
                              {1868y / January / 1, "M", "明", "明治"}};

constexpr sys_days kOleEpoch = 1899y / December / 30;
constexpr double kFirstOleDay = -657434;  // 1 January 100
constexpr double kLastOleDay = 2958465;   // 31 December 9999
constexpr double kFictitiousLeapDay = 60;

const tagNENGO& EraOf(const COxaDateTime& time) {
    const year_month_day date = year{time.m_year} / time.m_month / time.m_day;
    // The oldest era also takes the dates before it.
    return *std::find_if(std::begin(Nengo), std::end(Nengo) - 1,
                         [&](const tagNENGO& era) { return era.start <= date; });
}

}  // namespace

bool COxaDateTime::SetDate(double serial) {
    // Serial 1 becomes day 2 after 30 December 1899, which is 1 January 1900; 59 and 60 both give
    // 28 February, and 61 is 1 March.
    return TmFromOleDate(serial < kFictitiousLeapDay ? serial + 1 : serial);
}

bool COxaDateTime::TmFromOleDate(double date) {
    // Rounding before the split lets 1.999999 carry into day 2 at 0:00:00.
    const double total = std::round(date * kSecondsPerDay);
    const double dayCount = std::trunc(total / kSecondsPerDay);
    // The negated form also turns NaN away, and the cast to int below needs a value in range.
    if (!(dayCount >= kFirstOleDay && dayCount <= kLastOleDay)) return false;

    const year_month_day calendar = kOleEpoch + days{static_cast<int>(dayCount)};
    m_year = static_cast<int>(calendar.year());
    m_month = static_cast<int>(static_cast<unsigned>(calendar.month()));
    m_day = static_cast<int>(static_cast<unsigned>(calendar.day()));

    // The time runs forward on negative days too: -1.25 is 29 December 1899 at 6:00.
    const int time = static_cast<int>(std::abs(total - dayCount * kSecondsPerDay));
    m_hour = time / 3600;
    m_minute = time / 60 % 60;
    m_second = time % 60;
    return true;
}

std::string_view COxaDateTime::GetNengo(int kind) const {
    const tagNENGO& era = EraOf(*this);
    return kind == 1 ? era.letter : kind == 2 ? era.character : era.name;
}

int COxaDateTime::GetWareki() const {
    return m_year - static_cast<int>(EraOf(*this).start.year()) + 1;
}

}  // namespace tabrix
