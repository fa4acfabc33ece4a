/*
 * Converts between a count of 100-nanosecond ticks since 0001-01-01 and calendar fields, text and
 * Unix time. Dates become day numbers through DaysFromCivil and come back through CivilFromDays,
 * while the time of day is the remainder within a day. ToString and ParseExact walk a format one
 * run of equal letters at a time. Local time enters through LocalOffset, and the clock and offset
 * it relies on can be replaced for the whole process. Additions clamp at the ends of the range
 * instead of overflowing.
 */
#include "engine/text/DateTime.h"

#include "engine/text/FormatLiteral.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace eng {
namespace {

// An empty function means the system clock. As a function-local static it is constructed on first
// use, so other static initializers can already set it.
std::function<std::int64_t()>& ClockFunction() {
    static std::function<std::int64_t()> clock;
    return clock;
}

// No value means that the device's time zone decides.
std::optional<TimeSpan>& PinnedOffset() {
    static std::optional<TimeSpan> offset;
    return offset;
}

// Indexed by DayOfWeek(), so Sunday has to stay first; the month names are indexed by month - 1.
constexpr const char* kDayNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                     "Thursday", "Friday", "Saturday"};
constexpr const char* kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};

// Days since 0001-01-01 of a civil date (the year counted from 1).
std::int64_t DaysFromCivil(int year, int month, int day) {
    // Years start in March here, so January and February belong to the year before and the leap
    // day falls at a year's end, where it shifts no other month.
    std::int64_t y = year - (month <= 2 ? 1 : 0);
    std::int64_t era = y / 400;
    std::int64_t yearOfEra = y - era * 400;
    // With March as month 0, (153 * m + 2) / 5 is the number of days before month m: April gives
    // 155 / 5 = 31. For 1970-01-01 the whole function gives era 4, year of era 369 and day of year
    // 306, which makes 719162 days.
    std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 0000-03-01 is day 0 of that count; 0001-01-01 lies 306 days later.
    return era * 146097 + dayOfEra - 306;
}

struct Civil {
    int year;
    int month;
    int day;
};

// The inverse of DaysFromCivil, for day numbers from 0 up. Day 719162 becomes z = 719468, era 4
// and day of era 135080, then year of era 369 and day of year 306, which is 1970-01-01.
Civil CivilFromDays(std::int64_t days) {
    std::int64_t z = days + 306;
    std::int64_t era = z / 146097;
    std::int64_t dayOfEra = z - era * 146097;
    // Takes the leap days out before dividing by 365; otherwise the last day of a leap year could
    // be counted into the next year. The final term does this for the last day of the 400-year
    // era.
    std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    std::int64_t mp = (5 * dayOfYear + 2) / 153;
    int day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

DateTime AddScaled(const DateTime& time, double value, std::int64_t ticksPerUnit) {
    // Whole milliseconds, as the platform's Add* operations round.
    double millis = std::round(value * (static_cast<double>(ticksPerUnit) / TimeSpan::TicksPerMillisecond));
    // Only NaN differs from itself, and it leaves the time unchanged.
    if (!(millis == millis)) {
        return time;
    }
    double ticks = millis * TimeSpan::TicksPerMillisecond;
    // The range is tested while the value is still a double, because converting an out-of-range
    // double to an integer is undefined. Infinities end at the limits too.
    if (ticks > static_cast<double>(DateTime::MaxTicks)) {
        return DateTime(DateTime::MaxTicks, time.Kind());
    }
    if (ticks < -static_cast<double>(DateTime::MaxTicks)) {
        return DateTime(0, time.Kind());
    }
    return time.AddTicks(static_cast<std::int64_t>(ticks));
}

// Writes the digits lowest first into a buffer and copies them out backwards. The sign does not
// count towards minDigits, so -5 with two digits gives "-05".
void AppendNumber(std::string& out, long long value, int minDigits) {
    char digits[24];
    int count = 0;
    // Negating in unsigned arithmetic also works for the lowest long long, whose positive
    // counterpart does not fit.
    unsigned long long v = value < 0 ? 0ULL - static_cast<unsigned long long>(value) : value;
    do {
        digits[count++] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v != 0);
    if (value < 0) {
        out += '-';
    }
    for (int i = count; i < minDigits; ++i) {
        out += '0';
    }
    while (count > 0) {
        out += digits[--count];
    }
}

// Length of the run of equal characters starting at `at`: 4 for "yyyy-MM" at 0.
std::size_t RepeatCount(std::string_view format, std::size_t at) {
    std::size_t end = at;
    while (end < format.size() && format[end] == format[at]) {
        ++end;
    }
    return end - at;
}

// Reads 1..maxDigits digits (exactly `digits` when fixed).
bool ReadDigits(std::string_view text, std::size_t& at, int minDigits, int maxDigits, int& value) {
    int count = 0;
    value = 0;
    // Stopping at maxDigits lets adjoining fields such as "yyyyMMdd" split without separators. On
    // failure `at` may already have moved, so callers give up rather than retry from there.
    while (at < text.size() && count < maxDigits && text[at] >= '0' && text[at] <= '9') {
        value = value * 10 + (text[at] - '0');
        ++at;
        ++count;
    }
    return count >= minDigits;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind) {
    // Nothing is reported here when the parts form no date; FromParts answers nullopt in that
    // case.
    if (auto value = FromParts(year, month, day, hour, minute, second, millisecond, kind)) {
        *this = *value;
    }
}

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                            int millisecond, DateTimeKind kind) {
    // The day limit depends on year and month, so 2023-02-29 is refused while 2024-02-29 passes.
    // Hour 24 and second 60 are refused as well.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999) {
        return std::nullopt;
    }
    std::int64_t ticks = DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay +
                         hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
                         second * TimeSpan::TicksPerSecond + millisecond * TimeSpan::TicksPerMillisecond;
    return DateTime(ticks, kind);
}

