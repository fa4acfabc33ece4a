/*
 * Drives a live battle manager through kills, skill refusals, damage numbers and skill cinematics,
 * and checks what it counts or shows. The tests call the manager directly and read its public
 * fields or the objects it has created. The manager hands back no damage number, so Numbers finds
 * them under the interface camera by the unit they follow. Time is stepped by hand: a frame of 0
 * seconds passes no game time, frames of 0.1 s age the numbers and run down the waits.
 */
#include "client/battle/NGameDamageGui.h"
#include "client/battle/NGameLog.h"
#include "client/battle/NGameManager.h"
#include "client/battle/NPlayerStateInfo.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NDataManager.h"
#include "client/data/NSkillData.h"
#include "client/data/NTroopData.h"
#include "client/model/NCardInstance.h"
#include "client/net/session/NSession.h"
#include "engine/cinema/CutScene.h"
#include "engine/core/Random.h"
#include "engine/gui/GuiLabel.h"
#include "tests/client/battle/BattleFixture.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using battletest::BattleTest;
using S = NGameState;

class GameSkillTest : public BattleTest {
protected:
    // With the default index 0 the unit gets no card, which is how the kill test makes a unit that
    // is no hero. The scene object owns the component, so callers must not delete the pointer.
    NPlayer* Unit(const char* name, NAttribute attribute, int cardIndex = 0) {
        NPlayer* unit = eng::SceneObject::Create(name)->AddComponent<NPlayer>();
        unit->SetAttribute(attribute);
        if (cardIndex > 0) {
            unit->SetCardInst(std::make_shared<NCardInstance>(cardIndex));
        }
        return unit;
    }
    // The damage numbers that follow the unit, in child order.
    std::vector<NGameDamageGui*> Numbers(const NPlayer* unit) {
        // The list is a snapshot, so tests call this again after a further deal. Without an
        // interface camera it stays empty.
        std::vector<NGameDamageGui*> numbers;
        eng::SceneObject* camera = NGameManager::sm_GameManager->UI_Cam();
        for (int i = 0; camera && i < camera->ChildCount(); ++i) {
            NGameDamageGui* number = camera->GetChild(i)->GetComponent<NGameDamageGui>();
            // The camera carries the numbers of other units too, and GetComponent gives null for
            // children that are no damage number. Comparing the followed object's address keeps
            // just this unit's.
            if (number && number->m_AttachObj.Get() == &unit->Owner()) {
                numbers.push_back(number);
            }
        }
        return numbers;
    }
};

TEST_F(GameSkillTest, KillsAreCountedByCardAndClassOfTheWavesTroop) {
    NDataManager* data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
    // Card and class lists run in parallel by slot. Card 2001 is in slot 0 of troop 501 with class
    // 3 and in slot 1 of troop 502 with class 7, so the same hero counts under another class once
    // the wave changes.
    std::vector<NTroopData> troops(2);
    troops[0].m_TroopIndex = 501;
    troops[0].m_CardListId0 = 2001;
    troops[0].m_ClassListId0 = 3;
    troops[1].m_TroopIndex = 502;
    troops[1].m_CardListId0 = 2002;
    troops[1].m_CardListId1 = 2001;
    troops[1].m_ClassListId0 = 1;
    troops[1].m_ClassListId1 = 7;
    testsupport::SetTableRows(data->m_TroopDataLoad, data->m_TroopDataMap, std::move(troops),
                              &NTroopData::m_TroopIndex);
    NGameManager* battle = MakeBattle(NGameMode::Adventure);
    battletest::TestEnemy* enemy = MakeEnemy();
    eng::testing::RunFrames(1, 0.0f);
    NSession* session = NSession::Existing();
    ASSERT_NE(session, nullptr);
    session->SetRandTroop(0, 501);
    session->SetRandTroop(1, 502);

    NPlayerStateInfo fallen;
    fallen.m_Player = eng::Ref<NPlayer>(Unit("Enemy", NAttribute::Fire, 2001));
    battle->KillCounter(&fallen);
    battle->KillCounter(&fallen);
    // The same hero stands as the boss of the next wave's troop.
    enemy->m_WaveIndex = 1;
    battle->KillCounter(&fallen);
    // Units that are no heroes are not counted.
    NPlayerStateInfo prop;
    prop.m_Player = eng::Ref<NPlayer>(Unit("Prop", NAttribute::None));
    battle->KillCounter(&prop);
    battle->KillCounter(nullptr);

    // Card 2001 fell twice under class 3 and once under class 7, which makes two entries. Handing
    // in the same state info again counted again. The prop without a card and the null added
    // nothing. Without a class the sum 2 + 1 = 3 comes back, for an unknown class 0.
    ASSERT_EQ(battle->m_kill_counter.size(), 2u);
    EXPECT_EQ(battle->m_kill_counter[0].card_class, 3);
    EXPECT_EQ(battle->m_kill_counter[0].count, 2);
    EXPECT_EQ(battle->m_kill_counter[1].card_class, 7);
    EXPECT_EQ(battle->m_kill_counter[1].count, 1);
    EXPECT_EQ(battle->GetKillCount(), 3);
    EXPECT_EQ(battle->GetKillCount(7), 1);
    EXPECT_EQ(battle->GetKillCount(5), 0);
}

