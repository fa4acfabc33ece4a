// The kinds that raise fallen units as timed clones of the caster's side each time the holder's skill is
// ready: fallen units of both rosters in order, SeparationOfSouls starting over once all were used,
// AncientMedusa using each once and raising a fixed hero when its row names one; the clone's level,
// life, mana and sequence number; and a failed raise that leaves the last clone alone.
#include "tests/client/battle/bufftypes/BuffKindFixture.h"

#include "client/battle/NCardManager.h"
#include "client/battle/bufftypes/NBuffSteps.h"
#include "client/data/NConstants.h"

#include <gtest/gtest.h>

namespace {

using buffs::BuffRow;

// A second card row beside kCard, which the fallen units carry, so a clone raised as the row's
// hero can be told from one raised as the fallen unit's own.
constexpr int kOtherCard = 4200;

// Each test follows one path: SetUp fills both rosters, Holder gives m_Carrier the buff, Raise
// runs that buff's update, and the checks compare the new unit with the fallen one reported by
// SourceOf. The three fallen units have levels 50, 40 and 10, so a clone levelled from the wrong
// one shows up.
class RevivalCloneUpdateTest : public bufftypes::BuffKindTest {
protected:
    // The order of enlistment is part of the setup, because the raises are expected to go through
    // the User side first (A) and then the Enemy side (B, C). The last enemy is left standing, so
    // the field also holds a unit that must not be raised.
    void SetUp() override {
        BuffKindTest::SetUp();
        SummonField();
        m_Battle->m_GameState = NGameState::NGameState_BattleBegin;
        SummonCards({CardRow(static_cast<int>(kCard), 41), CardRow(kOtherCard, 42)});
        m_Carrier = Enlisted(NTeamFlag::User);
        m_FallenA = FallenOn(NTeamFlag::User, 50);
        m_FallenB = FallenOn(NTeamFlag::Enemy, 40);
        m_FallenC = FallenOn(NTeamFlag::Enemy, 10);
        Enlisted(NTeamFlag::Enemy);
    }

    // The unit counts as fallen purely through its Disable state; no damage or death is played
    // out. Enhancement 3 is what the clone is later expected to carry over.
    NPlayer* FallenOn(NTeamFlag team, int level) {
        NPlayer* unit = Enlisted(team);
        Hero(unit, static_cast<int>(kCard), level, 3);
        unit->m_PlayerState = NPlayer::NPlayerState::Disable;
        return unit;
    }
    // The row's value is the card to raise for AncientMedusa, persent is the share of the fallen
    // unit's level, and time is the clone's life in seconds. The row must be committed before
    // FindBuffData can be asked for it.
    std::shared_ptr<NBuffInstance> Holder(NBuffType kind, float value = 0.0f) {
        Row({.id = 1, .type = kind, .value = value, .persent = 60.0f, .time = 20.0f});
        Commit();
        return m_Carrier->m_Ability->AddBuffInstance(m_Carrier, nullptr, m_Data->FindBuffData(1), SkillAt(1),
                                                     nullptr, eng::Vector3{0.0f}, false, false);
    }
    // The clone the holder raised in one update of its own (these units' skills never cool down), or null.
    NPlayer* Raise(const std::shared_ptr<NBuffInstance>& holder) {
        // Only the given holder is updated, and a raise is recognised by the roster's spawned list
        // growing. The newest unit is taken from the end of that list.
        const std::size_t before = Spawned(*m_Deck).size();
        Real(holder).ProcessUpdate();
        const std::vector<NPlayer*> now = Spawned(*m_Deck);
        return now.size() > before ? now.back() : nullptr;
    }
    // The fallen unit a clone was raised from, known by its level.
    NPlayer* SourceOf(const std::shared_ptr<NBuffInstance>& holder) const {
        // Reads the last entry of the holder's own list of used fallen units. A unit is entered
        // there even when its raise produced no clone, so this also works after a failed raise.
        return holder->m_PlayerList.empty() ? nullptr : holder->m_PlayerList.back().Get();
    }

