/*
 * Simulates a web view by checking and storing addresses and calling the view's callbacks
 * directly. Load decides whether an address counts as loaded, and SetVisibility records it as
 * shown only if it does. Visibility also controls the input processor that turns Escape into a
 * back key report.
 */
#include "engine/platform/LocalWebView.h"
#include "engine/input/Input.h"
#include "engine/text/AsciiCase.h"

#include <cctype>

namespace eng {

bool WebView::IsOpenableAddress(std::string_view url) {
    auto starts = [url](std::string_view scheme) {
        return url.size() > scheme.size() && StartsWithIgnoreAsciiCase(url, scheme);
    };
    for (std::string_view scheme : {std::string_view("https://"), std::string_view("http://")}) {
        if (starts(scheme)) {
            char host = url[scheme.size()];
            // The cast matters: isspace is undefined for negative char values.
            return host != '/' && host != '?' && host != '#' &&
                   !std::isspace(static_cast<unsigned char>(host));
        }
    }
    return false;
}

// A refused address leaves the previous one and its loaded state in place and calls no callback.
// True means only that the address was accepted: a simulated failure also returns true and is
// reported through OnLoadComplete, which runs before this returns.
bool LocalWebView::Load(std::string_view url) {
    if (!IsOpenableAddress(url)) {
        m_Refused.emplace_back(url);
        return false;
    }
    m_Address = std::string(url);
    m_Loaded = !m_Failure;
    if (OnLoadComplete) {
        OnLoadComplete(m_Loaded, m_Failure.value_or(""));
    }
    return true;
}

LocalWebView::~LocalWebView() {
    // The processor captures this, so it must be gone before the object is.
    WatchBackKey(false);
}

// Repeated calls with the same value do nothing, so at most one processor is registered.
void LocalWebView::WatchBackKey(bool watch) {
    if (!watch && m_BackKeyWatch != 0) {
        Input::RemoveProcessor(m_BackKeyWatch);
        m_BackKeyWatch = 0;
    } else if (watch && m_BackKeyWatch == 0) {
        // Before the GUI and the application's own back key: the shown view has the key first.
        m_BackKeyWatch = Input::AddProcessor(
            [this](const std::vector<InputEvent>&) {
                if (Input::TakeKeyDown(KeyCode::Escape)) {
                    PressKey(kBackKeyCode);
                }
            },
            -1);
    }
}

// Showing an already visible view again records its address again.
void LocalWebView::SetVisibility(bool visible) {
    m_Visible = visible;
    WatchBackKey(visible);
    if (visible && m_Loaded) {
        m_Shown.push_back(m_Address);
    }
}

void LocalWebView::SetMargins(int left, int top, int right, int bottom) {
    m_Margins = {left, top, right, bottom};
}

std::string LocalWebView::Query() const {
    std::size_t start = m_Address.find('?');
    if (start == std::string::npos) {
        return {};
    }
    std::size_t end = m_Address.find('#', start);
    return m_Address.substr(start + 1, end == std::string::npos ? std::string::npos : end - start - 1);
}

void LocalWebView::PressKey(int keyCode) {
    if (OnReceivedKeyCode) {
        OnReceivedKeyCode(keyCode);
    }
}

void LocalWebView::RequestClose() {
    if (OnShouldClose) {
        OnShouldClose();
    }
}

}  // namespace eng
