#pragma once

#include "client/battle/buffhooks/NBuffHookSteps.h"
#include "client/data/NBuffType.h"
#include "engine/math/Vector.h"

#include <array>
#include <memory>

class NBuffInstance;
class NPlayer;
class NProjectile;
class NRealTurnBuffInstance;
class NSkillInstance;
struct NSkillData;

// The element-affinity ratio hook: the kinds that raise or lower the advantage and disadvantage sums.
// One switch over the buff's kind per hook; a kind the family does not name does nothing.
struct NAttributeRatioHooks {
    // newRatio starts as the running sum.
    static void AttributeRatio(NRealTurnBuffInstance& inst, bool advantageous, float& newRatio);

    // The kinds the hook names, each a row of the family's ratio table.
    static constexpr std::array kKinds = {NBuffType::ElementDestruction, NBuffType::AtomAmplification,
                                          NBuffType::Spectrum, NBuffType::ThorShield};
};
