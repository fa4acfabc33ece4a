#include "client/data/NSkillData.h"
#include "client/model/NSkillInstance.h"
#include "tests/client/battle/ability/BuffUnitFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using bufftest::BuffKind;

// Buff rows 3001 to 3004 of one kind that stacks nothing (each application is a buff of its own); their
// values tell their AP additions apart. Their type rows are 3501 to 3504.
class BuffEventForwardingTest : public bufftest::BuffUnitTest {
protected:
    void SetUp() override {
        BuffUnitTest::SetUp();
        SetBuffRows({{3001, NBuffType::AD, false, false, NBuffUse::Duration, 1.0f},
                     {3002, NBuffType::AD, false, false, NBuffUse::Duration, 2.0f},
                     {3003, NBuffType::AD, false, false, NBuffUse::Duration, 3.0f},
                     {3004, NBuffType::AD, false, false, NBuffUse::Duration, 4.0f}});
        m_Unit = MakeUnit("Unit");
    }
    std::vector<std::string>& Heard() { return m_Unit.ability->m_Log; }
    std::shared_ptr<NSkillInstance> Skill(int selfBuff, int tarBuff) {
        auto row = std::make_shared<NSkillData>();
        row->m_SkillIndex = 4001;
        row->m_SelfBuffDataId = selfBuff;
        row->m_TarBuffDataId = tarBuff;
        return std::make_shared<NSkillInstance>(row);
    }

    Unit m_Unit;
};

TEST_F(BuffEventForwardingTest, TheRaisingBuffHearsNoneOfTheEventsItsHookRaises) {
    // The raiser's hook raises two nested events on its own unit; it hears neither, also the second one,
    // after the first has run its hooks. Every event kind hands on through the same steps.
    struct Case {
        const char* name;
        void (*raise)(NAbilityBase&);
    };
    const Case cases[] = {
        {"death", [](NAbilityBase& unit) { unit.OnBuffNotify_Death(nullptr, nullptr); }},
        {"hit taken", [](NAbilityBase& unit) { unit.OnBuffNotify_OnHitDamage(10, 0, nullptr, nullptr); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Unit.ability->ClearBuffInstALL();
        m_Unit.ability->FlushBuffInst();
        std::shared_ptr<NBuffInstance> listener = Apply(m_Unit, 3001);
        std::shared_ptr<NBuffInstance> raiser = Apply(m_Unit, 3002);
        Log(raiser).m_OnHear = [this] {
            Apply(m_Unit, 3003, false, nullptr, true);
            Apply(m_Unit, 3004, false, nullptr, true);
        };
        Heard().clear();
        c.raise(*m_Unit.ability);
        const auto count = [this](const std::string& what) {
            return std::count(Heard().begin(), Heard().end(), what);
        };
        EXPECT_EQ(count("OnAddBuff:3002"), 0) << "the raiser heard its own event";
        EXPECT_EQ(count("OnAddBuff:3001"), 2);
        EXPECT_EQ(count("OnAddBuff:3003"), 2) << "a new buff hears of itself and of the next";

        // Once the event is over, nothing is current: the former raiser hears the next event.
        Heard().clear();
        Apply(m_Unit, 3001, false, nullptr, true);
        EXPECT_EQ(count("OnAddBuff:3002"), 1);
    }
}

TEST_F(BuffEventForwardingTest, AMarkedOrSkippedBuffIsLeftOutAndAnAddedOneWaitsForTheNextEvent) {
    std::shared_ptr<NBuffInstance> oldest = Apply(m_Unit, 3001);
    std::shared_ptr<NBuffInstance> skipped = Apply(m_Unit, 3002);
    std::shared_ptr<NBuffInstance> first = Apply(m_Unit, 3003);
    skipped->SetUpdateSkip(true);
    // The newest buff hears first: it marks the oldest and adds a buff, which hears nothing of this event.
    Log(first).m_OnHear = [this, oldest] {
        oldest->SetForceDelete(true);
        Apply(m_Unit, 3004);
    };
    m_Unit.ability->OnBuffNotify_BattleBegin();
    EXPECT_EQ(Heard(), (std::vector<std::string>{"BattleBegin:3003"}));
}

TEST_F(BuffEventForwardingTest, DamageRatioAndLevelChainThroughTheBuffsNewestFirst) {
    for (int row : {3001, 3002, 3003}) {
        Apply(m_Unit, row);
    }
    int ad = 0;
    int ap = 0;
    NVitalDealType deal = NVitalDealType::None;
    // Each buff halves the AD it receives and adds its value to the AP.
    m_Unit.ability->OnBuffNotify_TryOnHitDamage(nullptr, nullptr, 100, 10, NVitalDealType::AdDamage, ad, ap,
                                                deal);
    EXPECT_EQ(ad, 12);  // 100 -> 50 -> 25 -> 12
    EXPECT_EQ(ap, 16);
    EXPECT_EQ(deal, NVitalDealType::AdDamage);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"TryOnHitDamage:3003", "TryOnHitDamage:3002",
                                                 "TryOnHitDamage:3001"}));
    EXPECT_FLOAT_EQ(m_Unit.ability->OnBuffNotify_AttributeRatio(true), 0.75f);
    EXPECT_EQ(m_Unit.ability->OnBuffNotify_AddLevel(), 6);

    // No damage at all reaches no buff and comes back as it went; a heal is damage too.
    Heard().clear();
    m_Unit.ability->OnBuffNotify_TryOnHitDamage(nullptr, nullptr, 0, 0, NVitalDealType::ApDamage, ad, ap,
                                                deal);
    EXPECT_EQ(ad, 0);
    EXPECT_EQ(ap, 0);
    EXPECT_EQ(deal, NVitalDealType::ApDamage);
    EXPECT_TRUE(Heard().empty());
    m_Unit.ability->OnBuffNotify_TryOnHitDamage(nullptr, nullptr, -8, 0, NVitalDealType::Recover, ad, ap,
                                                deal);
    EXPECT_EQ(Heard().size(), 3u);

    Unit bare = MakeUnit("Bare");
    EXPECT_FLOAT_EQ(bare.ability->OnBuffNotify_AttributeRatio(false), 0.0f);
    EXPECT_EQ(bare.ability->OnBuffNotify_AddLevel(), 0);
}

