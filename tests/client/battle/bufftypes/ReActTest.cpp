// The re-actions: what a re-act projectile or explosion of a buff kind does to the unit it reaches, and what
// leaving a re-act area costs.
#include "client/battle/NCardManager.h"
#include "client/battle/units/NExplosion.h"
#include "client/data/NSkillData.h"
#include "engine/physics/CapsuleCollider.h"
#include "tests/client/battle/bufftypes/HealDrainFixture.h"

#include <gtest/gtest.h>

namespace {

using buffs::BuffRow;
using bufftypes::DrainHitter;
using Real = NRealTurnBuffInstance;

// The attacker's hit is worth 40 and the three units start with 1000 HP, which is where figures
// such as 960 come from. The two helpers act for the attacker; a test that needs a missing unit
// calls OnReActBuff itself.
class ReActTest : public bufftypes::HealDrainTest {
protected:
    static constexpr int kSelfRow = 10;
    static constexpr int kTargetRow = 11;

    void SetUp() override {
        HealDrainTest::SetUp();
        m_Attacker = Unit(NTeamFlag::User, 1000, 40);
        m_Ally = Unit(NTeamFlag::User, 1000);
        m_Foe = Unit(NTeamFlag::Enemy, 1000);
        m_Blast = eng::SceneObject::Create("Blast")->AddComponent<NExplosion>();
    }
    // A skill whose self and target rows are the two given (0 for none).
    std::shared_ptr<NSkillInstance> SkillWith(int selfRow, int targetRow) {
        auto row = std::make_shared<NSkillData>();
        row->m_SelfBuffDataId = selfRow;
        row->m_TarBuffDataId = targetRow;
        auto skill = std::make_shared<NSkillInstance>(std::move(row));
        skill->m_SkillLevel = 1;
        return skill;
    }
    void Projectile(NBuffType kind, NPlayer* onHit, float param,
                    const std::shared_ptr<NSkillInstance>& skill = nullptr) {
        // With no explosion passed, the re-action is that of a projectile. A test that names no
        // skill gets the fixture's own.
        Real::OnReActBuff(m_Attacker, onHit, skill ? skill : m_Skill, kind, param, eng::Vector3{0.0f},
                          nullptr, nullptr);
    }
    void Explosion(NBuffType kind, NPlayer* onHit, float param,
                   const std::shared_ptr<NSkillInstance>& skill = nullptr) {
        // The blast passed last is what sets this call apart from Projectile; NebraSkySun heals by
        // the one and hurts by the other.
        Real::OnReActBuff(m_Attacker, onHit, skill ? skill : m_Skill, kind, param, eng::Vector3{0.0f},
                          nullptr, m_Blast);
    }
    static std::int64_t Hp(NPlayer* unit) { return unit->m_Ability->Hp(); }

