// A buff's numbers grow with its source skill's level and its source item's levels, and each buff kind
// answers the stat fold with a multiplier and an added amount for the stats its kind touches.
#include "tests/client/battle/ability/BuffFixture.h"

#include "client/battle/units/NAiBase.h"
#include "client/data/NItemData.h"
#include "client/model/items/NItemInstance.h"

#include <gtest/gtest.h>

namespace {

using buffs::BuffRow;
using T = NBuffType;

// The tests share one order: Row describes the rows, Commit loads them, MakeUnit creates the
// holder and Give initialises a buff on it. Changes to a type row therefore belong between Row and
// Commit.
class BuffValuesTest : public buffs::BuffFixture {};

TEST_F(BuffValuesTest, RowNumbersGrowWithSkillLevelAndItemLevels) {
    Row({.id = 1, .type = T::AD, .value = 50.0f, .persent = 20.0f, .time = 10.0f, .actTime = 4.0f});
    NBuffTypeData& type = m_Types.back();
    // Three separate factors, so a number that grew by the wrong one is noticed. Two levels above
    // the first they add 0.2 to the value's factor, 0.5 to the percent's and 1.0 to the time's.
    type.m_LevelFactor = 0.1f;
    type.m_LevelPer = 0.25f;
    type.m_LevelTime = 0.5f;
    type.m_BuffCool = 3.0f;
    Commit();
    // An item of grade 3 at enhance level 5 and amplify level 4, rolled 17 points, whose buff adds 5.
    auto row = std::make_shared<NItemData>();
    row->m_ItemGrade = 3;
    NItemInstance rolled(row);
    // The enhance level is not stored directly but follows from the points and the grade, so the
    // points for level 5 are computed for the same grade 3 that the row carries.
    rolled.SetEnchancePoint(3, static_cast<int>(NItemData::Enhance2EnhancePoint(3, 5)));
    rolled.BaseInfo().item_amp_point = 4;
    rolled.BaseInfo().item_rand_amp = 17;
    const auto item = std::make_shared<NItemInstance>(rolled);
    // Checked on the copy the buffs will use, since the expected numbers below rest on these two
    // levels.
    ASSERT_EQ(item->GetItemEnhance(), 5);
    ASSERT_EQ(item->GetItemAmplify(), 4);

    struct Case {
        const char* name;
        int skillLevel;  // 0: no source skill
        NItemBuffType itemType;
        bool fromItem;
        float value;
        float persent;
        float time;
    };
    // Skill and item growth are added, not multiplied. For the last case the value's factor is 1 +
    // 0.2 + 0.37 = 1.57, so 50 becomes 78.5, while multiplying 1.2 by 1.37 would give 82.2. The
    // percent follows with 20 * (1 + 0.5 + 0.37) = 37.4 and the time with 10 * (1 + 1.0 + 0.37) =
    // 23.7.
    const Case cases[] = {
        {"plain row", 0, NItemBuffType::Item_None, false, 50.0f, 20.0f, 10.0f},
        {"skill level 1 adds nothing", 1, NItemBuffType::Item_None, false, 50.0f, 20.0f, 10.0f},
        {"skill level 0 counts as 1", 0, NItemBuffType::Item_None, false, 50.0f, 20.0f, 10.0f},
        {"skill level 3", 3, NItemBuffType::Item_None, false, 60.0f, 30.0f, 20.0f},
        {"enhanced item: 1 + 0.15 + 0.05 + 0.17", 0, NItemBuffType::Item_Normal, true, 68.5f, 27.4f, 13.7f},
        {"amplified item: 1 + 0.2 + 0.05 + 0.17", 0, NItemBuffType::Item_Amp, true, 71.0f, 28.4f, 14.2f},
        {"set item: only the rolled and own points", 0, NItemBuffType::Item_Set, true, 61.0f, 24.4f, 12.2f},
        {"item and skill together", 3, NItemBuffType::Item_Normal, true, 78.5f, 37.4f, 23.7f},
    };
    NPlayer* unit = MakeUnit();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto buff = std::make_shared<NBuffInstance>();
        // Set before Give, because initialisation computes the duration from the grown time and
        // stores it; a later change would leave m_Duration behind. The 5 own points are set even
        // for cases without an item, where they must have no effect.
        buff->m_ItemBuffType = c.itemType;
        buff->m_ItemAmp = 5;
        Give(unit, 1, false, c.skillLevel > 0 ? SkillAt(c.skillLevel) : nullptr, c.fromItem ? item : nullptr,
             nullptr, buff);
        EXPECT_FLOAT_EQ(buff->GetBuffValue(), c.value);
        EXPECT_FLOAT_EQ(buff->GetBuffPersent(), c.persent);
        EXPECT_FLOAT_EQ(buff->GetBuffTime(), c.time);
        EXPECT_FLOAT_EQ(buff->m_Duration, c.time) << "initialisation stores the grown time";
        EXPECT_FLOAT_EQ(buff->GetBuffCool(), 3.0f) << "nothing grows the cool-down";
        // The plain stat buff answers its own stat with 1 + P/100 and V, and no other stat.
        EXPECT_FLOAT_EQ(buff->GetBuffMulRatio(T::AD), 1.0f + c.persent / 100.0f);
        EXPECT_FLOAT_EQ(buff->GetBuffValue(T::AD), c.value);
        EXPECT_FLOAT_EQ(buff->GetBuffMulRatio(T::AP), 1.0f);
        EXPECT_FLOAT_EQ(buff->GetBuffValue(T::AP), 0.0f);
    }
    // The act time grows by the time factor, from a level 0 skill as from none.
    auto levelZero = SkillAt(1);
    levelZero->m_SkillLevel = 0;
    // Level 0 must not count as one level below the first, which would shrink the time to 4 * (1 -
    // 0.5) = 2.
    EXPECT_FLOAT_EQ(Give(unit, 1, true, levelZero)->GetBuffActTime(), 4.0f);
    // Two levels of growth at 0.5 each double the act time: 4 * (1 + 0.5 * 2) = 8.
    EXPECT_FLOAT_EQ(Give(unit, 1, true, SkillAt(3))->GetBuffActTime(), 8.0f);
}

