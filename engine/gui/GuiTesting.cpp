/*
 * Drives the GUI as a finger would: a path is resolved to a widget's screen point, touches go into
 * Input there, and frames are run so that they take effect.
 */
#include "engine/gui/GuiTesting.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiCamera.h"
#include "engine/gui/GuiWidget.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/input/Input.h"
#include "engine/scene3d/Screen.h"
#include "engine/testing/Testing.h"

namespace eng::testing {

void ResetGui() {
    Input::Reset();
    GuiCamera::ResetState();
    GestureRecognizer::Reset();
    Screen::Reset();
}

bool WidgetScreenPoint(std::string_view path, Vector2& out) {
    SceneObject* object = World::Get().Find(path);
    GuiWidget* widget = object ? object->GetComponent<GuiWidget>() : nullptr;
    return widget && GuiCamera::ScreenPointOf(*widget, out);
}

bool TapWidget(std::string_view path) {
    Vector2 point;
    // Fails before any input is sent, so a missing widget leaves no touch down.
    if (!WidgetScreenPoint(path, point)) {
        return false;
    }
    Input::Tap(point);
    RunFrames(1);
    return true;
}

bool DragWidget(std::string_view path, const Vector2& offset, int steps) {
    Vector2 point;
    if (!WidgetScreenPoint(path, point)) {
        return false;
    }
    Input::TouchBegan(0, point);
    // Gives the press a frame of its own before the first move.
    RunFrames(1);
    for (int i = 1; i <= steps; ++i) {
        // Counted from the starting point, even if the widget moves: an offset of 100 in 4 steps
        // visits 25, 50, 75 and 100.
        Input::TouchMoved(0, point + offset * (static_cast<float>(i) / static_cast<float>(steps)));
        RunFrames(1);
    }
    Input::TouchEnded(0, point + offset);
    RunFrames(1);
    return true;
}

}  // namespace eng::testing
