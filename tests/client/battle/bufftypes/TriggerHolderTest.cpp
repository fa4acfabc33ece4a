// The two forms of the trigger kinds: the plain holder arms its cool-down and shows nothing; the activated
// copy it adds stuns, silences, fills a shield from the caster's life or shows its banner.
#include "tests/client/battle/bufftypes/BuffFamilyFixture.h"

#include "client/battle/bufftypes/NBuffKindTable.h"
#include "client/battle/bufftypes/NRealTurnBuffInstance.h"
#include "client/battle/units/NAiBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using buffs::BuffRow;

// Two units of the same side act as carrier and caster. The tests compare what a kind does when it
// begins as a plain holder with what it does as an activated copy.
class TriggerHolderTest : public bufftypes::BuffFamilyTest {
protected:
    void SetUp() override {
        BuffFamilyTest::SetUp();
        m_Carrier = Fighter(NTeamFlag::User);
        m_Caster = Fighter(NTeamFlag::User);
    }

    // A row of the kind whose type row cools down for 7 s.
    void HolderRow(int id, NBuffType kind) {
        // The cool-down of 7 differs from both times of 5, so a clock that reads 7 can have come
        // from no other field of this row.
        KindRow({.id = id, .type = kind, .time = 5.0f, .actTime = 5.0f}).m_BuffCool = 7.0f;
    }

    NPlayer* m_Carrier = nullptr;
    NPlayer* m_Caster = nullptr;
};

TEST_F(TriggerHolderTest, PlainHoldersArmTheirCoolDownAndLeaveTheirCarrierAlone) {
    struct Case {
        NBuffType kind;
        float timer;
    };
    // Most kinds start with their clock at the full cool-down. The last three start at 1 although
    // their rows also say 7, so for them the row's cool-down is not used.
    const Case cases[] = {
        {NBuffType::AwThunder, 7.0f},          {NBuffType::AwStun, 7.0f},
        {NBuffType::AwLifeShield, 7.0f},       {NBuffType::AwOnSkillRecover, 7.0f},
        {NBuffType::StrongWill, 7.0f},         {NBuffType::IH_SkillAttStun, 7.0f},
        {NBuffType::IN_LastCri, 7.0f},         {NBuffType::Devil_Shock, 7.0f},
        {NBuffType::Devil_Regeneration, 7.0f}, {NBuffType::Devil_Blessing, 1.0f},
        {NBuffType::Devil_Curse, 1.0f},        {NBuffType::Devil_Zombie, 1.0f},
    };
    int id = 0;
    // Rows get their ids in the order of the cases. The loop below counts up the same way, so the
    // two must stay in step.
    for (const Case& c : cases) {
        HolderRow(++id, c.kind);
    }
    Commit();
    id = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(eng::EnumName(c.kind));
        ClearBanners();
        // Sets a known state before each kind. A stun would change it to AiState_None, so finding
        // Hold afterwards shows that the carrier was left alone.
        m_Carrier->m_Ai->SetAiState_Hold();
        const std::shared_ptr<NBuffInstance> buff = Add(m_Carrier, ++id, false, m_Caster, m_Carrier);
        ASSERT_TRUE(buff);
        EXPECT_FLOAT_EQ(buff->ProcTimeSec(), c.timer);
        EXPECT_TRUE(Banners().empty());
        EXPECT_FALSE(IsActFx(buff->m_InitEffect.Get())) << "the holder carries no effect of its own";
        EXPECT_FLOAT_EQ(buff->m_BuffValue, 0.0f);
        EXPECT_FALSE(m_Carrier->m_Ai->AniStun());
        EXPECT_EQ(m_Carrier->m_Ai->AiState(), NAiState::AiState_Hold);
    }
}

TEST_F(TriggerHolderTest, ActivatedCopiesCarryTheirEffect) {
    // The values run parallel to the banners, one number for each. Both lists empty means that the
    // kind begins without a banner.
    struct Case {
        NBuffType kind;
        std::vector<std::string> banners;
        std::vector<int> values;
        bool stunned = false;
        // The kept act effect; the others keep the begin effect, their own or the base begin's.
        bool actEffect = false;
        float value = 0.0f;
    };
    const Case cases[] = {
        {NBuffType::AwStun, {"DeBuff"}, {0}, true, true},
        {NBuffType::IH_SkillAttStun, {"DeBuff"}, {0}, true, true},
        {NBuffType::AwSilence, {"DeBuff"}, {0}, false, true},
        {NBuffType::AwThunder, {}, {}},
        {NBuffType::Devil_Shock, {}, {}},
        {NBuffType::StrongWill, {"Buff"}, {0}, false, true},
        {NBuffType::IN_SurvivalWill, {"Buff"}, {0}, false, true},
        {NBuffType::Devil_Blessing, {"Buff"}, {0}, false, false, 300.0f},
        {NBuffType::Devil_Purification, {}, {}, false, true},
        {NBuffType::Devil_Curse, {"DeBuff"}, {0}},
        {NBuffType::Devil_Zombie, {"DeBuff"}, {0}},
        {NBuffType::Devil_Accelerate, {"Buff"}, {1}},
        {NBuffType::Devil_Rune, {"Buff"}, {1}},
    };
    int id = 0;
    for (const Case& c : cases) {
        HolderRow(++id, c.kind);
        // HolderRow returns nothing, so the max is written to the row just added. Of these kinds,
        // Devil_Blessing takes the 300 as its value and the others stay at 0.
        m_Types.back().m_BuffMaxValue = 300.0f;
    }
    Commit();
    id = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(eng::EnumName(c.kind));
        ClearBanners();
        // A new carrier for each kind keeps a stun or an effect from an earlier case out of this
        // one.
        NPlayer* carrier = Fighter(NTeamFlag::User);
        carrier->m_Ai->SetAiState_Hold();
        const std::shared_ptr<NBuffInstance> buff = Add(carrier, ++id, true, m_Caster, carrier);
        ASSERT_TRUE(buff);
        EXPECT_EQ(Banners(), c.banners);
        EXPECT_EQ(BannerValues(), c.values);
        EXPECT_EQ(carrier->m_Ai->AniStun(), c.stunned);
        // Compares two truths, so it works in both directions: a stunned carrier must have lost
        // its Hold state, and any other must not be in AiState_None.
        EXPECT_EQ(carrier->m_Ai->AiState() == NAiState::AiState_None, c.stunned)
            << "a stun halts the carrier";
        // The two checks are opposites: the kept effect is either the act effect or a begin
        // effect, and it is never missing.
        EXPECT_EQ(IsActFx(buff->m_InitEffect.Get()), c.actEffect);
        EXPECT_EQ(IsBeginFx(buff->m_InitEffect.Get()), !c.actEffect);
        EXPECT_FLOAT_EQ(buff->m_BuffValue, c.value);
        EXPECT_FLOAT_EQ(buff->ProcTimeSec(), 1.0f) << "the copy does not wait";
    }
}

