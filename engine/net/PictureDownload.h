#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace eng {

class HttpTransfer;

// A picture fetched for a texture widget: where it came from, its bytes and their format.
struct Picture {
    std::string source;
    std::string format;  // "png", "jpeg" or "gif"
    std::string bytes;
};

// Pictures from the web for texture widgets: only http(s) addresses (never a local file), a bounded reply,
// and only bytes that begin as a PNG, JPEG or GIF picture.
class PictureDownload {
public:
    static constexpr std::int64_t kMaxBytes = 4 * 1024 * 1024;
    static constexpr float kTimeoutSeconds = 30.0f;

    // Starts the transfer; null with the refusal in error for an address that is not http(s).
    static std::shared_ptr<HttpTransfer> Start(const std::string& url, std::string& error);
    // The picture of a finished transfer; null with the reason in error (the transfer's error, or
    // "Not a picture").
    static std::shared_ptr<const Picture> Finish(HttpTransfer& transfer, std::string& error);
    // The picture format the bytes begin with; empty when none.
    static std::string_view FormatOf(std::string_view bytes);
};

}  // namespace eng