TEST_F(BuffValuesTest, MaximaAndOverlapLimitsGrowByLevelRoundingHalvesToEven) {
    struct Case {
        float max;
        float levelMax;
        int overlap;
        float levelOverlap;
        int skillLevel;
        float expectedMax;
        float expectedOverlap;
    };
    // The growth is base * factor * (level - 1), rounded and then added. In the second case 10 *
    // 0.125 * 2 = 2.5 goes down to 2, which rules out rounding halves up; in the third 14 * 0.125
    // * 2 = 3.5 goes up to 4, which rules out cutting the fraction off. The overlap limits repeat
    // both halves with 4 * 0.3125 * 2 and 4 * 0.4375 * 2.
    const Case cases[] = {
        {10.0f, 0.25f, 4, 0.25f, 3, 15.0f, 6.0f},     // 10 + round(5); 4 + round(2)
        {10.0f, 0.125f, 4, 0.3125f, 3, 12.0f, 6.0f},  // 10 + round(2.5) = 12; 4 + round(2.5) = 6
        {14.0f, 0.125f, 4, 0.4375f, 3, 18.0f, 8.0f},  // 14 + round(3.5) = 18; 4 + round(3.5) = 8
        {10.0f, 0.25f, 4, 0.25f, 1, 10.0f, 4.0f},     // level 1 adds nothing
    };
    int id = 0;
    // Ids are raised before use, so they start at 1; the second loop resets the counter to give
    // each case the row made for it.
    for (const Case& c : cases) {
        NBuffTypeData& type = Row({.id = ++id, .type = T::SuperStrength});
        type.m_BuffMaxValue = c.max;
        type.m_LevelMax = c.levelMax;
        type.m_BuffOverlapCount = c.overlap;
        type.m_LevelOverlap = c.levelOverlap;
    }
    Commit();
    NPlayer* unit = MakeUnit();
    // A rolled item does not grow maxima.
    auto item = std::make_shared<NItemInstance>(std::make_shared<NItemData>());
    // If the 50 rolled points counted here as they do for value and time, the level 1 case would
    // no longer give 10 and 4.
    item->BaseInfo().item_rand_amp = 50;
    id = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(id + 1);
        const std::shared_ptr<NBuffInstance> buff = Give(unit, ++id, false, SkillAt(c.skillLevel), item);
        EXPECT_FLOAT_EQ(buff->GetBuffMax(), c.expectedMax);
        // This is the type's limit on stacking, grown by level, not the current stack that
        // SetOverlapCount sets.
        EXPECT_FLOAT_EQ(buff->GetBuffOverlapCount(), c.expectedOverlap);
    }
}

