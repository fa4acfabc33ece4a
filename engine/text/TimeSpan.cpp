#include "engine/text/TimeSpan.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace eng {
namespace {

TimeSpan FromUnits(double value, double ticksPerUnit) {
    // Round to whole milliseconds; a value beyond the tick range clamps rather than overflows.
    double millis = std::round(value * (ticksPerUnit / TimeSpan::TicksPerMillisecond));
    double ticks = millis * TimeSpan::TicksPerMillisecond;
    if (!(ticks == ticks)) {
        return TimeSpan();
    }
    if (ticks >= 9.2e18) {
        return TimeSpan(std::numeric_limits<std::int64_t>::max());
    }
    if (ticks <= -9.2e18) {
        return TimeSpan(std::numeric_limits<std::int64_t>::min());
    }
    return TimeSpan(static_cast<std::int64_t>(ticks));
}

// Reads a run of digits; false when there is none or it overflows.
bool ReadNumber(std::string_view& text, std::int64_t& value, int maxDigits = 18) {
    std::size_t count = 0;
    while (count < text.size() && text[count] >= '0' && text[count] <= '9') {
        ++count;
    }
    if (count == 0 || count > static_cast<std::size_t>(maxDigits)) {
        return false;
    }
    std::from_chars(text.data(), text.data() + count, value);
    text.remove_prefix(count);
    return true;
}

}  // namespace

TimeSpan TimeSpan::FromDays(double days) {
    return FromUnits(days, TicksPerDay);
}
TimeSpan TimeSpan::FromHours(double hours) {
    return FromUnits(hours, TicksPerHour);
}
TimeSpan TimeSpan::FromMinutes(double minutes) {
    return FromUnits(minutes, TicksPerMinute);
}
TimeSpan TimeSpan::FromSeconds(double seconds) {
    return FromUnits(seconds, TicksPerSecond);
}
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return FromUnits(milliseconds, TicksPerMillisecond);
}

std::string TimeSpan::ToString() const {
    // Work on the magnitude as unsigned so that the smallest span does not overflow when negated.
    std::uint64_t magnitude =
        m_Ticks < 0 ? 0 - static_cast<std::uint64_t>(m_Ticks) : static_cast<std::uint64_t>(m_Ticks);
    std::uint64_t days = magnitude / TicksPerDay;
    std::uint64_t rest = magnitude % TicksPerDay;
    unsigned hours = static_cast<unsigned>(rest / TicksPerHour);
    unsigned minutes = static_cast<unsigned>(rest / TicksPerMinute % 60);
    unsigned seconds = static_cast<unsigned>(rest / TicksPerSecond % 60);
    unsigned fraction = static_cast<unsigned>(rest % TicksPerSecond);
    char buffer[48];
    char* out = buffer;
    if (m_Ticks < 0) {
        *out++ = '-';
    }
    if (days != 0) {
        out = std::to_chars(out, buffer + sizeof buffer, days).ptr;
        *out++ = '.';
    }
    auto two = [&out](unsigned v) {
        *out++ = static_cast<char>('0' + v / 10);
        *out++ = static_cast<char>('0' + v % 10);
    };
    two(hours);
    *out++ = ':';
    two(minutes);
    *out++ = ':';
    two(seconds);
    if (fraction != 0) {
        *out++ = '.';
        for (unsigned divisor = 1'000'000; divisor != 0; divisor /= 10) {
            *out++ = static_cast<char>('0' + fraction / divisor % 10);
        }
    }
    return std::string(buffer, out);
}

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    bool negative = false;
    if (!text.empty() && text.front() == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    std::int64_t first = 0;
    if (!ReadNumber(text, first, 8)) {
        return std::nullopt;
    }
    std::int64_t days = 0;
    std::int64_t hours = 0;
    std::int64_t minutes = 0;
    std::int64_t seconds = 0;
    std::int64_t fraction = 0;
    if (text.empty()) {
        days = first;
    } else {
        if (text.front() == '.') {
            days = first;
            text.remove_prefix(1);
            if (!ReadNumber(text, hours, 2)) {
                return std::nullopt;
            }
        } else {
            hours = first;
        }
        if (text.empty() || text.front() != ':') {
            return std::nullopt;
        }
        text.remove_prefix(1);
        if (!ReadNumber(text, minutes, 2)) {
            return std::nullopt;
        }
        if (!text.empty() && text.front() == ':') {
            text.remove_prefix(1);
            if (!ReadNumber(text, seconds, 2)) {
                return std::nullopt;
            }
            if (!text.empty() && text.front() == '.') {
                text.remove_prefix(1);
                std::size_t digits = 0;
                while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') {
                    ++digits;
                }
                if (digits == 0 || digits > 7) {
                    return std::nullopt;
                }
                for (std::size_t i = 0; i < 7; ++i) {
                    fraction = fraction * 10 + (i < digits ? text[i] - '0' : 0);
                }
                text.remove_prefix(digits);
            }
        }
        if (!text.empty() || hours > 23 || minutes > 59 || seconds > 59) {
            return std::nullopt;
        }
    }
    if (days > 10'675'199) {
        return std::nullopt;
    }
    // Summed without sign so that the smallest span reads back; beyond the tick range fails.
    std::uint64_t magnitude = static_cast<std::uint64_t>(days) * TicksPerDay + hours * TicksPerHour +
                              minutes * TicksPerMinute + seconds * TicksPerSecond + fraction;
    constexpr std::uint64_t limit = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    if (magnitude > limit + (negative ? 1 : 0)) {
        return std::nullopt;
    }
    return TimeSpan(negative ? static_cast<std::int64_t>(0 - magnitude)
                             : static_cast<std::int64_t>(magnitude));
}

}  // namespace eng
