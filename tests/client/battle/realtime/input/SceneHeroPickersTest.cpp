/*
 * Plays mouse presses, moves and releases over a hero against the lobby, deck display, league deck
 * and older battle pickers, and checks what each makes of them. In the lobby a drag turns the hero
 * and a tap greets and moves the camera; on the decks only a tap counts and opens the detail; in
 * battle a drag gives an order and a tap opens the tactical mode. Each picker gets a frame to
 * start before the first press. The effects are read from the hero's AI, the managers and the
 * session.
 */
#include "client/app/NMainCamera.h"
#include "client/battle/realtime/input/NRealTurnPickManager.h"
#include "client/battle/realtime/input/NRtDeckPickManager.h"
#include "client/data/NConstants.h"
#include "client/heroes/NHeroManager.h"
#include "client/lobby/NLobbyPickManager.h"
#include "client/lobby/NRtLobbyManager.h"
#include "client/modes/challenge/NChallengePickManager.h"
#include "engine/core/World.h"
#include "tests/client/battle/TeamFixture.h"
#include "tests/client/battle/realtime/input/PickFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using picktest::kGround;
using picktest::kUser;

// A hero manager that notes the session's action when the detail is asked for.
class ActionNotingHeroManager : public NHeroManager {
    ENG_CLASS(ActionNotingHeroManager, NHeroManager)
public:
    // The action is noted before the base call, so the list holds what was set when the detail was
    // asked for, not what the change itself may leave behind. Without a session nothing is noted.
    void ChangeToDetail() override {
        if (const NSession* session = NSession::Existing()) {
            m_Actions.push_back(session->SessionAction());
        }
        NHeroManager::ChangeToDetail();
    }
    std::vector<NSessionAction> m_Actions;
};

class SceneHeroPickersTest : public picktest::PickTest {
protected:
    // The angle is read back in the range 0 to 360, so a turn of 20 degrees to the left shows as
    // 340.
    static float Yaw(const NPlayer* unit) { return unit->Owner().LocalRotation().EulerAngles().y; }
};

TEST_F(SceneHeroPickersTest, TheLobbyTurnsADraggedHeroAndGreetsATappedOne) {
    auto* constants = eng::SceneObject::Create("Constants")->AddComponent<NConstants>();
    // A greeting number other than 0 lets the checks tell a hero that greeted from one that did
    // not.
    constants->Social_Intro = 3;
    NPlayer* hero = Unit("Hero", NTeamFlag::User, {0.0f, 0.0f, 0.0f});
    auto* pick = Picker<NLobbyPickManager>(kUser | kGround);
    eng::testing::RunFrames(1);

    Press(Screen(Top(hero)));
    // The turn is half a degree per pixel against the drag: 0 - 40 * 0.5 = -20, read back as 340.
    MoveTo(Screen(Top(hero)) + eng::Vector3{40.0f, 0.0f, 0.0f});
    Release(Screen(Top(hero)) + eng::Vector3{40.0f, 0.0f, 0.0f});
    EXPECT_NEAR(Yaw(hero), 340.0f, 0.01f) << "40 pixels to the right turn the hero 20 degrees left";
    EXPECT_EQ(hero->m_Ai->AniSocial(), 0) << "a turned hero does not greet";
    EXPECT_EQ(pick->m_PickPlayer.Get(), hero) << "and stays picked";

    // A hold whose delta stays within 0.1 neither turns nor suppresses the greeting.
    Press(Screen(Top(hero)));
    MoveTo(Screen(Top(hero)) + eng::Vector3{0.05f, 0.0f, 0.0f});
    Release(Screen(Top(hero)) + eng::Vector3{0.05f, 0.0f, 0.0f});
    // The angle is still the one left by the first drag, so the 0.05 pixel move added nothing.
    EXPECT_NEAR(Yaw(hero), 340.0f, 0.01f);
    EXPECT_EQ(hero->m_Ai->AniSocial(), 3);
    EXPECT_EQ(pick->m_PickPlayer.Get(), nullptr);
    EXPECT_FALSE(pick->m_MainCamRecover) << "the reframe is served in the same frame";
}

