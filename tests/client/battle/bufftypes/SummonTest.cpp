// The summon kinds: a fighter of the buff row's card (or the caster's own hero) put down on the caster's
// side by one form of the buff, finished by the kind, and the mirror image that fights its carrier from
// the other side.
#include "tests/client/battle/bufftypes/BuffKindFixture.h"

#include "client/battle/NCardManager.h"
#include "client/battle/ability/presentation/NBuffLine.h"
#include "client/data/NItemData.h"
#include "client/gui/NAttachParent.h"
#include "client/model/items/NItemInstance.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using buffs::BuffRow;

// Differs from the caster's card, so a summon named by the buff row is told apart from one that
// falls back to the caster's own hero.
constexpr int kSummonOtherCard = 4200;

// A test writes a row with KindRow, commits it, and lets Cast put the buff on m_Caster; the summon
// is then reached through the buff's target or the end of the side's spawned list. Tests that loop
// over kinds rewrite the same row id, so they empty the row lists and commit again in each round.
class SummonTest : public bufftypes::BuffKindTest {
protected:
    // The card rows go in before any unit is enlisted or given a hero. Level 30 for the caster
    // makes the expected level of a summon a whole number: 50 % of it is 15.
    void SetUp() override {
        BuffKindTest::SetUp();
        SummonField();
        SummonCards({CardRow(static_cast<int>(kCard), 41), CardRow(kSummonOtherCard, 42)});
        m_Caster = Enlisted(NTeamFlag::User);
        m_CasterCard = Hero(m_Caster, static_cast<int>(kCard), 30);
        m_Enemy = Enlisted(NTeamFlag::Enemy);
    }

    // A row of the kind (id 1), committed.
    NBuffTypeData& KindRow(NBuffType type, float value = 0.0f) {
        // The two times differ on purpose: 4 seconds belong to the plain form and 6 to the
        // activated one, so a summon's life time tells which form made it. The row is returned by
        // reference so that a test can set further fields, but these have to be set before Commit.
        NBuffTypeData& typeRow =
            Row({.id = 1, .type = type, .value = value, .persent = 50.0f, .time = 4.0f, .actTime = 6.0f});
        typeRow.m_BuffDescNs = "Buff_Summon";
        typeRow.m_DeBuffDescNs = "DeBuff_Summon";
        return typeRow;
    }
    // The caster gives the buff to itself, as a skill's self buff does.
    std::shared_ptr<NBuffInstance> Cast(bool active, NPlayer* target = nullptr) {
        // The flag chooses the activated or the plain form. The target is what the buff points at
        // before any summon replaces it; tests pass one to see whether it is replaced, cleared or
        // left alone.
        return Add(m_Caster, 1, active, m_Caster, target);
    }

    // The caster wears item 5001 of the item table (listing the buff rows given), as record `seq`.
    std::shared_ptr<NItemInfo> WearItem(std::uint64_t seq,
                                        std::optional<std::vector<int>> buffs = std::nullopt) {
        // The item table is replaced by this single row before the record is equipped, since the
        // record refers to its item by index 5001 only. The result is null when the card refuses
        // the item, which is why callers assert on it.
        std::vector<NItemData> items(1);
        items[0].m_ItemIndex = 5001;
        items[0].m_Buffs = std::move(buffs);
        testsupport::SetTableRows(m_Data->m_ItemDataLoad, m_Data->m_ItemDataMap, items,
                                  &NItemData::m_ItemIndex);
        auto record = std::make_shared<NItemInfo>();
        record->item_seq = seq;
        record->item_index = 5001;
        return m_CasterCard->EquipItem(record) ? record : nullptr;
    }

    // The row id is reused from kind to kind: a buff of the kind before would be read as the next kind's and
    // answer its re-application as the kind it was made as.
    void ClearCastersBuffs() {
        m_Caster->m_Ability->ClearBuffInstALL();
        m_Caster->m_Ability->FlushBuffInst();
    }