TEST_F(GameSkillTest, EveryFootstepEffectMayBeDrawnTheLastOneIncluded) {
    NGameManager* battle = MakeBattle(NGameMode::Adventure);
    // With no templates the result is empty and must not be dereferenced; the loop below may do so
    // because it has just filled the list.
    EXPECT_FALSE(battle->GetFootEffRand());
    struct Case {
        int templates;
    };
    for (const Case& c : {Case{1}, Case{3}}) {
        battle->m_RandFootStepEffects.clear();
        for (int i = 0; i < c.templates; ++i) {
            battle->m_RandFootStepEffects.push_back(NObjectTemplate{"footstep" + std::to_string(i), ""});
        }
        std::set<std::string> drawn;
        // The fixed seed makes the draws repeatable. Of three templates, 200 draws all but surely
        // meet all three, so a set of two would mean that the last index is out of reach.
        eng::Random::InitState(7);
        for (int draw = 0; draw < 200; ++draw) {
            drawn.insert(battle->GetFootEffRand()->path);
        }
        EXPECT_EQ(drawn.size(), static_cast<std::size_t>(c.templates)) << c.templates;
    }
}

TEST_F(GameSkillTest, SkillPermissionsLogTheirReasonExceptUsableOnes) {
    NGameManager* battle = MakeBattle(NGameMode::Adventure);
    eng::testing::RunFrames(1, 0.0f);
    struct Case {
        NSkillPermission permission;
        bool logged;
    };
    const Case cases[] = {{NSkillPermission::SkillPermission_Mana, true},
                          {NSkillPermission::SkillPermission_Lock, true},
                          {NSkillPermission::SkillPermission_Success, false},
                          {NSkillPermission::SkillPermission_CardGroup, false}};
    for (const Case& c : cases) {
        // The four cases run in one frame, which works because their permissions differ: a
        // repeated refusal within a frame would open no line.
        const std::size_t before = battle->m_DialogList.size();
        NGameManager::PrintSkillPermission(c.permission);
        EXPECT_EQ(battle->m_DialogList.size(), before + (c.logged ? 1 : 0)) << eng::EnumName(c.permission);
    }
    ASSERT_FALSE(battle->m_DialogList.empty());
    NGameLog* log = battle->m_DialogList.back()->Owner().GetComponent<NGameLog>();
    ASSERT_NE(log, nullptr);
    EXPECT_FALSE(log->m_txLog->Text().empty());
}

