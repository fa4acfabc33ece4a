#pragma once

#include "engine/core/Component.h"

namespace eng {
struct Gesture;
}

// The touch handler of a unit: a tap on a unit that holds a hero, in the player's own or a visited lobby,
// goes to the lobby manager.
class NPlayerTouch : public eng::Component {
    ENG_CLASS(NPlayerTouch, eng::Component)
public:
    void OnEnable() override;
    void OnDisable() override;

    void On_SimpleTap(const eng::Gesture& gesture);

private:
    int m_TapSubscription = -1;
};

ENG_OPERATIONS(NPlayerTouch)