// One buff kind answering one asked stat in one state.
struct StatCase {
    const char* name;
    // The kind of the buff itself, while the next field is the stat it is asked about; most kinds
    // answer for stats other than their own type.
    T own;
    T asked;
    // The expected multiplier, with the expected added amount after it. A kind that works through
    // one of them must leave the other neutral, so both are written out in each case.
    float ratio;
    float added;
    bool activated = false;
    // The stack set on the buff. Kinds read it differently: burn cloth at 0 already counts as one
    // level and gives 0.9, star nest at 3 counts as 4, but the emotion critical chance at 0 adds
    // nothing.
    int overlap = 0;
    std::uint8_t phase = 1;
    // The running value kept on the buff instance while it works, not to be confused with value,
    // which goes into the buff row.
    float work = 0.0f;
    // The default of 10 explains the ratios 1.1 and 0.9 that appear wherever a case sets no
    // percent of its own.
    float persent = 10.0f;
    float condition = 0.0f;
    float value = 0.0f;
};

TEST_F(BuffValuesTest, EachKindAnswersItsStatsFromTheTables) {
    // Some results are derived. Road trial rises in a straight line from 0.01 at work 1 to 1 at
    // work 10, so 5.5 gives 0.01 + 0.99 * 4.5 / 9 = 0.505. The clamps show in the slow of 150
    // percent, where 1 - 1.5 is raised to 0, and in the 2000 percent AD, where 1 + 20 is cut to
    // 10. An added amount for AttSpeedPersent is negative when attacks get faster.
    const StatCase cases[] = {
        {.name = "plain percent and value",
         .own = T::Armor,
         .asked = T::Armor,
         .ratio = 1.1f,
         .added = 5.0f,
         .value = 5.0f},
        {.name = "a stat the kind does not touch",
         .own = T::Slow,
         .asked = T::AD,
         .ratio = 1.0f,
         .added = 0.0f},
        {.name = "a stun holds the unit", .own = T::Stun, .asked = T::Speed, .ratio = 0.0f, .added = 0.0f},
        {.name = "a slow past 100% is clamped to 0",
         .own = T::Slow,
         .asked = T::Speed,
         .ratio = 0.0f,
         .added = 0.0f,
         .persent = 150.0f},
        {.name = "a ratio above 10 is clamped",
         .own = T::AD,
         .asked = T::AD,
         .ratio = 10.0f,
         .added = 0.0f,
         .persent = 2000.0f},
        {.name = "attack speed percent speeds attacks up",
         .own = T::AttSpeedPersent,
         .asked = T::AttSpeedPersent,
         .ratio = 1.0f,
         .added = -30.0f,
         .persent = 30.0f},
        {.name = "a curse never raises resistances",
         .own = T::Devil_Curse,
         .asked = T::Resist_Fire,
         .ratio = 1.0f,
         .added = 0.0f,
         .activated = true,
         .persent = -50.0f},
        {.name = "a curse lowers resistances",
         .own = T::Devil_Curse,
         .asked = T::Resist,
         .ratio = 0.5f,
         .added = 0.0f,
         .activated = true,
         .persent = 50.0f},
        {.name = "an idle curse does nothing",
         .own = T::Devil_Curse,
         .asked = T::Resist,
         .ratio = 1.0f,
         .added = 0.0f,
         .persent = 50.0f},
        {.name = "road trial at work 1",
         .own = T::RoadTrial_Enemy,
         .asked = T::Life,
         .ratio = 0.01f,
         .added = 0.0f,
         .work = 1.0f},
        {.name = "road trial at work 10",
         .own = T::RoadTrial_Enemy,
         .asked = T::AD,
         .ratio = 1.0f,
         .added = 0.0f,
         .work = 10.0f},
        {.name = "road trial at work 5.5",
         .own = T::RoadTrial_Enemy,
         .asked = T::Armor,
         .ratio = 0.505f,
         .added = 0.0f,
         .work = 5.5f},
        {.name = "super strength caps its levels",
         .own = T::SuperStrength,
         .asked = T::AD,
         .ratio = 1.3f,
         .added = 0.0f,
         .overlap = 5},
        {.name = "burn cloth at one level",
         .own = T::BurnCloth,
         .asked = T::Armor,
         .ratio = 0.9f,
         .added = 0.0f},
        {.name = "burn cloth capped by the type's count",
         .own = T::BurnCloth,
         .asked = T::Resist,
         .ratio = 0.7f,
         .added = 0.0f,
         .overlap = 6},
        {.name = "star nest holds at 4 levels",
         .own = T::StarNest,
         .asked = T::Speed,
         .ratio = 0.0f,
         .added = 0.0f,
         .activated = true,
         .overlap = 3},
        {.name = "star nest below 4 levels",
         .own = T::StarNest,
         .asked = T::Speed,
         .ratio = 1.0f,
         .added = 0.0f,
         .activated = true,
         .overlap = 2},
        {.name = "stone skin holds in phase 2",
         .own = T::StoneSkin,
         .asked = T::Speed,
         .ratio = 0.0f,
         .added = 0.0f,
         .activated = true,
         .phase = 2},
        {.name = "idle stone skin hardens",
         .own = T::StoneSkin,
         .asked = T::Armor,
         .ratio = 1.1f,
         .added = 0.0f},
        {.name = "emotion grows per level",
         .own = T::Emo_AdUp,
         .asked = T::AD,
         .ratio = 1.2f,
         .added = 0.0f,
         .overlap = 2},
        {.name = "outrage per level",
         .own = T::Outrage,
         .asked = T::AP,
         .ratio = 1.5f,
         .added = 0.0f,
         .overlap = 2},
        {.name = "stolen power on the victim",
         .own = T::IR_StealAp,
         .asked = T::AP,
         .ratio = 0.8f,
         .added = 0.0f,
         .activated = true,
         .overlap = 1},
        {.name = "stolen power on the thief",
         .own = T::IR_StealAp,
         .asked = T::AP,
         .ratio = 1.2f,
         .added = 0.0f,
         .overlap = 2},
        {.name = "break armor without time",
         .own = T::BreakArmor,
         .asked = T::Armor,
         .ratio = 1.0f,
         .added = 0.0f},
        {.name = "the hunting spot both holds and raises",
         .own = T::HuntingSpot,
         .asked = T::AD,
         .ratio = 1.1f,
         .added = 0.0f},
        {.name = "emotion critical chance starts at 0",
         .own = T::Emo_CriticalChance,
         .asked = T::CriticalChance,
         .ratio = 1.0f,
         .added = 0.0f,
         .persent = 5.0f},
        {.name = "emotion critical chance per raised level",
         .own = T::Emo_CriticalChance,
         .asked = T::CriticalChance,
         .ratio = 1.0f,
         .added = 10.0f,
         .overlap = 2,
         .persent = 5.0f},
        {.name = "an idle double blade adds nothing",
         .own = T::DoubleBlade,
         .asked = T::DoubleBlade,
         .ratio = 1.0f,
         .added = 0.0f},
        {.name = "time control speeds up when acting",
         .own = T::TimeControl,
         .asked = T::AttSpeedPersent,
         .ratio = 1.0f,
         .added = -10.0f,
         .activated = true},
        {.name = "time control slows down otherwise",
         .own = T::TimeControl,
         .asked = T::AttSpeedPersent,
         .ratio = 1.0f,
         .added = 10.0f},
        {.name = "call of ice in phase 3",
         .own = T::CallOfIce,
         .asked = T::AttSpeedPersent,
         .ratio = 1.0f,
         .added = 10.0f,
         .activated = true,
         .phase = 3},
        {.name = "call of ice in phase 1",
         .own = T::CallOfIce,
         .asked = T::AttSpeedPersent,
         .ratio = 1.0f,
         .added = 0.0f,
         .activated = true},
        {.name = "magic stone counts whole charges",
         .own = T::IW_MagicStone,
         .asked = T::AP,
         .ratio = 1.0f,
         .added = 2.0f,
         .work = 2.7f},
        {.name = "dark sight within its maximum",
         .own = T::DarkSight,
         .asked = T::Sight,
         .ratio = 1.0f,
         .added = -0.5f,
         .persent = 80.0f},
        {.name = "corpse suck up to its maximum",
         .own = T::Devil_CorpseSuck,
         .asked = T::ManaRegen,
         .ratio = 1.0f,
         .added = 50.0f,
         .work = 30.0f,
         .value = 10.0f},
        {.name = "corpse suck without a corpse",
         .own = T::Devil_CorpseSuck,
         .asked = T::ManaRegen,
         .ratio = 1.0f,
         .added = 0.0f,
         .work = 0.5f,
         .value = 10.0f},
        {.name = "accessory cooling in hundredths",
         .own = T::Acc_CoolDn,
         .asked = T::DecCooling,
         .ratio = 1.0f,
         .added = 0.2f,
         .persent = 20.0f},
        {.name = "a leader buff of the hero's element",
         .own = T::LdIncAd_Water,
         .asked = T::AD,
         .ratio = 1.1f,
         .added = 0.0f},
        {.name = "a leader buff of another element",
         .own = T::LdIncAd_Fire,
         .asked = T::AD,
         .ratio = 1.0f,
         .added = 0.0f},
        {.name = "a leader critical buff of the hero's element",
         .own = T::LdIncCri_Water,
         .asked = T::CriticalChance,
         .ratio = 1.0f,
         .added = 10.0f},
        {.name = "the well of life on a warrior",
         .own = T::WellofLife,
         .asked = T::Armor,
         .ratio = 1.1f,
         .added = 0.0f,
         .activated = true},
        {.name = "the well of life's hunter share",
         .own = T::WellofLife,
         .asked = T::AD,
         .ratio = 1.0f,
         .added = 0.0f,
         .activated = true},
        {.name = "a guild gate at its cap",
         .own = T::Guild_Gate_Ad,
         .asked = T::AD,
         .ratio = 1.0f,
         .added = 100.0f},
        {.name = "a guild skill without a source skill",
         .own = T::Guild_Ad,
         .asked = T::AD,
         .ratio = 1.0f,
         .added = 0.0f},
    };
    int id = 0;
    // One row per case with an id of its own, all loaded by a single Commit after the loop.
    for (const StatCase& c : cases) {
        NBuffTypeData& type = Row(
            {.id = ++id, .type = c.own, .value = c.value, .persent = c.persent, .condition = c.condition});
        // The shared limit of 3 caps the stacking cases: super strength at stack 5 gives 1 + 3 *
        // 0.1 = 1.3, and burn cloth at 6 gives 1 - 3 * 0.1 = 0.7.
        type.m_BuffOverlapCount = 3;
        // The shared maximum of 50 caps dark sight, whose 80 percent becomes -0.5, and corpse
        // suck, where 30 times 10 would add 300.
        type.m_BuffMaxValue = 50.0f;
        type.m_LevelFactor = 0.5f;
    }
    Commit();
    NPlayer* unit = MakeUnit();
    id = 0;
    for (const StatCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The id sequence runs again in the same order as the rows were made, so the case and its
        // row stay paired. The activated flag is given at initialisation; the other state is set
        // on the finished buff.
        const std::shared_ptr<NBuffInstance> buff = Give(unit, ++id, c.activated);
        buff->SetOverlapCount(c.overlap);
        buff->SetBuffPhase(c.phase);
        // Fractions matter to some kinds: 2.7 counts as 2 whole charges for the magic stone, and
        // 0.5 counts as no corpse at all.
        buff->m_BuffValue = c.work;
        // Given to every case, though it matters to few; the guild gate reads it as its lab level,
        // and 60 is enough to reach its cap of 100.
        buff->m_BuffValue1 = 60.0f;
        // Compared with a tolerance, since the kinds reach these numbers by different float steps
        // and some expected values are 0, where a relative comparison would be too strict.
        EXPECT_NEAR(buff->GetBuffMulRatio(c.asked), c.ratio, 1e-5f);
        EXPECT_NEAR(buff->GetBuffValue(c.asked), c.added, 1e-5f);
    }
}

