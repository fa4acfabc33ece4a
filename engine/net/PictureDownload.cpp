/*
 * Fetches a picture in two steps that share nothing but the transfer: Start refuses an address or
 * sends a size- and time-limited request, and once that transfer has ended, Finish recognises the
 * format from the leading bytes and hands out the picture. Either step fails with null and a
 * reason in error; success clears error.
 */
#include "engine/net/PictureDownload.h"

#include "engine/net/Http.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpTransfer.h"
#include "engine/platform/WebView.h"

namespace eng {

std::shared_ptr<HttpTransfer> PictureDownload::Start(const std::string& url, std::string& error) {
    // A banner address comes from outside: a file path or another scheme would read the device's files.
    if (!WebView::IsOpenableAddress(url)) {
        error = "Only http(s) picture addresses are loaded";
        return nullptr;
    }
    HttpRequest request;
    request.url = url;
    request.timeoutSeconds = kTimeoutSeconds;
    request.maxBytes = kMaxBytes;
    error.clear();
    return Http::Client().Send(request);
}

std::shared_ptr<const Picture> PictureDownload::Finish(HttpTransfer& transfer, std::string& error) {
    if (!transfer.Succeeded()) {
        // A transfer may fail to have succeeded yet carry no error text; the caller still gets a
        // reason.
        error = transfer.Error().empty() ? "Not finished" : transfer.Error();
        return nullptr;
    }
    const std::string_view format = FormatOf(transfer.Reply());
    if (format.empty()) {
        error = "Not a picture";
        return nullptr;
    }
    error.clear();
    auto picture = std::make_shared<Picture>();
    picture->source = transfer.Request().url;
    picture->format = std::string(format);
    // The reply is taken only after FormatOf has read it; the format itself refers to a string
    // literal, not to the reply.
    picture->bytes = transfer.TakeReply();
    return picture;
}

std::string_view PictureDownload::FormatOf(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG\r\n\x1a\n")) {
        return "png";
    }
    if (bytes.starts_with("\xff\xd8\xff")) {
        return "jpeg";
    }
    if (bytes.starts_with("GIF87a") || bytes.starts_with("GIF89a")) {
        return "gif";
    }
    // Replies that are empty or shorter than a signature also end here.
    return {};
}

}  // namespace eng
