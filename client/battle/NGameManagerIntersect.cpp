// Idle units of both sides that stand inside each other push apart a little every frame of the fight, the
// smaller giving way to the bigger. The push feeds the units' pending displacement, which their movement
// step applies.
#include "client/base/NUtil.h"
#include "client/battle/NCardManager.h"
#include "client/battle/NGameManager.h"
#include "client/battle/NPlayerStateInfo.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "engine/core/SceneObject.h"

#include <glm/geometric.hpp>

#include <cstddef>
#include <vector>

namespace {

// Slack on the squared reach: far above the rounding of the square and of the root.
constexpr float kSquareSlack = 1.0001f;
// Keeps tiny reaches, whose square would vanish, on the exact path.
constexpr float kTinySquare = 1e-30f;

// The unit's body centre: its position moved by what it is still to move.
eng::Vector3 BodyCentre(const NPlayer& player) {
    eng::Vector3 centre = player.Owner().Position();
    if (const NAbilityBase* ability = player.m_Ability.Get()) {
        centre += eng::Vector3{static_cast<float>(ability->DeltaX), static_cast<float>(ability->DeltaY),
                               static_cast<float>(ability->DeltaZ)};
    }
    return centre;
}

void Displace(NPlayer& player, const eng::Vector3& move) {
    if (NAbilityBase* ability = player.m_Ability.Get()) {
        ability->DeltaX += move.x;
        ability->DeltaY += move.y;
        ability->DeltaZ += move.z;
    }
}

// Only units standing idle and able to act take part. The first part is cheap and read of every unit; the
// rest (skill state, animators, buffs) only of a unit found inside another. Neither part reads what a push
// changes, so when it is read makes no difference.
bool MayBeIdle(const NPlayer& player) {
    const NAiBase* ai = player.m_Ai.Get();
    return player.m_PlayerState == NPlayer::NPlayerState::Enable && ai && player.m_Ability &&
           !ai->IsUltimateSkillSync();
}

bool IsIdleRest(const NPlayer& player) {
    const NAiBase* ai = player.m_Ai.Get();
    return !ai->IsActiveSkillSync() && !ai->IsRunning() && player.m_Ability->GetEnableState(NBuffType::None);
}

// Each unit that may be idle with what the pair test reads of it, read once: every pair meets every frame.
struct Candidate {
    NPlayer* player;
    eng::Vector3 position;
    eng::Vector3 centre;
    float radius;
};

// The separation's working storage, kept from frame to frame so that a frame allocates nothing; each pass
// fills what it reads before reading it.
struct Scratch {
    std::vector<Candidate> candidates;
    std::vector<float> xs;
    std::vector<float> ys;
    std::vector<float> zs;
    std::vector<float> radii;
    std::vector<unsigned char> near;
    std::vector<std::size_t> overlaps;
    std::vector<float> distances;
    // Per unit: -1 not read yet, else whether it is idle.
    std::vector<signed char> idle;
};

Scratch& SeparationScratch() {
    static Scratch scratch;
    return scratch;
}

}  // namespace

float NGameManager::IntersectHero(NPlayer* aPlayer, NPlayer* bPlayer) const {
    if (!aPlayer || !bPlayer) {
        return 0.0f;
    }
    const float distance = eng::Distance(BodyCentre(*aPlayer), BodyCentre(*bPlayer));
    return distance <= aPlayer->GetRadius() + bPlayer->GetRadius() ? distance : 0.0f;
}

void NGameManager::GetIntersectHeroList(NPlayer* nPlayer, const std::vector<NPlayer*>& allUserList,
                                        std::vector<NPlayer*>& interSectList,
                                        std::vector<float>& distList) const {
    interSectList.clear();
    distList.clear();
    for (NPlayer* other : allUserList) {
        if (other == nPlayer) {
            continue;
        }
        const float distance = IntersectHero(nPlayer, other);
        if (distance > 0.0f) {
            interSectList.push_back(other);
            distList.push_back(distance);
        }
    }
}