// The function must return ticks since 0001-01-01 in UTC, not Unix time. An empty one brings back
// the system clock.
void DateTime::SetClock(std::function<std::int64_t()> utcTicks) {
    ClockFunction() = std::move(utcTicks);
}

void DateTime::SetLocalOffset(std::optional<TimeSpan> offset) {
    PinnedOffset() = offset;
}

DateTime DateTime::UtcNow() {
    if (ClockFunction()) {
        return DateTime(ClockFunction()(), DateTimeKind::Utc);
    }
    auto now = std::chrono::system_clock::now().time_since_epoch();
    // The system clock counts from 1970, so the ticks since then are added to UnixEpochTicks.
    std::int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() / 100;
    return DateTime(UnixEpochTicks + ticks, DateTimeKind::Utc);
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

// Reads the ticks as UTC whatever the kind says. The offset is positive east of Greenwich and
// includes daylight saving at that instant.
TimeSpan DateTime::LocalOffset(DateTime utc) {
    if (PinnedOffset()) {
        return *PinnedOffset();
    }
    std::time_t seconds = static_cast<std::time_t>((utc.m_Ticks - UnixEpochTicks) / TimeSpan::TicksPerSecond);
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) {
        // An instant the C library cannot convert counts as having no offset.
        return TimeSpan();
    }
    return TimeSpan(static_cast<std::int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond);
}

bool DateTime::IsLeapYear(int year) {
    // 2000 is a leap year, 1900 is not.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) {
        return 0;
    }
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

int DateTime::Year() const {
    return CivilFromDays(m_Ticks / TimeSpan::TicksPerDay).year;
}
int DateTime::Month() const {
    return CivilFromDays(m_Ticks / TimeSpan::TicksPerDay).month;
}
int DateTime::Day() const {
    return CivilFromDays(m_Ticks / TimeSpan::TicksPerDay).day;
}

