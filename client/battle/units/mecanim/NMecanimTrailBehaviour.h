#pragma once

#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Object.h"

#include <memory>
#include <string>

namespace eng {
class Material;
}
class NWeaponTrail;

// The weapon-trail settings of a state; the trail itself follows the weapon on its own.
class NMecanimTrailBehaviour : public eng::ConfiguredBehaviour<NMecanimTrailBehaviour> {
public:
    std::string m_ParentNodeName;
    std::shared_ptr<eng::Material> m_TrailMaterial;
    float m_TrailHeight = 1.0f;
    float m_TrailMinDistance = 0.01f;
    float m_TrailTime = 1.0f;
    float m_TrailInTime = 0.05f;
    float m_TrailOutTime = 0.1f;
    float m_TimeToTweenTo = 0.3f;
    eng::Ref<NWeaponTrail> m_WeaponTrail;
};
