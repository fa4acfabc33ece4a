/*
 * Measures one axis-aligned box around the arena's colliders and, while a battle is in its
 * BattleBegin state, puts units that have left it back on their side's spot. Start fills m_Bounds
 * once and Update tests against it every frame, so colliders moved later do not change the cage.
 */
#include "client/battle/NBattleCage.h"

#include "client/base/NUtil.h"
#include "client/battle/NDeckManager.h"
#include "client/battle/NEnemyManager.h"
#include "client/battle/NGameManager.h"
#include "client/battle/units/NPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"

#include <algorithm>

void NBattleCage::Start() {
    // With no usable collider the cage stays this one-unit cube around its own object.
    m_Bounds = eng::Bounds::FromCenterSize(Owner().Position(), eng::Vector3{1.0f});
    for (const eng::Ref<eng::BoxCollider>& collider : m_ColliderList) {
        std::optional<std::array<eng::Vector3, 8>> corners = NUtil::GetPointsInBoxCollider(collider.Get());
        // Skipping here also protects the collider accesses below, which need a collider that gave
        // corners.
        if (!corners) {
            continue;
        }
        const eng::Quaternion rotation = collider->Owner().Rotation();
        const eng::Vector3 position = collider->Owner().Position();
        // Both ends start at the world origin, so the origin always lies inside the cage.
        eng::Vector3 min{0.0f};
        // A box spanning 4 to 6 on x therefore adds the range 0 to 6.
        eng::Vector3 max{0.0f};
        for (const eng::Vector3& corner : *corners) {
            const eng::Vector3 world = rotation * corner + position;
            min = eng::Vector3{std::min(min.x, world.x), std::min(min.y, world.y), std::min(min.z, world.z)};
            max = eng::Vector3{std::max(max.x, world.x), std::max(max.y, world.y), std::max(max.z, world.z)};
        }
        m_Bounds.Encapsulate(eng::Bounds::FromMinMax(min, max));
    }
}

void NBattleCage::Update() {
    const NGameManager* battle = NGameManager::sm_GameManager.Get();
    NDeckManager* deck = NDeckManager::sm_Instance.Get();
    NEnemyManager* enemy = NEnemyManager::sm_Instance.Get();
    if (!battle || battle->GetGameState() != NGameState::NGameState_BattleBegin || !deck || !enemy) {
        return;
    }
    // Each side's strays go back to the side's spot of the wave being fought.
    const struct {
        NCardManager* side;
        // The player's spot 0 is the entry, so its spots run one ahead: in wave 2 the player's
        // side returns to spot 3 and the enemies to spot 2, facing each other across the same
        // wave's middle.
        int spot;
    } sides[] = {{deck, enemy->m_WaveIndex + 1}, {enemy, enemy->m_WaveIndex}};
    for (const auto& [side, spot] : sides) {
        for (const eng::Ref<NPlayer>& unit : side->GetPlayerList(static_cast<const NPlayer*>(nullptr))) {
            // The null test comes first because CheckInside answers false for null, which would
            // lead to a call on an empty reference.
            if (unit && !CheckInside(unit.Get())) {
                unit->SetPosition(side->GetSpotPos(spot));
            }
        }
    }
}

// Tests only the unit's position, so its body may reach past the edge.
bool NBattleCage::CheckInside(const NPlayer* nPlayer) const {
    return nPlayer && m_Bounds.Contains(nPlayer->Owner().Position());
}
