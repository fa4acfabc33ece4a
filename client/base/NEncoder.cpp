/*
 * Reads numbers, flags and vectors out of text, and writes values, byte counts and time spans as
 * text for display. The number readers leave the parsing to eng::NumberText and put 0 in place of
 * a missing result; the two narrow integer types are parsed at 64 bits and then pass through
 * InRange. Vectors are read piece by piece by the float reader, which drops group separators
 * first. The functions keep no state, but TimeToString takes its labels from NUtil::Localize.
 */
#include "client/base/NEncoder.h"

#include "client/base/NUtil.h"
#include "engine/text/NumberText.h"
#include "engine/text/TextFormat.h"

#include <array>
#include <limits>

namespace {

// Narrows only after the range check, so a value too large becomes 0 instead of wrapping: "300"
// read as a byte gives 0, not 44.
template <class T>
T InRange(std::optional<std::int64_t> value) {
    if (!value || *value < std::numeric_limits<T>::min() || *value > std::numeric_limits<T>::max()) {
        return 0;
    }
    return static_cast<T>(*value);
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Group separators count only between digits of the whole part, as the platform's thousands style reads them.
std::string WithoutGroupSeparators(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // Turns false at the first point or exponent letter and stays so: commas after it are kept and
    // left for the parser to judge.
    bool inWholePart = true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '.' || c == 'e' || c == 'E') {
            inWholePart = false;
        }
        // Looks at the last character kept, not at the next one: "1,234.5" becomes "1234.5",
        // "1,,2" loses both commas, while the comma in ",5" stays.
        if (c == ',' && inWholePart && !out.empty() && IsDigit(out.back())) {
            continue;
        }
        out += c;
    }
    return out;
}

}  // namespace

bool NEncoder::StrToBool(std::string_view text) {
    if (text == "1" || text == "True" || text == "true") {
        return true;
    }
    if (text == "0" || text == "False" || text == "false") {
        return false;
    }
    // Letter case matters above: "TRUE" matches neither list, does not read as an integer and so
    // gives false, while "2" gives true.
    return StrToInt32(text) != 0;
}

std::int32_t NEncoder::StrToInt32(std::string_view text) {
    return eng::NumberText::ParseInt32(text).value_or(0);
}

std::uint8_t NEncoder::StrToByte(std::string_view text) {
    return InRange<std::uint8_t>(eng::NumberText::ParseInt64(text));
}

std::uint32_t NEncoder::StrToUInt(std::string_view text) {
    return eng::NumberText::ParseUInt32(text).value_or(0);
}

std::int16_t NEncoder::StrToShort(std::string_view text) {
    return InRange<std::int16_t>(eng::NumberText::ParseInt64(text));
}

std::int64_t NEncoder::StrToLong(std::string_view text) {
    return eng::NumberText::ParseInt64(text).value_or(0);
}

std::uint64_t NEncoder::StrToULong(std::string_view text) {
    return eng::NumberText::ParseUInt64(text).value_or(0);
}

float NEncoder::StrToSingle(std::string_view text) {
    if (text.empty()) {
        return 0.0f;
    }
    return eng::NumberText::ParseFloat(WithoutGroupSeparators(text)).value_or(0.0f);
}

