#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// Number and flag texts in the invariant culture. Parsing never throws: an unusable text gives an empty
// result.
struct NumberText {
    // Blanks around the number and a leading '+' or '-' are allowed; values out of range fail.
    static std::optional<std::int32_t> ParseInt32(std::string_view text);
    static std::optional<std::int64_t> ParseInt64(std::string_view text);
    static std::optional<std::uint32_t> ParseUInt32(std::string_view text);
    static std::optional<std::uint64_t> ParseUInt64(std::string_view text);
    // Decimal point and exponent allowed; infinities, NaN and overflow fail.
    static std::optional<float> ParseFloat(std::string_view text);
    static std::optional<double> ParseDouble(std::string_view text);
    // "True" and "False" in any letter case, blanks around allowed.
    static std::optional<bool> ParseBool(std::string_view text);

    // Shortest text that reads back to the same value ("0.1", "1e+20").
    static std::string ToShortest(float value);
    static std::string ToShortest(double value);
    // The general form with at most `digits` significant digits and no trailing zeros ("G7" for floats).
    static std::string ToGeneral(double value, int digits);
    static std::string ToText(bool value) { return value ? "True" : "False"; }

    // Rounds to `digits` decimals with ties to the even neighbour.
    static double RoundHalfEven(double value, int digits);
};

}  // namespace eng
