#pragma once

#include "engine/gui/GuiWidget.h"
#include "engine/scene3d/Camera.h"

namespace eng {

// A rectangle of the GUI through which a 3D camera is seen: each frame the target camera's viewport becomes
// the widget's rectangle on the screen, as the source camera (the one that draws the GUI) places it.
class GuiViewport : public GuiWidget {
public:
    Camera* SourceCamera() const { return m_SourceCamera.Get(); }
    void SetSourceCamera(Camera* camera) { m_SourceCamera = Ref<Camera>(camera); }
    Camera* TargetCamera() const { return m_TargetCamera.Get(); }
    void SetTargetCamera(Camera* camera) { m_TargetCamera = Ref<Camera>(camera); }

    // Fits the target camera to the rectangle now; nothing without both cameras.
    void UpdateViewport();
    void LateUpdate() override { UpdateViewport(); }

    const char* DumpKind() const override { return "viewport"; }

private:
    Ref<Camera> m_SourceCamera;
    Ref<Camera> m_TargetCamera;
};

}  // namespace eng