TEST_F(BuffValuesTest, GuildRowsReadTheSourceSkillLevelAndTheLabLevel) {
    // No value or percent is given for these rows: what they answer is chosen by the level of the
    // source skill or, for the gates, by the lab level in m_BuffValue1.
    Row({.id = 1, .type = T::Guild_Ad});
    Row({.id = 2, .type = T::Guild_LifeAdd});
    Row({.id = 3, .type = T::Guild_Gate_Life});
    Row({.id = 4, .type = T::Guild_Gate_Armor});
    Commit();
    NPlayer* unit = MakeUnit();
    EXPECT_FLOAT_EQ(Give(unit, 1, false, SkillAt(5))->GetBuffMulRatio(T::AD), 1.01f);
    EXPECT_FLOAT_EQ(Give(unit, 2, false, SkillAt(3))->GetBuffValue(T::Life), 60.0f);
    const std::shared_ptr<NBuffInstance> gate = Give(unit, 3);
    // Truncated to 7, which gives 140; the nearly full eighth level must not count yet.
    gate->m_BuffValue1 = 7.9f;
    EXPECT_FLOAT_EQ(gate->GetBuffValue(T::Life), 140.0f) << "the lab level is truncated";
    // Its lab level is left as initialisation made it, so this gate is asked below level 1 and
    // answers as for level 1 instead of adding nothing.
    const std::shared_ptr<NBuffInstance> low = Give(unit, 4);
    EXPECT_FLOAT_EQ(low->GetBuffValue(T::Armor), 1.0f) << "a gate below level 1 counts as 1";
}

