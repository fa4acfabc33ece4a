#include "tests/client/battle/buffhooks/BuffHookFixture.h"
#include "tests/client/battle/buffhooks/HookFrameFixture.h"

#include "client/battle/buffhooks/NBuffHookSteps.h"
#include "client/data/NBuffData.h"
#include "client/data/NSkillData.h"

#include <functional>
#include <string>
#include <vector>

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

// Rows of kind None: the kind's own cases do nothing, so only the script acts.
constexpr int kA = 11;
constexpr int kB = 12;
constexpr int kC = 13;

class HookFrame : public HookFrameTest {
protected:
    void SetUp() override {
        HookFrameTest::SetUp();
        for (const int row : {kA, kB, kC}) {
            Kind(row, NBuffType::None);
        }
    }
    // Halves the AD it is handed, writing down what it saw.
    static ScriptBuff::Rewrite Halver(std::vector<int>& seen) {
        return [&seen](ScriptBuff&, int& ad, int&) {
            seen.push_back(ad);
            ad /= 2;
        };
    }
};

// Without buffs a hit meets the bare affinity ratios (1.4 and 0.6, 0.2 more for the dark, light and
// super elements when the buffs are asked), rounded to the nearest; the sums of the ratio and level walks
// are 0.
TEST_F(HookFrame, NoBuffsMeetTheBareRatios) {
    struct Case {
        NAttribute attacker;
        NAttribute target;
        int amount;
        bool buffCheck;
        int ad;
    };
    const Case cases[] = {
        {NAttribute::Water, NAttribute::Fire, 100, true, 140},
        {NAttribute::Water, NAttribute::Wind, 100, true, 60},
        {NAttribute::Water, NAttribute::Water, 100, true, 100},
        {NAttribute::Water, NAttribute::Fire, 7, true, 10},
        {NAttribute::Water, NAttribute::Wind, 7, true, 4},
        {NAttribute::Dark, NAttribute::Light, 100, true, 160},
        {NAttribute::Dark, NAttribute::Light, 100, false, 140},
        {NAttribute::Super, NAttribute::Fire, 10, true, 16},
    };
    Commit();
    const auto skill = SkillOf(NSkillType::Use);
    for (const Case& c : cases) {
        NPlayer* attacker = RoadUnit(NTeamFlag::User, c.attacker);
        NPlayer* target = RoadUnit(NTeamFlag::Enemy, c.target);
        EXPECT_EQ((Parts{c.ad, 0, NVitalDealType::AdDamage}),
                  Road(attacker, target, c.amount, skill, c.buffCheck))
            << static_cast<int>(c.attacker) << " on " << static_cast<int>(c.target) << ", " << c.amount;
        EXPECT_FLOAT_EQ(attacker->m_Ability->OnBuffNotify_AttributeRatio(true), 0.0f);
        EXPECT_FLOAT_EQ(attacker->m_Ability->OnBuffNotify_AttributeRatio(false), 0.0f);
        EXPECT_EQ(attacker->m_Ability->OnBuffNotify_AddLevel(), 0);
    }
}

// A hit of nothing reaches none of the damage hooks, before or after the hit.
TEST_F(HookFrame, ZeroHitsReachNoDamageHook) {
    Commit();
    NPlayer* attacker = RoadUnit(NTeamFlag::User);
    NPlayer* target = RoadUnit(NTeamFlag::Enemy);
    Put(attacker, kA);
    Put(target, kB);
    const auto skill = SkillOf(NSkillType::Use);
    TryDamage(attacker, target, 0, 0, NVitalDealType::AdDamage, skill);
    TryOnHitDamage(target, attacker, 0, 0, NVitalDealType::AdDamage, skill);
    attacker->m_Ability->OnBuffNotify_HitDamage(0, 0, target, skill);
    target->m_Ability->OnBuffNotify_OnHitDamage(0, 0, attacker, skill);
    Deal(attacker, target, 0, 0, NVitalDealType::AdDamage, skill);
    for (NPlayer* unit : {attacker, target}) {
        for (const char* hook : {"TryDamage", "TryOnHitDamage", "HitDamage", "OnHitDamage"}) {
            EXPECT_TRUE(Heard(unit, hook).empty()) << hook;
        }
    }
    // The same walks with a part to carry are heard.
    TryDamage(attacker, target, 0, 1, NVitalDealType::ApDamage, skill);
    EXPECT_EQ(Heard(attacker, "TryDamage"), std::vector<int>{kA});
}

