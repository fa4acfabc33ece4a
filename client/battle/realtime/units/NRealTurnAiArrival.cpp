#include "client/battle/NCardManager.h"
#include "client/battle/NDeckManager.h"
#include "client/battle/NEnemyManager.h"
#include "client/battle/NPlayerStateInfo.h"
#include "client/battle/realtime/units/NRealTurnAi.h"
#include "client/battle/units/NNaviBase.h"
#include "client/battle/units/NPlayer.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/nav/NavMeshAgent.h"

#include <cmath>
#include <optional>

namespace {

// The room the walking unit takes at every place it tries, whatever its own size.
constexpr float kArrivalRadius = 0.8f;
// How far inside its range the unit stops, measured from the target's edge.
constexpr float kInsideRange = 0.1f;

// Where a unit is heading while its agent walks; nothing while it stands.
std::optional<eng::Vector3> WalkDestination(const NAiBase* ai) {
    if (!ai || !ai->IsNavActive() || !ai->m_Navi || !ai->m_Navi->m_NavMeshAgent) {
        return std::nullopt;
    }
    return ai->m_Navi->m_NavMeshAgent->Destination();
}

// The living units of both sides other than the one that walks: allies and enemies are in the way alike.
std::vector<NPlayer*> Obstacles(const NPlayer* self) {
    std::vector<NPlayer*> obstacles;
    const NCardManager* sides[] = {NDeckManager::sm_Instance.Get(), NEnemyManager::sm_Instance.Get()};
    for (const NCardManager* side : sides) {
        if (!side) {
            continue;
        }
        for (const auto& record : side->m_PlayerList) {
            NPlayer* unit = record && !record->m_Death ? record->m_Player.Get() : nullptr;
            if (unit && unit != self) {
                obstacles.push_back(unit);
            }
        }
    }
    return obstacles;
}

}  // namespace

eng::Vector3 NRealTurnAi::FindBestArrivedPosition(const NPlayer* tarPlayer, const eng::Vector3& tarPivot) {
    eng::Vector3 pivot = tarPivot;
    eng::Vector3 start = tarPivot;
    if (tarPlayer) {
        pivot = tarPlayer->Owner().Position();
        if (const std::optional<eng::Vector3> heading = WalkDestination(this)) {
            // A unit already under way keeps aiming where it goes.
            start = *heading;
        } else {
            const eng::Vector3 dir = eng::Normalized(Owner().Position() - pivot);
            start = pivot + dir * (GetAttackRange() - kInsideRange + tarPlayer->GetRadius());
        }
    }
    const std::vector<NPlayer*> obstacles = Obstacles(m_Player.Get());
    float clockDist = 0.0f;
    float counterDist = 0.0f;
    eng::Vector3 clockPos = start;
    eng::Vector3 counterPos = start;
    _GetCollionCount(obstacles, true, pivot, start, clockDist, clockPos);
    _GetCollionCount(obstacles, false, pivot, start, counterDist, counterPos);
    if (clockDist > 0.0f || counterDist > 0.0f) {
        return clockDist < counterDist ? clockPos : counterPos;
    }
    return start;
}

void NRealTurnAi::_GetCollionCount(const std::vector<NPlayer*>& playerList, bool clock,
                                   const eng::Vector3& tarPivot, const eng::Vector3& stPos, float& clockDist,
                                   eng::Vector3& bestPos) const {
    clockDist = 0.0f;
    bestPos = stPos;
    // The turn that moves a circle of the walker's size by its own radius along the circle just outside the
    // range.
    const float step = std::atan(kArrivalRadius / (GetAttackRange() + kArrivalRadius));
    const eng::Vector3 offset = stPos - tarPivot;
    if (eng::Magnitude(offset) - kInsideRange <= 0.0f) {
        return;
    }
    const float sign = clock ? 1.0f : -1.0f;
    for (int j = 0; j < 3; ++j) {
        const float degrees = sign * static_cast<float>(j) * step * eng::Mathf::Rad2Deg;
        const eng::Vector3 candidate =
            j == 0 ? stPos : tarPivot + eng::Quaternion::AngleAxis(degrees, eng::Vectors::Up) * offset;
        bestPos = candidate;
        bool blocked = false;
        for (const NPlayer* unit : playerList) {
            const float room = unit->GetRadius() + kArrivalRadius;
            float dist = eng::Distance(unit->Owner().Position(), candidate);
            if (dist > room) {
                // A unit is also in the way of where it is going.
                const std::optional<eng::Vector3> heading = WalkDestination(unit->m_Ai.Get());
                if (!heading) {
                    continue;
                }
                dist = eng::Distance(*heading, candidate);
                if (dist > room) {
                    continue;
                }
            }
            clockDist += room - dist;
            blocked = true;
            break;
        }
        if (!blocked) {
            return;
        }
    }
}
