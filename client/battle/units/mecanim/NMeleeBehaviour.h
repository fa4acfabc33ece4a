#pragma once

#include "engine/core/Component.h"

// The melee hit box of a model; melee hits are delivered by the animation signals, so it does nothing yet.
class NMeleeBehaviour : public eng::Component {
    ENG_CLASS(NMeleeBehaviour, eng::Component)
public:
    void CreateCollider() {}
    void SetCollisionActive(bool /*active*/) {}
    void Start() override {}
    void Update() override {}
};

ENG_OPERATIONS(NMeleeBehaviour)