TEST_F(BuffValuesTest, HolderRowsReadTheHoldersLifeSpeedAndMana) {
    Row({.id = 1, .type = T::Berserk, .persent = 1.0f});
    Row({.id = 2, .type = T::IH_HpConAp, .persent = 10.0f, .condition = 50.0f});
    Row({.id = 3, .type = T::SprintRush, .value = 0.1f});
    Row({.id = 4, .type = T::FreeRun, .persent = 10.0f});
    Row({.id = 5, .type = T::Devil_Patience, .persent = 2.0f});
    Row({.id = 6, .type = T::IS_BoostLife, .persent = 10.0f});
    Row({.id = 7, .type = T::RuneKnowledge, .persent = 50.0f});
    Commit();
    NPlayer* unit = MakeUnit();
    buffs::HolderAbility& holder = Holder(unit);
    // These two buffs are created once and asked again after each change to the holder, which
    // works because they read its life when asked and keep no result.
    const std::shared_ptr<NBuffInstance> berserk = Give(unit, 1);
    const std::shared_ptr<NBuffInstance> hpCon = Give(unit, 2);
    struct Case {
        std::int64_t life;
        std::int64_t hp;
        float berserkRatio;
        float berserkAttack;
        float hpConRatio;
    };
    // Berserk uses the lost life as a whole percent: 250 of 1000 is 75 lost, so AD gets 1.75 and
    // attack speed -75, which means faster. Halves round to even, so 0.5 becomes 0 and 1.5 becomes
    // 2. The life condition compares the unrounded share, as 499 of 1000 already misses the 50
    // percent that 500 meets. A life total of 0 has to be caught before the division.
    const Case cases[] = {
        {1000, 1000, 1.0f, 0.0f, 1.1f},                                     // unhurt
        {1000, 250, 1.75f, -75.0f, 1.0f}, {1000, 500, 1.5f, -50.0f, 1.1f},  // exactly at half life
        {1000, 499, 1.5f, -50.0f, 1.0f},                                    // 50.1 % lost rounds to 50
        {200, 199, 1.0f, 0.0f, 1.1f},                                       // 0.5 % lost rounds to 0
        {200, 197, 1.02f, -2.0f, 1.1f},                                     // 1.5 % lost rounds to 2
        {0, 0, 1.0f, 0.0f, 1.0f},  // no life total: nothing lost, no share of it
        {0, 5, 1.0f, 0.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hp << " of " << c.life);
        holder.m_LifeTotal = c.life;
        holder.SetHp(c.hp);
        EXPECT_FLOAT_EQ(berserk->GetBuffMulRatio(T::AD), c.berserkRatio);
        EXPECT_FLOAT_EQ(berserk->GetBuffValue(T::AttSpeedPersent), c.berserkAttack);
        EXPECT_FLOAT_EQ(hpCon->GetBuffMulRatio(T::AP), c.hpConRatio);
    }
    holder.m_SpeedTotal = 3.0f;
    EXPECT_FLOAT_EQ(Give(unit, 3)->GetBuffMulRatio(T::AD), 1.2f);
    holder.m_SpeedTotal = 200.0f;
    EXPECT_FLOAT_EQ(Give(unit, 4)->GetBuffMulRatio(T::AD), 1.2f);
    holder.m_LifeTotal = 1000;
    // Two percent of the life total of 1000, so the amount follows the holder's life and not a
    // fixed row value.
    EXPECT_FLOAT_EQ(Give(unit, 5)->GetBuffValue(T::LifeRegen), 20.0f);
    holder.m_LifeBase = 800;
    // Ten percent of the base life of 800; the total of 1000 set above would have given 100.
    // Reading the base also keeps a life buff from feeding on the total that it helps to raise.
    EXPECT_FLOAT_EQ(Give(unit, 6)->GetBuffValue(T::Life), 80.0f);
    // The same row on a buff that is acting adds nothing, so the bonus belongs to the idle state.
    EXPECT_FLOAT_EQ(Give(unit, 6, true)->GetBuffValue(T::Life), 0.0f);
    holder.m_ManaTotal = 300;
    EXPECT_FLOAT_EQ(Give(unit, 7)->GetBuffValue(T::AP), 150.0f);
}

