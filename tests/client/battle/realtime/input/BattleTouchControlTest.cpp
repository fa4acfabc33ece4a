/*
 * Plays touches on a small battle field and checks what the picker makes of them: a press on an
 * own unit, a drag that stops time and draws a command line, and a release that turns the line
 * into an order. The picker passes the order to the unit's recorded AI, tells the tactical screen
 * about the line, and gives time and camera back afterwards. A drag leaves the touch down, so a
 * release has to follow before the next press. Tests that loop over cases reset the orders, flags
 * or time scale that the case before has changed.
 */
#include "client/app/NMainCamera.h"
#include "client/battle/realtime/input/NSmartPickManager.h"
#include "client/data/NSkillData.h"
#include "client/heroes/NPanelDeckAbilityGuiDlg.h"
#include "client/tutorial/NTutorialManagerGui.h"
#include "engine/core/World.h"
#include "tests/client/battle/realtime/input/PickFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Adds the option object, whose chosen speed the picker restores, and the picker itself to the
// units and screen of the base fixture.
class BattleTouchControlTest : public picktest::PickTest {
protected:
    void SetUp() override {
        PickTest::SetUp();
        BattleField();
        m_Option = eng::SceneObject::Create("Option")->AddComponent<NGameOption>();
        m_Pick = BattlePicker<NSmartPickManager>();
        // A picker becomes the scene's own once it has started, which takes a frame. The time
        // scale is set after it, so that each test begins at exactly 1.
        eng::testing::RunFrames(1);
        NSession::SetTimeScale(1.0f);
    }
    // Press on the hero, then drag to the screen point.
    void DragFromHero(const eng::Vector3& to) {
        // Ends with the touch still down at the given point, so the caller can look at the line
        // while it is being drawn and then choose where to release.
        Press(Screen(HeroTop()));
        MoveTo(to);
    }
    // A point 2 above the ground at the hero's place, used for pressing, so that the ray through
    // it meets the unit's body.
    static eng::Vector3 HeroTop() { return {0.0f, 2.0f, 0.0f}; }

    NGameOption* m_Option = nullptr;
    NSmartPickManager* m_Pick = nullptr;
};

TEST_F(BattleTouchControlTest, ADragOverTwentyPixelsFromAnOwnUnitStopsTimeAndDrawsTheLine) {
    struct Case {
        float pixels;
        bool line;
    };
    // The limit itself does not count: a drag of exactly 20 pixels is still a tap, one of 20.1
    // draws the line.
    for (const Case c : {Case{19.0f, false}, Case{20.0f, false}, Case{20.1f, true}, Case{60.0f, true}}) {
        // Needed in each round, because a release after a drawn line sets the scale to the
        // option's speed.
        NSession::SetTimeScale(1.0f);
        DragFromHero(Screen(HeroTop()) + eng::Vector3{c.pixels, 0.0f, 0.0f});
        // The pressed unit is remembered from the press on, whether or not the drag ever grows
        // into a line.
        EXPECT_EQ(m_Pick->TouchDownPlayer(), m_Hero) << c.pixels;
        ASSERT_EQ(m_Pick->m_TargetConnect.Get() != nullptr, c.line) << c.pixels;
        EXPECT_EQ(NSession::TimeScale(), c.line ? 0.0f : 1.0f) << c.pixels;
        // The tactical screen keeps an entry for the line while it is drawn, and the release has
        // to remove both together.
        EXPECT_EQ(m_Tactical->TargetConnectInfoList().size(), c.line ? 1u : 0u) << c.pixels;
        if (c.line) {
            const NTargetConnect* line = m_Pick->m_TargetConnect.Get();
            EXPECT_TRUE(line->IsArrived());
            EXPECT_EQ(line->EndPointType(), NEndPointType::Move);
            EXPECT_NEAR(line->StartPos().y, 0.05f, 1e-4f) << "the line floats just above the unit's feet";
        }
        Release(Screen(HeroTop()) + eng::Vector3{c.pixels, 0.0f, 0.0f});
        EXPECT_EQ(m_Pick->m_TargetConnect.Get(), nullptr) << c.pixels;
        EXPECT_TRUE(m_Tactical->TargetConnectInfoList().empty()) << c.pixels;
    }
}

