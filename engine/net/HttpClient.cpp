/*
 * Each helper fills an HttpRequest and passes it to the virtual Send, so an implementation that
 * provides Send supports them all, and its way of reporting failures applies to them unchanged.
 */
#include "engine/net/HttpClient.h"

#include "engine/net/HttpForm.h"

namespace eng {

std::shared_ptr<HttpTransfer> HttpClient::Get(const std::string& url, float timeoutSeconds) {
    HttpRequest request;
    request.url = url;
    request.timeoutSeconds = timeoutSeconds;
    return Send(request);
}

// An empty path leaves filePath unset, and the reply is then kept in memory like that of Get.
std::shared_ptr<HttpTransfer> HttpClient::Download(const std::string& url, const std::string& path,
                                                   float timeoutSeconds, std::int64_t maxBytes) {
    HttpRequest request;
    request.url = url;
    request.filePath = path;
    request.timeoutSeconds = timeoutSeconds;
    request.maxBytes = maxBytes;
    return Send(request);
}

std::shared_ptr<HttpTransfer> HttpClient::Post(const std::string& url, std::string body, HttpHeaders headers,
                                               float timeoutSeconds) {
    HttpRequest request;
    request.method = "POST";
    request.url = url;
    request.body = std::move(body);
    request.headers = std::move(headers);
    request.timeoutSeconds = timeoutSeconds;
    return Send(request);
}

// The fields {"a", "1"} and {"b", "x y"} are sent as "a=1&b=x+y". The content type is the only
// header given, as callers cannot add their own here.
std::shared_ptr<HttpTransfer> HttpClient::PostForm(const std::string& url, const HttpHeaders& fields,
                                                   float timeoutSeconds) {
    HttpHeaders headers{{"Content-Type", "application/x-www-form-urlencoded"}};
    return Post(url, HttpForm::Encode(fields), std::move(headers), timeoutSeconds);
}

}  // namespace eng
