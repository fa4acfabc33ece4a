#pragma once

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpTransfer.h"

#include <memory>
#include <string>

namespace eng {

// The HTTP facility. Transfers run without blocking the frame; Poll, called once per frame, moves them on.
// Tests put a recording implementation in its place (Http::SetClient).
class HttpClient {
public:
    virtual ~HttpClient() = default;

    // Starts the transfer; it is never null. A request that cannot start is returned done with its error.
    virtual std::shared_ptr<HttpTransfer> Send(const HttpRequest& request) = 0;
    virtual void Poll() = 0;
    virtual std::size_t ActiveCount() const = 0;

    std::shared_ptr<HttpTransfer> Get(const std::string& url, float timeoutSeconds = 0.0f);
    // GET to the file at path, through "path.part"; a reply longer than maxBytes (when above 0) fails.
    std::shared_ptr<HttpTransfer> Download(const std::string& url, const std::string& path,
                                           float timeoutSeconds = 0.0f, std::int64_t maxBytes = 0);
    std::shared_ptr<HttpTransfer> Post(const std::string& url, std::string body, HttpHeaders headers,
                                       float timeoutSeconds = 0.0f);
    // POST of the fields as an application/x-www-form-urlencoded body.
    std::shared_ptr<HttpTransfer> PostForm(const std::string& url, const HttpHeaders& fields,
                                           float timeoutSeconds = 0.0f);
};

}  // namespace eng
