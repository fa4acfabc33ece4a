/*
 * Wraps one platform web view through its life: Awake makes it hidden, SetURL stores a checked
 * address, Start connects the callbacks and loads that address, and a successful load makes the
 * page visible. Pausing hides the page and resuming shows it again unless the quit box is open.
 * Methods that use the view test it first, because it is gone after OnDestroy.
 */
#include "client/net/platform/NGreeWebview.h"

#include "client/gui/NManagerBase.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiCamera.h"
#include "engine/gui/GuiWidget.h"
#include "engine/platform/Platform.h"
#include "engine/platform/WebView.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Screen.h"
#include "engine/text/NumberText.h"

#include <algorithm>

NGreeWebview::NGreeWebview() = default;
NGreeWebview::~NGreeWebview() = default;

void NGreeWebview::Awake() {
    // A view handed over through SetWebView before waking is kept, not replaced.
    if (!m_WebView) {
        m_WebView = eng::Platform::CreateWebView();
    }
    m_WebView->SetVisibility(false);
}

void NGreeWebview::Start() {
    eng::Log::Info("NGreeWebview - OnStart");
    // The view never goes back on this build (CanGoBack), so its back button stays hidden.
    if (eng::SceneObject* back = mBackButton.Get()) {
        back->SetActive(false);
    }
    OpenWebView();
}

void NGreeWebview::OnDestroy() {
    eng::Log::Info("OnDestroy - NGreeWebview");
    if (m_WebView) {
        // Both callbacks capture a plain this, so they are cut before the view is released and
        // cannot reach a destroyed widget.
        m_WebView->OnLoadComplete = nullptr;
        m_WebView->OnReceivedKeyCode = nullptr;
        m_WebView.reset();
    }
}

void NGreeWebview::OnApplicationPause(bool paused) {
    if (!m_WebView) {
        return;
    }
    if (paused) {
        m_WebView->SetVisibility(false);
    } else if (!sm_AppQuitBoxOpenQuery || !sm_AppQuitBoxOpenQuery()) {
        m_WebView->SetVisibility(true);
    }
}

std::string NGreeWebview::LoggedAddress(std::string_view url) {
    // "page?id=5" is logged as "page"; without a question mark, find gives npos and substr keeps
    // the whole text.
    return std::string(url.substr(0, url.find('?')));
}

void NGreeWebview::SetURL(std::string_view url, bool /*show*/) {
    eng::Log::Info("SetURL : {}", LoggedAddress(url));
    if (!eng::WebView::IsOpenableAddress(url)) {
        eng::Log::Error("NGreeWebview refused the address {}", LoggedAddress(url));
        // Clearing drops an earlier accepted address too, so OpenWebView loads nothing after a
        // refusal.
        Url.clear();
        return;
    }
    Url = std::string(url);
}

void NGreeWebview::OpenWebView() {
    if (!m_WebView) {
        return;
    }
    eng::Log::Info("OpenWebView : {}", LoggedAddress(Url));
    // Connected before Load, so that even a load that ends at once is reported.
    m_WebView->OnLoadComplete = [this](bool success, const std::string& error) {
        OnLoadComplete(success, error);
    };
    m_WebView->OnReceivedKeyCode = [this](int keyCode) { OnReceivedKeyCode(keyCode); };
    UpdateWebView();
    if (!Url.empty()) {
        m_WebView->Load(Url);
    }
}

// The right and bottom insets are measured from the far edges. On a 1000 by 500 screen, the
// fractions 0.1, 0.2, 0.9 and 0.8 give left 100, top 100, right 1000 - 900 = 100 and bottom 500 -
// 400 = 100.
std::array<int, 4> NGreeWebview::PhoneScreenInsets(float leftFraction, float topFraction, float rightFraction,
                                                   float bottomFraction, float phoneWidth, float phoneHeight) {
    const auto width = static_cast<double>(static_cast<int>(phoneWidth));
    const auto height = static_cast<double>(static_cast<int>(phoneHeight));
    const auto round = [](double value) { return static_cast<int>(eng::NumberText::RoundHalfEven(value, 0)); };
    const int left = round(leftFraction * width);
    const int top = round(height * topFraction);
    // A corner past the far edge would give a negative inset: the fraction 1.1 of 1000 makes -100,
    // which becomes 0.
    const int right = std::max(0, static_cast<int>(width) - round(width * rightFraction));
    const int bottom = std::max(0, static_cast<int>(height) - round(height * bottomFraction));
    return {left, top, right, bottom};
}

void NGreeWebview::Back() {
    if (m_WebView) {
        m_WebView->GoBack();
    }
}

void NGreeWebview::SetVisibility(bool value) {
    if (m_WebView) {
        m_WebView->SetVisibility(value);
    }
}

void NGreeWebview::SetWebView(std::unique_ptr<eng::WebView> webView) {
    m_WebView = std::move(webView);
}

void NGreeWebview::OnLoadComplete(bool success, const std::string& errorMessage) {
    // A failed load is only logged and leaves the visibility as it was.
    if (success) {
        SetVisibility(true);
        return;
    }
    eng::Log::Error("Something wrong in web view loading: {}", errorMessage);
}

void NGreeWebview::OnReceivedKeyCode(int keyCode) {
    eng::Log::Info("OnReceivedKeyCode - {}", keyCode);
    // The back key closes the top dialog and does not step through the page history; other keys
    // are only logged.
    if (keyCode != eng::WebView::kBackKeyCode) {
        return;
    }
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->PopDialog();
    }
}