// Each buff of a walk works on what the one before it handed on: two halvings give a quarter, each with
// its own rounding, on the outgoing walk, the incoming walk and the whole road.
TEST_F(HookFrame, TwoHalvingsGiveAQuarter) {
    Commit();
    NPlayer* attacker = RoadUnit(NTeamFlag::User);
    NPlayer* target = RoadUnit(NTeamFlag::Enemy);
    std::vector<int> seen;
    Put(attacker, kA)->m_Rewrite = Halver(seen);
    Put(attacker, kB)->m_Rewrite = Halver(seen);
    const auto skill = SkillOf(NSkillType::Use);
    EXPECT_EQ((Parts{25, 3, NVitalDealType::AdDamage}),
              TryDamage(attacker, target, 100, 3, NVitalDealType::AdDamage, skill));
    EXPECT_EQ(seen, (std::vector<int>{100, 50}))
        << "the newest buff first, the second sees the first's result";
    EXPECT_EQ((Parts{1, 0, NVitalDealType::AdDamage}),
              TryDamage(attacker, target, 7, 0, NVitalDealType::AdDamage, skill));
    EXPECT_EQ((Parts{25, 0, NVitalDealType::AdDamage}), Road(attacker, target, 100, skill));

    std::vector<int> incoming;
    Put(target, kA)->m_Rewrite = Halver(incoming);
    Put(target, kB)->m_Rewrite = Halver(incoming);
    EXPECT_EQ((Parts{25, 0, NVitalDealType::AdDamage}),
              TryOnHitDamage(target, attacker, 100, 0, NVitalDealType::AdDamage, skill));
    EXPECT_EQ((Parts{6, 0, NVitalDealType::AdDamage}), Road(attacker, target, 100, skill))
        << "25 out of the attacker's walk, a quarter of it into the target";
}

// A buff of a skill's own self or target row does not hear the skill's death, kill and end (nor, when
// asked, its outgoing hit); the incoming walk compares the buff's type row id instead.
TEST_F(HookFrame, OwnSkillBuffsAreSkipped) {
    constexpr int kOwnRow = 21;
    constexpr int kOwnType = 23;
    constexpr int kOther = 24;
    for (const int row : {kOwnRow, kOwnType, kOther}) {
        Kind(row, NBuffType::None);
    }
    Commit();
    NPlayer* unit = RoadUnit(NTeamFlag::User);
    NPlayer* other = RoadUnit(NTeamFlag::Enemy);
    auto row = std::make_shared<NSkillData>();
    row->m_SkillType = NSkillType::Use;
    row->m_DamageType = NDamageType::Ad;
    row->m_SelfBuffDataId = kOwnRow;
    // The type row id of row 23, a numbering of its own.
    row->m_TarBuffDataId = m_Data->FindBuffData(kOwnType)->m_BuffTypeDataId;
    const auto skill = std::make_shared<NSkillInstance>(std::move(row));
    Put(unit, kOther);
    Put(unit, kOwnType);
    Put(unit, kOwnRow);
    NAbilityBase& ability = *unit->m_Ability;
    int ad = 0;
    int ap = 0;
    NVitalDealType deal = NVitalDealType::None;
    struct Case {
        const char* hook;
        std::function<void()> raise;
        std::vector<int> heard;
    };
    const Case cases[] = {
        {"Death", [&] { ability.OnBuffNotify_Death(other, skill); }, {kOwnType, kOther}},
        {"Kill", [&] { ability.OnBuffNotify_Kill(other, skill); }, {kOwnType, kOther}},
        {"OnPostSkill",
         [&] { ability.OnBuffNotify_OnPostSkill(skill->m_SkillData.get(), 0); },
         {kOwnType, kOther}},
        {"OnSkill",
         [&] { ability.OnBuffNotify_OnSkill(skill->m_SkillData.get(), 0); },
         {kOwnRow, kOwnType, kOther}},
        {"TryDamage",
         [&] {
             ability.OnBuffNotify_TryDamage(other, skill, 10, 0, NVitalDealType::AdDamage, nullptr, nullptr,
                                            ad, ap, deal, false);
             ability.OnBuffNotify_TryDamage(other, skill, 10, 0, NVitalDealType::AdDamage, nullptr, nullptr,
                                            ad, ap, deal, true);
         },
         {kOwnRow, kOwnType, kOther, kOwnType, kOther}},
        {"TryOnHitDamage",
         [&] {
             ability.OnBuffNotify_TryOnHitDamage(other, skill, 10, 0, NVitalDealType::AdDamage, ad, ap, deal);
         },
         {kOwnRow, kOther}},
    };
    for (const Case& c : cases) {
        c.raise();
        EXPECT_EQ(Heard(unit, c.hook), c.heard) << c.hook;
    }
}