int DateTime::DayOfYear() const {
    Civil civil = CivilFromDays(m_Ticks / TimeSpan::TicksPerDay);
    // The added 1 makes January 1 day 1, so February 1 is day 32.
    return static_cast<int>(m_Ticks / TimeSpan::TicksPerDay - DaysFromCivil(civil.year, 1, 1)) + 1;
}

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    // Compares with the room left instead of adding first, so the sum cannot overflow.
    if (ticks > MaxTicks - m_Ticks) {
        return DateTime(MaxTicks, m_Kind);
    }
    if (ticks < -m_Ticks) {
        return DateTime(0, m_Kind);
    }
    return DateTime(m_Ticks + ticks, m_Kind);
}

// The five fractional Add methods share AddScaled and its rounding: adding 0.4 milliseconds
// changes nothing, and 1.0006 seconds adds 1001 milliseconds.
DateTime DateTime::AddMilliseconds(double value) const {
    return AddScaled(*this, value, TimeSpan::TicksPerMillisecond);
}
DateTime DateTime::AddSeconds(double value) const {
    return AddScaled(*this, value, TimeSpan::TicksPerSecond);
}
DateTime DateTime::AddMinutes(double value) const {
    return AddScaled(*this, value, TimeSpan::TicksPerMinute);
}
DateTime DateTime::AddHours(double value) const {
    return AddScaled(*this, value, TimeSpan::TicksPerHour);
}
// A day is a fixed 24 hours, even for a local time that crosses a daylight-saving change.
DateTime DateTime::AddDays(double value) const {
    return AddScaled(*this, value, TimeSpan::TicksPerDay);
}

DateTime DateTime::AddMonths(int months) const {
    Civil civil = CivilFromDays(m_Ticks / TimeSpan::TicksPerDay);
    // Counts months from year 0 so that carrying over years is a plain division. 2024-01-31 plus
    // one month gives 24289, which is year 2024 and month 2.
    std::int64_t total = static_cast<std::int64_t>(civil.year) * 12 + (civil.month - 1) + months;
    std::int64_t year = total / 12;
    int month = static_cast<int>(total % 12) + 1;
    // Must come before month is used, since a negative total also leaves a negative remainder.
    if (year < 1) {
        return DateTime(0, m_Kind);
    }
    if (year > 9999) {
        return DateTime(MaxTicks, m_Kind);
    }
    // A day the target month lacks becomes its last day, so January 31 turns into February 29 in
    // 2024. The time of day is carried over unchanged.
    int day = civil.day < DaysInMonth(static_cast<int>(year), month)
                  ? civil.day
                  : DaysInMonth(static_cast<int>(year), month);
    return DateTime(DaysFromCivil(static_cast<int>(year), month, day) * TimeSpan::TicksPerDay +
                        m_Ticks % TimeSpan::TicksPerDay,
                    m_Kind);
}

// An unspecified kind is taken as local time here, whereas ToLocalTime takes it as UTC.
DateTime DateTime::ToUniversalTime() const {
    if (m_Kind == DateTimeKind::Utc) {
        return *this;
    }
    // The offset is that of the instant itself; take it at the local reading, then correct once.
    TimeSpan offset = LocalOffset(DateTime(m_Ticks, DateTimeKind::Utc));
    // For 12:00 at +02:00 the first lookup uses 12:00 UTC and this one 10:00 UTC, which matters
    // when the offset changes between the two.
    offset = LocalOffset(DateTime(m_Ticks - offset.Ticks(), DateTimeKind::Utc));
    return DateTime(m_Ticks, DateTimeKind::Utc).AddTicks(-offset.Ticks());
}

DateTime DateTime::ToLocalTime() const {
    if (m_Kind == DateTimeKind::Local) {
        return *this;
    }
    return DateTime(m_Ticks, DateTimeKind::Local).AddTicks(LocalOffset(*this).Ticks());
}

