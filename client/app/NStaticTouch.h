#pragma once

#include "engine/core/Component.h"

namespace eng {
struct Gesture;
}

// A tap listener that scene data attaches to an object; a tap on it only reads the scene stage.
class NStaticTouch : public eng::Component {
    ENG_CLASS(NStaticTouch, eng::Component)
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void On_SimpleTap(const eng::Gesture& gesture);

private:
    void UnsubscribeEvent();
    int m_Subscription = -1;
};

ENG_OPERATIONS(NStaticTouch)