TEST_F(BattleTouchControlTest, TheReleasePointDecidesTheOrderAndTheSpeedComesBack) {
    const eng::Vector3 field{-4.0f, 0.0f, 3.0f};
    Unit("Mate", NTeamFlag::User, {-2.0f, 0.0f, -3.0f});
    struct Case {
        const char* name;
        eng::Vector3 releaseAt;
        // Each order comes as a pair: the first word clears what the unit was doing, the second
        // gives the new command. An attack is preceded by "none", a move by "cancel".
        std::vector<std::string> orders;
        // Where the pick ray through the release point meets the ground (the camera is 20 above it).
        eng::Vector3 goal;
    };
    // In the last case the ray passes the mate at height 2, having come down 18 of the camera's
    // 20, and goes on to the ground. The offsets therefore grow by 20/18: x -2 becomes about -2.22
    // and z -3 about -3.33.
    const std::vector<Case> cases = {
        {"on the enemy", {6.0f, 2.0f, 0.0f}, {"none", "attack"}, {}},
        {"on the ground", field, {"cancel", "move"}, field},
        // Once a line exists only enemies and ground are picked: an own unit is stood on, not picked.
        {"on an own unit",
         {-2.0f, 2.0f, -3.0f},
         {"cancel", "move"},
         {-2.0f * 20.0f / 18.0f, 0.0f, -3.0f * 20.0f / 18.0f}},
    };
    for (const Case& c : cases) {
        Ai(m_Hero).m_Orders.clear();
        // The first case leaves the enemy as the target, so it is cleared here to keep each case
        // on its own.
        Ai(m_Hero).SetTacticalTarget(nullptr);
        // Goes to open ground first, so that the line exists before the touch reaches the release
        // point. That is what makes the own unit in the last case something to stand on and not
        // something to pick.
        DragFromHero(Screen(field));
        ASSERT_NE(m_Pick->m_TargetConnect.Get(), nullptr) << c.name;
        EXPECT_EQ(NSession::TimeScale(), 0.0f) << c.name;
        MoveTo(Screen(c.releaseAt));
        Release(Screen(c.releaseAt));
        EXPECT_EQ(Ai(m_Hero).m_Orders, c.orders) << c.name;
        // Time comes back at the player's chosen speed, not at the value it had before the drag.
        EXPECT_FLOAT_EQ(NSession::TimeScale(), m_Option->GameAcceleration()) << c.name;
        EXPECT_EQ(m_Pick->TouchDownPlayer(), nullptr) << c.name;
        EXPECT_EQ(m_Pick->m_TargetConnect.Get(), nullptr) << c.name;
        EXPECT_FALSE(m_Pick->IgnoreGui()) << c.name;
        // An attack is judged by its target and a move by its goal; the other field says nothing
        // about the case.
        if (c.orders.back() == "attack") {
            EXPECT_EQ(Ai(m_Hero).TacticalTarget(), m_Foe) << c.name;
            ASSERT_EQ(Ai(m_Hero).m_TargetList.size(), 1u) << c.name;
            EXPECT_EQ(Ai(m_Hero).m_TargetList.front().Get(), m_Foe) << c.name;
        } else {
            EXPECT_NEAR(Ai(m_Hero).m_MoveTo.x, c.goal.x, 0.05f) << c.name;
            EXPECT_NEAR(Ai(m_Hero).m_MoveTo.y, 0.05f, 1e-3f)
                << c.name << ": the line's end, just above the ground";
            EXPECT_NEAR(Ai(m_Hero).m_MoveTo.z, c.goal.z, 0.05f) << c.name;
        }
    }
}

