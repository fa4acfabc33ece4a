#pragma once

#include <memory>

namespace eng {

class HttpClient;

// The application's HTTP client, polled once per frame before the updates. It is the curl client unless
// something (a test) put another one in its place.
class Http {
public:
    static HttpClient& Client();
    // Replaces the client (null goes back to the curl client on next use); returns the one replaced.
    static std::unique_ptr<HttpClient> SetClient(std::unique_ptr<HttpClient> client);
};

}  // namespace eng
