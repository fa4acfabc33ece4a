/*
 * Runs the deck manager's spawners and checks which heroes take the field, in what order, where
 * they stand and what they bring along. The usual path is to choose a stage, supply heroes through
 * the collection, the user or the session, run the spawner to its end and read the roster back.
 * Two tests start the task by hand instead, because they look at the roster before the first
 * frame. The last test joins spawning to the beaten check: the wave index that a defeat leaves
 * behind selects the troop of the next spawn.
 */
#include "tests/client/battle/NDeckManagerFixture.h"

#include "client/battle/screen/NDeckInfoGui.h"
#include "client/battle/screen/NSceneGameRootGui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace decktest;
using namespace heroes::troops;

TEST_F(DeckManagerTest, TroopSpawnPutsTheGuestThenTheTroopOnTheFieldOneUnitAFrame) {
    // Slot 4 is free beside the base troop on slots 1 to 3, and group 50 is not among its heroes,
    // so nobody has to make way for this guest.
    SetStage(NGameMode::Adventure, {Guest(2002, 4, 0, false, 0)});
    PlaceBaseTroop();
    const std::vector<std::size_t> sizes = RunSpawner(m_Deck->SpawnDeckCo());

    for (std::size_t i = 1; i < sizes.size(); ++i) {
        // A frame in which nobody joins is allowed; the limit is on two units joining together.
        EXPECT_LE(sizes[i], sizes[i - 1] + 1) << "more than one unit joined in frame " << i;
    }
    EXPECT_EQ(RosterCards(), (std::vector<std::uint32_t>{2002, 1001, 1002, 1003}));
    EXPECT_EQ(m_Battle->m_SpawnNotices, std::vector<bool>{false}) << "one notice, from the troop spawn";

    const NCardInstance* guest = RosterHero(0);
    EXPECT_EQ(guest->Level(), 7) << "a guest without a level plays at the stage's level";
    EXPECT_EQ(guest->GetDeckSlotPos(Base, T1), 4);
    const NCardInstance* hero = RosterHero(1);
    EXPECT_EQ(hero->Card_Seq(), 101u);
    // Compares the objects, not their contents: both carry number 101, but changes made in battle
    // must not reach the collection.
    EXPECT_NE(hero, NCardTroopInven::TroopDic().FindCardInst(std::uint64_t{101}).get())
        << "the unit fights with a copy of the collection's hero";
}

// A guest is no hero of the account: its number must never be one the server could give a real hero.
TEST_F(DeckManagerTest, GuestsTakeNumbersFromTheBattlesReservedRange) {
    // The level of 3 differs from the stage's 7, so the check at the end shows that a guest's own
    // level wins.
    SetStage(NGameMode::Adventure, {Guest(2001, 4, 0, false, 3), Guest(2002, 5, 0, false, 3)});
    RunSpawner(m_Deck->SpawnOverrideDeckCo(0));
    ASSERT_EQ(m_Deck->m_PlayerList.size(), 2u);
    const std::uint64_t first = RosterHero(0)->Card_Seq();
    const std::uint64_t second = RosterHero(1)->Card_Seq();
    EXPECT_TRUE(NCardManager::IsBattleSeq(first)) << first;
    EXPECT_TRUE(NCardManager::IsBattleSeq(second)) << second;
    EXPECT_NE(first, second);
    EXPECT_EQ(RosterHero(0)->Level(), 3);
}

