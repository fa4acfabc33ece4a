/*
 * Wraps one value of a supported type in a variant, so that differently typed arguments can be
 * handled alike. The constructors are implicit, so a caller passes plain values, and integers are
 * folded into three widths. Get hands the variant out for reading.
 */
#pragma once

#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace eng {

// One argument of a composite format. Texts are held as views: an argument lives only for the call.
class FormatArg {
public:
    using Value = std::variant<std::int32_t, std::int64_t, std::uint64_t, float, double, bool,
                               std::string_view, DateTime, TimeSpan>;

    template <std::signed_integral T>
    requires(!std::same_as<T, char>) FormatArg(T value) {
        // Signed types of up to 32 bits share one alternative, so an int16_t arrives as int32_t.
        if constexpr (sizeof(T) <= 4) {
            m_Value = static_cast<std::int32_t>(value);
        } else {
            m_Value = static_cast<std::int64_t>(value);
        }
    }
    // Unsigned values widen to 64 bits whatever their size; bool is kept out and stays a flag.
    template <std::unsigned_integral T>
    requires(!std::same_as<T, bool>) FormatArg(T value) : m_Value(static_cast<std::uint64_t>(value)) {}
    FormatArg(float value) : m_Value(value) {}
    FormatArg(double value) : m_Value(value) {}
    FormatArg(bool value) : m_Value(value) {}
    // Without this overload a C string would convert to bool, as a pointer does. Null becomes an
    // empty text.
    FormatArg(const char* value) : m_Value(std::string_view(value ? value : "")) {}
    FormatArg(std::string_view value) : m_Value(value) {}
    FormatArg(const std::string& value) : m_Value(std::string_view(value)) {}
    FormatArg(DateTime value) : m_Value(value) {}
    FormatArg(TimeSpan value) : m_Value(value) {}

    const Value& Get() const { return m_Value; }

private:
    Value m_Value;
};

}  // namespace eng
