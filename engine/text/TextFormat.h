#pragma once

#include "engine/text/FormatArg.h"

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace eng {

// C#-style composite formats in the invariant culture: "{0}", "{1,5}", "{0:N0}", "{0:#,##0}", "{{" and "}}".
// Numbers: D X N F P G R E and custom patterns of 0 # . , % with ';' sections; dates and spans take their
// custom formats. F, N, P and custom patterns round halves away from zero on the exact value.
struct TextFormat {
    // The text, or empty with a message when the format is malformed or names a missing argument.
    static std::optional<std::string> TryFormat(std::string_view format, std::span<const FormatArg> args,
                                                std::string* error = nullptr);
    // As TryFormat; a failure is logged and gives the format text itself, so a bad term shows, never crashes.
    static std::string FormatList(std::string_view format, std::span<const FormatArg> args);
    template <class... Args>
    static std::string Format(std::string_view format, const Args&... args) {
        const FormatArg list[] = {FormatArg(args)..., FormatArg(0)};
        return FormatList(format, std::span<const FormatArg>(list, sizeof...(Args)));
    }

    // One value with one specifier ("N0", "00", "X2"); empty with a message when they do not fit.
    static std::optional<std::string> FormatValue(const FormatArg& value, std::string_view specifier,
                                                  std::string* error = nullptr);
};

}  // namespace eng