TEST_F(BuffEventForwardingTest, ASkillsOwnBuffsDoNotHearItsEvents) {
    Apply(m_Unit, 3001);
    Apply(m_Unit, 3002);
    struct Case {
        const char* name;
        int selfBuff;
        int tarBuff;
        bool hit;  // the incoming-damage event, which compares type row ids
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {"death by a skill whose target buff is 3001", 0, 3001, false, {"Death:3002"}},
        {"death by a skill whose self buff is 3002", 3002, 0, false, {"Death:3001"}},
        {"death without a skill", 0, 0, false, {"Death:3002", "Death:3001"}},
        {"hit by a skill naming 3001's type row", 3501, 0, true, {"TryOnHitDamage:3002"}},
        {"hit by a skill naming 3001's buff row",
         3001,
         0,
         true,
         {"TryOnHitDamage:3002", "TryOnHitDamage:3001"}},
    };
    for (const Case& c : cases) {
        Heard().clear();
        const std::shared_ptr<NSkillInstance> skill =
            c.selfBuff == 0 && c.tarBuff == 0 ? nullptr : Skill(c.selfBuff, c.tarBuff);
        if (c.hit) {
            int ad = 0;
            int ap = 0;
            NVitalDealType deal = NVitalDealType::None;
            m_Unit.ability->OnBuffNotify_TryOnHitDamage(nullptr, skill, 40, 0, NVitalDealType::AdDamage, ad,
                                                        ap, deal);
        } else {
            m_Unit.ability->OnBuffNotify_Death(nullptr, skill);
        }
        EXPECT_EQ(Heard(), c.heard) << c.name;
    }
}

}  // namespace
