#include "client/battle/units/effects/NcRotationRand.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"

void NcRotationRand::Start() {
    // Drawn x, then y, then z, so a seeded battle turns its effects the same way every time.
    const float x = eng::Random::Range(m_MinDgree.x, m_MaxDgree.x);
    const float y = eng::Random::Range(m_MinDgree.y, m_MaxDgree.y);
    const float z = eng::Random::Range(m_MinDgree.z, m_MaxDgree.z);
    Owner().SetRotation(Owner().Rotation() * eng::Quaternion::Euler(x, y, z));
}
