#pragma once

#include "engine/math/Vector.h"
#include "engine/text/DateTime.h"
#include "engine/text/EnumTable.h"
#include "engine/text/TimeSpan.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Conversions between texts and values that never fail: a text that does not convert gives the type's zero.
struct NEncoder {
    // "1", "True", "true" and "0", "False", "false"; any other text is true when it reads as a non-zero
    // integer.
    static bool StrToBool(std::string_view text);
    // Decimal numbers with blanks around and a leading sign; 0 for a text that does not read or does not fit.
    static std::int32_t StrToInt32(std::string_view text);
    static std::uint8_t StrToByte(std::string_view text);
    static std::uint32_t StrToUInt(std::string_view text);
    static std::int16_t StrToShort(std::string_view text);
    static std::int64_t StrToLong(std::string_view text);
    static std::uint64_t StrToULong(std::string_view text);
    // Also a decimal point, an exponent and "," group separators in the whole part.
    static float StrToSingle(std::string_view text);
    // "x y z" split at every space; missing components are 0, further pieces are ignored.
    static eng::Vector3 StrToVector3(std::string_view text);

    static std::string Int32ToStr(std::int32_t value);
    static std::string LongToStr(std::int64_t value);
    static std::string ULongToStr(std::uint64_t value);
    static std::string ByteToStr(std::uint8_t value);
    // The general form: at most 7 significant digits, no trailing zeros.
    static std::string FloatToStr(float value);
    // "True" or "False", as StrToBool reads them back.
    static std::string BoolToStr(bool value);
    // The text's UTF-8 bytes.
    static std::vector<std::uint8_t> GetStringToByte(std::string_view text);

    // "1023Byte", "1KB", ... "YB": whole units of 1024; a negative count stays in bytes.
    static std::string BytesToString(std::int64_t byteCount);
    // The two largest units with their localised labels ("1Day 0Hour"); empty for a negative span.
    static std::string TimeToString(eng::TimeSpan span);
    // "2:3:4:5", "1:5:3", "05:03"; empty for a negative span.
    static std::string TimeToStringColon(eng::TimeSpan span);
    // The first date on or after the start that falls on the weekday (Sunday 0 to Saturday 6), time of day
    // kept.
    static eng::DateTime GetNextWeekday(eng::DateTime start, int weekday);

    // A value's name with letter case ignored, or its number; empty for a text that names no value.
    template <eng::TabledEnum E>
    static std::optional<E> ParseEnum(std::string_view text) {
        return eng::EnumParse<E>(text, true);
    }
};
