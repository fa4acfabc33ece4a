/*
 * Checks the guild's skill and gate bonuses against a table of levels, from 0 to one above the
 * gate's limit.
 */
#include "client/model/guild/NGuildInven.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(GuildSkillAbilityTest, GuildSkillsAndGateLevelsGiveTheirCurves) {
    // The skill values are straight lines in the level with no upper limit here: percent is 0.2 x
    // level, add is 5 + level and lifeAdd is 45 + 5 x level. Level 3 gives 0.6, 8 and 60.
    struct Case {
        std::uint32_t level;
        float percent;
        float add;
        float lifeAdd;
        int gateAdAp;
        int gateArmor;
        int gateHp;
    };
    // Gate levels are held to 1 to 50.
    const Case cases[] = {
        {0, 0.0f, 5.0f, 45.0f, 2, 1, 20},
        {3, 0.6f, 8.0f, 60.0f, 6, 3, 60},
        {10, 2.0f, 15.0f, 95.0f, 20, 10, 200},
        {80, 16.0f, 85.0f, 445.0f, 100, 50, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        for (float percent :
             {NGuildInven::GetSkillAbility_Ad(c.level), NGuildInven::GetSkillAbility_Armor(c.level),
              NGuildInven::GetSkillAbility_Ap(c.level), NGuildInven::GetSkillAbility_Resist(c.level),
              NGuildInven::GetSkillAbility_Life(c.level)}) {
            EXPECT_FLOAT_EQ(percent, c.percent);
        }
        for (float add :
             {NGuildInven::GetSkillAbility_AdAdd(c.level), NGuildInven::GetSkillAbility_ArmorAdd(c.level),
              NGuildInven::GetSkillAbility_ApAdd(c.level), NGuildInven::GetSkillAbility_ResistAdd(c.level)}) {
            EXPECT_FLOAT_EQ(add, c.add);
        }
        EXPECT_FLOAT_EQ(NGuildInven::GetSkillAbility_LifeAdd(c.level), c.lifeAdd);
        // The gate values are 2, 1 and 20 times the held level. Level 0 counts as 1 and gives 2, 1
        // and 20; level 80 counts as 50 and gives 100, 50 and 1000.
        EXPECT_EQ(NGuildInven::GetLabAbility_Gate_ADAP(c.level), c.gateAdAp);
        EXPECT_EQ(NGuildInven::GetLabAbility_Gate_ArmorRegi(c.level), c.gateArmor);
        EXPECT_EQ(NGuildInven::GetLabAbility_Gate_Hp(c.level), c.gateHp);
    }
}

}  // namespace