// A hit on oneself passes the outgoing walk but no incoming one.
TEST_F(HookFrame, SelfHitsSkipTheIncomingWalk) {
    Commit();
    NPlayer* unit = RoadUnit(NTeamFlag::User);
    Put(unit, kA);
    const auto skill = SkillOf(NSkillType::Use);
    EXPECT_EQ((Parts{100, 0, NVitalDealType::AdDamage}), Road(unit, unit, 100, skill));
    EXPECT_EQ((Parts{100, 0, NVitalDealType::AdDamage}), Road(unit, nullptr, 100, skill));
    EXPECT_EQ(Heard(unit, "TryDamage"), (std::vector<int>{kA, kA}));
    EXPECT_TRUE(Heard(unit, "TryOnHitDamage").empty());
}

// What a dealt hit fires: the attacker's after-hit walk always; a lethal spend leaves 1 HP and fires
// nothing more; another lethal hit fires the victim's death then the attacker's kill; a survived hit the
// victim's after-damage walk unless it was a spend.
TEST_F(HookFrame, DealtHitsFireByTheirOutcome) {
    struct Case {
        NVitalDealType deal;
        int amount;
        std::int64_t hp;
        std::vector<std::string> victim;
        std::vector<std::string> attacker;
    };
    const Case cases[] = {
        {NVitalDealType::Spend, 2000, 1, {}, {"HitDamage"}},
        {NVitalDealType::AdDamage, 2000, 0, {"Death"}, {"HitDamage", "Kill"}},
        {NVitalDealType::AdDamage, 100, 900, {"OnHitDamage"}, {"HitDamage"}},
        {NVitalDealType::Spend, 100, 900, {}, {"HitDamage"}},
    };
    Commit();
    const auto skill = SkillOf(NSkillType::Use);
    const auto events = [](NPlayer* unit) {
        std::vector<std::string> heard;
        for (const char* hook : {"HitDamage", "OnHitDamage", "Death", "Kill"}) {
            if (!Heard(unit, hook).empty()) {
                heard.emplace_back(hook);
            }
        }
        return heard;
    };
    for (const Case& c : cases) {
        NPlayer* attacker = RoadUnit(NTeamFlag::User);
        NPlayer* victim = RoadUnit(NTeamFlag::Enemy);
        Put(attacker, kA);
        Put(victim, kB);
        Deal(attacker, victim, c.amount, 0, c.deal, skill);
        EXPECT_EQ(Life(victim).Hp(), c.hp) << c.amount;
        EXPECT_EQ(events(victim), c.victim) << c.amount;
        EXPECT_EQ(events(attacker), c.attacker) << c.amount;
        EXPECT_EQ(victim->m_PlayerState == NPlayer::NPlayerState::Enable, c.hp > 0) << c.amount;
    }
}