TEST_F(SceneHeroPickersTest, TheLobbyCameraGoesToTheHerosSlotPointOrTheOrigin) {
    auto* lobby = eng::SceneObject::Create("Lobby")->AddComponent<NRtLobbyManager>();
    lobby->SetEnabled(false);
    lobby->m_MainCamera = eng::SceneObject::Create("MainCamera")->AddComponent<NMainCamera>();
    // Two points serve slots 1 and 2, at x 10 and 20.
    for (float x : {10.0f, 20.0f}) {
        eng::SceneObject* point = eng::SceneObject::Create("CamPoint");
        point->SetPosition({x, 5.0f, -5.0f});
        lobby->m_DeckCamPosList.emplace_back(point);
    }
    auto* pick = Picker<NLobbyPickManager>(kUser | kGround);
    struct Case {
        std::uint8_t slot;
        eng::Vector3 camera;
    };
    // Slots count from 1, so slot 2 takes the second point, at x 20. Slot 0 means no point and
    // slot 3 lies past the end of the list; both send the camera to the origin instead of reading
    // outside the list.
    for (const Case c :
         {Case{2, {20.0f, 5.0f, -5.0f}}, Case{0, {0.0f, 0.0f, 0.0f}}, Case{3, {0.0f, 0.0f, 0.0f}}}) {
        NPlayer* hero = Unit("Hero", NTeamFlag::User, {0.0f, 0.0f, 0.0f});
        hero->SetCardInst(
            team::Hero(1, 1000, {team::Placed(TroopType::Troop_Base, NTroopsNo::TroopsNo_1, c.slot)}));
        eng::testing::RunFrames(1);
        Press(Screen(Top(hero)));
        Release(Screen(Top(hero)));
        // This is the camera's destination, set by the tap, so the test need not wait for the
        // camera to arrive.
        EXPECT_EQ(lobby->m_MainCamera->CamMoveDestPos(), c.camera) << int{c.slot};
        EXPECT_EQ(pick->m_PickPlayer.Get(), nullptr);
        // The next hero stands on the same spot, so the old body must be gone before the next
        // press is cast.
        eng::World::DestroyImmediate(&hero->Owner());
    }
}

TEST_F(SceneHeroPickersTest, TheDeckDisplayOpensTheDetailOfATappedHeroOnly) {
    auto* heroes = eng::SceneObject::Create("Heroes")->AddComponent<NHeroManager>();
    heroes->SetEnabled(false);
    NPlayer* hero = Unit("Hero", NTeamFlag::User, {0.0f, 0.0f, 0.0f});
    auto card = team::Hero(1, 1000);
    hero->SetCardInst(card);
    auto* pick = Picker<NRtDeckPickManager>(kUser | kGround);
    eng::testing::RunFrames(1);

    Press(Screen(Top(hero)));
    // Three pixels are enough to spoil the tap.
    MoveTo(Screen(Top(hero)) + eng::Vector3{3.0f, 0.0f, 0.0f});
    Release(Screen(Top(hero)) + eng::Vector3{3.0f, 0.0f, 0.0f});
    EXPECT_EQ(heroes->DetailRequests(), 0) << "a press that moved is no tap";
    EXPECT_EQ(pick->m_ClickStep, 2);

    // The same hero is tapped right after the spoiled press, which shows that the earlier move is
    // not carried over.
    Press(Screen(Top(hero)));
    Release(Screen(Top(hero)));
    EXPECT_EQ(heroes->DetailRequests(), 1);
}

// The league deck's picker is the deck display's, and the detail it opens knows to come back to the league
// deck; a drag that starts on a hero leaves the action alone.
TEST_F(SceneHeroPickersTest, TheLeagueDeckOpensTheDetailOfATappedHeroForTheLeagueDeck) {
    auto* session = eng::SceneObject::Create("Session")->AddComponent<NSession>();
    auto* heroes = eng::SceneObject::Create("Heroes")->AddComponent<ActionNotingHeroManager>();
    heroes->SetEnabled(false);
    NPlayer* hero = Unit("Hero", NTeamFlag::User, {0.0f, 0.0f, 0.0f});
    auto card = team::Hero(1, 1000);
    hero->SetCardInst(card);
    Picker<NChallengePickManager>(kUser | kGround);
    eng::testing::RunFrames(1);

    Press(Screen(Top(hero)));
    MoveTo(Screen(Top(hero)) + eng::Vector3{3.0f, 0.0f, 0.0f});
    Release(Screen(Top(hero)) + eng::Vector3{3.0f, 0.0f, 0.0f});
    EXPECT_EQ(heroes->DetailRequests(), 0);
    // The action has to stay untouched here, or the check after the tap could pass on a value left
    // by the drag.
    EXPECT_NE(session->SessionAction(), NSessionAction::SessionAction_ChallengeDeckEdit);

    Press(Screen(Top(hero)));
    Release(Screen(Top(hero)));
    EXPECT_EQ(heroes->DetailRequests(), 1);
    // One entry means the detail was asked for once, and its value shows that the picker set the
    // action before asking. Setting it afterwards would leave the earlier action in the list.
    EXPECT_EQ(heroes->m_Actions,
              (std::vector<NSessionAction>{NSessionAction::SessionAction_ChallengeDeckEdit}));
    EXPECT_EQ(session->SelectCardGuid(), card->CardGuid());
}

