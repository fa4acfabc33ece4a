#include "client/base/NConfigManager.h"
#include "client/battle/NGameOption.h"
#include "client/battle/screen/tactical/NTacticalSystemGui.h"
#include "client/model/NUserInstance.h"
#include "client/net/session/NSession.h"
#include "engine/prefs/Settings.h"
#include "engine/prefs/SettingsStore.h"
#include "tests/client/battle/BattleFixture.h"

#include <gtest/gtest.h>

namespace {

using battletest::BattleTest;

class GameOptionTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        eng::Settings::Main().DeleteAll();
    }
};

TEST_F(GameOptionTest, TheSpeedUpStandsForTheGameSpeedOfTheAccount) {
    NGameManager* battle = MakeBattle(NGameMode::Adventure);
    NGameOption* option = MakeOption();
    NUserInstance* user = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
    struct Case {
        bool speedUp;
        int userType;
        bool ultimateSkipped;
        float speed;
    };
    const Case cases[] = {
        {false, 3, false, 1.1f}, {true, 3, false, 1.6f},  {true, 1, false, 1.6f}, {true, 5, false, 2.4f},
        {true, 9, false, 2.4f},  {false, 5, false, 1.1f}, {false, 3, true, 3.1f}, {true, 5, true, 4.4f},
    };
    for (const Case& c : cases) {
        option->SetAcceleration(c.speedUp);
        user->m_UserType = static_cast<UserTypeCode>(c.userType);
        battle->SetHiperAccelerationTime(c.ultimateSkipped ? 1.0f : 0.0f);
        EXPECT_FLOAT_EQ(option->GameAcceleration(), c.speed) << c.speedUp << " " << c.userType;
    }
}

TEST_F(GameOptionTest, UnpausingRestoresTheBattleSpeedOnlyInTheBattleScene) {
    NGameOption* option = MakeOption();
    option->SetAcceleration(true);
    MakeScreen();
    ASSERT_NE(NSession::sm_Session(), nullptr);
    option->SetGamePause(true);
    EXPECT_FLOAT_EQ(NSession::TimeScale(), 0.0f);
    NSession::Existing()->SetCurrentStage(NSceneStage::SceneStage_Lobby);
    option->SetGamePause(false);
    EXPECT_FLOAT_EQ(NSession::TimeScale(), 1.1f);
    NSession::Existing()->SetCurrentStage(NSceneStage::SceneStage_Game);
    option->SetGamePause(false);
    EXPECT_FLOAT_EQ(NSession::TimeScale(), 1.6f);
}

TEST_F(GameOptionTest, TurningTheSpeedUpOnInTacticalModeSavesItButLeavesTheSpeed) {
    NGameOption* option = MakeOption();
    auto* tactical = eng::SceneObject::Create("Tactical")->AddComponent<NTacticalSystemGui>();
    tactical->SetTacticalMode(true);
    NSession::SetTimeScale(0.5f);
    option->SetAcceleration(true);
    EXPECT_TRUE(NConfigManager::GameAcceleration());
    EXPECT_FLOAT_EQ(NSession::TimeScale(), 0.5f);
    tactical->SetTacticalMode(false);
    option->SetAcceleration(false);
    EXPECT_FALSE(NConfigManager::GameAcceleration());
    EXPECT_FLOAT_EQ(NSession::TimeScale(), 1.1f);
}

TEST_F(GameOptionTest, TheBattleStartsFromTheSavedChoicesAndAForcedAutoSkillIsNotSaved) {
    NConfigManager::SetGameAcceleration(true);
    NConfigManager::SetGameAuto(false);
    MakeBattle(NGameMode::Adventure);
    NGameOption* option = MakeOption();
    eng::testing::RunFrames(1, 0.0f);
    EXPECT_TRUE(option->Acceleration());
    EXPECT_FALSE(option->AutoSkill());
    EXPECT_FLOAT_EQ(NSession::TimeScale(), 1.6f);
    option->SetAutoSkill(true);
    EXPECT_TRUE(option->AutoSkill());
    EXPECT_FALSE(NConfigManager::GameAuto());
    option->SetAutoSkillSaved(true);
    EXPECT_TRUE(NConfigManager::GameAuto());
}

}  // namespace