// A death hook that brings its unit back keeps it in the battle, and the attacker still hears its kill.
TEST_F(HookFrame, KillFollowsDeathAfterARevive) {
    Commit();
    NPlayer* attacker = RoadUnit(NTeamFlag::User);
    NPlayer* victim = RoadUnit(NTeamFlag::Enemy);
    Put(attacker, kA);
    Put(victim, kB)->m_Act = [victim](ScriptBuff&, std::string_view hook, NPlayer*, NBuffInstance*) {
        if (hook == "Death") {
            Life(victim).SetHp(500);
        }
    };
    Deal(attacker, victim, 5000, 0, NVitalDealType::AdDamage, SkillOf(NSkillType::Use));
    EXPECT_EQ(Life(victim).Hp(), 500);
    EXPECT_EQ(victim->m_PlayerState, NPlayer::NPlayerState::Enable);
    EXPECT_EQ(Heard(victim, "Death"), std::vector<int>{kB});
    EXPECT_EQ(Heard(attacker, "Kill"), std::vector<int>{kA});
    EXPECT_TRUE(Heard(victim, "OnHitDamage").empty());
}

// A consumed buff hears nothing more: not the rest of the walk it was consumed in, not a walk nested in
// that event, not a later one.
TEST_F(HookFrame, ConsumedBuffsHearNoFurtherEvent) {
    Commit();
    NPlayer* unit = RoadUnit(NTeamFlag::User);
    const auto skill = SkillOf(NSkillType::Use);
    ScriptBuff* last = Put(unit, kC);
    ScriptBuff* self = Put(unit, kB);
    ScriptBuff* first = Put(unit, kA);
    // The newest buff first: A, then B consumes itself, then C raises a nested event on the unit.
    self->m_Act = [](ScriptBuff& buff, std::string_view hook, NPlayer*, NBuffInstance*) {
        if (hook == "OnPosition") {
            buff.SetForceDelete(true);
        }
    };
    last->m_Act = [unit, &skill](ScriptBuff&, std::string_view hook, NPlayer*, NBuffInstance*) {
        if (hook == "OnPosition") {
            unit->m_Ability->OnBuffNotify_OnSkill(skill->m_SkillData.get(), 0);
        }
    };
    unit->m_Ability->OnBuffNotify_OnPosition(eng::Vector3{1.0f, 0.0f, 0.0f});
    EXPECT_EQ(Heard(unit, "OnPosition"), (std::vector<int>{kA, kB, kC}));
    EXPECT_EQ(Heard(unit, "OnSkill"), std::vector<int>{kA})
        << "the consumed buff and the raiser hear nothing";
    // A buff consumed by one before it in the walk is passed over in that walk.
    first->m_Act = [last](ScriptBuff&, std::string_view hook, NPlayer*, NBuffInstance*) {
        if (hook == "BattleEnd") {
            last->SetForceDelete(true);
        }
    };
    unit->m_Ability->OnBuffNotify_BattleEnd();
    EXPECT_EQ(Heard(unit, "BattleEnd"), std::vector<int>{kA});
}

// A buff added while an arrival is walked hears its own arrival, not the one being walked.
TEST_F(HookFrame, ABuffAddedOnAnArrivalHearsOnlyItsOwn) {
    Commit();
    NPlayer* unit = RoadUnit(NTeamFlag::User);
    ScriptBuff* watcher = Put(unit, kA);
    watcher->m_Act = [this, unit](ScriptBuff&, std::string_view hook, NPlayer*, NBuffInstance* arrived) {
        if (hook == "OnAddBuff" && arrived && arrived->BuffData()->m_BuffIndex == kB) {
            Put(unit, kC);
        }
    };
    ScriptBuff* arriving = Put(unit, kB);
    auto* added =
        static_cast<ScriptBuff*>(unit->m_Ability->FindBuffInst(m_Data->FindBuffData(kC).get(), false).get());
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->m_Arrivals, std::vector<int>{kC});
    EXPECT_EQ(arriving->m_Arrivals, (std::vector<int>{kB, kC}));
    EXPECT_EQ(watcher->m_Arrivals, (std::vector<int>{kA, kB})) << "the adder does not hear what it added";
}

