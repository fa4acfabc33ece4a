#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// Names the object of a buff's effect from which the buff launches its projectiles; it does nothing itself.
class NBuffEffect : public eng::Component {
    ENG_CLASS(NBuffEffect, eng::Component)
public:
    eng::Ref<eng::SceneObject> m_BuffObj;
};

ENG_OPERATIONS(NBuffEffect)