std::int64_t DateTime::ToUnixMilliseconds() const {
    // Only a local time is converted; an unspecified one is counted as if it were UTC.
    std::int64_t ticks = m_Kind == DateTimeKind::Local ? ToUniversalTime().m_Ticks : m_Ticks;
    std::int64_t delta = ticks - UnixEpochTicks;
    // Floor, so that instants before 1970 round down like the platform's Unix conversions.
    std::int64_t millis = delta / TimeSpan::TicksPerMillisecond;
    // Integer division rounds towards zero, so one tick before 1970 would give 0; the negative
    // remainder takes it down to -1.
    return delta % TimeSpan::TicksPerMillisecond < 0 ? millis - 1 : millis;
}

std::int64_t DateTime::ToUnixSeconds() const {
    std::int64_t millis = ToUnixMilliseconds();
    // The same flooring for seconds: -1 millisecond gives -1, while -1000 gives exactly -1 without
    // the correction.
    return millis / 1000 - (millis % 1000 < 0 ? 1 : 0);
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    constexpr std::int64_t limit = MaxTicks / TimeSpan::TicksPerSecond;
    // Clamped before multiplying so that the product stays within MaxTicks; AddTicks then limits
    // the sum.
    seconds = seconds > limit ? limit : (seconds < -limit ? -limit : seconds);
    return DateTime(UnixEpochTicks, DateTimeKind::Utc).AddTicks(seconds * TimeSpan::TicksPerSecond);
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
    constexpr std::int64_t limit = MaxTicks / TimeSpan::TicksPerMillisecond;
    milliseconds = milliseconds > limit ? limit : (milliseconds < -limit ? -limit : milliseconds);
    return DateTime(UnixEpochTicks, DateTimeKind::Utc).AddTicks(milliseconds * TimeSpan::TicksPerMillisecond);
}

std::string DateTime::ToString(std::string_view format) const {
    Civil civil = CivilFromDays(m_Ticks / TimeSpan::TicksPerDay);
    std::string out;
    out.reserve(format.size() + 8);
    std::size_t i = 0;
    // Each pass handles one run and skips n characters. Cases that consume a different length set
    // n themselves.
    while (i < format.size()) {
        char c = format[i];
        std::size_t n = RepeatCount(format, i);
        switch (c) {
            case 'y':
                // One or two letters print the year within its century, so 2005 is "5" for "y" and
                // "05" for "yy". Longer runs pad the full year.
                if (n <= 2) {
                    AppendNumber(out, civil.year % 100, static_cast<int>(n));
                } else {
                    AppendNumber(out, civil.year, static_cast<int>(n));
                }
                break;
            case 'M':
                if (n >= 4) {
                    out += kMonthNames[civil.month - 1];
                } else if (n == 3) {
                    out.append(kMonthNames[civil.month - 1], 3);
                } else {
                    AppendNumber(out, civil.month, static_cast<int>(n));
                }
                break;
            case 'd':
                if (n >= 4) {
                    out += kDayNames[DayOfWeek()];
                } else if (n == 3) {
                    out.append(kDayNames[DayOfWeek()], 3);
                } else {
                    AppendNumber(out, civil.day, static_cast<int>(n));
                }
                break;
            case 'H':
                AppendNumber(out, Hour(), n >= 2 ? 2 : 1);
                break;
            case 'h':
                // Hours 0 and 12 both show as 12, and 13 shows as 1.
                AppendNumber(out, Hour() % 12 == 0 ? 12 : Hour() % 12, n >= 2 ? 2 : 1);
                break;
            case 'm':
                AppendNumber(out, Minute(), n >= 2 ? 2 : 1);
                break;
            case 's':
                AppendNumber(out, Second(), n >= 2 ? 2 : 1);
                break;
            case 'f':
            case 'F': {
                std::size_t digits = n > 7 ? 7 : n;
                std::string fraction;
                // Padded to all seven digits and then cut, never rounded: 1230000 ticks are
                // "1230000", so "fff" gives "123".
                AppendNumber(fraction, m_Ticks % TimeSpan::TicksPerSecond, 7);
                fraction.resize(digits);
                if (c == 'F') {
                    while (!fraction.empty() && fraction.back() == '0') {
                        fraction.pop_back();
                    }
                    // When 'F' leaves no digits, the point already written goes too, so "ss.FFF"
                    // on a whole second ends after the seconds.
                    if (fraction.empty() && !out.empty() && out.back() == '.') {
                        out.pop_back();
                    }
                }
                out += fraction;
                break;
            }
            case 't':
                out += n >= 2 ? (Hour() < 12 ? "AM" : "PM") : (Hour() < 12 ? "A" : "P");
                break;
            case 'K':
                if (m_Kind == DateTimeKind::Utc) {
                    out += 'Z';
                } else if (m_Kind == DateTimeKind::Local) {
                    // The offset is looked up for the UTC instant, so it is the one in force at
                    // that time. -210 minutes prints as "-03:30"; an unspecified kind prints
                    // nothing.
                    std::int64_t minutes = LocalOffset(ToUniversalTime()).Ticks() / TimeSpan::TicksPerMinute;
                    out += minutes < 0 ? '-' : '+';
                    minutes = minutes < 0 ? -minutes : minutes;
                    AppendNumber(out, minutes / 60, 2);
                    out += ':';
                    AppendNumber(out, minutes % 60, 2);
                }
                n = 1;
                break;
            case '\'':
            case '"':
            case '\\': {
                FormatLiteral literal = FormatLiteral::Read(format, i);
                out.append(literal.text);
                // A quoted or escaped part is skipped by its own length in the format, not by the
                // run of equal quote characters.
                n = literal.length;
                break;
            }
            default:
                out += c;
                n = 1;
                break;
        }
        i += n;
    }
    return out;
}

