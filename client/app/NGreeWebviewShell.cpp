// The operations of NGreeWebview that reach the shell (the application, the title screen, the options
// dialogs): the class is below it (client/net), so they are defined here, where both are known.
#include "client/net/platform/NGreeWebview.h"
#include "client/app/NApplication.h"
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

// Keeps the native web view over the rectangle of this object's widget: the widget's world corners
// go through the camera of its GUI layer to screen points, and these become margins. Without a
// view, a widget, an active object or a camera, the last margins stay.
void NGreeWebview::UpdateWebView() {
    auto* widget = Owner().GetComponent<eng::GuiWidget>();
    eng::GuiCamera* guiCamera = eng::GuiCamera::FindForLayer(Owner().Layer());
    eng::Camera* camera = guiCamera ? guiCamera->GetCamera() : nullptr;
    if (!m_WebView || !widget || !Owner().ActiveInHierarchy() || !camera) {
        return;
    }
    const std::array<eng::Vector3, 4> corners = widget->WorldCorners();
    const eng::Vector3 bottomLeft = camera->WorldToScreenPoint(corners[0]);
    const eng::Vector3 topLeft = camera->WorldToScreenPoint(corners[1]);
    const eng::Vector3 topRight = camera->WorldToScreenPoint(corners[2]);
    const auto screenWidth = static_cast<float>(eng::Screen::Width());
    const auto screenHeight = static_cast<float>(eng::Screen::Height());
    const eng::Vector2 phone = NApplication::PhoneScreen();
    // Screen points count y from the bottom while the insets count from the top, so y is flipped.
    // On a screen 1000 high, a top edge at y 900 gives 0.1. Going through fractions makes the
    // result independent of the difference between this window's size and the phone screen's size.
    const std::array<int, 4> insets = PhoneScreenInsets(
        topLeft.x / screenWidth, (screenHeight - topLeft.y) / screenHeight, topRight.x / screenWidth,
        (screenHeight - bottomLeft.y) / screenHeight, phone.x, phone.y);
    m_WebView->SetMargins(insets[0], insets[1], insets[2], insets[3]);
}
