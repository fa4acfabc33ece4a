#include "client/resources/NBundlePath.h"

#include <array>

namespace {

// One look-up a character and one pass: a collect checks every path of every bundle's index.
constexpr std::array<bool, 256> kPlain = [] {
    std::array<bool, 256> table{};
    for (int c = 0; c < 256; ++c) {
        table[static_cast<std::size_t>(c)] = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                                             (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
    }
    return table;
}();

}  // namespace

bool NBundlePath::IsSafe(std::string_view path) {
    if (path.empty() || path.size() > 512) {
        return false;
    }
    std::size_t start = 0;
    for (std::size_t at = 0; at <= path.size(); ++at) {
        if (at < path.size() && path[at] != '/') {
            if (!kPlain[static_cast<unsigned char>(path[at])]) {
                return false;
            }
            continue;
        }
        // A segment ends: it must hold something other than "." or "..".
        std::string_view segment = path.substr(start, at - start);
        if (segment.empty() || segment == "." || segment == "..") {
            return false;
        }
        start = at + 1;
    }
    return true;
}
