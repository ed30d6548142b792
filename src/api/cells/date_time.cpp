#include "api/cells/date_time.h"

#include <chrono>
#include <cmath>

#include "foundation/number_text.h"
#include "platform/text.h"

namespace tabrix {
namespace {

using namespace std::chrono;

constexpr DateTime kDayZero{1899, 12, 30};
constexpr DateTime kDayZero1904{1904, 1, 1};

year_month_day DayOf(const DateTime& date) {
    return year(date.Year) / date.Month / date.Day;
}

/// Takes `separator` and then exactly `count` digits off the text.
bool TakeField(std::string_view& text, std::string_view separator, std::size_t count, int& field) {
    if (!text.starts_with(separator)) return false;
    const std::string_view digits = text.substr(separator.size(), count);
    if (digits.size() != count || digits.find_first_not_of("0123456789") != std::string_view::npos) {
        return false;
    }
    field = ToInt(digits);
    text.remove_prefix(separator.size() + count);
    return true;
}

bool TakeTime(std::string_view& text, DateTime& date, double& fraction) {
    if (!TakeField(text, "", 2, date.Hour) || !TakeField(text, ":", 2, date.Minute)) return false;
    if (TakeField(text, ":", 2, date.Second) && text.starts_with('.')) {
        fraction = ToDouble(text.substr(0, text.find_first_not_of("0123456789", 1)));
        text.remove_prefix(std::min(text.find_first_not_of("0123456789", 1), text.size()));
    }
    return true;
}

/// Programs write 12:30 as "12:29:59.9999999999", so the rounding may carry all the way up.
DateTime AddFraction(const DateTime& date, double fraction) {
    const auto time = sys_days(DayOf(date)) + hours(date.Hour) + minutes(date.Minute) + seconds(date.Second) +
                      milliseconds(std::lround(fraction * 1000));
    const sys_days midnight = floor<days>(time);
    const year_month_day day(midnight);
    const hh_mm_ss clock(time - midnight);
    return {static_cast<int>(day.year()),
            static_cast<int>(static_cast<unsigned>(day.month())),
            static_cast<int>(static_cast<unsigned>(day.day())),
            static_cast<int>(clock.hours().count()),
            static_cast<int>(clock.minutes().count()),
            static_cast<int>(clock.seconds().count()),
            static_cast<int>(clock.subseconds().count())};
}

}  // namespace

bool IsValidDate(const DateTime& date) {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    return within(date.Year, 1, 9999) && within(date.Month, 1, 12) && within(date.Day, 1, 31) &&
           DayOf(date).ok() && within(date.Hour, 0, 23) && within(date.Minute, 0, 59) &&
           within(date.Second, 0, 59) && within(date.Millisecond, 0, 999);
}

std::optional<double> ToSerial(const DateTime& date, bool from1904) {
    if (!IsValidDate(date) || date.Year < 100) return std::nullopt;
    const days whole = sys_days(DayOf(date)) - sys_days(DayOf(from1904 ? kDayZero1904 : kDayZero));
    const duration<double, days::period> time =
        hours(date.Hour) + minutes(date.Minute) + seconds(date.Second) + milliseconds(date.Millisecond);
    // Before day 0 of 1899 the fraction still counts forward from midnight: -1.25 is 06:00 on day -1.
    return static_cast<double>(whole.count()) +
           (whole.count() < 0 && !from1904 ? -time.count() : time.count());
}

std::string ToIsoText(const DateTime& date) {
    return FormatBstr("%04d-%02d-%02dT%02d:%02d:%02d", date.Year, date.Month, date.Day, date.Hour,
                      date.Minute, date.Second);
}

std::optional<DateTime> ParseIsoText(std::string_view text) {
    text = Trim(text);
    DateTime date = kDayZero;
    const bool hasDay = TakeField(text, "", 4, date.Year);
    if (hasDay && !(TakeField(text, "-", 2, date.Month) && TakeField(text, "-", 2, date.Day))) {
        return std::nullopt;
    }

    double fraction = 0;
    const bool marked = text.starts_with('T') || text.starts_with(' ');
    text.remove_prefix(marked);
    if ((marked || !hasDay) && !TakeTime(text, date, fraction)) return std::nullopt;
    const bool ended = text.empty() || text == "Z" || text.starts_with('+') || text.starts_with('-');
    if (!ended || !IsValidDate(date)) return std::nullopt;
    return AddFraction(date, fraction);
}

}  // namespace tabrix
