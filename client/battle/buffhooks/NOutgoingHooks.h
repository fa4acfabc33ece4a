#pragma once

#include "client/battle/buffhooks/NBuffHookSteps.h"
#include "client/data/NBuffType.h"
#include "engine/math/Vector.h"

#include <memory>
#include <span>
#include <string_view>

class NBuffInstance;
class NPlayer;
class NProjectile;
class NRealTurnBuffInstance;
class NSkillInstance;
struct NSkillData;

// Outgoing damage before the hit, on the attacker's buffs: raises and cuts, critical hits, misses and
// charges, extra strikes, echoes and spread buffs. One switch over the buff's kind per hook; a kind the
// family does not name does nothing.
struct NOutgoingHooks {
    // Rewrites newAd, newAp and newDeal.
    static void TryDamage(NRealTurnBuffInstance& inst, NBuffHookHit& hit);

    // Every kind TryDamage gives a case, once.
    static std::span<const NBuffType> TryDamageKinds();

    // The term of the prefix an assassination's popup carries when it strikes from behind.
    static constexpr std::string_view kAssassinationPrefixTerm = "Bf_AssassinationPrefix";
};
