#include "client/resources/NBundlePath.h"

bool NBundlePath::IsSafe(std::string_view path) {
    if (path.empty() || path.size() > 512) {
        return false;
    }
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) {
            end = path.size();
        }
        std::string_view segment = path.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") {
            return false;
        }
        for (char c : segment) {
            bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                         c == '_' || c == '-' || c == '.';
            if (!plain) {
                return false;
            }
        }
        start = end + 1;
    }
    return true;
}
