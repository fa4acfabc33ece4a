#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace eng {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// One transfer to make: a GET (to memory, or to a file when filePath is set) or a POST of a body.
struct HttpRequest {
    std::string method = "GET";
    std::string url;
    HttpHeaders headers;
    std::string body;
    // A GET writes here through "filePath.part", renamed once the whole reply has arrived.
    std::string filePath;
    // Seconds for the whole transfer; 0 for no limit.
    float timeoutSeconds = 0.0f;
    // The most reply-body bytes taken (a file's expected size); 0 takes Http::TransferLimits' cap for a
    // reply kept in memory and sets none for a file. A longer reply fails, "Reply larger than N bytes".
    std::int64_t maxBytes = 0;
};

}  // namespace eng
