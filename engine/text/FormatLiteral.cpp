/*
 * Finds where a quoted or escaped literal ends and returns a view into the pattern, which must
 * outlive the result, without copying.
 */
#include "engine/text/FormatLiteral.h"

namespace eng {

FormatLiteral FormatLiteral::Read(std::string_view format, std::size_t at) {
    if (format[at] == '\\') {
        return {at + 1 < format.size() ? format.substr(at + 1, 1) : std::string_view(), 2};
    }
    std::size_t end = format.find(format[at], at + 1);
    end = end == std::string_view::npos ? format.size() : end;
    return {format.substr(at + 1, end - at - 1), end - at + 1};
}

}  // namespace eng
