/*
 * Turns the text of table cells into numbers, booleans and floats without throwing, and reports
 * enumeration names that no table knows. The integer readers all end in ParseWhole, the ones
 * narrower than 64 bits unsigned by way of ParseNarrow. Readers work on a local copy of the value
 * and assign it only once the text has passed, so a caller's default survives a failure. Unknown
 * names are logged and, while a row's collector is open, also stored through the shared
 * sm_UnknownNames pointer.
 */
#include "client/data/NTableValue.h"

#include "engine/core/Log.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Decimal digits with an optional sign, the whole text; '+' is allowed as XML allows it.
template <class T>
bool ParseWhole(std::string_view text, T& value, bool allowMinus) {
    text = NTableValue::Trim(text);
    // from_chars takes no leading '+', so it is dropped here. A second sign must fail at once:
    // "+-5" would otherwise be read as -5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
            return false;
        }
    } else if (!text.empty() && text.front() == '-' && !allowMinus) {
        // "-0" is still an unsigned zero in the XML forms.
        std::string_view digits = text.substr(1);
        // For the unsigned types "-0" and "-000" give 0, while "-" alone and "-1" fail.
        if (digits.empty() || digits.find_first_not_of('0') != std::string_view::npos) {
            return false;
        }
        value = 0;
        return true;
    }
    if (text.empty()) {
        return false;
    }
    T parsed{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed, 10);
    // Both checks are needed: "2147483648" is all digits but overflows 32 signed bits, and "12a"
    // parses as 12 but stops before the end.
    if (error != std::errc() || end != text.data() + text.size()) {
        return false;
    }
    value = parsed;
    return true;
}

template <class Narrow>
bool ParseNarrow(std::string_view text, Narrow& value) {
    std::uint64_t wide = 0;
    // Reading through 64 bits lets one parser serve every narrow width: for a byte "255" passes,
    // and "256" is parsed, then refused rather than wrapped to 0.
    if (!ParseWhole(text, wide, false) || wide > std::numeric_limits<Narrow>::max()) {
        return false;
    }
    value = static_cast<Narrow>(wide);
    return true;
}

}  // namespace

// The result is a view into the caller's characters, so it lives only as long as they do. Text of
// nothing but blanks comes back empty.
std::string_view NTableValue::Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool NTableValue::Integer(std::string_view text, std::int32_t& value) {
    return ParseWhole(text, value, true);
}

bool NTableValue::Integer64(std::string_view text, std::int64_t& value) {
    return ParseWhole(text, value, true);
}

bool NTableValue::Unsigned(std::string_view text, std::uint32_t& value) {
    return ParseNarrow(text, value);
}

bool NTableValue::Byte(std::string_view text, std::uint8_t& value) {
    return ParseNarrow(text, value);
}

bool NTableValue::Unsigned16(std::string_view text, std::uint16_t& value) {
    return ParseNarrow(text, value);
}

bool NTableValue::Unsigned64(std::string_view text, std::uint64_t& value) {
    return ParseWhole(text, value, false);
}

bool NTableValue::Float(std::string_view text, float& value) {
    text = Trim(text);
    if (text == "INF" || text == "+INF") {
        value = std::numeric_limits<float>::infinity();
        return true;
    }
    if (text == "-INF") {
        value = -std::numeric_limits<float>::infinity();
        return true;
    }
    if (text == "NaN") {
        value = std::numeric_limits<float>::quiet_NaN();
        return true;
    }
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return false;
    }
    // from_chars would also take "inf", "nan" and other spellings that are not the XML forms.
    for (char c : text) {
        bool allowed = (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E';
        if (!allowed) {
            return false;
        }
    }
    float parsed = 0;
    auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), parsed, std::chars_format::general);
    // Checked before the range error, because from_chars moves end past the whole number even when
    // it does not fit. Trailing characters therefore fail here.
    if (end != text.data() + text.size()) {
        return false;
    }
    // On a range error parsed holds no result, so the text is read again as a double. "1e39"
    // exceeds the largest float and becomes infinity; "1e-50" is too small and becomes 0 in the
    // cast.
    if (error == std::errc::result_out_of_range) {
        // Out of the float's range reads as the nearest representable value, as the XML float form says.
        double wide = 0;
        auto [wideEnd, wideError] = std::from_chars(text.data(), text.data() + text.size(), wide);
        if (wideError != std::errc() || wideEnd != text.data() + text.size()) {
            return false;
        }
        constexpr double kMax = std::numeric_limits<float>::max();
        parsed = wide > kMax    ? std::numeric_limits<float>::infinity()
                 : wide < -kMax ? -std::numeric_limits<float>::infinity()
                                : static_cast<float>(wide);
    } else if (error != std::errc()) {
        return false;
    }
    value = parsed;
    return true;
}

// The match is exact after trimming: "True" or "2" fails and leaves the value alone.
bool NTableValue::Boolean(std::string_view text, bool& value) {
    text = Trim(text);
    if (text == "true" || text == "1") {
        value = true;
        return true;
    }
    if (text == "false" || text == "0") {
        value = false;
        return true;
    }
    return false;
}

void NTableValue::LogUnknownName(std::string_view converter, std::string_view text) {
    eng::Log::Error("{} Error, Can not find {}", converter, text);
}

// The log line is written whether or not a collector is open, and shows the text untrimmed.
void NTableValue::UnknownName(std::string_view converter, std::string_view text) {
    CollectUnknownName(text);
    LogUnknownName(converter, text);
}

bool NTableValue::CollectUnknownName(std::string_view text) {
    if (!sm_UnknownNames) {
        return false;
    }
    // The cell and text are copied into strings, since both are views that may end before the
    // entries are read.
    sm_UnknownNames->entries.push_back({std::string(sm_UnknownNames->cell), std::string(Trim(text))});
    return true;
}
