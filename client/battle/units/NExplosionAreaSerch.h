#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

// The area search of an explosion or projectile template: the collider grows to m_ColliderScaleTo, whose x
// and z give the area a skill reaches.
class NExplosionAreaSerch : public eng::Component {
    ENG_CLASS(NExplosionAreaSerch, eng::Component)
public:
    eng::Vector3 m_ColliderScaleTo{1.0f, 1.0f, 1.0f};
};

ENG_OPERATIONS(NExplosionAreaSerch)