TEST_F(BuffValuesTest, TeamRowsCompareTheLivingCastersSide) {
    Row({.id = 1, .type = T::StarMarker, .persent = 20.0f});
    Row({.id = 2, .type = T::HalleyComet, .value = 5.0f});
    Commit();
    NPlayer* unit = MakeUnit(NTeamFlag::User);
    NPlayer* ally = MakeUnit(NTeamFlag::User);
    NPlayer* enemy = MakeUnit(NTeamFlag::Enemy);
    // The sign depends on the side: 20 percent gives 1.2 from a caster of the holder's team and
    // 0.8 from one of the other team.
    EXPECT_FLOAT_EQ(Give(unit, 1, false, nullptr, nullptr, ally)->GetBuffMulRatio(T::Armor), 1.2f);
    EXPECT_FLOAT_EQ(Give(unit, 1, false, nullptr, nullptr, enemy)->GetBuffMulRatio(T::Resist), 0.8f);
    const std::shared_ptr<NBuffInstance> comet = Give(unit, 2, false, nullptr, nullptr, ally);
    // A stack of 1 counts as two levels, so the row value of 5 becomes 10.
    comet->SetOverlapCount(1);
    EXPECT_FLOAT_EQ(comet->GetBuffValue(T::AP), 10.0f);
    // A caster that died no longer counts as an ally.
    ally->m_PlayerState = NPlayer::NPlayerState::Disable;
    // The caster's team flag is unchanged, so its state alone moves it to the other side. The
    // comet below was given while the caster lived and still flips from 10 to -10, because the
    // caster is looked at on each query and not just at initialisation.
    EXPECT_FLOAT_EQ(Give(unit, 1, false, nullptr, nullptr, ally)->GetBuffMulRatio(T::Armor), 0.8f);
    EXPECT_FLOAT_EQ(comet->GetBuffValue(T::AP), -10.0f);
}