    NPlayer* m_Caster = nullptr;
    // The caster's card is kept so that tests can enhance it and equip items on it directly.
    std::shared_ptr<NCardInstance> m_CasterCard;
    NPlayer* m_Enemy = nullptr;
};

TEST_F(SummonTest, ThePlainFormSummonsTheRowsCardOrTheCastersOwnAtAShareOfItsLevel) {
    struct Case {
        const char* what;
        float value;
        int card;  // 0: none summoned
    };
    // Covers the three ways a card is chosen: value 0 falls back to the caster's hero, 4200 is
    // found in the card table, and 12345 is not found and must not fall back to the caster's hero.
    const Case cases[] = {
        {"no card named: the caster's own hero", 0.0f, static_cast<int>(kCard)},
        {"the row value names the card", static_cast<float>(kSummonOtherCard), kSummonOtherCard},
        {"a value that names no card row", 12345.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Row id 1 is used again for each case, so the rows of the case before have to go before
        // the new one is written and committed.
        m_Types.clear();
        m_Rows.clear();
        KindRow(NBuffType::MakeAgo, c.value);
        Commit();
        ClearBanners();
        // The count is taken per case and compared as a difference, so units summoned by earlier
        // cases do not disturb the result.
        const std::size_t before = Spawned(*m_Deck).size();
        const std::shared_ptr<NBuffInstance> buff = Cast(false, m_Enemy);
        ASSERT_TRUE(buff);
        EXPECT_EQ(Banners().size(), 1u) << "the banner over the carrier, summon or not";
        if (c.card == 0) {
            // The buff was cast with m_Enemy as its target, so null here means that a card that
            // cannot be found clears the target; it does not merely stay unset.
            EXPECT_EQ(buff->TargetPlayer(), nullptr);
            EXPECT_FALSE(buff->m_InitSpawn);
            EXPECT_EQ(Spawned(*m_Deck).size(), before);
            continue;
        }
        ASSERT_EQ(Spawned(*m_Deck).size(), before + 1);
        NPlayer* summon = Spawned(*m_Deck).back();
        EXPECT_EQ(buff->TargetPlayer(), summon);
        // The buff holds its summon twice: as the target player, and as the spawned object in
        // m_InitSpawn. Both have to lead to the same unit.
        EXPECT_EQ(buff->m_InitSpawn.Get(), &summon->Owner());
        EXPECT_EQ(static_cast<int>(summon->CardInst()->CardIndex()), c.card);
        EXPECT_EQ(summon->CardInst()->Level(), 15) << "50 % of the caster's level 30";
        EXPECT_EQ(summon->TeamFlag(), NTeamFlag::User);
        EXPECT_EQ(summon->m_OwnerPlayer.Get(), m_Caster);
        EXPECT_TRUE(summon->m_DestroyOnDeath);
        EXPECT_FLOAT_EQ(summon->LifeTime(), 4.0f) << "the plain form's time";
        EXPECT_TRUE(summon->m_Ai->LockSkillAttack());
        EXPECT_TRUE(summon->m_Ai->LockUltimate());
        buff->EndBuff();
    }
}

// Each kind summons in one form only: MakeAgo and ShadowMarker when plain, FantasyVision and
// IR_SkillAttZombie when activated. The other form still yields a buff, but neither a unit nor a
// banner.
TEST_F(SummonTest, OnlyTheKindsSummoningFormSummonsAndTheOtherShowsNothing) {
    struct Case {
        NBuffType kind;
        bool active;
        bool summons;
    };
    const Case cases[] = {
        {NBuffType::MakeAgo, false, true},
        {NBuffType::MakeAgo, true, false},
        {NBuffType::ShadowMarker, false, true},
        {NBuffType::ShadowMarker, true, false},
        {NBuffType::FantasyVision, true, true},
        {NBuffType::FantasyVision, false, false},
        {NBuffType::CollabHeroESkill2, false, true},
        {NBuffType::IR_SkillAttZombie, true, true},
        {NBuffType::IR_SkillAttZombie, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(eng::EnumName(c.kind)) + (c.active ? " activated" : " plain"));
        m_Types.clear();
        m_Rows.clear();
        // The cool-down matters to one case only, the plain IR_SkillAttZombie, which has to start
        // with these 7 seconds on its process timer.
        KindRow(c.kind).m_BuffCool = 7.0f;
        Commit();
        ClearBanners();
        const std::size_t before = Spawned(*m_Deck).size();
        const std::shared_ptr<NBuffInstance> buff = Cast(c.active);
        ASSERT_TRUE(buff);
        EXPECT_EQ(Spawned(*m_Deck).size(), before + (c.summons ? 1 : 0));
        EXPECT_EQ(Banners().size(), c.summons ? 1u : 0u);
        if (c.kind == NBuffType::IR_SkillAttZombie && !c.active) {
            EXPECT_FLOAT_EQ(buff->ProcTimeSec(), 7.0f) << "the plain holder starts at its cool-down";
        }
        if (c.summons) {
            // Activated forms take the row's actTime of 6 and plain forms its time of 4.
            EXPECT_FLOAT_EQ(Spawned(*m_Deck).back()->LifeTime(), c.active ? 6.0f : 4.0f);
        }
        buff->EndBuff();
    }
}

TEST_F(SummonTest, ASummonBelowTheCarrierStandsJustAboveItsHeight) {
    KindRow(NBuffType::MakeAgo);
    Commit();
    // The carrier stands at height 2 while the buff is placed at 0.5. The height is raised to the
    // carrier's plus 0.01, giving 2.01, and x stays 3. The buff's own position is corrected, and
    // the summon stands at that same height.
    m_Caster->Owner().SetPosition(eng::Vector3{0.0f, 2.0f, 0.0f});
    const std::shared_ptr<NBuffInstance> buff =
        m_Caster->m_Ability->AddBuffInstance(m_Caster, nullptr, m_Data->FindBuffData(1), nullptr, nullptr,
                                             eng::Vector3{3.0f, 0.5f, 1.0f}, false, false);
    ASSERT_TRUE(buff);
    EXPECT_FLOAT_EQ(buff->BuffPos().y, 2.01f);
    EXPECT_FLOAT_EQ(buff->BuffPos().x, 3.0f);
    ASSERT_TRUE(buff->TargetPlayer());
    EXPECT_FLOAT_EQ(buff->TargetPlayer()->Owner().Position().y, 2.01f);
}

TEST_F(SummonTest, SummonsTakeSequenceNumbersNoRealHeroCanHave) {
    KindRow(NBuffType::MakeAgo);
    Commit();
    // A real hero whose number a random draw could have given a summon.
    const std::uint64_t realSeq = m_Caster->CardInst()->Card_Seq();
    const std::shared_ptr<NBuffInstance> first = Cast(false);
    // The first buff is removed before the second cast, so that cast makes a new buff with a
    // summon of its own and is not taken as a re-application of the first.
    m_Caster->m_Ability->ClearBuffInstALL();
    m_Caster->m_Ability->FlushBuffInst();
    const std::shared_ptr<NBuffInstance> second = Cast(false);
    ASSERT_TRUE(first && first->TargetPlayer());
    ASSERT_TRUE(second && second->TargetPlayer());
    const std::uint64_t a = first->TargetPlayer()->CardInst()->Card_Seq();
    const std::uint64_t b = second->TargetPlayer()->CardInst()->Card_Seq();
    EXPECT_TRUE(NCardManager::IsBattleSeq(a)) << a;
    EXPECT_TRUE(NCardManager::IsBattleSeq(b)) << b;
    EXPECT_NE(a, b);
    // Looks the first summon up by its number after its buff was cleared and a second summon was
    // made; a shared number could lead to the wrong unit.
    ASSERT_TRUE(m_Deck->FindPlayerStateInfo(a));
    EXPECT_EQ(m_Deck->FindPlayerStateInfo(a)->m_Player.Get(), first->TargetPlayer());
    EXPECT_EQ(m_Deck->FindPlayer(realSeq), m_Caster) << "the real hero is still the one found by its number";
}

// These kinds each do something to their summon once it stands: lock its control, change its
// shader, attach it to the carrier or hand it the buff. With no summon made, the buff still points
// at the ally it was cast with, so the checks go through those effects one by one to show that
// none lands on a real unit.
TEST_F(SummonTest, WithoutASideToSummonOnTheFinishLeavesTheBuffsTargetAlone) {
    for (NBuffType kind : {NBuffType::ShadowMarker, NBuffType::GodOfWar, NBuffType::SummonIfrit}) {
        SCOPED_TRACE(eng::EnumName(kind));
        ClearCastersBuffs();
        m_Types.clear();
        m_Rows.clear();
        KindRow(kind);
        Commit();
        // Without a deck manager instance there is no side to put a unit on, while the buff itself
        // can still be added.
        NDeckManager::sm_Instance = nullptr;
        NPlayer* ally = Fighter(NTeamFlag::User);
        const std::shared_ptr<NBuffInstance> buff = Cast(false, ally);
        ASSERT_TRUE(buff);
        EXPECT_EQ(buff->TargetPlayer(), ally) << "nothing was summoned";
        EXPECT_FALSE(ally->m_Ai->LockControl());
        EXPECT_FALSE(ally->LockShader);
        EXPECT_FALSE(ally->Owner().GetComponent<NAttachParent>());
        EXPECT_TRUE(ally->m_Ability->BuffInstList().empty()) << "the real unit gets no copy of the buff";
        buff->EndBuff();
        // The deck is put back at the end of each round, so the next round clears the caster's
        // buffs and starts with the side in place again.
        NDeckManager::sm_Instance = m_Deck;
    }
}

// The table holds what each kind adds to the common summon. MakeAgo adds nothing, ShadowMarker
// locks control and the shader, GodOfWar locks control, follows the carrier and carries the buff,
// SummonIfrit only carries the buff, and IllusionKnight alone has no time limit, although its row
// has one.
TEST_F(SummonTest, EachKindFinishesItsSummonItsOwnWay) {
    struct Case {
        NBuffType kind;
        bool lockControl;
        bool followsCarrier;
        bool carriesTheBuff;
        bool timed;
    };
    const Case cases[] = {
        {NBuffType::MakeAgo, false, false, false, true},
        {NBuffType::ShadowMarker, true, false, false, true},
        {NBuffType::GodOfWar, true, true, true, true},
        {NBuffType::SummonIfrit, false, false, true, true},
        {NBuffType::IllusionKnight, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(eng::EnumName(c.kind));
        ClearCastersBuffs();
        m_Types.clear();
        m_Rows.clear();
        KindRow(c.kind);
        Commit();
        const std::shared_ptr<NBuffInstance> buff = Cast(false);
        ASSERT_TRUE(buff);
        NPlayer* summon = buff->TargetPlayer();
        ASSERT_TRUE(summon);
        // A summon may have the caster's own hero, so the unit is compared by pointer to make sure
        // that a second one stands there.
        ASSERT_NE(summon, m_Caster);
        EXPECT_EQ(summon->m_Ai->LockControl(), c.lockControl);
        EXPECT_EQ(summon->LockShader, c.kind == NBuffType::ShadowMarker);
        const auto* follow = summon->Owner().GetComponent<NAttachParent>();
        EXPECT_EQ(follow != nullptr, c.followsCarrier);
        // Only GodOfWar gets here. Its position comes from the attachment to the caster's object,
        // so its own movement has to be locked as well.
        if (follow) {
            EXPECT_EQ(follow->m_AttachObj.Get(), &m_Caster->Owner());
            EXPECT_TRUE(summon->m_Ai->LockMove());
        }
        const std::shared_ptr<NBuffInstance> copy = summon->m_Ability->FindBuffInst(c.kind, true);
        EXPECT_EQ(copy != nullptr, c.carriesTheBuff);
        // The copy answers to the flag true and to nothing under false, although the caster's own
        // buff was cast in the plain form.
        EXPECT_TRUE(summon->m_Ability->FindBuffInst(c.kind, false) == nullptr);
        // A life time of zero stands for a summon without a time limit.
        EXPECT_EQ(summon->LifeTime() > 0.0f, c.timed);
        if (c.kind == NBuffType::IllusionKnight) {
            EXPECT_FALSE(summon->m_Ai->LockSkillAttack()) << "the knight uses its skills";
            EXPECT_FALSE(buff->m_InitSpawn) << "and stays when the buff ends";
        }
        buff->EndBuff();
    }
}

TEST_F(SummonTest, GearedSummonsWearCopiesOfTheCastersItemsAndStartFull) {
    NCardInstance* card = m_CasterCard.get();
    // Enhancement 3 and one worn item are set on the caster before any cast, as the summon takes
    // both from the caster's card when it is made.
    card->SetEnchance(3);
    const std::shared_ptr<NItemInfo> ring = WearItem(77);
    ASSERT_TRUE(ring);
    for (NBuffType kind : {NBuffType::FantasyVision, NBuffType::ShadowMarker}) {
        SCOPED_TRACE(eng::EnumName(kind));
        m_Types.clear();
        m_Rows.clear();
        KindRow(kind);
        Commit();
        // FantasyVision summons in its activated form and ShadowMarker in its plain one, so the
        // flag follows the kind.
        const std::shared_ptr<NBuffInstance> buff = Cast(kind == NBuffType::FantasyVision);
        ASSERT_TRUE(buff && buff->TargetPlayer());
        NPlayer* summon = buff->TargetPlayer();
        EXPECT_EQ(summon->CardInst()->GetCardEnhance(), 3);
        ASSERT_EQ(summon->CardInst()->EquipList().size(), 1u);
        EXPECT_EQ(summon->CardInst()->EquipList().front()->ItemSeq(), 77u);
        // The copy keeps the sequence number 77 but has a record object of its own. Sharing the
        // caster's record would let a change on one unit's gear show on the other's.
        EXPECT_NE(summon->CardInst()->EquipList().front()->BaseInfoRecord(), ring) << "a copy of the record";
        EXPECT_EQ(summon->m_Ability->Hp(), summon->m_Ability->GetTotalLifeMax());
        EXPECT_EQ(card->EquipList().size(), 1u) << "the caster keeps its own";
        buff->EndBuff();
    }
}

// An item whose buff is the summon itself: the summon wears a copy of the item, and the copy's buff summons
// nothing more, when built with its gear or rebuilt later (each copy summoned the next without end).
TEST_F(SummonTest, ASummonsCopiedGearSummonsNoFurtherSummon) {
    // The item lists buff row 1, the very row each round rewrites. The worn gear therefore points
    // back at the kind under test, which is what could make a summon's copied gear summon again.
    ASSERT_TRUE(WearItem(78, std::vector<int>{1}));
    for (NBuffType kind : {NBuffType::CollabHeroESkill2, NBuffType::ShadowMarker}) {
        SCOPED_TRACE(eng::EnumName(kind));
        m_Types.clear();
        m_Rows.clear();
        KindRow(kind);
        Commit();
        const std::size_t before = Spawned(*m_Deck).size();
        const std::shared_ptr<NBuffInstance> buff = Cast(false);
        ASSERT_TRUE(buff && buff->TargetPlayer());
        EXPECT_EQ(Spawned(*m_Deck).size(), before + 1);
        ASSERT_EQ(buff->TargetPlayer()->CardInst()->EquipList().size(), 1u) << "the summon wears the copy";
        // Rebuilt later in the fight (a worn transformation's end rebuilds the gear), the copy summons no
        // more.
        buff->TargetPlayer()->BuildPlayerAbility();
        EXPECT_EQ(Spawned(*m_Deck).size(), before + 1) << "the summon's own rebuild summons none";
        buff->EndBuff();
    }
}

// The link effect is reached in steps: the row's m_ActBuffPath 602 is a key of the string table,
// the string found there is the path of a template, and the template builds an object with an
// NBuffLine. All three have to be in place before the cast, which creates the effect.
TEST_F(SummonTest, ConnectIfritLinksTheCarrierAndItsIfrit) {
    KindRow(NBuffType::ConnectIfrit).m_ActBuffPath = 602;
    Commit();
    m_Data->m_StringDataMap.Insert(602, std::make_shared<std::string>("bundle/effect/IfritLink.prefab"));
    m_Data->m_StringDataLoad = true;
    NObjectTemplate::Register("bundle/effect/IfritLink.prefab", "",
                              [](eng::SceneObject& root) { root.AddComponent<NBuffLine>(); });
    const std::shared_ptr<NBuffInstance> buff = Cast(false);
    ASSERT_TRUE(buff && buff->TargetPlayer());
    ASSERT_TRUE(buff->m_InitEffect) << "the act effect is kept";
    NBuffLine* line = Real(buff).BuffLine();
    ASSERT_TRUE(line);
    EXPECT_EQ(line, buff->m_InitEffect->GetComponent<NBuffLine>());
    // The order is fixed: the carrier comes first and its summon second.
    ASSERT_EQ(line->m_AttachPlayerList.size(), 2u);
    EXPECT_EQ(line->m_AttachPlayerList[0].Get(), m_Caster);
    EXPECT_EQ(line->m_AttachPlayerList[1].Get(), buff->TargetPlayer());
    EXPECT_FLOAT_EQ(buff->m_InitEffect->LocalScale().x, 1.0f);
}

// Goes through the kinds whose summon is bound to the buff. IllusionKnight is left out because its
// buff does not hold on to the unit, which stays when the buff ends.
TEST_F(SummonTest, NoSummonOutlivesItsBuff) {
    for (NBuffType kind : {NBuffType::MakeAgo, NBuffType::ShadowMarker, NBuffType::GodOfWar,
                           NBuffType::SummonIfrit, NBuffType::ConnectIfrit, NBuffType::CollabHeroESkill2}) {
        SCOPED_TRACE(eng::EnumName(kind));
        m_Types.clear();
        m_Rows.clear();
        KindRow(kind);
        Commit();
        const std::shared_ptr<NBuffInstance> buff = Cast(false);
        ASSERT_TRUE(buff && buff->TargetPlayer());
        EXPECT_TRUE(SummonGoesWithTheBuffs(m_Caster, buff->TargetPlayer()));
        EXPECT_TRUE(buff->Ended());
        EXPECT_FALSE(buff->m_InitSpawn);
    }
}

// ---- the mirror image ----

class MirrorTest : public SummonTest {
protected:
    // The carrier gets a card other than the caster's, so the mirror's card shows whom it copies.
    // Its 1234 hit points lie below the forced maximum of 2000, so a mirror that copies the
    // current value is told from one that starts full.
    void SetUp() override {
        SummonTest::SetUp();
        KindRow(NBuffType::MirrorOfNightmare);
        Commit();
        m_Carrier = Enlisted(NTeamFlag::User);
        Hero(m_Carrier, kSummonOtherCard, 20);
        m_Carrier->m_Ability->SetForceHpMax(2000);
        m_Carrier->m_Ability->SetHp(1234);
    }
    // The carrier is both the holder and the first target of the buff. The caster passed in
    // decides which side the mirror appears on.
    std::shared_ptr<NBuffInstance> Curse(NPlayer* caster) {
        return Add(m_Carrier, 1, false, caster, m_Carrier);
    }

    NPlayer* m_Carrier = nullptr;
};

// The carrier is on the User side and the caster on the Enemy side, so the mirror has to turn up
// in the enemy roster with the carrier's card 4200. Unlike the other summons it copies current hit
// points and is free to use its skills.
TEST_F(MirrorTest, TheMirrorFightsItsCarrierFromTheOtherSide) {
    const std::shared_ptr<NBuffInstance> buff = Curse(m_Enemy);
    ASSERT_TRUE(buff);
    ASSERT_EQ(Spawned(*m_Enemies).size(), 1u);
    NPlayer* mirror = Spawned(*m_Enemies).front();
    EXPECT_EQ(buff->TargetPlayer(), mirror);
    EXPECT_EQ(static_cast<int>(mirror->CardInst()->CardIndex()), kSummonOtherCard);
    EXPECT_TRUE(NCardManager::IsBattleSeq(mirror->CardInst()->Card_Seq()));
    EXPECT_EQ(mirror->TeamFlag(), NTeamFlag::Enemy);
    EXPECT_EQ(mirror->m_Ability->Hp(), 1234) << "the carrier's own hit points";
    EXPECT_TRUE(mirror->SkipRecoverShader());
    EXPECT_FLOAT_EQ(mirror->LifeTime(), 4.0f);
    EXPECT_FALSE(mirror->m_Ai->LockSkillAttack());
    EXPECT_EQ(Banners().size(), 1u);

    // The same buff is applied again while the first is still running; the roster must stay at one
    // spawned unit.
    Curse(m_Enemy);
    EXPECT_EQ(Spawned(*m_Enemies).size(), 1u) << "no second mirror while the first stands";
    EXPECT_TRUE(SummonGoesWithTheBuffs(m_Carrier, mirror));
}

TEST_F(MirrorTest, TheMirrorCannotCastAMirrorOfItsOwn) {
    // The carrier's hero has two active skills; the first puts a mirror on its target.
    NSkillData mirrorSkill;
    mirrorSkill.m_SkillIndex = 301;
    // Buff row 1 is the MirrorOfNightmare row committed in SetUp, which makes skill 301 one that
    // would create another mirror. Skill 302 has no target buff and serves as the counter-example.
    mirrorSkill.m_TarBuffDataId = 1;
    NSkillData plainSkill;
    plainSkill.m_SkillIndex = 302;
    testsupport::SetTableRows(m_Data->m_SkillDataLoad, m_Data->m_SkillDataMap,
                              std::vector<NSkillData>{mirrorSkill, plainSkill}, &NSkillData::m_SkillIndex);
    NCardData hero = CardRow(kSummonOtherCard, 42);
    hero.m_ActiveSkillDataId0 = 301;
    hero.m_ActiveSkillDataId1 = 302;
    // Both card rows are passed again, this time with the two skills on the carrier's hero.
    SummonCards({CardRow(static_cast<int>(kCard), 41), hero});
    // The carrier is given its hero anew after the tables have changed, so that its card, and the
    // mirror made from it, go with the row that has the skills.
    Hero(m_Carrier, kSummonOtherCard, 20);
    ASSERT_TRUE(Curse(m_Enemy));
    ASSERT_EQ(Spawned(*m_Enemies).size(), 1u);
    const NAiBase* ai = Spawned(*m_Enemies).front()->m_Ai.Get();
    const auto skill = [this](int index) { return m_Data->FindSkillData(index); };
    ASSERT_TRUE(skill(301) && skill(302));
    // The lock is per skill: the one that leads to the mirror buff is barred, and the mirror keeps
    // the rest of the hero's skills.
    EXPECT_TRUE(ai->IsLockSkill(skill(301).get()));
    EXPECT_FALSE(ai->IsLockSkill(skill(302).get()));
}

// The twin stands on the enemy side with the carrier's own card 4200, so both belong to the same
// card group. The curse is still added as a buff and shows its banner, but no unit is spawned.
TEST_F(MirrorTest, ACasterOfTheCarriersCardGroupMakesNoMirror) {
    NPlayer* twin = Enlisted(NTeamFlag::Enemy);
    Hero(twin, kSummonOtherCard, 20);
    ClearBanners();
    ASSERT_TRUE(Curse(twin));
    EXPECT_TRUE(Spawned(*m_Enemies).empty());
    EXPECT_EQ(Banners().size(), 1u) << "the banner shows whether or not a mirror was made";
}

}  // namespace
