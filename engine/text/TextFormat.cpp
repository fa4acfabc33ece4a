/*
 * Turns composite format strings and typed arguments into text. TryFormat walks the format once,
 * copies plain runs and hands each placeholder's argument to FormatValue, except for texts and
 * plain integers that it can write directly. FormatValue picks the route by the held type; numbers
 * become a Numeric and go to a standard letter format or to a custom pattern. Fixed, grouped,
 * percent and custom output work on the digit strings of a Decimal, scaled first and rounded
 * after, so no binary arithmetic disturbs the digits. Errors travel up as an empty optional with a
 * message, which FormatList logs before it returns the raw format.
 */
#include "engine/text/TextFormat.h"

#include "engine/core/Log.h"
#include "engine/text/FormatLiteral.h"
#include "engine/text/NumberText.h"

#include <charconv>
#include <cmath>
#include <type_traits>

namespace eng {
namespace {

// A number as decimal digit texts, so that rounding and scaling are exact on what the value really holds.
struct Decimal {
    bool negative = false;
    std::string integer;   // no sign; may hold leading zeros
    std::string fraction;  // any length
};

Decimal FromInteger(bool negative, std::uint64_t magnitude) {
    Decimal number;
    number.negative = negative;
    // The largest 64-bit value has 20 digits, so the conversion cannot run out of room and its
    // error code needs no check.
    char buffer[24];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude);
    number.integer.assign(buffer, result.ptr);
    return number;
}

Decimal FromReal(double value, int decimals) {
    Decimal number;
    // signbit also reports -0.0, whose sign the callers drop again once IsZero holds for the
    // rounded digits.
    number.negative = std::signbit(value);
    value = std::fabs(value);
    // Twenty digits beyond the ones kept settle every tie that a double can really hold.
    int precision = (decimals < 0 ? 0 : decimals) + 20;
    // The largest double has 309 digits before the point; 330 leaves room for them and the point
    // besides the fraction, so a finite value fits.
    std::string buffer(static_cast<std::size_t>(330 + precision), '\0');
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed,
                                precision);
    std::string_view text(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
    std::size_t point = text.find('.');
    number.integer = std::string(text.substr(0, point));
    if (point != std::string_view::npos) {
        number.fraction = std::string(text.substr(point + 1));
    }
    return number;
}

// Multiplies by 10^places (places >= 0).
void Shift(Decimal& number, int places) {
    // The point moves right one digit per turn, taking zeros once the fraction runs out: 0.125 by
    // two places goes from "0" and "125" to "012" and "5". The extra leading zero is left for
    // StripLeadingZeros.
    for (int i = 0; i < places; ++i) {
        if (number.fraction.empty()) {
            number.integer += '0';
        } else {
            number.integer += number.fraction.front();
            number.fraction.erase(0, 1);
        }
    }
}

// Divides by 10^places (places >= 0).
void Unshift(Decimal& number, int places) {
    // An empty integer part counts as zero, so the digits keep their place: "5" by three places
    // becomes an empty integer and the fraction "005".
    for (int i = 0; i < places; ++i) {
        if (number.integer.empty()) {
            number.fraction.insert(0, 1, '0');
        } else {
            number.fraction.insert(0, 1, number.integer.back());
            number.integer.pop_back();
        }
    }
}

// Halves go up in magnitude, which is away from zero because the sign is kept apart, and exactly
// the asked number of fraction digits remains, padded with zeros if need be. The first dropped
// digit alone decides. A carry runs through fraction and integer as one string: "9.995" at two
// decimals gives "999", then "000", then "1000", split again into "10" and "00".
void Round(Decimal& number, std::size_t decimals) {
    if (number.fraction.size() <= decimals) {
        number.fraction.append(decimals - number.fraction.size(), '0');
        return;
    }
    bool up = number.fraction[decimals] >= '5';
    number.fraction.resize(decimals);
    if (!up) {
        return;
    }
    std::string digits = number.integer + number.fraction;
    std::size_t i = digits.size();
    while (i > 0) {
        --i;
        if (digits[i] == '9') {
            digits[i] = '0';
        } else {
            ++digits[i];
            break;
        }
        if (i == 0) {
            digits.insert(0, 1, '1');
            break;
        }
    }
    // No digit is left when a value below one was scaled down and is rounded to no decimals: 500
    // divided by a thousand has only the fraction "500", and rounding it up must yield 1.
    if (digits.empty()) {
        digits = "1";
    }
    number.integer = digits.substr(0, digits.size() - decimals);
    number.fraction = digits.substr(digits.size() - decimals);
}

// Zero comes back as an empty string, not "0". The F, N and P formats then put one zero in, while
// a custom pattern adds just the zeros it asks for, so "#" shows nothing for zero.
std::string StripLeadingZeros(std::string digits) {
    std::size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? std::string() : digits.substr(first);
}

// Asked after rounding, so that a value whose shown digits are all zero loses its minus: -0.001 at
// two decimals is 0.00.
bool IsZero(const Decimal& number) {
    return number.integer.find_first_not_of('0') == std::string::npos &&
           number.fraction.find_first_not_of('0') == std::string::npos;
}

std::string Group(const std::string& digits) {
    std::string out;
    out.reserve(digits.size() + digits.size() / 3);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes where the digits left are a multiple of three: in 1234567 before the 2 (six
        // left) and the 5 (three left). The text must hold digits alone, since a sign would be
        // counted too.
        if (i != 0 && (digits.size() - i) % 3 == 0) {
            out += ',';
        }
        out += digits[i];
    }
    return out;
}

// The numeric argument in the forms the specifiers need.
struct Numeric {
    bool isInteger = false;
    // Set for integers only; the sign of a real is read from the real itself with signbit.
    bool negative = false;
    std::uint64_t magnitude = 0;  // integers
    int bits = 64;                // integers: width for X of negative values
    // Stays 0 for an unsigned argument, which is read from magnitude instead.
    std::int64_t signedValue = 0;
    double real = 0.0;  // reals, and integers widened
    bool isFloat = false;