TEST_F(DeckManagerTest, GuestsTakeTheirPlaceFromDeckHeroesOfTheirGroupOrSlot) {
    struct Case {
        const char* name;
        NOverrideDeck guest;
        bool cleared;
        std::vector<std::uint32_t> roster;
    };
    // The first guest shares group 40 with 1001 and takes its place, until the cleared stage keeps
    // that guest away and 1001 returns. The third shares only slot 3, so 1003 stays out. The last
    // one enters in wave 2 and is not in the roster yet, but 1001 is already held back for it.
    const Case cases[] = {
        {"once-only guest of group 40, first try", Guest(2001, 0, 0, true, 0), false, {2001, 1002, 1003}},
        {"once-only guest of group 40, stage cleared", Guest(2001, 0, 0, true, 0), true, {1001, 1002, 1003}},
        {"guest on slot 3, another group", Guest(2002, 3, 0, false, 0), false, {2002, 1001, 1002}},
        {"guest of a later wave still keeps its group off", Guest(2001, 0, 2, false, 0), false, {1002, 1003}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NCardTroopInven::Clear();
        PlaceBaseTroop();
        // The test stage has index 5, so a depth of 5 counts it as cleared and 0 does not. It is
        // set in every case because the user lives on between them.
        m_User->SetStageDepth(NStageDepth::Adventure, c.cleared ? 5 : 0, false);
        SetStage(NGameMode::Adventure, {c.guest});
        RunSpawner(m_Deck->SpawnDeckCo());
        EXPECT_EQ(RosterCards(), c.roster);
    }
}

// A guest of a later wave enters 10 units behind its place and walks in: to its place when it has a
// slot, else to the spot where the side fights that wave.
TEST_F(DeckManagerTest, LaterWaveGuestsEnterBehindTheirPlaceAndWalkIn) {
    SetStage(NGameMode::Adventure, {Guest(2002, 4, 2, false, 0), Guest(2001, 0, 2, false, 0)});
    // The screen with its five cards must exist before the spawner starts, or there would be
    // nothing to show how the cards are dealt.
    auto* screen = eng::SceneObject::Create("GameRoot")->AddComponent<NSceneGameRootGui>();
    for (int slot = 1; slot <= 5; ++slot) {
        screen->m_DeckInfoGuiList.emplace_back(
            eng::SceneObject::Create("DeckInfo" + std::to_string(slot))->AddComponent<NDeckInfoGui>());
    }
    // RunSpawner would carry on to the end. Started by hand, the task stops after the first guest,
    // whose entry point can be read before a frame moves it.
    m_Battle->StartTask(m_Deck->SpawnOverrideDeckCo(2));
    ASSERT_EQ(m_Deck->m_PlayerList.size(), 1u);
    // Slots count from 1 and prepare positions from 0, so slot 4 is position 3.
    const eng::Vector3 place = m_Deck->GetPreparePos(3);
    NPlayer* slotted = m_Deck->m_PlayerList[0]->m_Player.Get();
    auto* slottedAi = static_cast<DeckProbeAi*>(slotted->m_Ai.Get());
    // Behind means lower z: a place at z 30 would be entered from z 20.
    const eng::Vector3 entry = place + eng::Vector3{0.0f, 0.0f, -10.0f};
    EXPECT_EQ(slotted->Owner().Position(), entry);
    EXPECT_EQ(slottedAi->AiState(), NAiState::AiState_Move);
    EXPECT_EQ(slottedAi->TarMovePos(), place);

    eng::testing::RunFrames(1);
    ASSERT_EQ(m_Deck->m_PlayerList.size(), 2u);
    auto* freeAi = static_cast<DeckProbeAi*>(m_Deck->m_PlayerList[1]->m_Player->m_Ai.Get());
    EXPECT_EQ(freeAi->AiState(), NAiState::AiState_Move);
    // This guest has no slot to aim for, so its target is the spot itself; for wave 2 that is spot
    // 3.
    EXPECT_EQ(freeAi->TarMovePos(), m_Deck->GetSpotPos(3));
    // Gives the spawner time to finish, since the cards are read only after both guests are in.
    eng::testing::RunFrames(3);
    EXPECT_TRUE(m_Battle->m_SpawnNotices.empty()) << "guests send no spawn notice";
    // The deck cards are dealt again: the guest on slot 4 has one, the guest without a slot none.
    std::vector<bool> shown;
    for (const eng::Ref<NDeckInfoGui>& card : screen->m_DeckInfoGuiList) {
        shown.push_back(card->Owner().ActiveSelf());
    }
    // The one card shown is the fourth, at index 3, which is the slotted guest's.
    EXPECT_EQ(shown, (std::vector<bool>{false, false, false, true, false}));
    EXPECT_EQ(screen->m_DeckInfoGuiList[3]->AttachPlayer(), slotted);
}

// Troop 1 of every type holds 1001, troop 2 holds 1002, and the base deck in use is troop 2.
TEST_F(DeckManagerTest, EachModeFightsWithItsTroopTypeAndNumber) {
    struct Case {
        NGameMode mode;
        TroopType type;
        std::uint32_t card;  // the hero that fights
    };
    // Adventure and Story both draw on the base troops, but only Adventure follows the deck in use
    // and so fields 1002. The other modes stay with troop 1 of their own type, whatever deck is
    // chosen.
    const Case cases[] = {
        {NGameMode::Adventure, Base, 1002},
        {NGameMode::Story, Base, 1001},
        {NGameMode::GuildWar, TroopType::Troop_GuildWar, 1001},
        {NGameMode::Raid, TroopType::Troop_Raid, 1001},
        {NGameMode::Infinity, Tower, 1001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(eng::EnumToString(c.mode));
        NCardTroopInven::Clear();
        m_Deck->ClearPlayerList();  // the raid spawner leaves the side as it finds it
        // Both troops are filled, so a spawner that picks the wrong number brings the wrong hero
        // and not just an empty side.
        Place(101, 1001, {{c.type, T1, 1}});
        Place(102, 1002, {{c.type, T2, 1}});
        NConfigManager::SetLastDeck(2);
        SetStage(c.mode);
        // Guild war, raid and infinity have spawners of their own; Adventure and Story share the
        // default one.
        switch (c.mode) {
            case NGameMode::GuildWar:
                RunSpawner(m_Deck->SpawnGuildWarDeckCo());
                break;
            case NGameMode::Raid:
                RunSpawner(m_Deck->SpawnRaidCo());
                break;
            case NGameMode::Infinity:
                RunSpawner(m_Deck->SpawnInfinityDeckCo());
                break;
            default:
                RunSpawner(m_Deck->SpawnDeckCo());
                break;
        }
        EXPECT_EQ(RosterCards(), std::vector<std::uint32_t>{c.card});
    }
}

// Troop 4 has no formation of its own: its heroes stand in the default formation where the others enter,
// each on its own place.
TEST_F(DeckManagerTest, TroopFourStandsInTheDefaultFormationAtTheEntrySpot) {
    SetStage(NGameMode::Adventure);
    Place(101, 1001, {{Base, T4, 1}});
    Place(102, 1002, {{Base, T4, 2}});
    NConfigManager::SetLastDeck(4);
    RunSpawner(m_Deck->SpawnDeckCo());
    ASSERT_EQ(RosterCards(), (std::vector<std::uint32_t>{1001, 1002}));
    const eng::Vector3 spot = m_Deck->GetSpotPos(0);
    for (std::size_t at = 0; at < 2; ++at) {
        const auto slot = static_cast<std::uint8_t>(at + 1);
        // The expected place comes from the deck manager's own position function. What is tested
        // is therefore the choice of spot 0, no rotation and formation 32, and not the geometry of
        // the formation.
        const eng::Vector3 expected = m_Deck->GetBattlePositionFromSpot(
            spot, eng::Quaternion::Identity(), slot, Base, NFormationType::FormationType_32, false);
        EXPECT_EQ(m_Deck->m_PlayerList[at]->m_Player->Owner().Position(), expected) << "slot " << int{slot};
    }
}

TEST_F(DeckManagerTest, DeathTempleSpawnsItsWholeTroopInOneStep) {
    SetStage(NGameMode::DeathTemple);
    Place(101, 1001, {{Death, T1, 1}});
    Place(102, 1002, {{Death, T1, 2}});
    Place(103, 9999, {{Death, T1, 3}});  // no table row: stays home
    // Started by hand so that the handle can be asked before a frame runs. Being finished already
    // means that the task did not wait between units, unlike the troop spawn that adds at most one
    // a frame.
    eng::TaskHandle handle = m_Battle->StartTask(m_Deck->SpawnSurvivalDeckCo());
    EXPECT_FALSE(handle.IsRunning()) << "ends in the frame it started";
    // The hero without a table row is passed over and leaves no empty record behind.
    EXPECT_EQ(RosterCards(), (std::vector<std::uint32_t>{1001, 1002}));
    EXPECT_EQ(m_Battle->m_SpawnNotices, std::vector<bool>{false});
}

TEST_F(DeckManagerTest, ChallengeWithoutAPvpTroopSendsTheMasterHeroAlone) {
    SetStage(NGameMode::Challenge);
    // This hero stands in a base troop only. Its absence from the roster shows that the challenge
    // does not fall back on the base deck.
    Place(101, 1001, {{Base, T1, 1}});
    m_User->MasterCardInst = heroes::Card(500, 1003);
    RunSpawner(m_Deck->SpawnChallengeDeckCo());
    ASSERT_EQ(RosterCards(), std::vector<std::uint32_t>{1003});
    EXPECT_EQ(RosterHero(0)->GetDeckSlotPos(Pvp, T1), 1);
    // The hero on the field has slot 1 of the Pvp troop while the user's own instance has none, so
    // the slot was given to a separate instance.
    EXPECT_EQ(m_User->MasterCardInst->GetDeckSlotPos(Pvp, T1), 0) << "the master hero itself is not placed";
}

TEST_F(DeckManagerTest, RoadTrialHeroesKeepWhatTheyHadLeft) {
    SetStage(NGameMode::RoadTrial);
    NetCardInfo fallen = heroes::Record(101, 1001, {{Trial, T1, 1}});
    // Full mana does not help: a life rate of 0 alone keeps the hero out.
    fallen.road_trial_hp_rate = 0;
    fallen.road_trial_mp_rate = 100;
    NetCardInfo hurt = heroes::Record(102, 1002, {{Trial, T1, 2}});
    // The rates are percentages of the maximum: 50 becomes the factor 0.5 below, and 40 becomes
    // 0.4.
    hurt.road_trial_hp_rate = 50;
    hurt.road_trial_mp_rate = 40;
    NCardTroopInven::TroopDic().PlacementCard(std::vector<NetCardInfo>{fallen, hurt});
    RunSpawner(m_Deck->SpawnRoadTrialDeckCo());
    ASSERT_EQ(RosterCards(), std::vector<std::uint32_t>{1002}) << "a fallen hero stays home";
    const NAbilityBase* ability = m_Deck->m_PlayerList[0]->m_Player->m_Ability.Get();
    ASSERT_NE(ability, nullptr);
    // With a maximum of 0 the comparisons below would hold for a rate of any size, so both totals
    // must be positive first.
    ASSERT_GT(ability->GetTotalLifeMax(), 0);
    ASSERT_GT(ability->GetTotalManaMax(), 0);
    // Half-to-even rounding matters when the share ends in one half: a maximum of 1001 at 50
    // percent is 500.5 and becomes 500, where rounding halves up would give 501.
    EXPECT_EQ(ability->Hp(),
              static_cast<std::int64_t>(eng::NumberText::RoundHalfEven(ability->GetTotalLifeMax() * 0.5, 0)));
    EXPECT_EQ(ability->Mana(),
              static_cast<int>(eng::NumberText::RoundHalfEven(ability->GetTotalManaMax() * 0.4, 0)));
}

TEST_F(DeckManagerTest, StageViewPlacesUnplacedHeroesByTheirListPosition) {
    SetStage(NGameMode::GameView);
    // Only the second hero has a slot. It keeps its 4, while the first and third take 1 and 3 from
    // their places in the list; position 2 is not handed to anyone else.
    NSession::sm_Session()->m_SelectCardInstList = {
        heroes::Card(101, 1001), heroes::Card(102, 1002, {{Base, T1, 4}}), heroes::Card(103, 1003)};
    RunSpawner(m_Deck->SpawnGameViewCo());
    ASSERT_EQ(RosterCards(), (std::vector<std::uint32_t>{1001, 1002, 1003}));
    EXPECT_EQ(RosterHero(0)->GetDeckSlotPos(Base, T1), 1);
    EXPECT_EQ(RosterHero(1)->GetDeckSlotPos(Base, T1), 4);
    EXPECT_EQ(RosterHero(2)->GetDeckSlotPos(Base, T1), 3);
    EXPECT_EQ(m_Battle->m_SpawnNotices, std::vector<bool>{false});
}

TEST_F(DeckManagerTest, BeatenInvasionTroopCallsTheNextFilledTroopAndFailsAfterTheLast) {
    SetStage(NGameMode::Invade);
    Place(101, 1001, {{Invade, T1, 1}});
    Place(102, 1002, {{Invade, T1, 2}});
    Place(103, 1003, {{Invade, T3, 1}});  // troop 2 stays empty
    m_Deck->Init();
    RunSpawner(m_Deck->SpawnInvadeDeckCo(0));
    ASSERT_EQ(RosterCards(), (std::vector<std::uint32_t>{1001, 1002}));
    // The invasion spawner sends its notice with the force flag set, where the troop, death temple
    // and stage view spawners send false.
    EXPECT_EQ(m_Battle->m_SpawnNotices, std::vector<bool>{true});

    struct Step {
        // The value expected after the defeat. It also selects the next troop: index 1 brings
        // troop 2, index 2 brings troop 3.
        int waveIndex;
        NGameState state;
        const char* notice;
        std::vector<std::uint32_t> nextTroop;
    };
    // The first defeat calls troop 2, which is empty, so the next roster has nobody in it. That
    // empty side is beaten at once, and the second defeat brings troop 3 with 1003. After the
    // third there is no troop left and the invasion fails.
    const Step steps[] = {
        {1, NGameState::NGameState_SpawnTroop, "The next troop goes in.", {}},
        {2, NGameState::NGameState_SpawnTroop, "The next troop goes in.", {1003}},
        {3, NGameState::NGameState_GameOver, "The invasion failed.", {}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.waveIndex);
        // Two steps expect the same text, so a notice left over from the first would hide whether
        // the second was sent.
        for (NNotice* notice : eng::World::Get().FindObjectsOfType<NNotice>()) {
            eng::World::DestroyImmediate(&notice->Owner());
        }
        // Does nothing in the second step, where the roster is empty; a side without units is
        // beaten anyway.
        KillAll();
        BeginBattle();
        eng::testing::RunFrames(1);
        EXPECT_EQ(m_Deck->m_WaveIndex, s.waveIndex);
        EXPECT_EQ(m_Battle->GetGameState(), s.state);
        EXPECT_EQ(Notices(), std::vector<std::string>{s.notice});
        if (s.state == NGameState::NGameState_SpawnTroop) {
            // Collected before the spawner runs, because the roster holds the next troop
            // afterwards. An eng::Ref tests false once its unit is gone, which makes the departure
            // visible.
            std::vector<eng::Ref<NPlayer>> beaten;
            for (const auto& record : m_Deck->m_PlayerList) {
                beaten.push_back(record->m_Player);
            }
            RunSpawner(m_Deck->SpawnInvadeDeckCo(0));
            EXPECT_EQ(RosterCards(), s.nextTroop) << "troop wave index + 1 takes the field";
            // Asks two questions with one helper: true means that every beaten unit is still
            // there, false that at least one is. For an empty troop, as in the second step, the
            // first answer is yes and the second no.
            const auto left = [&](bool all) {
                const auto alive = [](const eng::Ref<NPlayer>& unit) { return static_cast<bool>(unit); };
                return all ? std::all_of(beaten.begin(), beaten.end(), alive)
                           : std::any_of(beaten.begin(), beaten.end(), alive);
            };
            EXPECT_TRUE(left(true)) << "the beaten troop leaves a little later";
            // Waits until the last beaten unit has gone, not just the first.
            EXPECT_TRUE(eng::testing::RunUntil([&] { return !left(false); }, 600));
        }
    }
}

}  // namespace
