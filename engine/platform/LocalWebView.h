#pragma once

#include "engine/platform/WebView.h"

#include <optional>
#include <string>
#include <vector>

namespace eng {

// The web view of this machine: nothing is fetched. It keeps the address it was given, its query, and
// every address that was on screen, and answers a load at once (or with the failure it is told to
// simulate). While it is shown it takes the device's back key (Escape) from the input queue and reports it,
// as a device's view does. Tests press keys and ask to close through it.
class LocalWebView : public WebView {
public:
    LocalWebView() = default;
    ~LocalWebView() override;
    LocalWebView(const LocalWebView&) = delete;
    LocalWebView& operator=(const LocalWebView&) = delete;

    bool Load(std::string_view url) override;
    void SetVisibility(bool visible) override;
    bool Visible() const override { return m_Visible; }
    void SetMargins(int left, int top, int right, int bottom) override;
    void GoBack() override { ++m_BackCount; }

    const std::string& Address() const { return m_Address; }
    // The text after "?" up to any "#"; empty without one.
    std::string Query() const;
    // Each address that became visible, in order.
    const std::vector<std::string>& Shown() const { return m_Shown; }
    const std::vector<std::string>& Refused() const { return m_Refused; }
    int BackCount() const { return m_BackCount; }
    struct Margins {
        int left = 0, top = 0, right = 0, bottom = 0;
    };
    const Margins& GetMargins() const { return m_Margins; }

    // The next loads fail with this message; nullopt loads again.
    void SimulateFailure(std::optional<std::string> message) { m_Failure = std::move(message); }
    void PressKey(int keyCode);
    void RequestClose();

private:
    // The input processor that takes the back key while the view is shown; 0 while it is hidden.
    void WatchBackKey(bool watch);

    int m_BackKeyWatch = 0;
    std::string m_Address;
    std::vector<std::string> m_Shown;
    std::vector<std::string> m_Refused;
    std::optional<std::string> m_Failure;
    Margins m_Margins;
    bool m_Visible = false;
    bool m_Loaded = false;
    int m_BackCount = 0;
};

}  // namespace eng
