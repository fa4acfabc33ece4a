#pragma once

#include "engine/text/TimeSpan.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

enum class DateTimeKind : std::int32_t { Unspecified = 0, Utc = 1, Local = 2 };

// A calendar instant in ticks of 100 ns since 0001-01-01 00:00 (proleptic Gregorian), with the kind of
// clock it was read from. Comparison and difference look at the ticks only, as the game's platform did.
class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    constexpr DateTime() = default;
    constexpr explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : m_Ticks(ticks < 0 ? 0 : (ticks > MaxTicks ? MaxTicks : ticks)), m_Kind(kind) {}
    // Out-of-range parts give MinValue; FromParts reports them instead.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);
    static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0, int millisecond = 0,
                                             DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue() { return DateTime(); }
    static constexpr DateTime MaxValue() { return DateTime(MaxTicks); }
    static DateTime UtcNow();
    static DateTime Now();
    static DateTime Today() { return Now().Date(); }

    // The clock behind Now and UtcNow: UTC ticks. Tests set a fixed one; an empty function restores the
    // system's.
    static void SetClock(std::function<std::int64_t()> utcTicks);
    // The local zone's offset from UTC; by default the system's zone at each instant. Tests pin it.
    static void SetLocalOffset(std::optional<TimeSpan> offset);
    static TimeSpan LocalOffset(DateTime utc);

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    constexpr std::int64_t Ticks() const { return m_Ticks; }
    constexpr DateTimeKind Kind() const { return m_Kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(m_Ticks / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(m_Ticks / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(m_Ticks / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(m_Ticks / TimeSpan::TicksPerMillisecond % 1000); }
    // Sunday 0 to Saturday 6.
    int DayOfWeek() const { return static_cast<int>((m_Ticks / TimeSpan::TicksPerDay + 1) % 7); }
    int DayOfYear() const;
    DateTime Date() const { return DateTime(m_Ticks - m_Ticks % TimeSpan::TicksPerDay, m_Kind); }
    TimeSpan TimeOfDay() const { return TimeSpan(m_Ticks % TimeSpan::TicksPerDay); }

    // Additions clamp at MinValue and MaxValue.
    DateTime AddTicks(std::int64_t ticks) const;
    DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    // Keeps the day, cut to the new month's last day.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const { return AddMonths(years * 12); }

    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return AddTicks(-span.Ticks()); }
    TimeSpan operator-(DateTime other) const { return TimeSpan(m_Ticks - other.m_Ticks); }
    constexpr bool operator==(const DateTime& other) const { return m_Ticks == other.m_Ticks; }
    constexpr auto operator<=>(const DateTime& other) const { return m_Ticks <=> other.m_Ticks; }

    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;
    DateTime SpecifyKind(DateTimeKind kind) const { return DateTime(m_Ticks, kind); }

    // Seconds and milliseconds since 1970-01-01 UTC (a local value is converted first).
    std::int64_t ToUnixSeconds() const;
    std::int64_t ToUnixMilliseconds() const;
    static DateTime FromUnixSeconds(std::int64_t seconds);
    static DateTime FromUnixMilliseconds(std::int64_t milliseconds);

    // Custom formats of the invariant culture: yyyy yy MM M MMM MMMM dd d ddd dddd HH H hh h mm m ss s
    // f..fffffff F..FFFFFFF tt K, quoted 'literals' and \-escapes; any other character stands for itself.
    std::string ToString(std::string_view format) const;
    // "yyyy-MM-ddTHH:mm:ss[.fffffff][Z]": the round-trip text the wire carries.
    std::string ToIsoString() const;

    // Reads exactly the given custom format (numeric fields only, plus tt and K).
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view format);
    // ISO 8601 ("2024-03-05", "2024-03-05T10:20:30.123Z", "+09:00" offsets, ' ' instead of 'T') and
    // "yyyy/MM/dd[ HH:mm[:ss[.fff]]]". An offset or Z gives a UTC value.
    static std::optional<DateTime> Parse(std::string_view text);

private:
    std::int64_t m_Ticks = 0;
    DateTimeKind m_Kind = DateTimeKind::Unspecified;
};

}  // namespace eng
