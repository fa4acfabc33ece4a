#pragma once

#include "engine/core/Component.h"

namespace eng {

// The top of a GUI tree. It scales its object so that one GUI unit is one pixel of a virtual screen
// ActiveHeight() pixels high, seen by an orthographic GUI camera of size 1 below it.
class GuiRoot : public Component {
public:
    enum class Scaling { Flexible, Constrained };

    Scaling ScalingStyle() const { return m_Scaling; }
    void SetScalingStyle(Scaling scaling) { m_Scaling = scaling; }
    int ManualHeight() const { return m_ManualHeight; }
    void SetManualHeight(int height) { m_ManualHeight = height; }
    int ManualWidth() const { return m_ManualWidth; }
    void SetManualWidth(int width) { m_ManualWidth = width; }
    int MinimumHeight() const { return m_MinimumHeight; }
    void SetMinimumHeight(int height) { m_MinimumHeight = height; }
    int MaximumHeight() const { return m_MaximumHeight; }
    void SetMaximumHeight(int height) { m_MaximumHeight = height; }
    // Constrained: which of the manual sizes must fit.
    void SetFit(bool fitWidth, bool fitHeight) {
        m_FitWidth = fitWidth;
        m_FitHeight = fitHeight;
    }

    // The virtual screen height in GUI units.
    int ActiveHeight() const;
    // GUI units per screen pixel.
    float PixelSizeAdjustment() const;
    void UpdateScale();

    // Every GUI tree follows the terms' language from here on (GuiLocalize).
    void Awake() override;
    void Update() override { UpdateScale(); }

    // The root above an object, or null.
    static GuiRoot* FindFor(const SceneObject& object);

private:
    Scaling m_Scaling = Scaling::Flexible;
    int m_ManualHeight = 720;
    int m_ManualWidth = 1280;
    int m_MinimumHeight = 320;
    int m_MaximumHeight = 1536;
    bool m_FitWidth = false;
    bool m_FitHeight = true;
};

}  // namespace eng