// Two heroes whose reserved attacks are refused in one turn pass tell the player once; the same refusal in a
// later frame, or another refusal in the same frame, is a line of its own.
TEST_F(GameSkillTest, OneRefusalOpensOneBattleLogLineAFrame) {
    NGameManager* battle = MakeBattle(NGameMode::Adventure);
    eng::testing::RunFrames(1, 0.0f);
    // The dialog list can hold other screens and empty references, so just entries whose object
    // carries a battle log count.
    auto lines = [battle] {
        std::size_t count = 0;
        for (const eng::Ref<NGuiBase>& open : battle->m_DialogList) {
            count += open && open->Owner().GetComponent<NGameLog>() ? 1 : 0;
        }
        return count;
    };
    using P = NSkillPermission;
    struct Case {
        const char* what;
        std::vector<P> refusals;
        bool nextFrame;  // the refusals come in the frame after the previous case's
        std::size_t added;
    };
    // The cases build on each other, so their order matters. Reserve twice opens one line, Reserve
    // again none, Mana one; a frame later Reserve opens one, and in the frame after that three
    // Cool open one.
    const Case cases[] = {
        {"two units, one refusal, one pass",
         {P::SkillPermission_Reserve, P::SkillPermission_Reserve},
         false,
         1},
        {"the same refusal in that frame again", {P::SkillPermission_Reserve}, false, 0},
        {"another refusal in that frame", {P::SkillPermission_Mana}, false, 1},
        {"the same refusal a frame later", {P::SkillPermission_Reserve}, true, 1},
        {"three units a frame later",
         {P::SkillPermission_Cool, P::SkillPermission_Cool, P::SkillPermission_Cool},
         true,
         1},
    };
    for (const Case& c : cases) {
        if (c.nextFrame) {
            // The step is 0 seconds, so the repeat is told apart by its frame and not by game
            // time.
            eng::testing::RunFrames(1, 0.0f);
        }
        const std::size_t before = lines();
        for (P refusal : c.refusals) {
            NGameManager::PrintSkillPermission(refusal);
        }
        EXPECT_EQ(lines(), before + c.added) << c.what;
    }
}

TEST_F(GameSkillTest, CloseHitsOfOneKindAddUpAndLaterOnesStackAbove) {
    NGameManager* battle = MakeBattle(NGameMode::Adventure);
    eng::testing::RunFrames(1, 0.0f);
    NPlayer* attacker = Unit("Attacker", NAttribute::Water);
    NPlayer* target = Unit("Target", NAttribute::Fire);
    // 100 and, 0.1 s later, 50 merge into one number showing 150. The 70 comes 0.3 s after that
    // merge, too late to join, and opens a second number 0.2 above the first.
    battle->AddVitalDeal(attacker, NVitalDealType::AdDamage, target, 100);
    eng::testing::RunFrames(1, 0.1f);
    battle->AddVitalDeal(attacker, NVitalDealType::AdDamage, target, 50);
    ASSERT_EQ(Numbers(target).size(), 1u);
    EXPECT_EQ(Numbers(target)[0]->m_Damage, 150);
    eng::testing::RunFrames(3, 0.1f);
    battle->AddVitalDeal(attacker, NVitalDealType::AdDamage, target, 70);
    ASSERT_EQ(Numbers(target).size(), 2u);
    EXPECT_EQ(Numbers(target)[1]->m_Damage, 70);
    EXPECT_FLOAT_EQ(Numbers(target)[1]->m_Offset.y - Numbers(target)[0]->m_Offset.y, 0.2f);

    // Heals add into the heal number whatever its age; nothing is shown for 0.
    battle->AddVitalDeal(nullptr, NVitalDealType::Recover, target, 10);
    eng::testing::RunFrames(5, 0.1f);
    battle->AddVitalDeal(attacker, NVitalDealType::Recover, target, 5);
    battle->AddVitalDeal(attacker, NVitalDealType::Recover, target, 0);
    int heals = 0;
    for (NGameDamageGui* number : Numbers(target)) {
        if (number->m_VitalDealType == NVitalDealType::Recover) {
            ++heals;
            EXPECT_EQ(number->m_Damage, 15);
        }
    }
    EXPECT_EQ(heals, 1);
}

