/*
 * Writes a serial number as text by the tokens of one section of a number format. LayOutDate
 * rounds the serial once, to the smallest unit the section shows, and derives both the calendar
 * fields and the decimals of the second from that result. DateWriter then writes token after
 * token; it gets each token's index in the whole section, because the meaning of a code can depend
 * on its neighbours. IsDateSection tells beforehand whether a section is a date at all.
 */
#include "format/date_layout.h"

#include <cmath>
#include <cstdint>

#include "format/era_date.h"
#include "platform/text.h"

namespace tabrix {
namespace {

// Serial 0 counts as a Saturday.
constexpr std::string_view kJapaneseDays[] = {"土", "日", "月", "火", "水", "木", "金"};
constexpr std::string_view kEnglishDays[] = {"Saturday",  "Sunday",   "Monday", "Tuesday",
                                             "Wednesday", "Thursday", "Friday"};
constexpr std::string_view kMonths[] = {"January",   "February", "March",    "April",
                                        "May",       "June",     "July",     "August",
                                        "September", "October",  "November", "December"};
constexpr std::size_t kAbbreviation = 3;
// The serial in the 1900 date system of the day that the 1904 system counts as 0.
constexpr double kFirstDayOf1904 = 1462;
/// A serial of our time is not exact to much less than a millisecond.
constexpr std::size_t kMostSecondDecimals = 3;

/// The letter, in upper case, of a date code or an elapsed time; 0 for any other token.
char LetterOf(const FormatToken& token) {
    const bool code = token.kind == FormatToken::DateCode || token.kind == FormatToken::Elapsed;
    return code ? ToUpperAscii(token.text.front()) : '\0';
}

template <class Iterator>
char NearestLetter(Iterator from, Iterator end) {
    // LetterOf serves as the predicate: its 0 for literals and other tokens counts as false, so
    // these are passed over.
    const Iterator code = std::find_if(from, end, LetterOf);
    return code == end ? '\0' : LetterOf(*code);
}

/// "m" and "mm" are minutes next after an hour or next before a second.
bool IsMinute(FormatTokens section, std::size_t at) {
    // In "yyyy/mm/dd hh:mm" the first "mm" lies between Y and D and is a month, while the second
    // follows H and is minutes. "mmm" and longer are never minutes.
    const FormatTokens before = section.first(at);
    const FormatTokens after = section.subspan(at + 1);
    return section[at].text.size() <= 2 && (NearestLetter(before.rbegin(), before.rend()) == 'H' ||
                                            NearestLetter(after.begin(), after.end()) == 'S');
}

/// The zeros of "ss.00"; no tokens, at the section's end, when it shows whole seconds.
FormatTokens SecondDecimals(FormatTokens section) {
    const auto second =
        std::ranges::adjacent_find(section, [](const FormatToken& code, const FormatToken& next) {
            return LetterOf(code) == 'S' && next.kind == FormatToken::Point;
        });
    // Steps over the second and its point, so the point itself is still written as an ordinary
    // token.
    const auto first = second == section.end() ? second : second + 2;
    return {first, std::find_if_not(first, section.end(), IsPlaceholder)};
}

std::string ZeroPadded(std::int64_t number, std::size_t width) {
    const std::string digits = std::to_string(number);
    // The min keeps the unsigned difference from wrapping when the number is wider: with width 2,
    // 7 gives "07" and 123 stays "123".
    return std::string(width - std::min(width, digits.size()), '0') + digits;
}

/// Writes the codes of one section for one moment.
class DateWriter {
public:
    /// `seconds` is the serial in whole seconds, and `time` the same as calendar fields.
    DateWriter(FormatTokens section, std::int64_t seconds, const COxaDateTime& time, NumeralForm form)
        : m_section(section),
          m_seconds(seconds),
          m_time(time),
          m_form(form),
          m_twelveHours(Has(section, FormatToken::AmPm)) {}

    void Append(std::string& text, std::size_t at) const {
        const FormatToken& token = m_section[at];
        switch (token.kind) {
            case FormatToken::DateCode: text += Code(at); break;
            case FormatToken::Elapsed: text += Elapsed(token); break;
            case FormatToken::AmPm: text += HalfOfDay(token.text); break;
            default: AppendLiteral(text, token);
        }
    }

private:
    std::string Code(std::size_t at) const {
        const std::size_t length = m_section[at].text.size();
        switch (LetterOf(m_section[at])) {
            case 'Y':
                // A year code directly after an era code shows the year of the era instead of the
                // calendar year.
                return at > 0 && LetterOf(m_section[at - 1]) == 'G' ? Field(m_time.GetWareki(), length)
                                                                    : Year(length);
            case 'G': return std::string(m_time.GetNengo(static_cast<int>(length)));
            case 'E': return Field(m_time.GetWareki(), length);
            case 'M': return IsMinute(m_section, at) ? Field(m_time.m_minute, length) : Month(length);
            case 'D': return Day(length);
            case 'A': return std::string(kJapaneseDays[Weekday()]) + (length > kAbbreviation ? "曜日" : "");
            // Maps hours to 1 through 12: 0 gives 12, 12 stays 12 and 13 gives 1.
            case 'H': return Field(m_twelveHours ? (m_time.m_hour + 11) % 12 + 1 : m_time.m_hour, length);
            case 'N': return Field(m_time.m_minute, length);
            default: return Field(m_time.m_second, length);
        }
    }

