#pragma once

#include <string_view>

// Bundle names and bundle entry paths come from the resource host; before one names a file in the bundle
// cache it must be a plain relative path: segments of letters, digits, '_', '-' and '.', joined by single
// '/', with no "." or ".." segment.
struct NBundlePath {
    static bool IsSafe(std::string_view path);
};
