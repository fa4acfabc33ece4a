/*
 * Converts between text and numbers or flags with from_chars and to_chars, which ignore the
 * process locale. The parsers trim blanks, then accept a text only if the conversion consumes it
 * to the last character. The integer and real parsers are thin wrappers over two templates.
 * ToGeneral takes rounded digits from to_chars and lays them out itself, as plain decimals or with
 * an exponent.
 */
#include "engine/text/NumberText.h"

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

namespace eng {
namespace {

std::string_view TrimNumberText(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

template <class T>
std::optional<T> ParseInteger(std::string_view text) {
    text = TrimNumberText(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // from_chars accepts a minus but no plus, so the plus is removed by hand. Without this
        // check "+-5" would then read as -5.
        if (!text.empty() && text.front() == '-') {
            return std::nullopt;
        }
    }
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check turns down leftovers such as "12x", where from_chars succeeds after the 2.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

template <class T>
std::optional<T> ParseReal(std::string_view text) {
    text = TrimNumberText(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    // from_chars would also read "inf" and "nan"; the game's numbers are always finite digits.
    if (text.empty() || (!(text.back() >= '0' && text.back() <= '9') && text.back() != '.')) {
        return std::nullopt;
    }
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<std::int32_t> NumberText::ParseInt32(std::string_view text) {
    return ParseInteger<std::int32_t>(text);
}
std::optional<std::int64_t> NumberText::ParseInt64(std::string_view text) {
    return ParseInteger<std::int64_t>(text);
}
std::optional<std::uint32_t> NumberText::ParseUInt32(std::string_view text) {
    return ParseInteger<std::uint32_t>(text);
}
std::optional<std::uint64_t> NumberText::ParseUInt64(std::string_view text) {
    return ParseInteger<std::uint64_t>(text);
}
std::optional<float> NumberText::ParseFloat(std::string_view text) {
    return ParseReal<float>(text);
}
std::optional<double> NumberText::ParseDouble(std::string_view text) {
    return ParseReal<double>(text);
}

std::optional<bool> NumberText::ParseBool(std::string_view text) {
    text = TrimNumberText(text);
    auto equals = [text](std::string_view word) {
        if (text.size() != word.size()) {
            return false;
        }
        for (std::size_t i = 0; i < word.size(); ++i) {
            // Only the text is lowered, so the words compared against must be in lower case.
            char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] + 32) : text[i];
            if (c != word[i]) {
                return false;
            }
        }
        return true;
    };
    if (equals("true")) {
        return true;
    }
    if (equals("false")) {
        return false;
    }
    return std::nullopt;
}

std::string NumberText::ToShortest(float value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so the length comes from the returned pointer.
    return std::string(buffer, result.ptr);
}

std::string NumberText::ToShortest(double value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// Rounds once, in scientific form, then moves the point. With 7 digits, 1234.5 becomes
// "1.234500e+03", which leaves mantissa "12345" and exponent 3, and so "1234.5".
std::string NumberText::ToGeneral(double value, int digits) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-Infinity" : "Infinity";
    }
    // The cap of 17 also bounds the fixed buffers and the strings of zeros below.
    digits = digits < 1 ? 1 : (digits > 17 ? 17 : digits);
    char buffer[64];
    auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, digits - 1);
    std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    bool negative = text.front() == '-';
    if (negative) {
        text.remove_prefix(1);
    }
    std::size_t e = text.find('e');
    int exponent = 0;
    // from_chars rejects a plus sign, so the one in "e+03" is skipped; a minus is left for it to
    // read.
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(), exponent);
    // Built in place: a text holds dozens of numbers, and each piece as a string of its own costs more than
    // the digits do.
    char mantissa[24];
    std::size_t size = 0;
    for (char c : text.substr(0, e)) {
        if (c != '.') {
            mantissa[size++] = c;
        }
    }
    while (size > 1 && mantissa[size - 1] == '0') {
        --size;
    }
    // Returning before the sign is written makes negative zero come out as "0".
    if (size == 1 && mantissa[0] == '0') {
        return "0";
    }
    char out[64];
    std::size_t length = 0;
    auto put = [&out, &length](std::string_view piece) {
        piece.copy(out + length, piece.size());
        length += piece.size();
    };
    const std::string_view digitsText(mantissa, size);
    if (negative) {
        put("-");
    }
    // The exponent is the one after rounding: 9.99 with 2 digits is "1.0e+01" by now and prints as
    // "10".
    if (exponent >= -5 && exponent < digits) {
        if (exponent < 0) {
            put("0.");
            // The smallest exponent here is -5, which needs exactly these four zeros. For 0.00012
            // the exponent is -4, so three go before "12".
            put(std::string_view("0000", static_cast<std::size_t>(-exponent - 1)));
            put(digitsText);
        } else {
            std::size_t integerDigits = static_cast<std::size_t>(exponent) + 1;
            if (size <= integerDigits) {
                put(digitsText);
                // Puts back zeros that were trimmed from the mantissa but hold integer places:
                // 1200 has mantissa "12" and needs two.
                put(std::string_view("00000000000000000", integerDigits - size));
            } else {
                put(digitsText.substr(0, integerDigits));
                put(".");
                put(digitsText.substr(integerDigits));
            }
        }
        return std::string(out, length);
    }
    put(digitsText.substr(0, 1));
    if (size > 1) {
        put(".");
        put(digitsText.substr(1));
    }
    put(exponent < 0 ? "E-" : "E+");
    int magnitude = exponent < 0 ? -exponent : exponent;
    // The exponent has at least two digits: 1.5e-7 gives "1.5E-07".
    if (magnitude < 10) {
        put("0");
    }
    length = static_cast<std::size_t>(std::to_chars(out + length, out + sizeof out, magnitude).ptr - out);
    return std::string(out, length);
}

double NumberText::RoundHalfEven(double value, int digits) {
    // Scale, round to the even neighbour, scale back: the platform's Math.Round(value, digits). The powers
    // are exact doubles, the values pow gives, without its cost on every rounded number of a text.
    static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    // From 1e16 up a double has no fraction left to round. Such values, non-finite ones and digit
    // counts outside the table come back unchanged.
    if (digits < 0 || digits > 15 || !std::isfinite(value) || std::fabs(value) >= 1e16) {
        return value;
    }
    const double power = kPowers[digits];
    // nearbyint follows the current rounding mode, by default ties to even: 0.125 at 2 digits
    // scales to 12.5, rounds to 12 and gives 0.12.
    return std::nearbyint(value * power) / power;
}

}  // namespace eng
