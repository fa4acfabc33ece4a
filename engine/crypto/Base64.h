#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace eng {

// Standard Base64 (RFC 4648 alphabet, with "=" padding).
struct Base64 {
    static std::string Encode(std::string_view bytes);
    // Empty when the text is not valid padded Base64.
    static std::optional<std::string> Decode(std::string_view text);
};

}  // namespace eng
