#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace eng {

// The platform's web view laid over the GUI. Only http and https pages open; any other address (a local
// file, a script, text without a scheme) is refused and nothing loads. Events arrive on the main thread.
class WebView {
public:
    virtual ~WebView() = default;

    // False when the address is refused; the load-complete event then never comes.
    virtual bool Load(std::string_view url) = 0;
    virtual void SetVisibility(bool visible) = 0;
    virtual bool Visible() const = 0;
    // Insets from the phone screen's edges, in its pixels.
    virtual void SetMargins(int left, int top, int right, int bottom) = 0;
    virtual void GoBack() = 0;

    // The key code a view reports for the device's back key.
    static constexpr int kBackKeyCode = 4;

    std::function<void(bool success, const std::string& errorMessage)> OnLoadComplete;
    std::function<void(int keyCode)> OnReceivedKeyCode;
    std::function<void()> OnShouldClose;

    // http or https (any letter case) followed by a host.
    static bool IsOpenableAddress(std::string_view url);
};

}  // namespace eng
