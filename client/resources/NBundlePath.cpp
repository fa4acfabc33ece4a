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

// A segment between slashes: something other than "." or "..".
bool IsPlainSegment(std::string_view segment) {
    return !segment.empty() && segment != "." && segment != "..";
}

}  // namespace

bool NBundlePath::IsSafe(std::string_view path) {
    if (path.empty() || path.size() > 512) {
        return false;
    }
    // Four plain characters at a time with one branch; only a slash, where a segment ends, is looked at
    // more closely.
    auto plain = [&path](std::size_t at) { return kPlain[static_cast<unsigned char>(path[at])]; };
    std::size_t start = 0;
    for (std::size_t at = 0; at < path.size(); ++at) {
        while (at + 4 <= path.size() && (plain(at) & plain(at + 1) & plain(at + 2) & plain(at + 3))) {
            at += 4;
        }
        if (at == path.size()) {
            break;
        }
        const auto c = static_cast<unsigned char>(path[at]);
        if (kPlain[c]) {
            continue;
        }
        if (c != '/' || !IsPlainSegment(path.substr(start, at - start))) {
            return false;
        }
        start = at + 1;
    }
    return IsPlainSegment(path.substr(start));
}