    Decimal ToDecimal(int decimals) const {
        if (isInteger) {
            return FromInteger(negative, magnitude);
        }
        // A whole real (amounts often come as doubles) has no fraction digits to settle: its integer digits
        // serve, without the long fixed-point text.
        if (std::isfinite(real) && std::fabs(real) < 9.0e18 && std::trunc(real) == real) {
            // The test above keeps the cast inside the 64-bit range; casting infinity, NaN or a
            // value too large would be undefined.
            return FromInteger(std::signbit(real), static_cast<std::uint64_t>(std::fabs(real)));
        }
        return FromReal(real, decimals);
    }
};

// Gives nothing for a value that is no number, which tells FormatValue to try the other types.
// Unsigned and real values return early; the two signed types share the sign and magnitude step at
// the end.
std::optional<Numeric> AsNumeric(const FormatArg::Value& value) {
    Numeric n;
    if (auto* i32 = std::get_if<std::int32_t>(&value)) {
        n.isInteger = true;
        n.bits = 32;
        n.signedValue = *i32;
    } else if (auto* i64 = std::get_if<std::int64_t>(&value)) {
        n.isInteger = true;
        n.signedValue = *i64;
    } else if (auto* u64 = std::get_if<std::uint64_t>(&value)) {
        n.isInteger = true;
        n.magnitude = *u64;
        n.real = static_cast<double>(*u64);
        return n;
    } else if (auto* f = std::get_if<float>(&value)) {
        n.real = *f;
        n.isFloat = true;
        return n;
    } else if (auto* d = std::get_if<double>(&value)) {
        n.real = *d;
        return n;
    } else {
        return std::nullopt;
    }
    n.negative = n.signedValue < 0;
    // Negating as unsigned is defined even for the lowest 64-bit value, whose magnitude
    // 9223372036854775808 does not fit a signed one.
    n.magnitude = n.negative ? 0 - static_cast<std::uint64_t>(n.signedValue)
                             : static_cast<std::uint64_t>(n.signedValue);
    n.real = static_cast<double>(n.signedValue);
    return n;
}

std::string Signed(bool negative, std::string body) {
    return negative ? "-" + body : body;
}

// The empty optional lets a caller fail in one return statement; the error pointer may be null
// when no message is wanted.
std::optional<std::string> Fail(std::string* error, std::string message) {
    if (error) {
        *error = std::move(message);
    }
    return std::nullopt;
}

// A custom numeric pattern, one section of it.
struct Pattern {
    std::string prefix;
    std::string suffix;
    // Counts the places from the first 0 to the end of the integer part, so "#,##0" gives 1 and
    // "0##" gives 3.
    int minInteger = 0;
    bool grouping = false;
    // How many times the number is divided by a thousand, one for each comma after the last
    // integer digit place: "0,," shows millions.
    int scaleThousands = 0;
    int minFraction = 0;
    int maxFraction = 0;
    // Each % multiplies by a hundred and also stays in the text as a literal.
    int percent = 0;
    // Set by a point as well as by 0 or #; without it the section is literals alone and the
    // number's digits are not shown.
    bool hasDigits = false;
};

// Reads one section from left to right and cannot fail. What a comma means is known only later: a
// digit place after it makes it grouping, the point or the end makes it scaling, so commas are
// held in pendingCommas and commaRun until then. Thus "#,##0,.0" groups, divides by a thousand and
// keeps one decimal: 1234567 gives 1,234.6.
Pattern ParsePattern(std::string_view text) {
    Pattern pattern;
    // Literals before the first placeholder lead, all others follow the number.
    bool inFraction = false;
    bool seenDigit = false;
    bool pendingCommas = false;
    int commaRun = 0;
    int integerPlaceholders = 0;
    int firstZero = -1;
    int fractionPlaceholders = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        std::string literal;
        if (c == '0' || c == '#') {
            pattern.hasDigits = true;
            if (inFraction) {
                ++fractionPlaceholders;
                if (c == '0') {
                    // The position of the last 0 counts, not the number of zeros: "0.#0" needs two
                    // decimals.
                    pattern.minFraction = fractionPlaceholders;
                }
            } else {
                if (pendingCommas && seenDigit) {
                    pattern.grouping = true;
                }
                pendingCommas = false;
                commaRun = 0;
                if (c == '0' && firstZero < 0) {
                    firstZero = integerPlaceholders;
                }
                ++integerPlaceholders;
            }
            seenDigit = true;
            continue;
        }
        if (c == '.' && !inFraction) {
            inFraction = true;
            pattern.scaleThousands += commaRun;
            pendingCommas = false;
            commaRun = 0;
            seenDigit = true;
            pattern.hasDigits = true;
            continue;
        }
        if (c == ',') {
            // A comma before the first digit place or after the point has no effect and is
            // dropped.
            if (!inFraction && seenDigit) {
                pendingCommas = true;
                ++commaRun;
            }
            continue;
        }
        if (c == '%') {
            ++pattern.percent;
            literal = "%";
        } else if (c == '\'' || c == '"') {
            std::size_t end = text.find(c, i + 1);
            // An unclosed quote takes the rest of the section as its literal, which ends the loop.
            if (end == std::string_view::npos) {
                end = text.size();
            }
            literal = std::string(text.substr(i + 1, end - i - 1));
            i = end;
        } else if (c == '\\') {
            if (i + 1 < text.size()) {
                literal = text[++i];
            }
        } else {
            literal = c;
        }
        (seenDigit ? pattern.suffix : pattern.prefix) += literal;
    }
    if (!inFraction) {
        pattern.scaleThousands += commaRun;
    }
    pattern.minInteger = firstZero < 0 ? 0 : integerPlaceholders - firstZero;
    pattern.maxFraction = fractionPlaceholders;
    return pattern;
}