eng::Vector3 NEncoder::StrToVector3(std::string_view text) {
    eng::Vector3 vector{0.0f, 0.0f, 0.0f};
    std::size_t start = 0;
    // Two spaces in a row enclose an empty piece that still uses up a component: "1  2" gives (1,
    // 0, 2). After a trailing space start equals the size, which substr accepts, and the piece is
    // empty.
    for (int component = 0; component < 3 && start <= text.size(); ++component) {
        std::size_t end = text.find(' ', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        vector[component] = StrToSingle(text.substr(start, end - start));
        if (end == text.size()) {
            break;
        }
        start = end + 1;
    }
    return vector;
}

std::string NEncoder::Int32ToStr(std::int32_t value) {
    return std::to_string(value);
}

std::string NEncoder::LongToStr(std::int64_t value) {
    return std::to_string(value);
}

std::string NEncoder::ULongToStr(std::uint64_t value) {
    return std::to_string(value);
}

std::string NEncoder::ByteToStr(std::uint8_t value) {
    return std::to_string(value);
}

std::string NEncoder::FloatToStr(float value) {
    // Widening exposes the float's binary error (0.1f becomes 0.10000000149...); stopping at seven
    // digits hides it again and gives "0.1".
    return eng::NumberText::ToGeneral(static_cast<double>(value), 7);
}

std::string NEncoder::BoolToStr(bool value) {
    return eng::NumberText::ToText(value);
}

std::vector<std::uint8_t> NEncoder::GetStringToByte(std::string_view text) {
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

std::string NEncoder::BytesToString(std::int64_t byteCount) {
    static constexpr std::array<std::string_view, 9> kUnits{"Byte", "KB", "MB", "GB", "TB",
                                                            "PB",   "EB", "ZB", "YB"};
    std::size_t unit = 0;
    // Each division drops the remainder, so 1536 shows as "1KB". The unit check keeps the index
    // inside kUnits.
    while (byteCount >= 1024 && unit + 1 < kUnits.size()) {
        byteCount /= 1024;
        ++unit;
    }
    return eng::TextFormat::Format("{0}{1}", byteCount, kUnits[unit]);
}

std::string NEncoder::TimeToString(eng::TimeSpan span) {
    if (span.Ticks() < 0) {
        return {};
    }
    // The largest unit that reaches 1 picks the branch, so the order from days to seconds matters.
    // A span of 90 seconds shows 1 minute and 30 seconds; a zero span falls through to 0 seconds.
    if (span.Days() >= 1) {
        return eng::TextFormat::Format("{0}{1} {2}{3}", span.Days(), NUtil::Localize("Time_Label_Day"),
                                       span.Hours(), NUtil::Localize("Time_Label_Hour"));
    }
    if (span.Hours() >= 1) {
        return eng::TextFormat::Format("{0}{1} {2}{3}", span.Hours(), NUtil::Localize("Time_Label_Hour"),
                                       span.Minutes(), NUtil::Localize("Time_Label_Minute"));
    }
    if (span.Minutes() >= 1) {
        return eng::TextFormat::Format("{0}{1} {2}{3}", span.Minutes(), NUtil::Localize("Time_Label_Minute"),
                                       span.Seconds(), NUtil::Localize("Time_Label_Second"));
    }
    return eng::TextFormat::Format("{0}{1}", span.Seconds(), NUtil::Localize("Time_Label_Second"));
}

std::string NEncoder::TimeToStringColon(eng::TimeSpan span) {
    if (span.Ticks() < 0) {
        return {};
    }
    if (span.Days() >= 1) {
        return eng::TextFormat::Format("{0}:{1}:{2}:{3}", span.Days(), span.Hours(), span.Minutes(),
                                       span.Seconds());
    }
    if (span.Hours() >= 1) {
        return eng::TextFormat::Format("{0}:{1}:{2}", span.Hours(), span.Minutes(), span.Seconds());
    }
    // Only this short form pads its numbers; a zero span gives "00:00".
    return eng::TextFormat::Format("{0:D2}:{1:D2}", span.Minutes(), span.Seconds());
}

eng::DateTime NEncoder::GetNextWeekday(eng::DateTime start, int weekday) {
    // A weekday number outside 0 to 6 still names a weekday: never a step back in time.
    int target = ((weekday % 7) + 7) % 7;
    // Adding 7 keeps the remainder from going negative: from Wednesday (3) to Monday (1) is (1 - 3
    // + 7) % 7 = 5 days. A start already on the weekday gives 0 and is returned unchanged.
    int days = (target - start.DayOfWeek() + 7) % 7;
    return start.AddTicks(days * eng::TimeSpan::TicksPerDay);
}