std::string DateTime::ToIsoString() const {
    // The fraction appears with all seven digits or not at all. A local time gets no offset, so
    // its text does not tell the zone.
    std::string text = ToString(m_Ticks % TimeSpan::TicksPerSecond != 0 ? "yyyy-MM-ddTHH:mm:ss.fffffff"
                                                                        : "yyyy-MM-ddTHH:mm:ss");
    if (m_Kind == DateTimeKind::Utc) {
        text += 'Z';
    }
    return text;
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view format) {
    // Fields the format leaves out keep these values, so a time-only format gives a time on
    // 0001-01-01.
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    std::int64_t fraction = 0;
    int pm = -1;
    bool twelveHour = false;
    DateTimeKind kind = DateTimeKind::Unspecified;
    std::int64_t offsetMinutes = 0;
    bool hasOffset = false;
    std::size_t at = 0;
    std::size_t i = 0;
    while (i < format.size()) {
        char c = format[i];
        std::size_t n = RepeatCount(format, i);
        int value = 0;
        switch (c) {
            case 'y':
                // Two-digit years land in 2000-2099, so "75" is 2075. A run of four needs exactly
                // four digits.
                if (!ReadDigits(text, at, n <= 2 ? 2 : static_cast<int>(n), n <= 2 ? 2 : 4, value)) {
                    return std::nullopt;
                }
                year = n <= 2 ? 2000 + value : value;
                break;
            case 'M':
            case 'd':
            case 'H':
            case 'h':
            case 'm':
            case 's':
                // A single letter accepts one or two digits and a double one needs two. Month and
                // day names cannot be read, so longer runs fail.
                if (n > 2 || !ReadDigits(text, at, static_cast<int>(n), 2, value)) {
                    return std::nullopt;
                }
                (c == 'M' ? month : c == 'd' ? day : c == 'm' ? minute : c == 's' ? second : hour) = value;
                twelveHour = twelveHour || c == 'h';
                break;
            case 'f':
            case 'F': {
                int digits = n > 7 ? 7 : static_cast<int>(n);
                std::size_t start = at;
                // 'f' needs every digit, while 'F' takes as many as there are, even none.
                if (!ReadDigits(text, at, c == 'f' ? digits : 0, digits, value)) {
                    return std::nullopt;
                }
                fraction = value;
                // Scales what was read to seven digits: "25" becomes 2500000 ticks, a quarter of a
                // second.
                for (std::size_t k = at - start; k < 7; ++k) {
                    fraction *= 10;
                }
                break;
            }
            case 't':
                if (at < text.size() && (text[at] == 'A' || text[at] == 'P')) {
                    pm = text[at] == 'P' ? 1 : 0;
                    // "tt" also accepts a lone A or P; the M is consumed only when it is there.
                    at += n >= 2 && at + 1 < text.size() && text[at + 1] == 'M' ? 2 : 1;
                } else {
                    return std::nullopt;
                }
                break;
            case 'K':
                n = 1;
                // The zone is optional: with neither Z nor a sign nothing is consumed and the kind
                // stays unspecified.
                if (at < text.size() && text[at] == 'Z') {
                    kind = DateTimeKind::Utc;
                    ++at;
                } else if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
                    int sign = text[at] == '-' ? -1 : 1;
                    int hours = 0;
                    int minutes = 0;
                    ++at;
                    if (!ReadDigits(text, at, 2, 2, hours)) {
                        return std::nullopt;
                    }
                    if (at < text.size() && text[at] == ':') {
                        ++at;
                    }
                    if (!ReadDigits(text, at, 2, 2, minutes) || hours > 14 || minutes > 59) {
                        return std::nullopt;
                    }
                    hasOffset = true;
                    // The sign covers the minutes too, so "-03:30" and "-0330" both give -210.
                    offsetMinutes = sign * (hours * 60 + minutes);
                }
                break;
            case '\'':
            case '"':
            case '\\': {
                FormatLiteral literal = FormatLiteral::Read(format, i);
                // A backslash must escape something.
                if ((c == '\\' && literal.text.empty()) ||
                    text.substr(at, literal.text.size()) != literal.text) {
                    return std::nullopt;
                }
                // Each case advances only over characters it matched, so `at` never passes the end
                // of the text and the substr above cannot throw.
                at += literal.text.size();
                n = literal.length;
                break;
            }
            default:
                if (at >= text.size() || text[at] != c) {
                    return std::nullopt;
                }
                ++at;
                n = 1;
                break;
        }
        i += n;
    }
    // Trailing text the format does not cover makes the parse fail.
    if (at != text.size()) {
        return std::nullopt;
    }
    if (twelveHour) {
        if (hour < 1 || hour > 12) {
            return std::nullopt;
        }
        // 12 AM becomes 0 and 12 PM becomes 12. Without a marker the hour counts as morning.
        hour = hour % 12 + (pm == 1 ? 12 : 0);
    }
    auto result = FromParts(year, month, day, hour, minute, second, 0, kind);
    if (!result) {
        return std::nullopt;
    }
    // The fraction is added separately because FromParts takes whole milliseconds and would lose
    // the finer digits.
    DateTime value = result->AddTicks(fraction);
    // A time with an offset is returned as UTC: 12:00+02:00 becomes 10:00 UTC.
    if (hasOffset) {
        value =
            DateTime(value.Ticks(), DateTimeKind::Utc).AddTicks(-offsetMinutes * TimeSpan::TicksPerMinute);
    }
    return value;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    static constexpr std::string_view kForms[] = {
        "yyyy-MM-ddTHH:mm:ss.FFFFFFFK",
        "yyyy-MM-ddTHH:mm:ssK",
        "yyyy-MM-ddTHH:mmK",
        "yyyy-MM-dd HH:mm:ss.FFFFFFFK",
        "yyyy-MM-dd HH:mm:ssK",
        "yyyy-MM-dd HH:mmK",
        "yyyy-MM-dd",
        "yyyy/MM/dd HH:mm:ss.FFFFFFF",
        "yyyy/MM/dd HH:mm:ss",
        "yyyy/MM/dd HH:mm",
        "yyyy/MM/dd",
        "yyyyMMddHHmmss",
    };
    // The first form that fits the whole text wins. Text without a fraction fails the forms that
    // have a point and is caught by a later one.
    for (std::string_view form : kForms) {
        if (auto value = ParseExact(text, form)) {
            return value;
        }
    }
    return std::nullopt;
}

}  // namespace eng
