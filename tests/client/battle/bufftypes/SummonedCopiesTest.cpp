// The summoned copies: the carrier's ghost on the other side (SoulHarvest takes its hit points from the
// carrier, MentalExtracting from nothing), a weakened copy of a random opposing unit for the caster
// (SummonRand), and PurgeBufff, which removes a summoned unit at once.
#include "tests/client/battle/bufftypes/BuffKindFixture.h"

#include "client/battle/NCardManager.h"
#include "client/data/NItemData.h"
#include "client/model/items/NItemInstance.h"

#include <gtest/gtest.h>

namespace {

using buffs::BuffRow;

// The two cards stand for two card groups, 41 and 42 in the card rows. The carrier holds this one,
// so a unit given the same card shares the carrier's group, and a unit holding kCard does not.
constexpr int kSummonedCopiesOtherCard = 4200;
constexpr int kItem = 5001;

// Holds a battle with an enemy caster and a user's carrier at 1,000 of 1,000 hit points. The round
// figure lets a percentage be read straight off the result: 50 % is 500 and 40 % is 400.
class SummonedCopiesTest : public bufftypes::BuffKindTest {
protected:
    void SetUp() override {
        BuffKindTest::SetUp();
        SummonField();
        // Hits are dealt while the battle is fought.
        m_Battle->m_GameState = NGameState::NGameState_BattleBegin;
        SummonCards({CardRow(static_cast<int>(kCard), 41), CardRow(kSummonedCopiesOtherCard, 42)});
        std::vector<NItemData> items(1);
        items[0].m_ItemIndex = kItem;
        testsupport::SetTableRows(m_Data->m_ItemDataLoad, m_Data->m_ItemDataMap, items,
                                  &NItemData::m_ItemIndex);
        // The caster is enlisted before any other enemy, so its record is the first in the enemy
        // list. SummonRandCallsAWeakenedCopyOfARandomOpponent relies on this when it erases the
        // first record.
        m_Caster = Enlisted(NTeamFlag::Enemy);
        m_Carrier = Enlisted(NTeamFlag::User);
        Hero(m_Carrier, kSummonedCopiesOtherCard, 20);
        m_Carrier->m_Ability->SetForceHpMax(1000);
        m_Carrier->m_Ability->SetHp(1000);
    }

    // Writes type row 1 with a life of 5 s. The share is a percentage. The max is set through the
    // returned reference and has to be in place before Commit, after which the tests add the buff
    // by its id.
    void KindRow(NBuffType type, float persent, float max) {
        NBuffTypeData& typeRow = Row({.id = 1, .type = type, .persent = persent, .time = 5.0f});
        typeRow.m_BuffMaxValue = max;
        Commit();
    }