TEST_F(BuffValuesTest, RowsThatReadOtherBuffsAndCardsFallBackWhenTheyAreMissing) {
    Row({.id = 1, .type = T::SuckSoulFragment, .persent = 10.0f});
    // Set before the next Row call, while back() still means the fragment type.
    m_Types.back().m_BuffOverlapCount = 3;
    Row({.id = 2, .type = T::CollabHeroAUltimate, .actTime = 4.0f});
    Commit();
    NPlayer* unit = MakeUnit(NTeamFlag::Enemy);
    NPlayer* caster = MakeUnit(NTeamFlag::User);
    // The victim's answer depends on a buff held by its caster, so until that buff exists the
    // ratio stays neutral at 1.
    const std::shared_ptr<NBuffInstance> victim = Give(unit, 1, false, nullptr, nullptr, caster);
    EXPECT_FLOAT_EQ(victim->GetBuffMulRatio(T::AD), 1.0f) << "the caster holds no fragments yet";
    // The caster's own copy is the acting one. Its stack of 1 counts as two fragments of 10
    // percent each, which the victim loses, 0.8, and the caster gains, 1.2.
    const std::shared_ptr<NBuffInstance> taken = Give(caster, 1, true);
    taken->SetOverlapCount(1);
    EXPECT_FLOAT_EQ(victim->GetBuffMulRatio(T::AD), 0.8f);
    EXPECT_FLOAT_EQ(taken->GetBuffMulRatio(T::AD), 1.2f);
    const std::shared_ptr<NBuffInstance> ultimate = Give(unit, 2);
    // This kind keeps a card id in its float work value, and the row is looked up when the stat is
    // asked. An id without a row must give 0, as the second half checks.
    ultimate->m_BuffValue1 = static_cast<float>(kCard);
    EXPECT_FLOAT_EQ(ultimate->GetBuffValue(T::AD), 12.0f) << "the card's grade 3 times the act time 4";
    ultimate->m_BuffValue1 = 1.0f;
    EXPECT_FLOAT_EQ(ultimate->GetBuffValue(T::AD), 0.0f) << "no such card";
}

