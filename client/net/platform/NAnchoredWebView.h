#pragma once

#include "client/gui/NAnchorFrame.h"
#include "client/gui/NEventDelegate.h"
#include "client/net/platform/WebViewEmpty.h"
#include "engine/core/Task.h"
#include "engine/math/Rect.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class NDownloadTexture;
namespace eng {
class GuiLabel;
class GuiPanel;
}  // namespace eng

// Web-page settings, a history of visited addresses and the screen rectangle of its anchor widget. No web
// view stands behind it (`m_webview` is never set), so its web-view operations take no action and its
// rectangle task only repeats its check each frame while it is enabled.
class NAnchoredWebView : public NAnchorFrame {
    ENG_CLASS(NAnchoredWebView, NAnchorFrame)
public:
    bool m_IsTexture = false;
    std::string m_url;
    std::string m_HTMLString;
    std::string m_javaScript;
    std::string m_evalString;
    std::vector<std::string> m_schemeList;
    std::string m_UrlName;
    // Visited addresses, oldest first; made when the component starts.
    std::unique_ptr<std::vector<std::string>> m_SaveURL;
    // Steps back from the newest address.
    int offset = 0;
    bool isBack = false;
    eng::Ref<eng::GuiPanel> m_panel;
    std::optional<NEventDelegate> m_HideEvent;
    std::optional<NEventDelegate> m_FinishEvent;
    eng::Ref<eng::GuiLabel> m_debug_Text;
    bool m_HideQueue = false;
    bool m_IsHide = false;
    bool m_IsLoading = false;
    bool m_CanDestroyWebView = false;
    eng::Ref<NDownloadTexture> m_webviewTexture;
    std::optional<WebViewEmpty> m_webview;

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnAnchor(eng::GuiWidget& widget) override;

    // The history position: max(0, min(count - offset - 1, count - 1)), 0 without history.
    int INDEX() const;
    bool IsLoading() const { return m_IsLoading; }
    void Back();
    void CallbackHide(NEventDelegate callback) { m_HideEvent = std::move(callback); }
    void CallbackFinish(NEventDelegate callback) { m_FinishEvent = std::move(callback); }
    // Whether the rectangle task is waiting for its frame (one at a time).
    bool RectTaskRunning() const { return m_RectTask.IsRunning(); }
    // The last rectangle handed to SetFrame (screen pixels, top-left origin), none before one.
    const std::optional<eng::Rect>& LastFrame() const { return m_LastFrame; }

    // No web view: these take no action.
    void SetURL(std::string_view url, bool show);
    void LoadRequest();
    void LoadHTMLString();
    void LoadHTMLStringWithJavaScript();
    void LoadFile();
    void EvaluateJavaScriptFromString();
    void AddNewURLSchemeName();
    void SetFrame(const eng::Rect& rect);
    void SetFullScreenFrame();
    void ClearCache();
    void ShowWebView();
    void HideWebView();
    void DestroyWebview();
    void DestroyWebView();

private:
    eng::Task SetRectCo();
    void StartRectTask();

    std::optional<eng::Rect> m_LastFrame;
    eng::TaskHandle m_RectTask;
};

ENG_OPERATIONS(NAnchoredWebView)
