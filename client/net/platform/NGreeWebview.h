#pragma once

#include "engine/core/Component.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace eng {
class WebView;
}

// The widget that owns one platform web view: it loads its address when it starts, shows the page once
// loaded, hides it while the application is paused and hands the back key to the dialog stack. Only http
// and https addresses are taken; anything else (a bare file name, file:, javascript:) is refused, so a
// page address never becomes a local file.
class NGreeWebview : public eng::Component {
    ENG_CLASS(NGreeWebview, eng::Component)
public:
    // Whether the application's quit box is open (the page stays hidden behind it); false while unset.
    static inline std::function<bool()> sm_AppQuitBoxOpenQuery;

    std::string Url;
    eng::Ref<eng::SceneObject> mBackButton;

    NGreeWebview();
    ~NGreeWebview() override;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    // Loaded when the widget starts, so a page sets it in the frame that made the widget.
    void SetURL(std::string_view url, bool show);
    void OpenWebView();
    // Fits the web view to the widget's rectangle on the phone screen; nothing while the widget is inactive
    // or no GUI camera draws its layer.
    void UpdateWebView();
    // The insets (left, top, right, bottom) in the phone screen's pixels of a widget whose top-left and
    // bottom-right corners stand at those fractions of the screen (from its top-left); never negative.
    static std::array<int, 4> PhoneScreenInsets(float leftFraction, float topFraction, float rightFraction,
                                                float bottomFraction, float phoneWidth, float phoneHeight);
    void Back();
    bool CanGoBack() const { return false; }
    void SetVisibility(bool value);

    // The web view behind the widget; made when the widget wakes, unless one was given first.
    eng::WebView* WebView() const { return m_WebView.get(); }
    void SetWebView(std::unique_ptr<eng::WebView> webView);
    // The address for the log: the query may carry account values, so it is left out.
    static std::string LoggedAddress(std::string_view url);

private:
    void OnLoadComplete(bool success, const std::string& errorMessage);
    void OnReceivedKeyCode(int keyCode);

    std::unique_ptr<eng::WebView> m_WebView;
};

ENG_OPERATIONS(NGreeWebview)
