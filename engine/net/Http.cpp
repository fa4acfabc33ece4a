#include "engine/net/Http.h"

#include "engine/core/Application.h"
#include "engine/net/CurlHttpClient.h"

namespace eng {
namespace {

struct HttpState {
    std::unique_ptr<HttpClient> client;
    bool hooked = false;
};

HttpState& State() {
    static HttpState state;
    return state;
}

void Hook() {
    HttpState& state = State();
    if (!state.hooked) {
        state.hooked = true;
        Application::AddFrameHook(FramePhase::EarlyUpdate, [] {
            if (State().client) {
                State().client->Poll();
            }
        });
    }
}

}  // namespace

HttpClient& Http::Client() {
    HttpState& state = State();
    Hook();
    if (!state.client) {
        state.client = std::make_unique<CurlHttpClient>();
    }
    return *state.client;
}

std::unique_ptr<HttpClient> Http::SetClient(std::unique_ptr<HttpClient> client) {
    Hook();
    std::swap(State().client, client);
    return client;
}

bool Http::IsLoopbackHttp(std::string_view url) {
    for (std::string_view host : {"http://127.0.0.1", "http://localhost", "http://[::1]"}) {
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

}  // namespace eng