void NGameManager::Update_IntersectHero() {
    if (m_GameState != NGameState::NGameState_BattleBegin) {
        return;
    }
    Scratch& work = SeparationScratch();
    std::vector<Candidate>& candidates = work.candidates;
    candidates.clear();
    for (NCardManager* side : Sides()) {
        for (const auto& info : side->m_PlayerList) {
            NPlayer* player = info ? info->m_Player.Get() : nullptr;
            if (player && MayBeIdle(*player)) {
                candidates.push_back(
                    {player, player->Owner().Position(), BodyCentre(*player), player->GetRadius()});
            }
        }
    }
    if (candidates.size() < 2) {
        return;
    }
    std::vector<signed char>& idle = work.idle;
    idle.assign(candidates.size(), -1);
    const auto isIdle = [&](std::size_t index) {
        if (idle[index] < 0) {
            idle[index] = IsIdleRest(*candidates[index].player) ? 1 : 0;
        }
        return idle[index] == 1;
    };
    const float dt = NUtil::GameDeltaTime();
    // A push moves the pending displacement, so the centre is read again, as the pairs after it see it.
    // The centres and reaches also side by side, so that the first pass over a unit's pairs runs wide.
    const std::size_t count = candidates.size();
    std::vector<float>& xs = work.xs;
    std::vector<float>& ys = work.ys;
    std::vector<float>& zs = work.zs;
    std::vector<float>& radii = work.radii;
    std::vector<unsigned char>& near = work.near;
    xs.resize(count);
    ys.resize(count);
    zs.resize(count);
    radii.resize(count);
    near.resize(count);
    const auto place = [&](std::size_t index) {
        xs[index] = candidates[index].centre.x;
        ys[index] = candidates[index].centre.y;
        zs[index] = candidates[index].centre.z;
    };
    for (std::size_t index = 0; index < count; ++index) {
        place(index);
        radii[index] = candidates[index].radius;
    }
    const auto push = [&](std::size_t index, const eng::Vector3& move) {
        Displace(*candidates[index].player, move);
        candidates[index].centre = BodyCentre(*candidates[index].player);
        place(index);
    };
    std::vector<std::size_t>& overlaps = work.overlaps;
    std::vector<float>& distances = work.distances;
    // Plain pointers for the wide pass: stores into the flags' bytes could otherwise be taken to change
    // the vectors' own pointers, which were then read again at every pair.
    const float* const px = xs.data();
    const float* const py = ys.data();
    const float* const pz = zs.data();
    const float* const pr = radii.data();
    unsigned char* const nearFlags = near.data();
    for (std::size_t self = 0; self < count; ++self) {
        // Most pairs stand well apart: the square with a little slack turns them away without the root; the
        // rest are measured exactly as a single pair is.
        const float x = px[self];
        const float y = py[self];
        const float z = pz[self];
        const float radius = pr[self];
        for (std::size_t other = 0; other < count; ++other) {
            const float dx = x - px[other];
            const float dy = y - py[other];
            const float dz = z - pz[other];
            const float reach = radius + pr[other];
            nearFlags[other] = dx * dx + dy * dy + dz * dz <= reach * reach * kSquareSlack + kTinySquare;
        }
        // The idle units this one overlaps, all found before any of them is pushed. A unit that is not idle
        // is never pushed, so its centre stays as read; it neither pushes nor is pushed.
        overlaps.clear();
        distances.clear();
        for (std::size_t other = 0; other < count; ++other) {
            if (!nearFlags[other] || candidates[other].player == candidates[self].player) {
                continue;
            }
            const float reach = candidates[self].radius + candidates[other].radius;
            const float distance = eng::Distance(candidates[self].centre, candidates[other].centre);
            if (distance <= reach && distance > 0.0f && isIdle(other)) {
                overlaps.push_back(other);
                distances.push_back(distance);
            }
        }
        if (overlaps.empty() || !isIdle(self)) {
            continue;
        }
        for (std::size_t i = 0; i < overlaps.size(); ++i) {
            const Candidate& player = candidates[self];
            const Candidate& other = candidates[overlaps[i]];
            eng::Vector3 away = player.position - other.position;
            away.y = 0.0f;
            // Units stacked on one spot have no direction to part in.
            if (glm::length(away) <= 0.0f) {
                continue;
            }
            const eng::Vector3 dir = glm::normalize(away);
            const float step = distances[i] * dt * 2.0f;
            const eng::Vector3 half = dir * (step / 2.0f);
            if (NUtil::EqualFloat(player.radius, other.radius, 0.01f)) {
                push(self, half);
                push(overlaps[i], -half);
            } else if (player.radius > other.radius) {
                push(overlaps[i], -half);
            } else {
                push(self, dir * step);
            }
        }
    }
}