    NPlayer* m_Carrier = nullptr;
    NPlayer* m_FallenA = nullptr;
    NPlayer* m_FallenB = nullptr;
    NPlayer* m_FallenC = nullptr;
};

TEST_F(RevivalCloneUpdateTest, SeparationOfSoulsRaisesTheFallenOfBothSidesInOrderAndStartsOver) {
    const std::shared_ptr<NBuffInstance> holder = Holder(NBuffType::SeparationOfSouls);
    ASSERT_TRUE(holder);
    // Three fallen units and four raises: the fourth entry is A again, which is the point where
    // the used list has run out and the round begins anew.
    NPlayer* const order[] = {m_FallenA, m_FallenB, m_FallenC, m_FallenA};
    for (NPlayer* fallen : order) {
        NPlayer* clone = Raise(holder);
        ASSERT_TRUE(clone);
        EXPECT_EQ(SourceOf(holder), fallen);
        EXPECT_EQ(clone->TeamFlag(), NTeamFlag::User) << "always on the caster's team";
        EXPECT_EQ(holder->TargetPlayer(), clone);
        EXPECT_EQ(holder->m_InitSpawn.Get(), &clone->Owner());
        EXPECT_EQ(clone->m_OwnerPlayer.Get(), m_Carrier);
        EXPECT_FLOAT_EQ(clone->LifeTime(), 20.0f);
        EXPECT_TRUE(clone->m_Ai->LockSkillAttack());
        EXPECT_TRUE(clone->m_Ai->LockUltimate());
        // The loop expects whatever the shared helper computes for each source; the fixed number
        // after the loop pins the helper itself down.
        EXPECT_EQ(clone->CardInst()->Level(), NBuffSteps::SummonLevel(fallen->CardInst()->Level(), 60.0f));
        EXPECT_EQ(clone->CardInst()->GetCardEnhance(), 3);
        EXPECT_EQ(clone->m_Ability->Hp(), clone->m_Ability->GetTotalLifeMax()) << "raised at full life";
        EXPECT_EQ(clone->m_Ability->Mana(), clone->m_Ability->GetTotalManaMax()) << "and full mana";
    }
    EXPECT_EQ(Spawned(*m_Deck).front()->CardInst()->Level(), 30) << "level 50 at 60 % is 30";
}

// The list of known numbers starts with every unit of both rosters, fallen ones included, and
// grows with each clone. Six raises are two full rounds over three fallen units, so a second clone
// of the same unit must also get a fresh number.
TEST_F(RevivalCloneUpdateTest, AClonesNumberComesFromTheBattlesReservedRangeNeverAHerosOwn) {
    const std::shared_ptr<NBuffInstance> holder = Holder(NBuffType::SeparationOfSouls);
    ASSERT_TRUE(holder);
    std::vector<std::uint64_t> seen;
    for (const NCardManager* side :
         {static_cast<NCardManager*>(m_Deck), static_cast<NCardManager*>(m_Enemies)}) {
        for (const auto& record : side->m_PlayerList) {
            seen.push_back(record->m_Player->CardInst()->Card_Seq());
        }
    }
    for (int raise = 0; raise < 6; ++raise) {
        NPlayer* clone = Raise(holder);
        ASSERT_TRUE(clone);
        const std::uint64_t seq = clone->CardInst()->Card_Seq();
        EXPECT_TRUE(NCardManager::IsBattleSeq(seq));
        EXPECT_EQ(std::count(seen.begin(), seen.end(), seq), 0) << "no two units share a number";
        seen.push_back(seq);
    }
}

TEST_F(RevivalCloneUpdateTest, ATimedSummonThatFellIsNeverRaised) {
    for (NPlayer* fallen : {m_FallenA, m_FallenB, m_FallenC}) {
        // A life time above zero is what marks a unit as a timed summon. All three fallen units
        // get one, which leaves the holder no candidate.
        fallen->SetLifeTime(5.0f);
    }
    const std::shared_ptr<NBuffInstance> holder = Holder(NBuffType::SeparationOfSouls);
    ASSERT_TRUE(holder);
    EXPECT_FALSE(Raise(holder));
    EXPECT_TRUE(holder->m_PlayerList.empty()) << "no fallen unit, no skill used";
}

TEST_F(RevivalCloneUpdateTest, AFailedRaiseLeavesTheLastCloneAsItWas) {
    const std::shared_ptr<NBuffInstance> holder = Holder(NBuffType::SeparationOfSouls);
    ASSERT_TRUE(holder);
    NPlayer* clone = Raise(holder);
    ASSERT_TRUE(clone);
    // Life 10 and mana 0 are far from full, so a refill meant for a new clone but applied to this
    // one would be visible.
    clone->m_Ability->SetHp(10);
    clone->m_Ability->SetMana(0);
    // The side can build no unit now.
    NConstants::sm_Instance->NPlayerPrefab.reset();
    EXPECT_FALSE(Raise(holder));
    EXPECT_EQ(SourceOf(holder), m_FallenB) << "the fallen unit was used all the same";
    EXPECT_EQ(clone->m_Ability->Hp(), 10) << "the last clone is neither refilled";
    EXPECT_EQ(clone->m_Ability->Mana(), 0);
    EXPECT_TRUE(clone->CardInst()->EquipList().empty()) << "nor re-equipped";
}

// The fallen units all carry kCard, so card 4200 on a clone can come only from the row's value.
// Three raises use up the three units; unlike SeparationOfSouls, the fourth update finds nobody
// and does not start over.
TEST_F(RevivalCloneUpdateTest, AncientMedusaRaisesItsRowsHeroAndUsesEachFallenUnitOnce) {
    const std::shared_ptr<NBuffInstance> holder =
        Holder(NBuffType::AncientMedusa, static_cast<float>(kOtherCard));
    ASSERT_TRUE(holder);
    for (NPlayer* fallen : {m_FallenA, m_FallenB, m_FallenC}) {
        NPlayer* clone = Raise(holder);
        ASSERT_TRUE(clone);
        EXPECT_EQ(static_cast<int>(clone->CardInst()->CardIndex()), kOtherCard);
        EXPECT_EQ(clone->CardInst()->Level(), NBuffSteps::SummonLevel(fallen->CardInst()->Level(), 60.0f))
            << "the level still comes from the fallen unit";
    }
    EXPECT_FALSE(Raise(holder)) << "every fallen unit was used once";
}

TEST_F(RevivalCloneUpdateTest, AFallenUnitWithoutACardRowIsUsedButRaisesNothing) {
    const std::shared_ptr<NBuffInstance> holder = Holder(NBuffType::AncientMedusa, 9999.0f);
    ASSERT_TRUE(holder);
    // The target is set beforehand so that the null check below proves the attempt cleared it; a
    // target that was empty from the start would prove nothing. Card 9999 has no row among those
    // given in SetUp.
    holder->SetTargetPlayer(m_Carrier);
    EXPECT_FALSE(Raise(holder));
    EXPECT_EQ(SourceOf(holder), m_FallenA);
    EXPECT_FALSE(holder->TargetPlayer());
}

}  // namespace
