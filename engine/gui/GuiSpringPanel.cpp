/*
 * Springs an object to a target: Begin sets up and enables the component, and Update steps it
 * until it arrives and disables itself.
 */
#include "engine/gui/GuiSpringPanel.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/gui/GuiPanel.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace eng {

GuiSpringPanel* GuiSpringPanel::Begin(SceneObject& object, const Vector3& position, float springStrength) {
    auto* spring = object.GetComponent<GuiSpringPanel>();
    if (!spring) {
        spring = object.AddComponent<GuiSpringPanel>();
    }
    // Handlers already in onFinished stay when a spring is reused.
    spring->target = position;
    spring->strength = springStrength;
    spring->SetEnabled(true);
    return spring;
}

void GuiSpringPanel::MoveBy(const Vector3& relative) {
    if (auto* view = Owner().GetComponent<GuiScrollView>()) {
        view->MoveRelative(relative);
        return;
    }
    Owner().SetLocalPosition(Owner().LocalPosition() + relative);
    if (auto* panel = Owner().GetComponent<GuiPanel>()) {
        panel->SetClipOffset(panel->ClipOffset() - Vector2(relative.x, relative.y));
    }
}

void GuiSpringPanel::Update() {
    const float deltaTime = std::min(Time::UnscaledDeltaTime(), 1.0f);
    const int ms = static_cast<int>(std::lround(deltaTime * 1000.0f));
    const float share =
        1.0f - std::pow(std::clamp(1.0f - strength * 0.001f, 0.0f, 1.0f), static_cast<float>(ms));
    const Vector3 before = Owner().LocalPosition();
    Vector3 after = LerpUnclamped(before, target, share);
    const bool arrived = SqrMagnitude(after - target) < 0.01f;
    if (arrived) {
        after = target;
    }
    MoveBy(after - before);
    if (arrived) {
        // Disabled before the callbacks, so one that calls Begin again leaves the new spring
        // running.
        SetEnabled(false);
        GuiCallback::ExecuteAll(onFinished);
    }
}

}  // namespace eng