// A refused overlap leaves the existing buff as it was and gives the applier nothing; an accepted one
// stacks it and, for a stackable row, refreshes its clocks.
TEST_F(HookFrame, OverLapDecidesWhetherTheBuffStacks) {
    struct Case {
        bool accept;
        int stacks;
        float age;
        float cool;
        bool heardInc;
    };
    const Case cases[] = {{false, 1, 2.5f, 0.5f, false}, {true, 2, 0.0f, 1.0f, true}};
    NBuffTypeData& type = Kind(51, NBuffType::None);
    type.m_BuffOverlapCount = 3;
    type.m_StackAble = true;
    Commit();
    for (const Case& c : cases) {
        NPlayer* unit = RoadUnit(NTeamFlag::User);
        ScriptBuff* buff = Put(unit, 51);
        buff->m_OverLap = c.accept;
        buff->SetOverlapCount(1);
        buff->SetProcTime(2.5f);
        buff->SetProcTimeSec(0.5f);
        ScriptBuff* again = Put(unit, 51);
        EXPECT_EQ(again, c.accept ? buff : nullptr);
        EXPECT_EQ(buff->OverlapCount(), c.stacks);
        EXPECT_FLOAT_EQ(buff->ProcTime(), c.age);
        EXPECT_FLOAT_EQ(buff->ProcTimeSec(), c.cool);
        EXPECT_EQ(unit->m_Ability->BuffInstList().size(), 1u);
        EXPECT_EQ(Heard(unit, "OverLap"), std::vector<int>{51});
        EXPECT_EQ(Heard(unit, "OverLapInc").size(), c.heardInc ? 1u : 0u);
    }
}

// A consumed buff is on its way out: a new application of its kind makes a buff of its own instead of
// stacking onto it (and being lost with it), whatever the row's stacking.
TEST_F(HookFrame, AnApplicationPassesOverAConsumedBuff) {
    const int counts[] = {3, 0, -1};
    for (int i = 0; i < 3; ++i) {
        Kind(61 + i, NBuffType::None).m_BuffOverlapCount = counts[i];
    }
    Commit();
    for (int i = 0; i < 3; ++i) {
        NPlayer* unit = RoadUnit(NTeamFlag::User);
        ScriptBuff* dying = Put(unit, 61 + i);
        dying->SetForceDelete(true);
        ScriptBuff* fresh = Put(unit, 61 + i);
        ASSERT_NE(fresh, nullptr) << counts[i];
        EXPECT_NE(fresh, dying) << counts[i];
        EXPECT_FALSE(fresh->ForceDelete()) << counts[i];
        EXPECT_EQ(unit->m_Ability->BuffInstList().size(), 2u) << counts[i];
        EXPECT_TRUE(Heard(unit, "OverLap").empty()) << "the consumed buff is not asked, " << counts[i];
    }
}

// The destruction of the element advantage takes the running sum down to 0 and never below, and alone (or
// first in the walk) changes nothing; the road's base ratio stays.
TEST_F(HookFrame, ElementDestructionFloorsTheSumAtZero) {
    Kind(71, NBuffType::ElementDestruction, 50.0f);
    Kind(72, NBuffType::AtomAmplification, 30.0f);
    Kind(73, NBuffType::ElementDestruction, 10.0f);
    Commit();
    struct Case {
        std::vector<int> rows;  // oldest first: the last is walked first
        float advantage;
        int ad;
    };
    const Case cases[] = {
        {{71}, 0.0f, 140},
        {{71, 72}, 0.0f, 140},
        {{73, 72}, 0.2f, 160},
        {{72, 73}, 0.3f, 170},
    };
    const auto skill = SkillOf(NSkillType::Use);
    for (const Case& c : cases) {
        NPlayer* attacker = RoadUnit(NTeamFlag::User, NAttribute::Water);
        NPlayer* target = RoadUnit(NTeamFlag::Enemy, NAttribute::Fire);
        for (const int row : c.rows) {
            Put(attacker, row);
        }
        EXPECT_NEAR(attacker->m_Ability->OnBuffNotify_AttributeRatio(true), c.advantage, 1e-6f);
        EXPECT_EQ(Road(attacker, target, 100, skill).ad, c.ad);
    }
}

