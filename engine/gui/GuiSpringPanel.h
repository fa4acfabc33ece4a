#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

#include <vector>

#include "engine/gui/GuiCallback.h"

namespace eng {

// Moves a clipped panel's object to a local position by a spring (each millisecond a share of the way given
// by the strength), the panel's clip offset following the other way so that the content scrolls under the
// clip; it turns itself off on arrival. A scroll view on the object moves the content through its own step,
// so its bars follow. Real time: a paused game still scrolls.
class GuiSpringPanel : public Component {
    ENG_CLASS(GuiSpringPanel, Component)
public:
    Vector3 target{0.0f};
    float strength = 10.0f;
    // Once on arrival.
    std::vector<GuiCallback> onFinished;

    // Starts (or retargets) the spring on the object, made when missing; enabled.
    static GuiSpringPanel* Begin(SceneObject& object, const Vector3& position, float strength);

    void Update() override;

private:
    void MoveBy(const Vector3& relative);
};

ENG_OPERATIONS(GuiSpringPanel)

}  // namespace eng