// The shield holds a share of the caster's life when it begins, never more than its max.
TEST_F(TriggerHolderTest, ALifeShieldTakesItsShareOfTheCastersLifeUpToItsMax) {
    struct Case {
        NBuffType kind;
        float max;
        bool caster;
        float value;
    };
    // The share is 10 % of 12,345, cut from 1,234.5 to 1,234. A max of 1,000 limits it and one of
    // 5,000 does not. Without a caster, or with a max below zero, the shield is 0.
    const Case cases[] = {
        {NBuffType::AwLifeShield, 1000.0f, true, 1000.0f}, {NBuffType::AwLifeShield, 5000.0f, true, 1234.0f},
        {NBuffType::AwHealShield, 5000.0f, true, 1234.0f}, {NBuffType::AwLifeShield, 5000.0f, false, 0.0f},
        {NBuffType::AwLifeShield, -5.0f, true, 0.0f},
    };
    int id = 0;
    for (const Case& c : cases) {
        KindRow({.id = ++id, .type = c.kind, .persent = 10.0f, .time = 5.0f, .actTime = 5.0f})
            .m_BuffMaxValue = c.max;
    }
    Commit();
    NPlayer* caster = Fighter(NTeamFlag::User);
    // The maximum is kept apart from the current life to show which one counts: 10 % of 20,000
    // would be 2,000, while the expected 1,234 comes from the current 12,345.
    caster->m_Ability->SetForceHpMax(20000);
    caster->m_Ability->SetHp(12345);
    id = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(eng::EnumName(c.kind)) + " max " + std::to_string(c.max));
        ClearBanners();
        const std::shared_ptr<NBuffInstance> buff = Add(m_Carrier, ++id, true, c.caster ? caster : nullptr);
        ASSERT_TRUE(buff);
        EXPECT_FLOAT_EQ(buff->m_BuffValue, c.value);
        // The banner appears for every case, even for those whose shield holds nothing.
        EXPECT_EQ(Banners(), std::vector<std::string>{"Buff"}) << "the source deal type, without a skill";
        EXPECT_TRUE(IsBeginFx(buff->m_InitEffect.Get()));
    }
}

// A will that already stacks does not announce itself again, but still gets its effect.
TEST_F(TriggerHolderTest, AStackedWillShowsNoBannerButGetsItsEffect) {
    HolderRow(1, NBuffType::StrongWill);
    Commit();
    // The instance is made by hand because the stack count has to be set before the buff begins. A
    // buff from Add has already begun when the test gets it.
    auto buff = std::make_shared<NRealTurnBuffInstance>();
    Give(m_Carrier, 1, true, nullptr, nullptr, m_Caster, buff);
    buff->SetOverlapCount(1);
    buff->BuffBegin();
    EXPECT_TRUE(Banners().empty());
    EXPECT_TRUE(IsActFx(buff->m_InitEffect.Get()));
}

// The item kinds that point to the trigger holders begin the same way through the holders' entry.
TEST_F(TriggerHolderTest, ItemKindsBeginThroughTheHoldersEntry) {
    HolderRow(1, NBuffType::IH_SkillAttStun);
    Commit();
    EXPECT_EQ(NBuffKindTable::BeginFamily(NBuffType::IH_SkillAttStun, true), NBuffBeginFamily::TriggerHolder);
    auto buff = std::make_shared<NRealTurnBuffInstance>();
    Give(m_Carrier, 1, true, nullptr, nullptr, m_Caster, buff);
    // Calls the family's begin function directly with the kind's table row, and not through
    // BuffBegin. The stun and the banner must match what ActivatedCopiesCarryTheirEffect expects
    // of the same kind.
    NBuffKindTable::BeginOf(NBuffBeginFamily::TriggerHolder)(*buff, NBuffKindTable::Row(buff->GetBuffType()),
                                                             nullptr, nullptr);
    EXPECT_TRUE(m_Carrier->m_Ai->AniStun());
    EXPECT_EQ(Banners(), std::vector<std::string>{"DeBuff"});
}

}  // namespace
