/*
 * Holds the process-wide HTTP client, the address rules and the transfer limits. Client and
 * SetClient both make sure that one frame hook exists; it looks up the current client each frame,
 * so a replacement is polled without a new hook. The address checks compare text only and resolve
 * no names. The limits are read from the settings on each call, so a change applies to transfers
 * started later.
 */
#include "engine/net/Http.h"

#include "engine/core/Application.h"
#include "engine/net/CurlHttpClient.h"
#include "engine/prefs/Settings.h"
#include "engine/prefs/SettingsStore.h"

namespace eng {
namespace {

struct HttpState {
    std::unique_ptr<HttpClient> client;
    bool hooked = false;
};

HttpState& SharedState() {
    static HttpState state;
    return state;
}

void Hook() {
    HttpState& state = SharedState();
    if (!state.hooked) {
        state.hooked = true;
        Application::AddFrameHook(FramePhase::EarlyUpdate, [] {
            // No client exists after SetClient was given null, until Client makes the next one.
            if (SharedState().client) {
                SharedState().client->Poll();
            }
        });
    }
}

}  // namespace

HttpClient& Http::Client() {
    HttpState& state = SharedState();
    Hook();
    if (!state.client) {
        state.client = std::make_unique<CurlHttpClient>();
    }
    return *state.client;
}

std::unique_ptr<HttpClient> Http::SetClient(std::unique_ptr<HttpClient> client) {
    Hook();
    // After the swap the parameter owns the former client, which passes to the caller, or null if
    // there was none.
    std::swap(SharedState().client, client);
    return client;
}

namespace {

// "http://127.a.b.c" with each part 0..255 and the authority ending there: the whole 127/8 block is this
// machine (a stand-in may listen on a second loopback address).
bool IsLoopbackV4Http(std::string_view url) {
    constexpr std::string_view kPrefix = "http://127.";
    if (!url.starts_with(kPrefix)) {
        return false;
    }
    std::size_t at = kPrefix.size();
    for (int part = 0; part < 3; ++part) {
        std::size_t digits = 0;
        int value = 0;
        // Stopping at three digits keeps the value at 999 or less. A fourth digit is left in place
        // and fails the check for a dot or for the end of the host.
        while (at < url.size() && url[at] >= '0' && url[at] <= '9' && digits < 3) {
            value = value * 10 + (url[at] - '0');
            ++at;
            ++digits;
        }
        if (digits == 0 || value > 255) {
            return false;
        }
        if (part < 2) {
            if (at >= url.size() || url[at] != '.') {
                return false;
            }
            ++at;
        }
    }
    return at == url.size() || url[at] == ':' || url[at] == '/';
}

}  // namespace

bool Http::IsLoopbackHttp(std::string_view url) {
    if (IsLoopbackV4Http(url)) {
        return true;
    }
    for (std::string_view host : {"http://localhost", "http://[::1]"}) {
        if (url.starts_with(host) &&
            (url.size() == host.size() || url[host.size()] == ':' || url[host.size()] == '/')) {
            return true;
        }
    }
    return false;
}

bool Http::IsAllowedServerAddress(std::string_view url) {
    if (url.starts_with("https://")) {
        return true;
    }
#ifdef NDEBUG
    return IsLoopbackHttp(url);
#else
    return url.starts_with("http://");
#endif
}

Http::Limits Http::TransferLimits() {
    Limits limits;
    const SettingsStore& settings = Settings::Main();
    // A setting of 0 or less would switch a limit off: such a value keeps the default.
    auto positive = [&settings](const char* key, long fallback) {
        // A missing key reads as 0 and so takes the default as well.
        int value = settings.GetInt(key, 0);
        return value > 0 ? static_cast<long>(value) : fallback;
    };
    limits.maxReplyBytes = positive(kMaxReplyBytesKey, static_cast<long>(limits.maxReplyBytes));
    limits.connectTimeoutSeconds = positive(kConnectTimeoutKey, limits.connectTimeoutSeconds);
    limits.lowSpeedBytes = positive(kLowSpeedBytesKey, limits.lowSpeedBytes);
    limits.lowSpeedSeconds = positive(kLowSpeedSecondsKey, limits.lowSpeedSeconds);
    return limits;
}

}  // namespace eng
