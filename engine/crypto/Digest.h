#pragma once

#include <string>
#include <string_view>

namespace eng {

// Message digests written as lower-case hexadecimal text, and the message authentication code.
struct Digest {
    static std::string Md5Hex(std::string_view bytes);
    static std::string Sha256Hex(std::string_view bytes);
    // HMAC-SHA-256 of the bytes under the key: its 32 raw bytes; empty when the library fails.
    static std::string HmacSha256(std::string_view key, std::string_view bytes);
    // Compares two byte strings in a time that does not depend on where they differ.
    static bool ConstantTimeEquals(std::string_view a, std::string_view b);
};

}  // namespace eng