    std::string Year(std::size_t length) const {
        // One or two letters give 2005 as "05", more give "2005".
        return SetDBNum3(length <= 2 ? ZeroPadded(m_time.m_year % 100, 2) : ZeroPadded(m_time.m_year, 4),
                         m_form);
    }

    std::string Month(std::size_t length) const {
        if (length <= 2) return Field(m_time.m_month, length);
        constexpr std::size_t kInitial = 5;
        const std::string_view name = kMonths[m_time.m_month - 1];
        // Three letters give "Jan", five give "J", and four or more than five the full name. The
        // month has to be from 1 to 12.
        return std::string(name.substr(0, length == kAbbreviation ? kAbbreviation
                                          : length == kInitial    ? 1
                                                                  : name.size()));
    }

    std::string Day(std::size_t length) const {
        if (length <= 2) return Field(m_time.m_day, length);
        const std::string_view name = kEnglishDays[Weekday()];
        return std::string(length == kAbbreviation ? name.substr(0, kAbbreviation) : name);
    }

    // The index into both tables of days, which begin with Saturday: serial 45292 leaves 2, a
    // Monday. A remainder in C++ takes the sign of the dividend, so adding 7 keeps the index from
    // being negative.
    std::int64_t Weekday() const { return (m_seconds / kSecondsPerDay % 7 + 7) % 7; }

    std::string Elapsed(const FormatToken& token) const {
        const char letter = LetterOf(token);
        const int unit = letter == 'H' ? 3600 : letter == 'M' ? 60 : 1;
        // The whole length in that unit, cut off and not wrapped at a day: 1.5 days are 129600
        // seconds, which "[h]" shows as 36 and "[mm]" as 2160.
        return Numerals(ZeroPadded(m_seconds / unit, token.text.size()));
    }

    std::string_view HalfOfDay(std::string_view code) const {
        const std::size_t slash = code.find('/');
        // "AM/PM" is split at its slash. Without a slash, npos + 1 wraps to 0 and both halves of
        // the day get the whole text.
        return m_time.m_hour < 12 ? code.substr(0, slash) : code.substr(slash + 1);
    }

    /// A number that a code of two letters or more pads to two digits.
    std::string Field(int value, std::size_t length) const {
        return Numerals(ZeroPadded(value, length > 1 ? 2 : 1));
    }

    std::string Numerals(std::string_view digits) const {
        return m_form == NumeralForm::FullWidth ? SetDBNum3(digits, m_form) : SetDBNum(digits, m_form);
    }

    // A view of the caller's tokens, which must outlive the writer.
    FormatTokens m_section;
    std::int64_t m_seconds;
    COxaDateTime m_time;
    NumeralForm m_form;
    bool m_twelveHours;
};

}  // namespace

bool IsDateSection(FormatTokens section) {
    const std::size_t value = FindValue(section);
    return std::ranges::any_of(section.first(value), [&](const FormatToken& token) {
        if (token.kind != FormatToken::DateCode) {
            return token.kind == FormatToken::Elapsed || token.kind == FormatToken::AmPm;
        }
        // A single capital letter before a number's placeholders doesn't make the section a date,
        // but it does when the section has no placeholders.
        const bool loneCapital = token.text.size() == 1 && token.text.front() == LetterOf(token);
        return !loneCapital || value == section.size();
    });
}

std::string LayOutDate(FormatTokens section, double serial, bool from1904, NumeralForm form) {
    const bool duration = Has(section, FormatToken::Elapsed);
    // A duration is counted from nothing, so it is the same in both date systems.
    if (from1904 && !duration) serial += kFirstDayOf1904;
    // A negative duration is a sign and a length of time, not a moment before 1900.
    const bool negativeDuration = duration && serial < 0;
    const FormatTokens decimals = SecondDecimals(section);
    const std::size_t exactDecimals = std::min(decimals.size(), kMostSecondDecimals);
    const double ticksPerSecond = std::pow(10, exactDecimals);
    // Rounding before the split lets a carry reach the minutes: 59.996 seconds under "ss.00"
    // become 6000 ticks, so 60 seconds and no decimals, and not 59 seconds with 100 hundredths.
    const double ticks = std::round((negativeDuration ? -serial : serial) * kSecondsPerDay * ticksPerSecond);
    const double seconds = std::floor(ticks / ticksPerSecond);

    COxaDateTime time;
    // Takes the rounded seconds, so that the fields agree with the decimals. A serial that SetDate
    // refuses gives an empty text.
    if (!time.SetDate(seconds / kSecondsPerDay)) return {};
    const DateWriter writer(section, std::llround(seconds), time, form);

    // A negative duration that rounds to zero shows no sign.
    std::string text = negativeDuration && ticks != 0 ? "-" : "";
    // Where no decimals are shown, the split lies behind the last token that comes before them, or
    // at the section's end.
    const std::size_t split = decimals.data() - section.data();
    for (std::size_t at = 0; at < split; ++at) writer.Append(text, at);
    std::string digits = ZeroPadded(std::llround(ticks - seconds * ticksPerSecond), exactDecimals);
    // Fills places beyond the third with zeros: 12.3456 seconds under "ss.0000" give "346" and
    // then "3460". Without decimals it removes the "0" that ZeroPadded gives even for width 0.
    digits.resize(decimals.size(), '0');
    text += SetDBNum3(digits, form);
    // Goes on behind the decimals, for instance with an "AM/PM" after the seconds.
    for (std::size_t at = split + decimals.size(); at < section.size(); ++at) writer.Append(text, at);
    return text;
}

}  // namespace tabrix