// Whatever keeps the unit from obeying, the line and the stopped time must not outlive the touch,
// or the battle would stand still after a refused order.
TEST_F(BattleTouchControlTest, AUnitThatCannotTakeTheOrderKeepsItsStateButTimeIsRestored) {
    auto* tutorial = eng::SceneObject::Create("Tutorial")->AddComponent<NTutorialManagerGui>();
    struct Case {
        const char* name;
        bool enabled, commands, moves, tutorialPlays;
        eng::Vector3 releaseAt;
    };
    // Each row changes one condition and leaves the others in order, so a failure points at the
    // check that let the order through. The forbidden move is tried on the ground and the tutorial
    // on the enemy.
    const std::vector<Case> cases = {
        {"attack, commands locked", true, false, true, false, {6.0f, 2.0f, 0.0f}},
        {"attack, unit disabled", false, true, true, false, {6.0f, 2.0f, 0.0f}},
        {"attack during a tutorial", true, true, true, true, {6.0f, 2.0f, 0.0f}},
        {"move, commands locked", true, false, true, false, {-4.0f, 0.0f, 3.0f}},
        {"move, moves forbidden", true, true, false, false, {-4.0f, 0.0f, 3.0f}},
    };
    for (const Case& c : cases) {
        Ai(m_Hero).m_Orders.clear();
        Stats(m_Hero).m_Enabled = c.enabled;
        Stats(m_Hero).m_Commands = c.commands;
        Stats(m_Hero).m_Moves = c.moves;
        tutorial->m_TutorialIndex = c.tutorialPlays ? 1 : 0;
        DragFromHero(Screen(c.releaseAt));
        Release(Screen(c.releaseAt));
        // Not even the leading "none" or "cancel" may arrive: a refused order must not interrupt
        // what the unit is doing.
        EXPECT_TRUE(Ai(m_Hero).m_Orders.empty()) << c.name;
        EXPECT_FLOAT_EQ(NSession::TimeScale(), m_Option->GameAcceleration()) << c.name;
        EXPECT_EQ(m_Pick->m_TargetConnect.Get(), nullptr) << c.name;
    }
}

// Here the drag is refused at its start, so time is never stopped. That is the difference from the
// test before, where the line is drawn and the order refused on release.
TEST_F(BattleTouchControlTest, DragsThatMayNotCommandDrawNoLine) {
    struct Case {
        const char* name;
        NGameState state;
        bool fromEnemy;
        bool heroEnabled;
    };
    const std::vector<Case> cases = {
        {"from an enemy", NGameState::NGameState_BattleBegin, true, true},
        {"outside BattleBegin", NGameState::NGameState_IntroWave, false, true},
        {"from a unit that is not enabled", NGameState::NGameState_BattleBegin, false, false},
    };
    for (const Case& c : cases) {
        // Written straight into the field, so that the battle has this state without running
        // anything that entering it would start.
        m_Battle->m_GameState = c.state;
        m_Hero->m_PlayerState =
            c.heroEnabled ? NPlayer::NPlayerState::Enable : NPlayer::NPlayerState::Disable;
        Ai(m_Hero).m_Orders.clear();
        const eng::Vector3 from = c.fromEnemy ? eng::Vector3{6.0f, 2.0f, 0.0f} : HeroTop();
        Press(Screen(from));
        // The way to this point is far longer than the 20 pixels a line needs, so a missing line
        // is due to the refusal and not to a short drag.
        MoveTo(Screen({-4.0f, 0.0f, 3.0f}));
        EXPECT_EQ(m_Pick->m_TargetConnect.Get(), nullptr) << c.name;
        EXPECT_EQ(NSession::TimeScale(), 1.0f) << c.name;
        Release(Screen({-4.0f, 0.0f, 3.0f}));
        EXPECT_TRUE(Ai(m_Hero).m_Orders.empty()) << c.name;
    }
}

