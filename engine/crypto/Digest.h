#pragma once

#include <string>
#include <string_view>

namespace eng {

// Message digests written as lower-case hexadecimal text.
struct Digest {
    static std::string Md5Hex(std::string_view bytes);
    static std::string Sha256Hex(std::string_view bytes);
};

}  // namespace eng