    NPlayer* m_Caster = nullptr;
    NPlayer* m_Carrier = nullptr;
};

TEST_F(SummonedCopiesTest, SoulHarvestMovesHitPointsFromTheCarrierToItsGhost) {
    // The numbers are chosen so that the cap decides: 50 % of 1,000 is 500, which is cut to 300.
    // What the ghost gains is exactly what the carrier loses, so 1,000 becomes 700.
    KindRow(NBuffType::SoulHarvest, 50.0f, 300.0f);
    const std::shared_ptr<NBuffInstance> buff = Add(m_Carrier, 1, false, m_Caster);
    ASSERT_TRUE(buff);
    ASSERT_EQ(Spawned(*m_Enemies).size(), 1u) << "a user's carrier is copied onto the enemy side";
    NPlayer* ghost = Spawned(*m_Enemies).front();
    EXPECT_EQ(buff->TargetPlayer(), ghost);
    // The buff reaches its ghost in two ways, as its target player and as the spawned scene
    // object. Both must name the same unit.
    EXPECT_EQ(buff->m_InitSpawn.Get(), &ghost->Owner());
    EXPECT_EQ(ghost->m_Ability->Hp(), 300) << "half of 1,000, held at the max of 300";
    EXPECT_EQ(m_Carrier->m_Ability->Hp(), 700);
    EXPECT_EQ(static_cast<int>(ghost->CardInst()->CardIndex()), kSummonedCopiesOtherCard);
    EXPECT_TRUE(NCardManager::IsBattleSeq(ghost->CardInst()->Card_Seq()));
    EXPECT_EQ(ghost->TeamFlag(), NTeamFlag::Enemy);
    EXPECT_EQ(ghost->m_OwnerPlayer.Get(), m_Caster);
    // The ghost's life time is the buff's own time from KindRow, 5 s.
    EXPECT_FLOAT_EQ(ghost->LifeTime(), 5.0f);
    // The ghost may use ordinary skills but not its ultimate.
    EXPECT_TRUE(ghost->m_Ai->LockUltimate());
    EXPECT_FALSE(ghost->m_Ai->LockSkillAttack());
    EXPECT_TRUE(ghost->SkipRecoverShader());
    EXPECT_FALSE(buff->ForceDelete());
    EXPECT_TRUE(SummonGoesWithTheBuffs(m_Carrier, ghost));
}

TEST_F(SummonedCopiesTest, SoulHarvestOnANpcPutsTheCopyOnThePlayersSide) {
    KindRow(NBuffType::SoulHarvest, 50.0f, 300.0f);
    // The caster stays on the enemy side here, yet the copy lands in the deck as a user's unit.
    // The side is therefore taken from the carrier, as its opposite, and not from the caster.
    NPlayer* npc = Fighter(NTeamFlag::Npc);
    Hero(npc, kSummonedCopiesOtherCard, 20);
    npc->m_Ability->SetForceHpMax(1000);
    npc->m_Ability->SetHp(1000);
    ASSERT_TRUE(Add(npc, 1, false, m_Caster));
    ASSERT_EQ(Spawned(*m_Deck).size(), 1u);
    EXPECT_EQ(Spawned(*m_Deck).front()->TeamFlag(), NTeamFlag::User);
}

TEST_F(SummonedCopiesTest, SoulHarvestWithinOneCardGroupOrWithoutACasterOnlyGoesAway) {
    KindRow(NBuffType::SoulHarvest, 50.0f, 300.0f);
    NPlayer* twin = Enlisted(NTeamFlag::Enemy);
    // The twin holds the same card as the carrier, which is what puts the two in one card group.
    // Its level plays no part in the refusal.
    Hero(twin, kSummonedCopiesOtherCard, 20);
    // The cast gives both list elements the type NPlayer*. With a bare nullptr the elements would
    // have two different types and the loop's initializer list could not be deduced.
    for (NPlayer* caster : {twin, static_cast<NPlayer*>(nullptr)}) {
        const std::shared_ptr<NBuffInstance> buff = Add(m_Carrier, 1, false, caster);
        // A refused buff is still created and returned. The refusal shows in its ForceDelete flag,
        // and the carrier's hit points must be untouched, because nothing was harvested.
        ASSERT_TRUE(buff);
        EXPECT_TRUE(buff->ForceDelete());
        EXPECT_TRUE(Spawned(*m_Enemies).empty());
        EXPECT_EQ(m_Carrier->m_Ability->Hp(), 1000);
        EXPECT_FALSE(buff->m_InitEffect) << "the base begin spawns nothing for a removed buff";
        // Ends the refused buff before the next pass puts row 1 on the same carrier again.
        buff->EndBuff();
    }
}

TEST_F(SummonedCopiesTest, MentalExtractingCopiesFromTheMaximumAndHurtsNoOne) {
    // The max of 10,000 lies far above the expected 400, so here the cap has no influence on the
    // result.
    KindRow(NBuffType::MentalExtracting, 40.0f, 10000.0f);
    // Lowering the current hit points separates the two possible bases: 40 % of the current 100
    // would give 40, while 40 % of the maximum gives 400.
    m_Carrier->m_Ability->SetHp(100);
    const std::shared_ptr<NBuffInstance> buff = Add(m_Carrier, 1, false, m_Caster);
    ASSERT_TRUE(buff);
    ASSERT_EQ(Spawned(*m_Enemies).size(), 1u);
    NPlayer* ghost = Spawned(*m_Enemies).front();
    EXPECT_EQ(ghost->m_Ability->Hp(), 400) << "40 % of the carrier's maximum of 1,000, not of its 100";
    EXPECT_EQ(m_Carrier->m_Ability->Hp(), 100);
    EXPECT_EQ(buff->TargetPlayer(), ghost);
    // The second argument asks for the activated form. The link runs both ways: the carrier's
    // plain buff targets the ghost, and the ghost's activated buff targets the carrier.
    const std::shared_ptr<NBuffInstance> carried =
        ghost->m_Ability->FindBuffInst(NBuffType::MentalExtracting, true);
    ASSERT_TRUE(carried) << "the copy carries the activated form";
    EXPECT_EQ(carried->TargetPlayer(), m_Carrier);
    EXPECT_EQ(Spawned(*m_Enemies).size(), 1u) << "the activated form copies nothing";
    EXPECT_TRUE(SummonGoesWithTheBuffs(m_Carrier, ghost));
}

TEST_F(SummonedCopiesTest, SummonRandCallsAWeakenedCopyOfARandomOpponent) {
    // For this kind the percentage scales the level: 50 % of level 30 gives 15. The enhancement of
    // 4 is carried over unscaled.
    KindRow(NBuffType::SummonRand, 50.0f, 0.0f);
    // The source: the only opponent of another card group than the carrier's, level 30, enhance 4, a ring.
    NPlayer* source = Enlisted(NTeamFlag::Enemy);
    std::shared_ptr<NCardInstance> sourceCard = Hero(source, static_cast<int>(kCard), 30, 4);
    auto ring = std::make_shared<NItemInfo>();
    ring->item_seq = 77;
    ring->item_index = kItem;
    ASSERT_TRUE(sourceCard->EquipItem(ring));
    NPlayer* sameGroup = Enlisted(NTeamFlag::Enemy);
    // Level 50 makes a wrong choice visible: a copy of this unit would carry card 4200 and level
    // 25 instead of kCard and level 15.
    Hero(sameGroup, kSummonedCopiesOtherCard, 50);
    // The caster changes sides and leaves the enemy list, so that it cannot be drawn as an
    // opponent. That leaves one candidate outside the carrier's group, and the random choice has a
    // single possible outcome.
    m_Caster->SetCardInst(nullptr);
    m_Caster->SetTeamFlag(NTeamFlag::User);
    m_Enemies->m_PlayerList.erase(m_Enemies->m_PlayerList.begin());  // the caster's own record

    const std::shared_ptr<NBuffInstance> buff = Add(m_Carrier, 1, false, m_Caster);
    ASSERT_TRUE(buff);
    ASSERT_EQ(Spawned(*m_Deck).size(), 1u) << "on the caster's side";
    NPlayer* summon = Spawned(*m_Deck).front();
    EXPECT_EQ(buff->TargetPlayer(), summon);
    EXPECT_EQ(static_cast<int>(summon->CardInst()->CardIndex()), static_cast<int>(kCard));
    EXPECT_EQ(summon->CardInst()->Level(), 15);
    EXPECT_EQ(summon->CardInst()->GetCardEnhance(), 4);
    ASSERT_EQ(summon->CardInst()->EquipList().size(), 1u);
    const std::shared_ptr<NItemInstance>& copied = summon->CardInst()->EquipList().front();
    EXPECT_EQ(copied->BaseInfo().item_index, static_cast<std::uint32_t>(kItem));
    // This compares the record pointers. The item index above must match while the record itself
    // is a different object, so a change to the summon's equipment record does not reach the
    // source.
    EXPECT_NE(copied->BaseInfoRecord(), ring) << "a copy of the record, not the source's own";
    EXPECT_FALSE(summon->m_Ai->LockUltimate());
    EXPECT_FALSE(summon->SkipRecoverShader()) << "no ghost";
    EXPECT_TRUE(SummonGoesWithTheBuffs(m_Carrier, summon));
}

TEST_F(SummonedCopiesTest, SummonRandFindsNoOneWhenEveryOpponentSharesTheCarriersGroup) {
    KindRow(NBuffType::SummonRand, 50.0f, 0.0f);
    // The fixture's caster serves as the only opponent here and gets the carrier's card. A
    // separate unit on the user's side does the casting.
    Hero(m_Caster, kSummonedCopiesOtherCard, 10);
    NPlayer* caster = Enlisted(NTeamFlag::User);
    const std::shared_ptr<NBuffInstance> buff = Add(m_Carrier, 1, false, caster);
    ASSERT_TRUE(buff);
    // With no candidate left, the buff itself is still returned, but without a spawned unit and
    // without a target.
    EXPECT_TRUE(Spawned(*m_Deck).empty());
    EXPECT_EQ(buff->TargetPlayer(), nullptr);
}

TEST_F(SummonedCopiesTest, PurgeBufffRemovesOnlyATimedSummon) {
    Row({.id = 1, .type = NBuffType::PurgeBufff, .time = 5.0f}).m_BuffDescNs = "Buff_Purge";
    Commit();
    NPlayer* summon = Enlisted(NTeamFlag::User);
    // The flag and the life time together set this unit up as a timed summon. The test sets
    // neither of them on the carrier, which is otherwise also a user's unit with 1,000 hit points.
    summon->m_DestroyOnDeath = true;
    summon->SetLifeTime(3.0f);
    summon->m_Ability->SetForceHpMax(1000);
    summon->m_Ability->SetHp(1000);

    const std::shared_ptr<NBuffInstance> onHero = Add(m_Carrier, 1, false, m_Caster);
    ASSERT_TRUE(onHero);
    // On a unit that is no timed summon the buff stays and does nothing. This half comes first so
    // that the single banner counted at the end can be credited to the summon.
    EXPECT_FALSE(onHero->ForceDelete());
    EXPECT_EQ(m_Carrier->m_PlayerState, NPlayer::NPlayerState::Enable);
    EXPECT_EQ(m_Carrier->m_Ability->Hp(), 1000);
    EXPECT_TRUE(Banners().empty());

    const std::shared_ptr<NBuffInstance> onSummon = Add(summon, 1, false, m_Caster);
    ASSERT_TRUE(onSummon);
    EXPECT_TRUE(onSummon->ForceDelete());
    // No frame is run after the buff is added, so the summon is taken out by the beginning of the
    // buff and not by its 3 s running down.
    EXPECT_EQ(summon->m_PlayerState, NPlayer::NPlayerState::Disable);
    EXPECT_EQ(summon->m_Ability->Hp(), 0);
    EXPECT_EQ(Banners().size(), 1u);
}

}  // namespace
