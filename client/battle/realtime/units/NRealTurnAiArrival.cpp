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

// What the search asks of one unit in the way, read once for all the places it tries. A unit that walks is
// also in the way of where it goes; whether it walks (the agent's remaining path) is asked only of a unit
// whose agent's destination is near a place tried, once: nothing changes while the search runs.
struct Obstacle {
    eng::Vector3 position;
    float room = 0.0f;
    const NAiBase* ai = nullptr;
    // The destination of the unit's agent, whether or not it walks; none without an agent.
    std::optional<eng::Vector3> destination;
    // -1 not asked yet, else whether the unit walks.
    mutable signed char walking = -1;

    bool Walking() const {
        if (walking < 0) {
            walking = ai->IsNavActive() ? 1 : 0;
        }
        return walking == 1;
    }
};

Obstacle ReadObstacle(const NPlayer& unit) {
    const NAiBase* ai = unit.m_Ai.Get();
    const eng::NavMeshAgent* agent = ai && ai->m_Navi ? ai->m_Navi->m_NavMeshAgent.Get() : nullptr;
    return {unit.Owner().Position(), unit.GetRadius() + kArrivalRadius, ai,
            agent ? std::optional<eng::Vector3>(agent->Destination()) : std::nullopt};
}

std::vector<Obstacle> ReadObstacles(const std::vector<NPlayer*>& units) {
    std::vector<Obstacle> read;
    read.reserve(units.size());
    for (const NPlayer* unit : units) {
        read.push_back(ReadObstacle(*unit));
    }
    return read;
}

// The living units of both sides other than the one that walks (allies and enemies are in the way alike),
// read into one list sized once: every unit that walks to a target asks this.
std::vector<Obstacle> ReadObstaclesAround(const NPlayer* self) {
    const NCardManager* sides[] = {NDeckManager::sm_Instance.Get(), NEnemyManager::sm_Instance.Get()};
    std::size_t count = 0;
    for (const NCardManager* side : sides) {
        count += side ? side->m_PlayerList.size() : 0;
    }
    std::vector<Obstacle> read;
    read.reserve(count);
    for (const NCardManager* side : sides) {
        if (!side) {
            continue;
        }
        for (const auto& record : side->m_PlayerList) {
            const NPlayer* unit = record && !record->m_Death ? record->m_Player.Get() : nullptr;
            if (unit && unit != self) {
                read.push_back(ReadObstacle(*unit));
            }
        }
    }
    return read;
}

// Tries the start and two places turned one way (clock: +z towards +x) around the pivot: bestPos the first
// free one, else the last; clockDist the summed overlap of the blocked ones.
void TryAround(const std::vector<Obstacle>& obstacles, float attackRange, bool clock,
               const eng::Vector3& tarPivot, const eng::Vector3& stPos, float& clockDist, eng::Vector3& bestPos) {
    clockDist = 0.0f;
    bestPos = stPos;
    // The turn that moves a circle of the walker's size by its own radius along the circle just outside the
    // range.
    const float step = std::atan(kArrivalRadius / (attackRange + kArrivalRadius));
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
        for (const Obstacle& unit : obstacles) {
            float dist = eng::Distance(unit.position, candidate);
            if (dist > unit.room) {
                // A unit is also in the way of where it is going.
                if (!unit.destination) {
                    continue;
                }
                dist = eng::Distance(*unit.destination, candidate);
                if (dist > unit.room || !unit.Walking()) {
                    continue;
                }
            }
            clockDist += unit.room - dist;
            blocked = true;
            break;
        }
        if (!blocked) {
            return;
        }
    }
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
    // The units in the way are read once for both ways round: the search only reads them.
    const std::vector<Obstacle> obstacles = ReadObstaclesAround(m_Player.Get());
    const float attackRange = GetAttackRange();
    float clockDist = 0.0f;
    float counterDist = 0.0f;
    eng::Vector3 clockPos = start;
    eng::Vector3 counterPos = start;
    TryAround(obstacles, attackRange, true, pivot, start, clockDist, clockPos);
    TryAround(obstacles, attackRange, false, pivot, start, counterDist, counterPos);
    if (clockDist > 0.0f || counterDist > 0.0f) {
        return clockDist < counterDist ? clockPos : counterPos;
    }
    return start;
}

void NRealTurnAi::_GetCollionCount(const std::vector<NPlayer*>& playerList, bool clock,
                                   const eng::Vector3& tarPivot, const eng::Vector3& stPos, float& clockDist,
                                   eng::Vector3& bestPos) const {
    TryAround(ReadObstacles(playerList), GetAttackRange(), clock, tarPivot, stPos, clockDist, bestPos);
}
