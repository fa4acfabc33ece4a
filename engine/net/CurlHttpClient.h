#pragma once

#include "engine/net/HttpClient.h"

#include <memory>

namespace eng {

// HTTP on libcurl's multi interface: every transfer runs inside curl, moved on by Poll without blocking.
// Only http and https are spoken, and TLS peers and host names are always verified.
class CurlHttpClient : public HttpClient {
public:
    CurlHttpClient();
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    std::shared_ptr<HttpTransfer> Send(const HttpRequest& request) override;
    void Poll() override;
    std::size_t ActiveCount() const override;

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

}  // namespace eng