TEST_F(BuffValuesTest, AttackRowsReadTheHoldersSkills) {
    NSkillData shot;
    shot.m_SkillIndex = 77;
    // The targeting type is what marks the holder as a shooter: the card below names this skill as
    // a base attack, and the slowing buff looks at how that attack is aimed.
    shot.m_TargetingType = NTargetingType::Projectile;
    testsupport::SetTableRows(m_Data->m_SkillDataLoad, m_Data->m_SkillDataMap, std::vector<NSkillData>{shot},
                              &NSkillData::m_SkillIndex);
    NCardData card;
    card.m_CardIndex = static_cast<int>(kCard);
    card.m_BaseSkillDataId1 = 77;  // the first base attack present
    testsupport::SetTableRows(m_Data->m_CardDataLoad, m_Data->m_CardDataMap, std::vector<NCardData>{card},
                              &NCardData::m_CardIndex);
    Row({.id = 1, .type = T::Invalidation, .persent = 25.0f});
    Row({.id = 2, .type = T::IR_PenetrateShot, .value = 3.0f});
    Commit();
    NPlayer* unit = MakeUnit();
    const std::shared_ptr<NBuffInstance> invalidation = Give(unit, 1);
    const std::shared_ptr<NBuffInstance> penetrate = Give(unit, 2, true);
    EXPECT_EQ(invalidation->GetBuffValue(T::AttSpeedPersent), 0.0f)
        << "a unit without an AI attacks with nothing";
    // Added after the buffs, and the same instance then changes its answer from 0 to 25, so the
    // base attack is found through the AI at each query. Both links are set by hand, from the unit
    // to its AI and back.
    auto* ai = unit->Owner().AddComponent<NAiBase>();
    unit->m_Ai = ai;
    ai->m_Player = unit;
    EXPECT_EQ(invalidation->GetBuffValue(T::AttSpeedPersent), 25.0f) << "a shooter is slowed";
    EXPECT_EQ(penetrate->GetBuffValue(T::ChaseAdd), 0.0f) << "no active skill";
    struct Case {
        NTargetingType targeting;
        float chase;
    };
    // The row value of 3 is added for the two projectile kinds of targeting and for neither melee
    // nor explosion skills.
    const Case cases[] = {{NTargetingType::Melee, 0.0f},
                          {NTargetingType::Projectile, 3.0f},
                          {NTargetingType::ProjectileSpot, 3.0f},
                          {NTargetingType::Explosion, 0.0f}};
    for (const Case& c : cases) {
        auto active = std::make_shared<NSkillData>();
        active->m_TargetingType = c.targeting;
        // Replaces the active skill on the same AI, so one acting buff can be asked about all four
        // kinds in turn.
        ai->SetActiveSkillData(active);
        EXPECT_EQ(penetrate->GetBuffValue(T::ChaseAdd), c.chase) << static_cast<int>(c.targeting);
    }
    penetrate->InitBuffInst(unit->m_Ability.Get(), unit, nullptr, m_Data->FindBuffData(2), nullptr, nullptr,
                            eng::Vector3{0.0f}, false);
    EXPECT_EQ(penetrate->GetBuffValue(T::ChaseAdd), 0.0f) << "only while acting";
}

}  // namespace
