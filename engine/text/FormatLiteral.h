#pragma once

#include <cstddef>
#include <string_view>

namespace eng {

// A literal inside a custom date or time span pattern: 'text', "text" (an unclosed quote runs to the end) or
// \c for one character. Formatting and parsing both step over it the same way.
struct FormatLiteral {
    std::string_view text;
    // Pattern characters it takes up, quotes or backslash included.
    std::size_t length = 0;

    // The literal that opens at `format[at]`, which is a quote or a backslash. A backslash at the very end
    // stands for nothing.
    static FormatLiteral Read(std::string_view format, std::size_t at);
};

}  // namespace eng