// Two units whose buffs strike back at every hit they take: the chain ends, because a buff does not hear
// the events its own strike causes on its unit.
TEST_F(HookFrame, MutualReflectorsEnd) {
    Commit();
    NPlayer* left = RoadUnit(NTeamFlag::User);
    NPlayer* right = RoadUnit(NTeamFlag::Enemy);
    for (NPlayer* unit : {left, right}) {
        Put(unit, kA)->m_Act = [unit](ScriptBuff&, std::string_view hook, NPlayer* other, NBuffInstance*) {
            if (hook == "OnHitDamage" && other) {
                other->TakeDamage(NVitalDealType::AdDamage, 10, 0, true, unit, nullptr, true);
            }
        };
    }
    Deal(left, right, 100, 0, NVitalDealType::AdDamage, SkillOf(NSkillType::Use));
    EXPECT_EQ(Life(right).Hp(), 890);
    EXPECT_EQ(Life(left).Hp(), 990);
    EXPECT_EQ(Heard(right, "OnHitDamage").size(), 1u);
    EXPECT_EQ(Heard(left, "OnHitDamage").size(), 1u);
}

// While a dry run is open the road only computes: a buff that would consume itself, count, spend its
// cool, drain mana, show a popup and activate hands on its figure and changes nothing; outside it, the
// same buff does all of that.
TEST_F(HookFrame, ADryRunComputesAndChangesNothing) {
    Commit();
    const auto skill = SkillOf(NSkillType::Use);
    for (const bool dry : {true, false}) {
        NPlayer* attacker = RoadUnit(NTeamFlag::User);
        NPlayer* target = RoadUnit(NTeamFlag::Enemy);
        std::vector<ScriptBuff*> busy;
        for (NPlayer* unit : {attacker, target}) {
            ScriptBuff* buff = Put(unit, kA);
            buff->m_Rewrite = [unit](ScriptBuff& self, int& ad, int&) {
                if (NBuffHookSteps::CoolProc(self)) {
                    NBuffHookSteps::HitCounter(self, 5);
                    NBuffHookSteps::AddMana(*unit, -10);
                    NBuffHookSteps::Popup(self, unit, ad, NVitalDealType::Buff, false);
                    NBuffHookSteps::Activate(self);
                    NBuffHookSteps::Consume(self);
                }
                ad /= 2;
            };
            busy.push_back(buff);
        }
        // The begins' own banners are gone; only what the hit shows counts.
        ClearBanners();
        Parts parts;
        if (dry) {
            const NDamageDryRun run;
            parts = Road(attacker, target, 100, skill);
        } else {
            parts = Road(attacker, target, 100, skill);
        }
        EXPECT_EQ(parts.ad, 25) << "the figure is handed on either way";
        for (ScriptBuff* buff : busy) {
            EXPECT_EQ(buff->ForceDelete(), !dry);
            EXPECT_FLOAT_EQ(buff->m_BuffValue1, dry ? 0.0f : 1.0f);
            EXPECT_FLOAT_EQ(buff->ProcTimeSec(), dry ? 1.0f : 0.0f);
        }
        for (NPlayer* unit : {attacker, target}) {
            EXPECT_EQ(Life(unit).Mana(), dry ? 100 : 90);
            EXPECT_EQ(unit->m_Ability->BuffInstList().size(), dry ? 1u : 2u);
            EXPECT_EQ(Life(unit).Hp(), 1000) << "computing a hit deals nothing";
        }
        EXPECT_EQ(Banners().empty(), dry);
    }
}

