#pragma once

#include "client/battle/NPlayerStateInfo.h"
#include "client/battle/units/NProjectile.h"
#include "client/resources/NObjectTemplate.h"

#include <optional>

// The loot icon of the battle screen: flies from a fallen unit's screen position to the new drop icon of its
// kind, shows that icon on arrival and plays its arrival effect there.
class NProjectileGui : public NProjectile {
    ENG_CLASS(NProjectileGui, NProjectile)
public:
    eng::Vector3 m_TarPos{0.0f, 0.0f, 0.0f};
    NPlayerStateInfo::NDeathSpawnType m_DeathSpawnType = NPlayerStateInfo::NDeathSpawnType::None;
    // The arrival effect's template; none for no effect.
    std::optional<NObjectTemplate> m_FlashGui;
    // The drop icon this flight lights on arrival; none lights the first unlit icon of its kind.
    eng::Ref<eng::SceneObject> m_DropIcon;

    void Launch(const eng::Vector3& screenPos, const eng::Vector3& tarScreenPos,
                NPlayerStateInfo::NDeathSpawnType deathSpawnType);
    void Update() override;

private:
    void Arrive();
};

ENG_OPERATIONS(NProjectileGui)
