#pragma once

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"

#include <vector>

namespace eng {
class BoxCollider;
}
class NPlayer;

// The arena: boxes set in the scene that together make the box the units are kept inside.
class NBattleCage : public eng::Component {
    ENG_CLASS(NBattleCage, eng::Component)
public:
    std::vector<eng::Ref<eng::BoxCollider>> m_ColliderList;
    eng::Bounds m_Bounds;

    // Builds the cage from the boxes.
    void Start() override;
    // Keeps the units inside.
    void Update() override;
    // Whether the unit stands inside the cage.
    bool CheckInside(const NPlayer* nPlayer) const;
};

ENG_OPERATIONS(NBattleCage)
