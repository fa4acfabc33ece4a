/*
 * Drives the battery-saving battle screen, the countdown that opens it and the battery status
 * widget by running frames over a small hand-built scene. Most tests build a battle first, then
 * open the screen and read it back through its static instance, which is null when the screen did
 * not open or has closed. Settings and platform values are shared by the whole process, so the
 * fixture resets them around the tests. Changes to life, pause or battery values show up only
 * after a frame has run, so each check follows one.
 */
#include "client/base/NConfigManager.h"
#include "client/battle/NDeckManager.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/screen/NBatteryModeGui.h"
#include "client/battle/screen/NBatteryStatusGui.h"
#include "client/battle/screen/NGamePauseDlg.h"
#include "client/battle/screen/NSceneGameRootGui.h"
#include "client/battle/units/NPlayer.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/NUserInstance.h"
#include "client/model/modes/NRepeatGameInven.h"
#include "client/net/session/NSession.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSlider.h"
#include "engine/gui/GuiSprite.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformConfig.h"
#include "engine/prefs/Settings.h"
#include "engine/prefs/SettingsStore.h"
#include "engine/testing/Testing.h"
#include "tests/client/battle/BattleFixture.h"
#include "tests/support/TestTerms.h"

#include <gtest/gtest.h>

namespace {

using battletest::BattleTest;

// A unit's figures with a fixed life.
class FixedLifeAbility : public NAbilityBase {
    ENG_CLASS(FixedLifeAbility, NAbilityBase)
public:
    // With the maximum fixed at 1000, the life set by a test reads directly as a fraction: 700 is
    // 0.7 of the bar.
    std::int64_t GetTotalLifeMax(const BuffList* /*exceptBuffInst*/) const override { return 1000; }
};

class BatterySavingTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        // Drops saved options, so the render frame of 60 that one test stores does not reach the
        // next.
        eng::Settings::Main().DeleteAll();
        eng::Platform::Reset();
    }
    void TearDown() override {
        // The battery level and status a test puts into the platform configuration must not
        // outlive it.
        eng::Platform::Reset();
        BattleTest::TearDown();
    }
    // Passing true asks as the player does, false as the countdown does. The result can be null,
    // so callers assert it before use.
    NBatteryModeGui* OpenScreen() {
        NBatteryModeGui::Open(true);
        eng::testing::RunFrames(1, 0.05f);
        return NBatteryModeGui::sm_Instance.Get();
    }
};

// The saving rate is the screen's own target: the player's saved rate stays, so a run killed while the
// screen is open starts at the saved rate, and leaving puts the saved rate back in force.
TEST_F(BatterySavingTest, SavingLowersTheFrameTargetWithoutSavingItAndLeavingRestoresIt) {
    MakeBattle(NGameMode::Adventure, NGameState::NGameState_BattleBegin);
    auto* repeat = eng::SceneObject::Create("Repeat")->AddComponent<NRepeatGameInven>();
    NConfigManager::SetRenderFrame(60);
    // The saved rate and the rate in force are different numbers: 60 saved gives a target of 50.
    // Below, leaving is checked against 50 and the setting against 60.
    ASSERT_EQ(eng::Application::TargetFrameRate(), 50);
    NBatteryModeGui* screen = OpenScreen();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(repeat->BatteryMode) << "the next battle of the run reopens it";
    EXPECT_EQ(eng::Application::TargetFrameRate(), 15);
    EXPECT_EQ(NConfigManager::RenderFrame(), 60) << "the saved setting is the player's";
    // The screen remembers the saved 60, not the 50 that was in force.
    EXPECT_EQ(screen->m_PreFrame, 60);
    // Dragged to the end: the mode leaves and will not come back in the next battle.
    screen->m_STUSlider->SetValue(1.0f);
    // The handler is called directly in place of the drag's own notification. Its effects are
    // immediate: the rate is back at 50 while the screen itself still exists.
    screen->OnNotify_Slider();
    EXPECT_FALSE(repeat->BatteryMode);
    EXPECT_TRUE(screen->m_WillClose);
    EXPECT_EQ(eng::Application::TargetFrameRate(), 50);
    // Closing takes time: 30 frames of 0.05 make 1.5 seconds, after which the instance must be
    // gone.
    eng::testing::RunFrames(30, 0.05f);
    EXPECT_FALSE(NBatteryModeGui::sm_Instance);
    EXPECT_EQ(NConfigManager::RenderFrame(), 60);
}

