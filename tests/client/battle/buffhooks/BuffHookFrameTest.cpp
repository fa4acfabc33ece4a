#include "tests/client/battle/buffhooks/BuffHookFixture.h"

namespace buffhooks {
namespace {

using BuffHookFrameTest = BuffHookTest;

// A unit without buffs hands every before-hit walk back unchanged.
TEST_F(BuffHookFrameTest, NoBuffsHandTheHitBack) {
    NPlayer* attacker = Unit(NTeamFlag::User);
    NPlayer* target = Unit(NTeamFlag::Enemy);
    const auto skill = SkillOf(NSkillType::Base);
    EXPECT_EQ((Parts{120, 7, NVitalDealType::AdDamage}),
              TryDamage(attacker, target, 120, 7, NVitalDealType::AdDamage, skill));
    EXPECT_EQ((Parts{120, 7, NVitalDealType::AdDamage}),
              TryOnHitDamage(target, attacker, 120, 7, NVitalDealType::AdDamage, skill));
}

}  // namespace
}  // namespace buffhooks