// A stack's expiry: a stackable row drops all its stacks and the buff goes, another row drops one stack and
// starts its time again; either way the buff hears it. Without stacks the buff only goes.
TEST_F(HookFrame, ExpiryDropsStacksAndTellsTheBuff) {
    struct Case {
        bool stackable;
        bool active;
        int stacks;
        int left;
        bool stays;
        bool heard;
    };
    const Case cases[] = {
        {true, false, 2, 0, false, true}, {false, false, 2, 1, true, true},  {true, true, 2, 0, false, true},
        {false, true, 1, 0, true, true},  {false, true, 0, 0, false, false},
    };
    int id = 90;
    for (const Case& c : cases) {
        NBuffTypeData& type = Kind(++id, NBuffType::None);
        type.m_BuffOverlapCount = 3;
        type.m_StackAble = c.stackable;
        m_Rows.back().m_BuffActTime = 5.0f;
    }
    Commit();
    id = 90;
    for (const Case& c : cases) {
        NPlayer* unit = RoadUnit(NTeamFlag::User);
        ScriptBuff* buff = Put(unit, ++id, c.active);
        buff->SetOverlapCount(c.stacks);
        buff->SetProcTime(6.0f);
        EXPECT_EQ(buff->UpdateBuff(), c.stays) << id;
        EXPECT_EQ(buff->OverlapCount(), c.left) << id;
        EXPECT_EQ(buff->ForceDelete(), !c.stays) << id;
        if (c.stays) {
            EXPECT_LT(buff->ProcTime(), 1.0f) << "the time starts again, " << id;
        }
        EXPECT_EQ(Heard(unit, "OverLapDec").size(), c.heard ? 1u : 0u) << id;
    }
}

// The hit and floor counters advance and start again at their threshold; in a dry run they store nothing
// but still tell whether the hit would reach it, so that the preview shows that hit's figure.
TEST_F(HookFrame, CountersInADryRunTellWithoutCounting) {
    struct Case {
        bool floor;
        float start;
        int threshold;
        bool dry;
        bool reached;
        float stored;
    };
    const Case cases[] = {
        {false, 4.0f, 5, false, true, 0.0f},  {false, 4.0f, 5, true, true, 4.0f},
        {false, 1.0f, 5, false, false, 2.0f}, {false, 1.0f, 5, true, false, 1.0f},
        {true, 4.0f, 5, false, true, 0.0f},   {true, 4.0f, 5, true, true, 4.0f},
        {true, 1.5f, 5, false, false, 2.0f},  {true, 1.5f, 5, true, false, 1.5f},
    };
    Commit();
    NPlayer* unit = RoadUnit(NTeamFlag::User);
    ScriptBuff* buff = Put(unit, kA);
    for (const Case& c : cases) {
        buff->m_BuffValue1 = c.start;
        bool reached = false;
        if (c.dry) {
            const NDamageDryRun run;
            reached = c.floor ? NBuffHookSteps::FloorCounter(*buff, c.threshold)
                              : NBuffHookSteps::HitCounter(*buff, c.threshold);
        } else {
            reached = c.floor ? NBuffHookSteps::FloorCounter(*buff, c.threshold)
                              : NBuffHookSteps::HitCounter(*buff, c.threshold);
        }
        EXPECT_EQ(reached, c.reached) << (c.floor ? "floor " : "hit ") << c.start << (c.dry ? " dry" : "");
        EXPECT_FLOAT_EQ(buff->m_BuffValue1, c.stored)
            << (c.floor ? "floor " : "hit ") << c.start << (c.dry ? " dry" : "");
    }
}

// The animation a buff gives a starting skill is the skill row's first, whatever the kind and form; none
// without a row.
TEST_F(HookFrame, SkillMecanimIsTheRowsFirstAnimation) {
    Kind(81, NBuffType::AtomAmplification, 10.0f);
    Kind(82, NBuffType::ThorShield, 10.0f);
    Commit();
    NPlayer* unit = RoadUnit(NTeamFlag::User);
    NSkillData row;
    row.m_Mecanim0 = 7;
    row.m_Mecanim1 = 9;
    NSkillData none;
    for (const int id : {kA, 81, 82}) {
        for (const bool active : {false, true}) {
            ScriptBuff* buff = Put(unit, id, active);
            ASSERT_NE(buff, nullptr);
            EXPECT_EQ(buff->OnBuffNotify_SkillMecanim(&row), 7) << id;
            EXPECT_EQ(buff->OnBuffNotify_SkillMecanim(&none), 0) << id;
            EXPECT_EQ(buff->OnBuffNotify_SkillMecanim(nullptr), 0) << id;
        }
    }
}

}  // namespace
}  // namespace buffhooks