TEST_F(GameSkillTest, AMergedNumberStopsAtTheEndsOfItsRange) {
    NGameManager* battle = MakeBattle(NGameMode::Adventure);
    eng::testing::RunFrames(1, 0.0f);
    NPlayer* attacker = Unit("Attacker", NAttribute::Water);
    NPlayer* target = Unit("Target", NAttribute::Fire);
    // Plain int addition would overflow here, which is undefined for signed values. The damage
    // would end 40 past the maximum and is held there; the recovery starts one above the minimum,
    // so -600 is held at the minimum. The two kinds stay separate numbers and do not cancel out.
    battle->AddVitalDeal(attacker, NVitalDealType::AdDamage, target, std::numeric_limits<int>::max() - 10);
    battle->AddVitalDeal(attacker, NVitalDealType::AdDamage, target, 50);
    battle->AddVitalDeal(nullptr, NVitalDealType::Recover, target, -std::numeric_limits<int>::max());
    battle->AddVitalDeal(nullptr, NVitalDealType::Recover, target, -600);
    ASSERT_EQ(Numbers(target).size(), 2u);
    EXPECT_EQ(Numbers(target)[0]->m_Damage, std::numeric_limits<int>::max());
    EXPECT_EQ(Numbers(target)[1]->m_Damage, std::numeric_limits<int>::min());
}

TEST_F(GameSkillTest, TheAttackersElementAndTheKindOfDealColourTheNumber) {
    NGameManager* battle = MakeBattle(NGameMode::Adventure);
    eng::testing::RunFrames(1, 0.0f);
    struct Case {
        NAttribute attacker;
        NAttribute target;
        NVitalDealType type;
        eng::Color outline;
        float scale;
    };
    // With equal elements, AdDamage and ApDamage take the outline of the attacker's element, while
    // critical, static and recovery deals have outlines of their own. An attacker without an
    // element gives black. Fire hitting water shrinks the number but keeps the fire outline of the
    // first row.
    const Case cases[] = {
        {NAttribute::Fire, NAttribute::Fire, NVitalDealType::AdDamage, eng::Color::FromBytes(0x5C, 0, 0),
         1.0f},
        {NAttribute::Super, NAttribute::Super, NVitalDealType::ApDamage,
         eng::Color::FromBytes(0x5C, 0x5C, 0x5C), 1.0f},
        {NAttribute::Fire, NAttribute::Fire, NVitalDealType::CriticalDamage,
         eng::Color::FromBytes(0x60, 0x2A, 0), 1.0f},
        {NAttribute::Water, NAttribute::Water, NVitalDealType::Static,
         eng::Color::FromBytes(0x9F, 0x9F, 0x9F), 1.0f},
        {NAttribute::Water, NAttribute::Water, NVitalDealType::Recover,
         eng::Color::FromBytes(0x12, 0x36, 0x00), 1.0f},
        {NAttribute::None, NAttribute::Water, NVitalDealType::AdDamage, eng::Color::Black(), 1.0f},
        // Water beats fire: the advantage's yellow outline and a bigger number; the other way a smaller one.
        {NAttribute::Water, NAttribute::Fire, NVitalDealType::AdDamage,
         eng::Color::FromBytes(0xFF, 0xED, 0x00), 1.2f},
        {NAttribute::Fire, NAttribute::Water, NVitalDealType::AdDamage, eng::Color::FromBytes(0x5C, 0, 0),
         0.8f},
        // Recoveries ignore the advantage.
        {NAttribute::Water, NAttribute::Fire, NVitalDealType::Recover,
         eng::Color::FromBytes(0x12, 0x36, 0x00), 1.0f},
    };
    int i = 0;
    for (const Case& c : cases) {
        NPlayer* attacker = Unit("Attacker", c.attacker);
        // A new target per case keeps the deals apart; on a shared one they would merge or stack,
        // and the list would not hold just this case's number.
        NPlayer* target = Unit(("Target" + std::to_string(i++)).c_str(), c.target);
        battle->AddVitalDeal(attacker, c.type, target, 10);
        ASSERT_EQ(Numbers(target).size(), 1u);
        const NGameDamageGui* number = Numbers(target)[0];
        EXPECT_EQ(number->m_EffectColor, c.outline) << eng::EnumName(c.attacker) << eng::EnumName(c.type);
        EXPECT_FLOAT_EQ(number->m_Scale, c.scale) << eng::EnumName(c.attacker) << eng::EnumName(c.type);
    }
}