// With the tactical screen open the slow speed belongs to that screen: the release must leave it
// at 0.25 and not restore the option's speed as a plain drag does.
TEST_F(BattleTouchControlTest, WithTheTacticalScreenOpenAnAttackIsRecordedAndTimeIsLeftToTheScreen) {
    m_Tactical->m_CommandModeTimeScale = 0.25f;
    m_Tactical->SetTacticalMode(NTacticalMode::Select_Hero);
    NSession::SetTimeScale(0.25f);
    DragFromHero(Screen({6.0f, 2.0f, 0.0f}));
    ASSERT_NE(m_Pick->m_TargetConnect.Get(), nullptr);
    // Drawing the line takes the screen from choosing a hero to choosing a move, with the dragged
    // unit selected; the release takes it back.
    EXPECT_EQ(m_Tactical->CurrentTacticalMode(), NTacticalMode::Select_Move);
    EXPECT_EQ(m_Tactical->SelectedPlayer(), m_Hero);
    // Taken before the release, which clears m_TargetConnect. The reference turns empty once its
    // object is destroyed, so it can tell afterwards whether the drag's line is really gone.
    const eng::Ref<eng::SceneObject> dragLine(&m_Pick->m_TargetConnect->Owner());
    Release(Screen({6.0f, 2.0f, 0.0f}));
    EXPECT_EQ(Ai(m_Hero).m_Orders, (std::vector<std::string>{"none", "attack"}));
    EXPECT_EQ(NSession::TimeScale(), 0.25f);
    EXPECT_EQ(m_Tactical->CurrentTacticalMode(), NTacticalMode::Select_Hero);
    // The line's object goes at the end of a frame, not within the release itself.
    eng::testing::RunFrames(1);
    EXPECT_FALSE(dragLine) << "the drag's own line itself is gone";
    // The order stays drawn by a line of its own.
    ASSERT_EQ(m_Tactical->TargetConnectInfoList().size(), 1u);
    const NTacticalSystemGui::NTargetConnectInfo& order = m_Tactical->TargetConnectInfoList()[0];
    EXPECT_EQ(order.m_Player.Get(), m_Hero);
    EXPECT_EQ(order.m_TarPlayer.Get(), m_Foe);
    // The entry needs a drawn object of its own, or nothing would mark the order on the field once
    // the drag's line is destroyed.
    ASSERT_TRUE(order.m_EffObj);
    EXPECT_NE(order.m_EffObj.Get(), dragLine.Get());
}

TEST_F(BattleTouchControlTest, ATapOnAUnitOpensItsDetailWhileTheDeckAbilityDialogIsOpen) {
    auto* dialog = eng::SceneObject::Create("DeckAbility")->AddComponent<NPanelDeckAbilityGuiDlg>();
    Press(Screen(HeroTop()));
    Release(Screen(HeroTop()));
    EXPECT_EQ(dialog->DetailPlayer(), m_Hero);
    // Empties the detail that the tap has opened, so that the last check can tell whether the drag
    // opened one again.
    dialog->OpenPlayerDetailDlg(nullptr);
    DragFromHero(Screen({-4.0f, 0.0f, 3.0f}));
    Release(Screen({-4.0f, 0.0f, 3.0f}));
    EXPECT_EQ(dialog->DetailPlayer(), nullptr) << "a drag that drew a line opens nothing";
}

TEST_F(BattleTouchControlTest, TheCameraPullsBackForTheDragAndReturnsOnTheRelease) {
    eng::SceneObject* eye = eng::SceneObject::Create("MainCamera");
    eye->SetPosition({0.0f, 10.0f, -10.0f});
    auto* camera = eye->AddComponent<NMainCamera>();
    // Two different safe areas show where the restored one comes from: 0.2 is in force when the
    // line starts, 0.9 is set during the drag, and the release has to bring back 0.2.
    camera->m_ScreenSafeArea = 0.2f;
    m_Pick->m_MainCamera = camera;
    m_Tactical->m_AddCamSpeedAction = 7.0f;
    DragFromHero(Screen({-4.0f, 0.0f, 3.0f}));
    ASSERT_NE(m_Pick->m_TargetConnect.Get(), nullptr);
    // The position is stored when the line starts and serves as the destination on release, so it
    // must not be overwritten while the camera is pulled back.
    EXPECT_EQ(m_Pick->m_LastCamPos, (eng::Vector3{0.0f, 10.0f, -10.0f}));
    EXPECT_EQ(camera->m_AddCameraSpeed, 7.0f);
    // The camera is still on a move at this point; the chase is the state it goes on to when it
    // arrives.
    EXPECT_EQ(camera->NextCameraState(), NCameraState::CameraState_Chase);
    const auto& chase = camera->ChaseList();
    EXPECT_NE(std::find_if(chase.begin(), chase.end(),
                           [&](const eng::Ref<eng::SceneObject>& o) {
                               return o.Get() == m_Pick->m_TargetConnect->EndPointdObj();
                           }),
              chase.end())
        << "the camera keeps the line's end in view";
    camera->m_ScreenSafeArea = 0.9f;
    Release(Screen({-4.0f, 0.0f, 3.0f}));
    // The return has a speed of its own, 15, in place of the 7 taken from the tactical screen for
    // pulling back.
    EXPECT_EQ(camera->m_AddCameraSpeed, 15.0f);
    EXPECT_EQ(camera->m_ScreenSafeArea, 0.2f);
    EXPECT_EQ(camera->CamMoveDestPos(), (eng::Vector3{0.0f, 10.0f, -10.0f}));
    EXPECT_EQ(camera->NextCameraState(), NCameraState::CameraState_Chase);
}