TEST_F(BatterySavingTest, ThePlayerBeforeStageTenGetsTheExplanationAndTheCountdownNothing) {
    const testsupport::TestTerms terms{{"Usage_BatteryMode", "Clear stage 10 first."}};
    MakeBattle(NGameMode::Adventure, NGameState::NGameState_BattleBegin);
    // No cleared stage is given to this user, so it counts as a player before stage ten.
    eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
    NBatteryModeGui::Open(false);
    eng::testing::RunFrames(1, 0.05f);
    EXPECT_FALSE(NBatteryModeGui::sm_Instance);
    // Has to be checked before the second Open, whose message would hide one opened by the
    // countdown.
    EXPECT_FALSE(NOkMessageBox::sm_ContentText) << "the countdown opens nothing";
    NBatteryModeGui::Open(true);
    eng::testing::RunFrames(1, 0.05f);
    EXPECT_FALSE(NBatteryModeGui::sm_Instance);
    ASSERT_TRUE(NOkMessageBox::sm_ContentText);
    EXPECT_EQ(NOkMessageBox::sm_ContentText->Text(), "Clear stage 10 first.");
}

TEST_F(BatterySavingTest, TheMarkTurnsFromWhiteTowardRedAsTheTroopWeakensAndThePauseShowsItsText) {
    MakeBattle(NGameMode::Adventure, NGameState::NGameState_BattleBegin);
    battletest::TestDeck* deck = MakeDeck();
    auto* unitObject = eng::SceneObject::Create("Hero");
    auto* unit = unitObject->AddComponent<NPlayer>();
    auto* ability = unitObject->AddComponent<FixedLifeAbility>();
    // The unit reaches its life figures through this reference, so the ability is linked before
    // the screen reads the troop.
    unit->m_Ability = eng::Ref<NAbilityBase>(ability);
    auto record = std::make_shared<NPlayerStateInfo>();
    record->m_Player = eng::Ref<NPlayer>(unit);
    record->m_DeckSlot = 1;
    // This is the only unit the test adds to the deck, so its life fraction stands for the whole
    // troop's.
    deck->m_PlayerList.push_back(record);
    NBatteryModeGui* screen = OpenScreen();
    ASSERT_TRUE(screen);
    struct Case {
        std::int64_t hp;
        NBatteryModeGui::State state;
        float green;
        float bar;
    };
    // The bar is life over 1000, but green does not follow it one to one: at 700 the bar is 0.7
    // and green still full, at 500 both are 0.5, at 0 both are 0. Red stays at 1 throughout, which
    // turns white into red.
    const Case cases[] = {
        {1000, NBatteryModeGui::State::Ing, 1.0f, 1.0f},
        {700, NBatteryModeGui::State::Ing, 1.0f, 0.7f},
        {500, NBatteryModeGui::State::Ing, 0.5f, 0.5f},
        {0, NBatteryModeGui::State::Stop, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        ability->SetHp(c.hp);
        eng::testing::RunFrames(1, 0.05f);
        EXPECT_EQ(screen->m_State, c.state) << c.hp;
        EXPECT_FLOAT_EQ(screen->m_SpMark->GetColor().r, 1.0f) << c.hp;
        EXPECT_NEAR(screen->m_SpMark->GetColor().g, c.green, 1e-5f) << c.hp;
        EXPECT_NEAR(screen->m_SlHp->Value(), c.bar, 1e-5f) << c.hp;
        EXPECT_EQ(screen->m_TxStopGame->Owner().ActiveSelf(), c.state == NBatteryModeGui::State::Stop);
    }
    // Life is still 0 from the last case, so this also shows that an open pause dialog takes
    // precedence over the Stop state.
    eng::SceneObject::Create("Pause")->AddComponent<NGamePauseDlg>();
    eng::testing::RunFrames(1, 0.05f);
    EXPECT_EQ(screen->m_State, NBatteryModeGui::State::Pause);
    EXPECT_TRUE(screen->m_lbPause->Owner().ActiveSelf());
    EXPECT_FALSE(screen->m_TxGame->Owner().ActiveSelf());
}

TEST_F(BatterySavingTest, TheCountdownMarkOpensSavingAfterTenSecondsOfRealTimeInTheBattle) {
    MakeBattle(NGameMode::Adventure, NGameState::NGameState_BattleBegin);
    auto* root = eng::SceneObject::Create("Root")->AddComponent<NSceneGameRootGui>();
    eng::testing::RunFrames(1, 0.05f);
    root->m_SpriteBattery = eng::Ref<eng::GuiSprite>(
        eng::SceneObject::Create("SpriteBattery", &root->Owner())->AddComponent<eng::GuiSprite>());
    // The mark starts hidden, so the call below really switches it on and begins a countdown.
    root->m_SpriteBattery->Owner().SetActive(false);
    root->SetAutoBatterySpriteActive(true);
    EXPECT_FLOAT_EQ(root->m_AutoBatteryTime, 0.0f) << "a new countdown";
    // Game time stands still from here on; a countdown fed by scaled time would never finish.
    NSession::SetTimeScale(0.0f);
    // 190 frames of 0.05 are 9.5 seconds, just short of ten; the 20 frames after them bring it to
    // 10.5.
    eng::testing::RunFrames(190, 0.05f);
    EXPECT_FALSE(NBatteryModeGui::sm_Instance);
    eng::testing::RunFrames(20, 0.05f);
    EXPECT_TRUE(NBatteryModeGui::sm_Instance) << "real time counts, the frozen battle does not matter";
    EXPECT_FLOAT_EQ(root->m_AutoBatteryTime, 0.0f);
}

TEST_F(BatterySavingTest, TheStatusWidgetShowsTheDeviceChargeOrAFullBatteryWithoutOne) {
    auto* widget = eng::SceneObject::Create("Status")->AddComponent<NBatteryStatusGui>();
    widget->m_UISlider = eng::Ref<eng::GuiSlider>(widget->Owner().AddComponent<eng::GuiSlider>());
    widget->m_BatteryPer = eng::Ref<eng::GuiLabel>(
        eng::SceneObject::Create("Per", &widget->Owner())->AddComponent<eng::GuiLabel>());
    // One object per battery state; the shown index of a case picks the single one that may be
    // active, so the other four are checked as hidden.
    for (int at = 0; at < 5; ++at) {
        widget->m_BatteryState.emplace_back(eng::SceneObject::Create("State", &widget->Owner()));
    }
    struct Case {
        const char* level;
        const char* status;
        float bar;
        const char* text;
        int shown;
    };
    // The percentage is cut, not rounded: 0.456 gives 45%, not 46%. A level of -1 means no charge
    // is known and reads as full, yet the status still selects its own picture, index 2.
    const Case cases[] = {
        {"0.456", "charging", 0.456f, "45%", 1},
        {"1", "full", 1.0f, "100%", 4},
        {"-1", "discharging", 1.0f, "100%", 2},
    };
    for (const Case& c : cases) {
        // Both values are set before the frame in which the widget picks them up.
        eng::Platform::Config().Set("batteryLevel", c.level);
        eng::Platform::Config().Set("batteryStatus", c.status);
        eng::testing::RunFrames(1, 0.05f);
        EXPECT_FLOAT_EQ(widget->m_UISlider->Value(), c.bar) << c.level;
        EXPECT_EQ(widget->m_BatteryPer->Text(), c.text) << c.level;
        for (int at = 0; at < 5; ++at) {
            EXPECT_EQ(widget->m_BatteryState[static_cast<std::size_t>(at)]->ActiveSelf(), at == c.shown)
                << c.status << " " << at;
        }
    }
}

}  // namespace

// Stands outside the anonymous namespace, whose names can still be used unqualified in the rest of
// this source file.
ENG_OPERATIONS(FixedLifeAbility)