TEST_F(GameSkillTest, NoNumbersAppearOnceTheBattleIsWon) {
    NGameManager* battle = MakeBattle(NGameMode::Adventure);
    eng::testing::RunFrames(1, 0.0f);
    NPlayer* target = Unit("Target", NAttribute::Fire);
    // Writing the field changes the state without running a state handler. The same deal is
    // repeated in the battle state below, which shows that the empty list comes from the state and
    // not from the deal.
    battle->m_GameState = S::NGameState_GameClearWait;
    battle->AddVitalDeal(nullptr, NVitalDealType::AdDamage, target, 10);
    EXPECT_TRUE(Numbers(target).empty());
    battle->m_GameState = S::NGameState_BattleBegin;
    battle->AddVitalDeal(nullptr, NVitalDealType::AdDamage, target, 10);
    EXPECT_EQ(Numbers(target).size(), 1u);
}

TEST_F(GameSkillTest, ASkillsCinematicHoldsTheBattleAndTheWaveIntro) {
    NGameManager* battle = MakeBattle(NGameMode::Adventure);
    battletest::TestDeck* deck = MakeDeck();
    eng::testing::RunFrames(1, 0.0f);
    NPlayer* caster = Unit("Caster", NAttribute::Fire);
    caster->SetTeamFlag(NTeamFlag::User);
    NAiBase* ai = caster->Owner().AddComponent<NAiBase>();
    caster->m_Ai = eng::Ref<NAiBase>(ai);
    // Skill 90 is the ultimate because the caster's AI names it; the two skill rows below are set
    // up with different indexes and nothing else.
    ai->m_UltimateSkillIndex = 90;
    eng::CutScene* cine = eng::SceneObject::Create("Cine")->AddComponent<eng::CutScene>();
    ASSERT_TRUE(cine->SetDuration(1.0f));
    NSkillData plain;
    plain.m_SkillIndex = 10;
    NSkillData ultimate;
    ultimate.m_SkillIndex = 90;
    struct Case {
        const NSkillData* skill;
        const eng::CutScene* cine;
        float skillWait;
    };
    // An ultimate holds for its cinematic, any other skill for 0.4 s; without a cinematic nothing changes.
    const Case cases[] = {{&plain, cine, 0.4f}, {&ultimate, cine, 1.0f}, {&plain, nullptr, 0.0f}};
    for (const Case& c : cases) {
        // Cleared first because the last case expects 0 and would otherwise still see the
        // ultimate's 1.0 s.
        battle->SetSkillWaitTime(0.0f);
        battle->OnNotify_OnSkill(caster, c.skill, c.cine);
        EXPECT_FLOAT_EQ(battle->SkillWaitTime(), c.skillWait) << c.skill->m_SkillIndex;
        battle->SetHiperAccelerationTime(0.0f);
    }
    // In a wave intro the player's units stop and walk on after the cinematic and 0.05 s.
    battle->m_GameState = S::NGameState_IntroWave;
    battletest::SideLog().clear();
    battle->OnNotify_OnSkill(caster, &plain, cine);
    // The intro waits for the whole cinematic, 1.0 + 0.05 s, even for a plain skill; the 0.4 s
    // applies to the battle's own wait.
    EXPECT_FLOAT_EQ(battle->IntroWaitTime(), 1.05f);
    EXPECT_EQ(battletest::SideLog(), std::vector<std::string>{"deck:StopNave"});
    // At scale 1 a step counts in full. Ten steps reach 1.0 s, short of 1.05 s, so the log still
    // holds the stop alone; the eleventh reaches 1.1 s and the deck walks on.
    NSession::SetTimeScale(1.0f);
    eng::testing::RunFrames(10, 0.1f);
    EXPECT_EQ(battletest::SideLog().size(), 1u);
    eng::testing::RunFrames(1, 0.1f);
    EXPECT_EQ(battletest::SideLog().back(), "deck:Move:User:0");
    (void)deck;
}

}  // namespace
