#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

namespace eng {

class HttpClient;

// The application's HTTP client, polled once per frame before the updates. It is the curl client unless
// something (a test) put another one in its place.
class Http {
public:
    static HttpClient& Client();
    // Replaces the client (null goes back to the curl client on next use); returns the one replaced.
    static std::unique_ptr<HttpClient> SetClient(std::unique_ptr<HttpClient> client);
    // Whether the address is plain http to this machine (127.0.0.1, localhost or [::1], with or without a
    // port or path): the one place where unencrypted traffic never leaves the device.
    static bool IsLoopbackHttp(std::string_view url);
    // Whether the application may talk to a server at that address: https; plain http only to this machine,
    // or to any host in a developer (non-release) build.
    static bool IsAllowedServerAddress(std::string_view url);

    // What every transfer is held to, read from the settings (int values under the keys below) at its start.
    // A peer that never answers the connection, or sends fewer than lowSpeedBytes a second for
    // lowSpeedSeconds (a stall after its headers, a slow drip), fails with "Timeout was reached". A reply
    // kept in memory (a game reply, a manifest) is cut at maxReplyBytes, and the headers of any reply at
    // kMaxHeaderBytes. The largest game reply (a full inventory, a long history) is a few hundred
    // kilobytes: 16 MiB leaves a wide margin while a reply at the bound stays a small share of a phone's
    // memory once it is deciphered and decoded.
    struct Limits {
        std::int64_t maxReplyBytes = 16 * 1024 * 1024;
        long connectTimeoutSeconds = 15;
        long lowSpeedBytes = 64;
        long lowSpeedSeconds = 60;
    };
    static constexpr std::int64_t kMaxHeaderBytes = 256 * 1024;
    static constexpr const char* kMaxReplyBytesKey = "Http.MaxReplyBytes";
    static constexpr const char* kConnectTimeoutKey = "Http.ConnectTimeoutSeconds";
    static constexpr const char* kLowSpeedBytesKey = "Http.LowSpeedBytesPerSecond";
    static constexpr const char* kLowSpeedSecondsKey = "Http.LowSpeedSeconds";
    static Limits TransferLimits();
};

}  // namespace eng