    DrainHitter* m_Attacker = nullptr;
    DrainHitter* m_Ally = nullptr;
    DrainHitter* m_Foe = nullptr;
    NExplosion* m_Blast = nullptr;
};

TEST_F(ReActTest, AKindWithoutItsOwnReActionHitsWithTheParameterRoundedDownAsForcedDamage) {
    struct Case {
        float param;
        int forced;
    };
    for (const Case c : {Case{250.7f, 250}, Case{0.5f, 0}}) {
        // The two figures are separate: the rounded parameter reaches the attacker as forced
        // damage, 250.7 as 250, while the HP falls by the attacker's 40. A parameter of 0.5
        // becomes 0 and the hit is dealt all the same. HP is read anew because both cases strike
        // the same foe.
        const std::int64_t before = Hp(m_Foe);
        Projectile(NBuffType::Bleed, m_Foe, c.param);
        EXPECT_EQ(m_Attacker->m_Forced, c.forced) << c.param;
        EXPECT_EQ(Hp(m_Foe), before - 40) << "the skill's hit is dealt";
    }
}

TEST_F(ReActTest, NothingReActsOutsideTheFightOrWithoutBothUnits) {
    m_Battle->m_GameState = NGameState::NGameState_BattleEnd;
    Projectile(NBuffType::Bleed, m_Foe, 250.0f);
    // -1 is what m_Forced holds while no hit has been asked for.
    EXPECT_EQ(m_Attacker->m_Forced, -1);
    // The fight is reopened first, so that the next two calls do nothing because of their missing
    // unit and not because of the state of the battle.
    m_Battle->m_GameState = NGameState::NGameState_BattleBegin;
    Real::OnReActBuff(nullptr, m_Foe, m_Skill, NBuffType::Bleed, 250.0f, eng::Vector3{0.0f}, nullptr,
                      nullptr);
    Real::OnReActBuff(m_Attacker, nullptr, m_Skill, NBuffType::Bleed, 250.0f, eng::Vector3{0.0f}, nullptr,
                      nullptr);
    EXPECT_EQ(m_Attacker->m_Forced, -1);
    EXPECT_EQ(Hp(m_Foe), 1000);
}

TEST_F(ReActTest, NebraSkySunHealsByItsExplosionAndHurtsByItsProjectile) {
    // Lowered to 500, the ally has room to show the heal: 120.9 is rounded down, and 500 + 120 =
    // 620. The foe loses the attacker's 40 instead, 1000 - 40 = 960.
    m_Ally->m_Ability->SetHp(500);
    Explosion(NBuffType::NebraSkySun, m_Ally, 120.9f);
    EXPECT_EQ(Hp(m_Ally), 620);
    Projectile(NBuffType::NebraSkySun, m_Foe, 120.9f);
    EXPECT_EQ(Hp(m_Foe), 960);
    Explosion(NBuffType::NebraSkySun, m_Ally, 0.0f);
    Projectile(NBuffType::NebraSkySun, m_Foe, 0.0f);
    EXPECT_EQ(Hp(m_Ally), 620) << "a parameter of 0 does nothing at all";
    EXPECT_EQ(Hp(m_Foe), 960);
}

TEST_F(ReActTest, HealsOfTheParameterSpareTheCasterOrSummonedUnitsWhereTheKindSaysSo) {
    struct Case {
        NBuffType kind;
        bool onAttacker;
        bool summoned;
        std::int64_t healed;
    };
    const Case cases[] = {
        {NBuffType::InstantHeal, false, false, 50},   {NBuffType::BloodLineSuck, true, false, 50},
        {NBuffType::DarkHeal, false, false, 50},      {NBuffType::DarkHeal, true, false, 0},
        {NBuffType::SaveColleague, false, false, 50}, {NBuffType::SaveColleague, false, true, 0},
    };
    for (const Case& c : cases) {
        DrainHitter* unit = c.onAttacker ? m_Attacker : Unit(NTeamFlag::User, 1000);
        if (c.summoned) {
            // An owner makes the unit count as summoned, which SaveColleague spares, so it is set
            // before the re-action looks at the unit.
            unit->m_OwnerPlayer = eng::Ref<NPlayer>(m_Attacker);
        }
        unit->m_Ability->SetHp(500);
        Projectile(c.kind, unit, 50.0f);
        EXPECT_EQ(Hp(unit) - 500, c.healed) << eng::EnumName(c.kind);
    }
}

TEST_F(ReActTest, MagneticArrestBurnsAShareOfManaOnlyWhenItsHitLands) {
    Kind(kSelfRow, NBuffType::Slow, 50.0f);
    Commit();
    auto& mana = static_cast<bufftypes::DrainAbility&>(*m_Foe->m_Ability);
    mana.m_ManaTotal = 200;
    mana.SetMana(101);
    Projectile(NBuffType::MagneticArrest, m_Foe, 0.0f, SkillWith(kSelfRow, 0));
    EXPECT_EQ(mana.Mana(), 51) << "101 - floor(101 x 50 %)";
    EXPECT_TRUE(m_Foe->m_Ability->FindBuffInst(NBuffType::Slow, true)) << "its self row is added first";
    m_Attacker->m_Hit = 0;
    Projectile(NBuffType::MagneticArrest, m_Foe, 0.0f, SkillWith(kSelfRow, 0));
    EXPECT_EQ(mana.Mana(), 51) << "no hit, no burn";
}

TEST_F(ReActTest, ThunderStrikeDrainsAtMostTheManaThereIsAndShowsWhatItTook) {
    // The row's 30 is the most that one strike drains. With 20 in hand it takes 20 and leaves 0,
    // not a negative amount; with 50 it takes the full 30 and leaves 20.
    Kind(kSelfRow, NBuffType::Slow, 0.0f, 0.0f, 30.0f);
    Commit();
    m_Foe->m_Ability->SetMana(20);
    ClearBanners();
    Projectile(NBuffType::ThunderStrike, m_Foe, 0.0f, SkillWith(kSelfRow, 0));
    EXPECT_EQ(m_Foe->m_Ability->Mana(), 0);
    EXPECT_FALSE(Banners().empty()) << "the drained 20 shows";
    m_Foe->m_Ability->SetMana(50);
    Projectile(NBuffType::ThunderStrike, m_Foe, 0.0f, SkillWith(kSelfRow, 0));
    EXPECT_EQ(m_Foe->m_Ability->Mana(), 20);
}

TEST_F(ReActTest, PollenAddsItsRowOnlyAfterAHitWhileCallOfIceAddsItAnyway) {
    Kind(kSelfRow, NBuffType::Slow);
    Commit();
    m_Attacker->m_Hit = 0;
    // Pollen has to go first: once CallOfIce has put Slow on the foe, its absence could no longer
    // be shown.
    Projectile(NBuffType::Pollen, m_Foe, 0.0f, SkillWith(kSelfRow, 0));
    EXPECT_FALSE(m_Foe->m_Ability->FindBuffInst(NBuffType::Slow, true));
    Projectile(NBuffType::CallOfIce, m_Foe, 0.0f, SkillWith(kSelfRow, 0));
    EXPECT_TRUE(m_Foe->m_Ability->FindBuffInst(NBuffType::Slow, true));
    // The hit is restored to 40, so the ally's untouched HP comes from being on the attacker's
    // side and not from a hit worth nothing.
    m_Attacker->m_Hit = 40;
    Projectile(NBuffType::CallOfIce, m_Ally, 0.0f, SkillWith(kSelfRow, 0));
    EXPECT_EQ(Hp(m_Ally), 1000) << "an ally is not hurt";
    EXPECT_TRUE(m_Ally->m_Ability->FindBuffInst(NBuffType::Slow, true)) << "but takes the row";
}

TEST_F(ReActTest, DarkPlagueGivesAHolderAndAnActiveRowValuedWithTheParameter) {
    Kind(kTargetRow, NBuffType::Slow);
    Commit();
    Projectile(NBuffType::DarkPlague, m_Foe, 7.5f, SkillWith(0, kTargetRow));
    // One re-action leaves two instances of the same kind, found apart by their active flag, and
    // both carry the parameter 7.5 as their value.
    const auto holder = m_Foe->m_Ability->FindBuffInst(NBuffType::Slow, false);
    const auto active = m_Foe->m_Ability->FindBuffInst(NBuffType::Slow, true);
    ASSERT_TRUE(holder);
    ASSERT_TRUE(active);
    EXPECT_FLOAT_EQ(holder->m_BuffValue, 7.5f);
    EXPECT_FLOAT_EQ(active->m_BuffValue, 7.5f);
    Projectile(NBuffType::DarkPlague, m_Ally, 7.5f, SkillWith(0, kTargetRow));
    EXPECT_FALSE(m_Ally->m_Ability->FindBuffInst(NBuffType::Slow, false))
        << "the attacker's own side is spared";
}

TEST_F(ReActTest, TheLevelGiftRaisesTheBattleCopyOfTheHeroUpToTheCapAndLeavesTheCollectionAlone) {
    // The self row names the hero group (the fixture's card is of group 0); the holder's maximum is the cap.
    Kind(kSelfRow, NBuffType::Slow);
    Kind(20, NBuffType::SummonChickin).m_BuffMaxValue = 2.0f;
    Commit();
    ASSERT_TRUE(Cast(m_Attacker, 20, false, m_Attacker));
    const std::shared_ptr<const NCardInstance> collection = m_Ally->CardInstPtr();
    const int level = collection->Level();
    // If the hero already stood at the cap, the check for a raise would pass without one, so a
    // lower start is required.
    ASSERT_LT(level, 2);
    for (int gift = 0; gift < 3; ++gift) {
        Projectile(NBuffType::SummonChickin, m_Ally, 10.0f, SkillWith(kSelfRow, 0));
    }
    EXPECT_EQ(m_Ally->CardInst()->Level(), 2) << "raised, held at the cap";
    EXPECT_EQ(collection->Level(), level) << "the collection's hero keeps its level";
    // The ally now holds a card object of its own; had the shared one been raised, the collection
    // would have changed with it.
    EXPECT_NE(m_Ally->CardInst(), collection.get());
}

TEST_F(ReActTest, LeavingAGuestAreaCostsAShareOfLifeOnlyToAUnitCarryingItsBuff) {
    Kind(30, NBuffType::CollabHeroCUltimate, 0.0f, 0.0f, 10.0f).m_BuffMaxValue = 500.0f;
    Commit();
    // Without the area's buff on the foe the exit costs nothing. The same call is made again below
    // once the buff is there, so the buff alone makes the difference.
    Real::OnReActBuffExit(m_Attacker, m_Foe, m_Skill, NBuffType::CollabHeroCUltimate, 0.0f,
                          eng::Vector3{0.0f}, nullptr, nullptr);
    EXPECT_EQ(Hp(m_Foe), 1000);
    const auto area = Cast(m_Foe, 30, true, m_Attacker);
    ASSERT_TRUE(area);
    const std::int64_t before = Hp(m_Foe);
    Real::OnReActBuffExit(m_Attacker, m_Foe, m_Skill, NBuffType::CollabHeroCUltimate, 0.0f,
                          eng::Vector3{0.0f}, nullptr, nullptr);
    EXPECT_EQ(Hp(m_Foe), before - 100) << "10 % of 1,000";
    EXPECT_TRUE(area->ForceDelete());
}

TEST_F(ReActTest, AReActAreaThatAUnitEntersAndLeavesReActsThroughItsOwner) {
    // The guest's area: its entry hits and gives the area's row, leaving it costs 10 % of life and ends it.
    Kind(kSelfRow, NBuffType::CollabHeroCUltimate, 0.0f, 0.0f, 10.0f).m_BuffMaxValue = 500.0f;
    Commit();
    // Entry and exit are reported by collider, so the foe needs one for the blast to find the unit
    // behind it.
    auto* body = m_Foe->Owner().AddComponent<eng::CapsuleCollider>();
    // The blast is set up by hand as a re-act area: the attacker becomes its owner, and its kind,
    // parameter and skill are what the re-action works with, the parameter 250 turning up as
    // m_Forced.
    m_Blast->m_ReAct = true;
    m_Blast->SetOwnerPlayer(m_Attacker);
    m_Blast->m_BuffType = NBuffType::CollabHeroCUltimate;
    m_Blast->m_BuffParam = 250;
    m_Blast->m_SkillInst = SkillWith(kSelfRow, 0);

    m_Blast->OnExplosionEnter(body);
    EXPECT_EQ(m_Attacker->m_Forced, 250);
    EXPECT_EQ(Hp(m_Foe), 960);
    const auto area = m_Foe->m_Ability->FindBuffInst(NBuffType::CollabHeroCUltimate, true);
    ASSERT_TRUE(area);
    m_Blast->OnExplosionExit(body);
    // The cost is a share of the life maximum: 10 % of 1000 is 100, so 960 falls to 860. A share
    // of the 960 left would take only 96.
    EXPECT_EQ(Hp(m_Foe), 860);
    EXPECT_TRUE(area->ForceDelete());
}

}  // namespace
