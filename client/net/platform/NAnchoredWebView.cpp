/*
 * Keeps a history of addresses with a position in it, and works out the screen rectangle of the
 * anchor widget. Enabling the component and each anchor update ask for the rectangle task, which
 * StartRectTask starts only when the object is active and no earlier task is running. The task
 * ends by handing its result to SetFrame, which records it for LastFrame.
 */
#include "client/net/platform/NAnchoredWebView.h"

#include "client/net/platform/NCallbackWebviewAnchor.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiCamera.h"
#include "engine/gui/GuiPanel.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Screen.h"

#include <algorithm>

void NAnchoredWebView::Start() {
    if (!m_SaveURL) {
        m_SaveURL = std::make_unique<std::vector<std::string>>();
    }
    // History and offset are reset together, because the offset counts back from the newest entry
    // and means nothing for another list.
    m_SaveURL->clear();
    offset = 0;
}

void NAnchoredWebView::OnEnable() {
    StartRectTask();
}

void NAnchoredWebView::OnDestroy() {
    if (m_SaveURL) {
        m_SaveURL->clear();
        m_SaveURL.reset();
    }
}

void NAnchoredWebView::OnAnchor(eng::GuiWidget& /*widget*/) {
    StartRectTask();
}

int NAnchoredWebView::INDEX() const {
    const int count = m_SaveURL ? static_cast<int>(m_SaveURL->size()) : 0;
    if (count == 0) {
        return 0;
    }
    // With three addresses, offset 0 gives index 2 (the newest) and offset 2 gives 0. The limits
    // keep the index inside the list for offsets out of range: 5 gives 0 and -1 gives 2.
    return std::max(0, std::min(count - offset - 1, count - 1));
}

void NAnchoredWebView::Back() {
    const int count = m_SaveURL ? static_cast<int>(m_SaveURL->size()) : 0;
    // Stops at the oldest address, so the offset never grows past count - 1 here.
    if (count <= 1 || INDEX() == 0 || offset >= count - 1) {
        return;
    }
    ++offset;
    eng::Log::Info("m_SaveURL.Count={}", count);
    // INDEX already uses the raised offset: with three addresses, the first step back logs entry
    // 1.
    eng::Log::Info("Back = {}", (*m_SaveURL)[static_cast<std::size_t>(INDEX())]);
    isBack = true;
}

void NAnchoredWebView::StartRectTask() {
    // One task at a time: every anchor update would otherwise start another that repeats for ever.
    if (Owner().ActiveInHierarchy() && !m_RectTask.IsRunning()) {
        m_RectTask = StartTask(SetRectCo(), "SetRectCo");
    }
}

eng::Task NAnchoredWebView::SetRectCo() {
    co_await eng::EndOfFrame();
    // No web view behind it: the check repeats each frame while the component is enabled.
    while (!m_webview) {
        // Each pass must give control back to the engine, or the loop would never let the frame
        // finish.
        co_await eng::EndOfFrame();
    }
    auto* anchor = Owner().GetComponent<NCallbackWebviewAnchor>();
    eng::GuiCamera* guiCamera = eng::GuiCamera::FindForLayer(Owner().Layer());
    eng::Camera* camera = guiCamera ? guiCamera->GetCamera() : nullptr;
    // Checked after the waits, since the widget, its object or the camera may have changed
    // meanwhile.
    if (!anchor || !anchor->Enabled() || !Owner().ActiveInHierarchy() || !camera) {
        co_return;
    }
    if (!m_panel) {
        m_panel = eng::Ref<eng::GuiPanel>(eng::World::Get().FindObjectOfType<eng::GuiPanel>());
        if (!m_panel) {
            // The panel is looked for once more a frame later; the rectangle is worked out whether
            // or not it is found.
            co_await eng::NextFrame();
            m_panel = eng::Ref<eng::GuiPanel>(eng::World::Get().FindObjectOfType<eng::GuiPanel>());
        }
    }
    const auto corners = anchor->WorldCorners();
    const auto height = static_cast<float>(eng::Screen::Height());
    const eng::Vector3 bottomLeft = camera->WorldToScreenPoint(corners[0]);
    const eng::Vector3 topLeft = camera->WorldToScreenPoint(corners[1]);
    const eng::Vector3 topRight = camera->WorldToScreenPoint(corners[2]);
    // Screen points count y upwards from the bottom, the rectangle downwards from the top. On a
    // screen 1000 high, a top edge at 900 and a bottom edge at 300 give y = 100 and height 700 -
    // 100 = 600.
    SetFrame(eng::Rect{topLeft.x, height - topLeft.y, topRight.x - topLeft.x,
                       (height - bottomLeft.y) - (height - topLeft.y)});
}

void NAnchoredWebView::SetFrame(const eng::Rect& rect) {
    m_LastFrame = rect;
}

void NAnchoredWebView::SetURL(std::string_view /*url*/, bool /*show*/) {}
void NAnchoredWebView::LoadRequest() {}
void NAnchoredWebView::LoadHTMLString() {}
void NAnchoredWebView::LoadHTMLStringWithJavaScript() {}
void NAnchoredWebView::LoadFile() {}
void NAnchoredWebView::EvaluateJavaScriptFromString() {}
void NAnchoredWebView::AddNewURLSchemeName() {}
void NAnchoredWebView::SetFullScreenFrame() {}
void NAnchoredWebView::ClearCache() {}
void NAnchoredWebView::ShowWebView() {}
void NAnchoredWebView::HideWebView() {}
void NAnchoredWebView::DestroyWebview() {}
void NAnchoredWebView::DestroyWebView() {}