TEST_F(BattleTouchControlTest, ThePickLayersFollowTheDragTheTacticalModeAndItsSkill) {
    using picktest::kEnemy;
    using picktest::kGround;
    using picktest::kUser;
    // The picker's own layers are what a closed tactical screen falls back on. Set to the user's
    // units, they can be told apart from what the modes choose.
    m_Pick->m_ColliderLayers = kUser;
    struct Case {
        const char* name;
        NTacticalMode mode;
        NTargetingType targeting;
        NApplyType apply;
        bool skill, dialog, line;
        unsigned layers;
    };
    using M = NTacticalMode;
    using T = NTargetingType;
    using A = NApplyType;
    // The rows also fix which rule goes first. A drawn line overrides the mode, as Select_Hero
    // alone gives the user layer but enemy and ground with a line. With a skill, spot targeting
    // decides before the apply type: the spot skill applies to the team and still picks the
    // ground.
    const std::vector<Case> cases = {
        {"closed", M::Select_None, T::None, A::None, false, false, false, kUser},
        {"closed, deck ability dialog", M::Select_None, T::None, A::None, false, true, false, kUser | kEnemy},
        {"a line is drawn", M::Select_Hero, T::None, A::None, false, false, true, kEnemy | kGround},
        {"hero", M::Select_Hero, T::None, A::None, false, false, false, kUser},
        {"action", M::Select_Action, T::None, A::None, false, false, false, kUser},
        {"move", M::Select_Move, T::None, A::None, false, false, false, kGround},
        {"hold", M::Select_Hold, T::None, A::None, false, false, false, kGround},
        {"target, no skill", M::Select_Target, T::None, A::None, false, false, false, kEnemy},
        {"target, spot skill", M::Select_Target, T::ProjectileSpot, A::Team, true, false, false, kGround},
        {"target, team skill", M::Select_Target, T::None, A::TeamDeath, true, false, false, kUser},
        {"target, enemy skill", M::Select_Target, T::None, A::EnemyAll, true, false, false, kEnemy},
        {"target, other skill", M::Select_Target, T::None, A::None, true, false, false, kEnemy | kGround},
    };
    // Each state is entered for the hero with a skill that needs no target, as the ring would.
    auto enterSkill = std::make_shared<NSkillData>();
    for (const Case& c : cases) {
        m_Tactical->SetSelectedPlayer(m_Hero);
        m_Tactical->SetSelectedSkill(enterSkill);
        m_Tactical->SetTacticalMode(c.mode);
        auto skill = std::make_shared<NSkillData>();
        skill->m_TargetingType = c.targeting;
        skill->m_ApplyType = c.apply;
        // Exchanged after the mode was entered, so that entering it does not react to the skill
        // under test and the layers alone depend on it.
        m_Tactical->SetSelectedSkill(c.skill ? skill : nullptr);
        // The dialog counts as open simply by being in the scene, so it is built just for the row
        // that needs it.
        eng::SceneObject* dialog =
            c.dialog ? &eng::SceneObject::Create("Dialog")->AddComponent<NPanelDeckAbilityGuiDlg>()->Owner()
                     : nullptr;
        // Built by hand and not by a drag, since a drag would also change the tactical mode the
        // row has set.
        eng::SceneObject* line =
            c.line ? &eng::SceneObject::Create("Line")->AddComponent<NTargetConnect>()->Owner() : nullptr;
        m_Pick->m_TargetConnect =
            line ? eng::Ref<NTargetConnect>(line->GetComponent<NTargetConnect>()) : nullptr;
        EXPECT_EQ(m_Pick->GetColliderLayers(), c.layers) << c.name;
        // Line and dialog both change the layers, so each is removed before the next row is read.
        // The dialog is destroyed at once because no frame runs between rows.
        m_Pick->ClearTargetConnect();
        if (dialog) {
            eng::World::DestroyImmediate(dialog);
        }
    }
}

}  // namespace