// The result has at least one section, which FormatCustom relies on when it reads sections[0].
// Quotes and backslashes follow the same rules as in ParsePattern, so a quoted or escaped ';'
// stays a literal of its section. The views point into the given text and must not outlive it.
std::vector<std::string_view> SplitSections(std::string_view text) {
    std::vector<std::string_view> sections;
    std::size_t start = 0;
    char quote = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (quote) {
            quote = c == quote ? 0 : quote;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '\\') {
            ++i;
        } else if (c == ';') {
            sections.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    sections.push_back(text.substr(start));
    return sections;
}

// Sections serve positive, negative and zero values in that order; an empty one hands over to the
// first, and so does zero when there are fewer than three. The choice looks at the value before
// rounding, so 0.001 takes the first section even if its digits come out as zero.
std::string FormatCustom(const Numeric& number, std::string_view text) {
    std::vector<std::string_view> sections = SplitSections(text);
    bool negative = number.isInteger ? number.negative : std::signbit(number.real);
    bool zero = number.isInteger ? number.magnitude == 0 : number.real == 0.0;
    std::string_view section = sections[0];
    bool signInPattern = false;
    if (zero && sections.size() >= 3 && !sections[2].empty()) {
        section = sections[2];
    } else if (negative && !zero && sections.size() >= 2) {
        signInPattern = true;
        if (!sections[1].empty()) {
            section = sections[1];
        }
    }
    Pattern pattern = ParsePattern(section);
    int shiftBy = 2 * pattern.percent;
    // Asks for enough decimals that rounding still has digits to look at after % has moved some in
    // front of the point. In "0.0%" that is three: 0.1256 becomes 12.56 and shows as 12.6%.
    Decimal value = number.ToDecimal(pattern.maxFraction + shiftBy + 3 * pattern.scaleThousands);
    Shift(value, shiftBy);
    Unshift(value, 3 * pattern.scaleThousands);
    // Rounding follows both scalings, since the pattern's decimals count from the final point: in
    // "0,.0" the number 1234567 is first 1234.567, then 1234.6.
    Round(value, static_cast<std::size_t>(pattern.maxFraction));
    std::string integer = StripLeadingZeros(value.integer);
    // Padding comes before grouping so that added zeros are grouped too: 5 in "0,000" gives 0,005.
    if (static_cast<int>(integer.size()) < pattern.minInteger) {
        integer.insert(0, static_cast<std::size_t>(pattern.minInteger) - integer.size(), '0');
    }
    if (pattern.grouping) {
        integer = Group(integer);
    }
    std::string fraction = value.fraction;
    // Zeros at the end go until the last place marked 0 is reached: 1.5 in "0.0##" has the
    // fraction "500" here and shows as 1.5.
    while (static_cast<int>(fraction.size()) > pattern.minFraction && fraction.back() == '0') {
        fraction.pop_back();
    }
    std::string body = pattern.prefix + integer + (fraction.empty() ? "" : "." + fraction) + pattern.suffix;
    if (!pattern.hasDigits) {
        body = pattern.prefix + pattern.suffix;
    }
    // A negative section draws its own mark, so -5 in "0;(0)" gives (5) with no minus. A negative
    // that rounds to zero has none either: -0.4 in "0" gives 0.
    bool showSign = negative && !signInPattern && !IsZero(value);
    return Signed(showSign, body);
}

// A letter alone or followed by a whole number from 0 to 99 is a standard format; everything else
// is a custom pattern, so "N0" is standard while "0.00" and "D2x" are not. An unknown letter in
// standard form is an error, whereas a custom pattern cannot fail.
std::optional<std::string> FormatNumber(const Numeric& number, std::string_view specifier,
                                        std::string* error) {
    if (specifier.empty()) {
        if (number.isInteger) {
            return Signed(number.negative, FromInteger(false, number.magnitude).integer);
        }
        return NumberText::ToGeneral(number.real, number.isFloat ? 7 : 15);
    }
    char kind = specifier[0];
    std::string_view digitsText = specifier.substr(1);
    // -1 stands for no precision given, which lets each format below choose its own default.
    int digits = -1;
    bool standard = (kind >= 'A' && kind <= 'Z') || (kind >= 'a' && kind <= 'z');
    if (standard && !digitsText.empty()) {
        auto [end, code] = std::from_chars(digitsText.data(), digitsText.data() + digitsText.size(), digits);
        standard = code == std::errc() && end == digitsText.data() + digitsText.size() && digits >= 0 &&
                   digits <= 99;
    }
    if (!standard) {
        return FormatCustom(number, specifier);
    }
    char upper = kind >= 'a' ? static_cast<char>(kind - 32) : kind;
    switch (upper) {
        case 'D': {
            if (!number.isInteger) {
                return Fail(error, "format D needs an integer value");
            }
            std::string text = FromInteger(false, number.magnitude).integer;
            // Zeros go in before the sign, so the width counts digits only: -5 with D3 is -005.
            if (static_cast<int>(text.size()) < digits) {
                text.insert(0, static_cast<std::size_t>(digits) - text.size(), '0');
            }
            return Signed(number.negative, text);
        }
        case 'X': {
            if (!number.isInteger) {
                return Fail(error, "format X needs an integer value");
            }
            // A negative value shows its two's complement bits at its own width, without a minus:
            // -1 gives eight F digits as a 32-bit value and sixteen as a 64-bit one. signedValue
            // is sign-extended, so the upper half has to be masked off for 32 bits.
            std::uint64_t bitsValue =
                number.negative ? static_cast<std::uint64_t>(number.signedValue) : number.magnitude;
            if (number.negative && number.bits == 32) {
                bitsValue &= 0xFFFFFFFFULL;
            }
            char buffer[24];
            auto result = std::to_chars(buffer, buffer + sizeof buffer, bitsValue, 16);
            std::string text(buffer, result.ptr);
            if (kind == 'X') {
                for (char& c : text) {
                    c = c >= 'a' ? static_cast<char>(c - 32) : c;
                }
            }
            if (static_cast<int>(text.size()) < digits) {
                text.insert(0, static_cast<std::size_t>(digits) - text.size(), '0');
            }
            return text;
        }
        case 'F':
        case 'N':
        case 'P': {
            int decimals = digits < 0 ? 2 : digits;
            // Percent asks for two more decimals because Shift moves two into the integer part:
            // 0.125 with P0 becomes 12.5 and rounds to "13 %".
            Decimal value = number.ToDecimal(decimals + (upper == 'P' ? 2 : 0));
            if (upper == 'P') {
                Shift(value, 2);
            }
            Round(value, static_cast<std::size_t>(decimals));
            std::string integer = StripLeadingZeros(value.integer);
            if (integer.empty()) {
                integer = "0";
            }
            if (upper != 'F') {
                integer = Group(integer);
            }
            // Round has left exactly the wanted number of fraction digits, so they need no padding
            // here.
            std::string body = integer + (decimals > 0 ? "." + value.fraction : "");
            if (upper == 'P') {
                body += " %";
            }
            return Signed(value.negative && !IsZero(value), body);
        }
        case 'G':
            // Integers without a precision skip the general format, since a double cannot hold
            // every 64-bit integer exactly.
            if (number.isInteger && digits <= 0) {
                return Signed(number.negative, FromInteger(false, number.magnitude).integer);
            }
            return NumberText::ToGeneral(number.real, digits <= 0 ? (number.isFloat ? 7 : 15) : digits);
        case 'R':
            if (number.isInteger) {
                return Signed(number.negative, FromInteger(false, number.magnitude).integer);
            }
            // The cast gives back the very float the argument held. The shortest text of the
            // widened double would show 0.1f as 0.10000000149011612.
            return number.isFloat ? NumberText::ToShortest(static_cast<float>(number.real))
                                  : NumberText::ToShortest(number.real);
        case 'E': {
            int decimals = digits < 0 ? 6 : digits;
            // The longest finite case fits: a minus, one digit, the point, 99 decimals and an
            // exponent such as e-308 come to 107 characters.
            char buffer[128];
            auto result = std::to_chars(buffer, buffer + sizeof buffer, number.real,
                                        std::chars_format::scientific, decimals);
            std::string text(buffer, result.ptr);
            // The platform writes at least three exponent digits: 1.000000E+003.
            std::size_t e = text.find('e');
            // Skips the e and the exponent's sign. to_chars writes at least two exponent digits,
            // so 1000 has "03" here and gets one more zero.
            std::string exponent = text.substr(e + 2);
            exponent.insert(0, exponent.size() < 3 ? 3 - exponent.size() : 0, '0');
            return text.substr(0, e) + (kind == 'E' ? "E" : "e") + text[e + 1] + exponent;
        }
        default:
            return Fail(error, "unknown number format \"" + std::string(specifier) + "\"");
    }
}

// Walks the format in runs of one repeated character, whose length n sets the width: d pads to any
// length, while h, m and s pad to two digits at most. Characters without a meaning here are copied
// as a whole run, and no format is refused.
std::string FormatSpanCustom(TimeSpan span, std::string_view format) {
    std::string out;
    TimeSpan magnitude = span.Duration();
    auto number = [&out](std::int64_t value, std::size_t width) {
        std::string digits = std::to_string(value);
        if (digits.size() < width) {
            digits.insert(0, width - digits.size(), '0');
        }
        out += digits;
    };
    for (std::size_t i = 0; i < format.size();) {
        char c = format[i];
        std::size_t n = 1;
        while (i + n < format.size() && format[i + n] == c) {
            ++n;
        }
        switch (c) {
            case 'd':
                number(magnitude.Days(), n);
                break;
            case 'h':
                number(magnitude.Hours(), n >= 2 ? 2 : 1);
                break;
            case 'm':
                number(magnitude.Minutes(), n >= 2 ? 2 : 1);
                break;
            case 's':
                number(magnitude.Seconds(), n >= 2 ? 2 : 1);
                break;
            case 'f': {
                // The ticks within the second are padded to seven digits and then cut, not
                // rounded: 250000 ticks are "0250000", so "ff" gives 02. TicksPerSecond must be at
                // most ten million, or 7 - fraction.size() could wrap around.
                std::string fraction = std::to_string(magnitude.Ticks() % TimeSpan::TicksPerSecond);
                fraction.insert(0, 7 - fraction.size(), '0');
                out += fraction.substr(0, n > 7 ? 7 : n);
                break;
            }
            case '\'':
            case '"':
            case '\\': {
                // The run count does not apply to literals, so n becomes the length Read reports.
                // It must be at least 1, or the loop would not advance.
                FormatLiteral literal = FormatLiteral::Read(format, i);
                out.append(literal.text);
                n = literal.length;
                break;
            }
            default:
                out.append(n, c);
                break;
        }
        i += n;
    }
    return out;
}

// Only a single character is looked up as a short name; longer text is already a custom format. A
// single character not listed goes on unchanged.
std::string DateFormatFor(std::string_view specifier) {
    if (specifier.size() != 1) {
        return std::string(specifier);
    }
    switch (specifier[0]) {
        case 'd':
            return "MM/dd/yyyy";
        case 'D':
            return "dddd, dd MMMM yyyy";
        case 't':
            return "HH:mm";
        case 'T':
            return "HH:mm:ss";
        case 'g':
            return "MM/dd/yyyy HH:mm";
        case 'G':
            return "MM/dd/yyyy HH:mm:ss";
        case 's':
            return "yyyy-MM-ddTHH:mm:ss";
        case 'o':
        case 'O':
            return "yyyy-MM-ddTHH:mm:ss.fffffffK";
        case 'u':
            return "yyyy-MM-dd HH:mm:ssZ";
        default:
            return std::string(specifier);
    }
}

// Valid UTF-8 has one byte per code point that is not of the form 10xxxxxx, and those are counted:
// U+00E9 takes two bytes and counts once. TryFormat pads by this number, so accented or Asian text
// is not padded short as it would be by bytes.
std::size_t CodePoints(std::string_view text) {
    std::size_t count = 0;
    for (char c : text) {
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return count;
}

// Appends an integer argument's digits as "{0}" shows them; false for any other kind of argument.
bool AppendPlainInteger(const FormatArg::Value& value, std::string& out) {
    // At most 20 characters are written, by the lowest signed value with its minus or the highest
    // unsigned one, so the conversion cannot fail.
    char buffer[24];
    std::to_chars_result written{};
    if (const auto* i32 = std::get_if<std::int32_t>(&value)) {
        written = std::to_chars(buffer, buffer + sizeof buffer, *i32);
    } else if (const auto* i64 = std::get_if<std::int64_t>(&value)) {
        written = std::to_chars(buffer, buffer + sizeof buffer, *i64);
    } else if (const auto* u64 = std::get_if<std::uint64_t>(&value)) {
        written = std::to_chars(buffer, buffer + sizeof buffer, *u64);
    } else {
        return false;
    }
    out.append(buffer, written.ptr);
    return true;
}

}  // namespace

// Numbers are tried first, as they alone can fail on a specifier. Texts and flags ignore it, and
// dates and spans use a default form when it is empty.
std::optional<std::string> TextFormat::FormatValue(const FormatArg& value, std::string_view specifier,
                                                   std::string* error) {
    const FormatArg::Value& held = value.Get();
    if (auto numeric = AsNumeric(held)) {
        return FormatNumber(*numeric, specifier, error);
    }
    if (auto* text = std::get_if<std::string_view>(&held)) {
        return std::string(*text);
    }
    if (auto* flag = std::get_if<bool>(&held)) {
        return NumberText::ToText(*flag);
    }
    if (auto* time = std::get_if<DateTime>(&held)) {
        return time->ToString(specifier.empty() ? "MM/dd/yyyy HH:mm:ss" : DateFormatFor(specifier));
    }
    // What is left must be a TimeSpan, as std::get throws for anything else; a type added to
    // FormatArg::Value needs its own branch above.
    const TimeSpan& span = std::get<TimeSpan>(held);
    if (specifier.empty() || specifier == "c" || specifier == "t" || specifier == "T") {
        return span.ToString();
    }
    return FormatSpanCustom(span, specifier);
}

// A placeholder reads as {index,width:specifier}, the last two parts optional. The first fault
// ends the work, and the text built so far is dropped.
std::optional<std::string> TextFormat::TryFormat(std::string_view format, std::span<const FormatArg> args,
                                                 std::string* error) {
    std::string out;
    // Short results (most labels) fit the string itself; only longer ones reserve ahead, counting the text
    // arguments, so that a chat line ("{0}: {1}" with its sender and text) grows its string once, not twice.
    std::size_t expected = format.size();
    for (const FormatArg& arg : args) {
        if (const auto* text = std::get_if<std::string_view>(&arg.Get())) {
            expected += text->size();
        }
    }
    if (expected > out.capacity()) {
        // The 16 spare characters give room to arguments that are not texts, whose length is not
        // known yet.
        out.reserve(expected + 16);
    }
    std::size_t i = 0;
    while (i < format.size()) {
        char c = format[i];
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            return Fail(error,
                        "unmatched '}' at " + std::to_string(i) + " in \"" + std::string(format) + "\"");
        }
        if (c != '{') {
            // The run of plain text up to the next brace goes in whole.
            std::size_t brace = i + 1;
            while (brace < format.size() && format[brace] != '{' && format[brace] != '}') {
                ++brace;
            }
            out.append(format.substr(i, brace - i));
            i = brace;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        // The first '}' ends the placeholder, even inside quotes, so a specifier cannot contain
        // one.
        std::size_t close = format.find('}', i);
        if (close == std::string_view::npos) {
            return Fail(error,
                        "unclosed '{' at " + std::to_string(i) + " in \"" + std::string(format) + "\"");
        }
        std::string_view item = format.substr(i + 1, close - i - 1);
        std::string_view specifier;
        // The colon is split off before a comma is looked for, because in "{0:#,##0}" the comma
        // belongs to the specifier. Only the first colon splits, so "{0:HH:mm}" keeps its second.
        if (std::size_t colon = item.find(':'); colon != std::string_view::npos) {
            specifier = item.substr(colon + 1);
            item = item.substr(0, colon);
        }
        int width = 0;
        if (std::size_t comma = item.find(','); comma != std::string_view::npos) {
            std::string_view widthText = item.substr(comma + 1);
            // from_chars takes no leading blanks, so they are removed to accept "{0, 5}"; a blank
            // after the number is still an error.
            while (!widthText.empty() && widthText.front() == ' ') {
                widthText.remove_prefix(1);
            }
            auto [end, code] = std::from_chars(widthText.data(), widthText.data() + widthText.size(), width);
            // The limits bound the padding one placeholder can add and keep the later -width from
            // overflowing.
            if (code != std::errc() || end != widthText.data() + widthText.size() || width > 10000 ||
                width < -10000) {
                return Fail(
                    error, "bad alignment in \"{" + std::string(format.substr(i + 1, close - i - 1)) + "}\"");
            }
            item = item.substr(0, comma);
        }
        while (!item.empty() && item.back() == ' ') {
            item.remove_suffix(1);
        }
        std::size_t index = 0;
        auto [end, code] = std::from_chars(item.data(), item.data() + item.size(), index);
        // An unsigned from_chars refuses a minus, and the end test refuses anything after the
        // digits, so "{-1}" and "{0x}" both fail here.
        if (item.empty() || code != std::errc() || end != item.data() + item.size()) {
            return Fail(error,
                        "bad placeholder \"{" + std::string(format.substr(i + 1, close - i - 1)) + "}\"");
        }
        if (index >= args.size()) {
            return Fail(error, "placeholder {" + std::to_string(index) + "} has no argument (" +
                                   std::to_string(args.size()) + " given) in \"" + std::string(format) +
                                   "\"");
        }
        // A text argument without specifier or width goes in as it is, without a copy of its own.
        const auto* plainText = std::get_if<std::string_view>(&args[index].Get());
        // The specifier needs no test, since FormatValue ignores it for texts as well.
        if (plainText && width == 0) {
            out.append(*plainText);
            i = close + 1;
            continue;
        }
        // So does a plain whole number: its digits are written straight in.
        if (width == 0 && specifier.empty() && AppendPlainInteger(args[index].Get(), out)) {
            i = close + 1;
            continue;
        }
        // FormatValue has already filled in the message when it gives nothing.
        std::optional<std::string> text = FormatValue(args[index], specifier, error);
        if (!text) {
            return std::nullopt;
        }
        std::size_t length = CodePoints(*text);
        std::size_t pad = static_cast<std::size_t>(width < 0 ? -width : width);
        // A positive width pads on the left and a negative one on the right: "ab" becomes "   ab"
        // with 5 and "ab   " with -5. Text longer than the width is not cut.
        if (length < pad && width > 0) {
            out.append(pad - length, ' ');
        }
        out += *text;
        if (length < pad && width < 0) {
            out.append(pad - length, ' ');
        }
        i = close + 1;
    }
    return out;
}

std::string TextFormat::FormatList(std::string_view format, std::span<const FormatArg> args) {
    std::string error;
    // Each failure in TryFormat sets the message when given a place for it, so the log entry below
    // has a reason to show.
    if (auto text = TryFormat(format, args, &error)) {
        return std::move(*text);
    }
    Log::Error("Format failed: {}", error);
    return std::string(format);
}

}  // namespace eng