class OlderBattlePickerTest : public picktest::PickTest {
protected:
    void SetUp() override {
        PickTest::SetUp();
        // The field comes first, so the battle, the tactical screen and both units exist when the
        // picker starts in the frame below.
        BattleField();
        m_Pick = BattlePicker<NRealTurnPickManager>();
        m_Pick->m_TargetConnectPrefab = NObjectTemplate::Find(picktest::kLinePath);
        eng::testing::RunFrames(1);
    }
    NRealTurnPickManager* m_Pick = nullptr;
};

TEST_F(OlderBattlePickerTest, ADragOverAnEnemyDrawsAMoveMarkerButOrdersAnAttackWithoutStoppingTime) {
    // A known scale of 1 makes the later check meaningful: the drag must leave it as it was.
    NSession::SetTimeScale(1.0f);
    Press(Screen(Top(m_Hero)));
    MoveTo(Screen(Top(m_Foe)));
    ASSERT_NE(m_Pick->m_TargetConnect.Get(), nullptr);
    // The marker stays a Move even over the foe; the attack shows up only in the orders after the
    // release.
    EXPECT_EQ(m_Pick->m_TargetConnect->EndPointType(), NEndPointType::Move);
    EXPECT_EQ(NSession::TimeScale(), 1.0f);
    Release(Screen(Top(m_Foe)));
    EXPECT_EQ(Ai(m_Hero).m_Orders, (std::vector<std::string>{"attack"}));
    ASSERT_EQ(Ai(m_Hero).m_TargetList.size(), 1u);
    EXPECT_EQ(Ai(m_Hero).m_TargetList.front().Get(), m_Foe);
    // The line lives only as long as the drag and is gone after the release.
    EXPECT_EQ(m_Pick->m_TargetConnect.Get(), nullptr);
    EXPECT_FALSE(m_Tactical->IsOpenTacticalSystem()) << "a drag opens no tactical mode";

    Press(Screen(Top(m_Hero)));
    // This is bare ground, well away from the foe at x 6, so the release orders a move.
    MoveTo(Screen({-4.0f, 0.0f, 3.0f}));
    Release(Screen({-4.0f, 0.0f, 3.0f}));
    // The list still holds the first drag's attack. The second drag adds two entries, with the
    // cancel ahead of the move.
    EXPECT_EQ(Ai(m_Hero).m_Orders, (std::vector<std::string>{"attack", "cancel", "move"}));
}

TEST_F(OlderBattlePickerTest, ATapOpensTheTacticalModeForTheUnitOrWaitsWhileTheBattleHolds) {
    Press(Screen(Top(m_Hero)));
    Release(Screen(Top(m_Hero)));
    EXPECT_EQ(m_Tactical->CurrentTacticalMode(), NTacticalMode::Select_Action);
    EXPECT_EQ(m_Tactical->SelectedPlayer(), m_Hero);

    // The first tap left the mode open; it is closed here so that the last check can only see a
    // mode opened by the second tap.
    m_Tactical->SetTacticalMode(NTacticalMode::Select_None);
    // Only the state changes; the hero, the gesture and the target point are ones that gave an
    // order in BattleBegin.
    m_Battle->m_GameState = NGameState::NGameState_IntroWave;
    Ai(m_Hero).m_Orders.clear();
    Press(Screen(Top(m_Hero)));
    MoveTo(Screen({-4.0f, 0.0f, 3.0f}));
    Release(Screen({-4.0f, 0.0f, 3.0f}));
    EXPECT_TRUE(Ai(m_Hero).m_Orders.empty()) << "outside BattleBegin a command is refused";
    Press(Screen(Top(m_Hero)));
    Release(Screen(Top(m_Hero)));
    EXPECT_FALSE(m_Tactical->IsOpenTacticalSystem()) << "and a tap opens nothing";
}

}  // namespace

ENG_OPERATIONS(ActionNotingHeroManager)
