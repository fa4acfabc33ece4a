#include "client/base/NConfigManager.h"
#include "client/battle/NGameOption.h"
#include "client/battle/screen/NDeckInfoGui.h"
#include "client/battle/screen/NGamePauseDlg.h"
#include "client/battle/screen/NSceneGameRootGui.h"
#include "client/battle/screen/tactical/NTacticalSystemGui.h"
#include "client/content/NClientContent.h"
#include "client/model/battle/NStageInstance.h"
#include "client/model/modes/NRepeatGameInven.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiTesting.h"
#include "engine/gui/GuiToggle.h"
#include "engine/gui/GuiWidget.h"
#include "engine/prefs/Settings.h"
#include "engine/prefs/SettingsStore.h"
#include "engine/testing/Testing.h"
#include "tests/client/battle/BattleFixture.h"
#include "tests/support/TestTerms.h"

#include <gtest/gtest.h>

namespace {

using battletest::BattleTest;
using S = NGameState;

class BattleControlsTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        eng::Settings::Main().DeleteAll();
    }
    NSceneGameRootGui* MakeRoot() {
        auto* root = eng::SceneObject::Create("Root")->AddComponent<NSceneGameRootGui>();
        eng::SceneObject* toggle = eng::SceneObject::Create("TgTactical", &root->Owner());
        root->m_TgTactical = eng::Ref<eng::GuiToggle>(toggle->AddComponent<eng::GuiToggle>());
        root->m_TgTactical->onChange.emplace_back(root, "OnToggle_Tactical");
        root->m_BtnRepeat = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("BtnRepeat", &root->Owner()));
        root->m_lbContinueCount =
            eng::Ref<eng::GuiLabel>(eng::SceneObject::Create("lbContinueCount", root->m_BtnRepeat.Get())
                                        ->AddComponent<eng::GuiLabel>());
        return root;
    }
    // The battle screen as its template builds it, over a fighting adventure battle; null when it fails.
    const NSceneGameRootGui* MakeScreenOfTheTemplate() {
        MakeBattle(NGameMode::Adventure, S::NGameState_BattleBegin);
        const auto screen = NObjectTemplate::Find(NSceneGameRootGui::kPath);
        if (!screen || !screen->Instantiate(NGameManager::sm_GameManager->UI_Cam())) {
            return nullptr;
        }
        eng::testing::RunFrames(1, 0.05f);
        return NSceneGameRootGui::sm_Instance.Get();
    }
};

TEST_F(BattleControlsTest, TheRepeatDisplayCountsThisBattleOfTheTargetOrSaysUnlimited) {
    const testsupport::TestTerms terms{{"ContinueBattle_Unlimitedness", "Unlimited"}};
    MakeBattle(NGameMode::Adventure);
    auto* repeat = eng::SceneObject::Create("Repeat")->AddComponent<NRepeatGameInven>();
    NSceneGameRootGui* root = MakeRoot();
    using Option = NRepeatGameInven::StopOption;
    struct Case {
        const char* name;
        bool repeating;
        int played;
        int target;
        const char* shown;
    };
    const Case cases[] = {
        {"first of five", true, 0, 5, "1 / 5"},
        {"third of five", true, 2, 5, "3 / 5"},
        {"no round limit", true, 0, 0, "Unlimited"},
        {"no repeat", false, 0, 0, nullptr},
    };
    for (const Case& c : cases) {
        repeat->StopRepeatGame();
        if (c.repeating) {
            repeat->StartRepeatGame(NGameMode::Adventure, {{Option::RepeatCount, c.target, c.played, {}}});
        }
        root->UpdateAutoRepeat();
        EXPECT_EQ(root->m_BtnRepeat->ActiveSelf(), c.repeating) << c.name;
        if (c.shown) {
            EXPECT_EQ(root->m_lbContinueCount->Text(), c.shown) << c.name;
        }
    }
    // Cancelling adds a condition already met: the series ends with this battle.
    root->EndAdventureContinue();
    EXPECT_FALSE(root->m_BtnRepeat->ActiveSelf());
    std::string message;
    EXPECT_FALSE(repeat->IsRepeatDoneMessage(NGameMode::Adventure, message));
}

// The toggle follows the tactical mode whichever road opened or closed it, without its own handler switching
// the mode again: after a unit tap opened the mode, one tap on the toggle closes it (a toggle left off would
// have tried to open it a second time instead).
TEST_F(BattleControlsTest, TheTacticalToggleStaysInStepWithTheModeWithoutSwitchingItAgain) {
    MakeBattle(NGameMode::Adventure, S::NGameState_BattleBegin);
    NSceneGameRootGui* root = MakeRoot();
    auto* tactical = eng::SceneObject::Create("Tactical")->AddComponent<NTacticalSystemGui>();
    eng::testing::RunFrames(1, 0.0f);
    eng::GuiToggle& toggle = *root->m_TgTactical;

    // Opened by another road (as a unit tap opens it): the toggle catches up by itself.
    tactical->SetTacticalMode(true);
    root->SetTacticalToggle(true);
    EXPECT_TRUE(toggle.Value());
    EXPECT_FALSE(tactical->LastSwitchPos()) << "catching up switches nothing";
    EXPECT_TRUE(tactical->IsOpenTacticalSystem());
    toggle.OnClick();
    EXPECT_FALSE(toggle.Value());
    EXPECT_FALSE(tactical->IsOpenTacticalSystem()) << "the player's tap closes the open mode";

    toggle.OnClick();
    EXPECT_TRUE(tactical->LastSwitchPos()) << "from closed, a tap asks the mode to open";
    tactical->SetTacticalMode(NTacticalMode::Select_None);
    EXPECT_FALSE(toggle.Value()) << "closed by another road: the toggle follows";
}

// With no enemy standing (between waves, after the last blow) the toggle opens nothing and goes back off: it
// stood on over a closed mode, and the next tap only turned it off.
TEST_F(BattleControlsTest, TheTacticalToggleGoesBackOffWhenNoEnemyStands) {
    MakeBattle(NGameMode::Adventure, S::NGameState_BattleBegin);
    NSceneGameRootGui* root = MakeRoot();
    MakeEnemy();
    auto* tactical = eng::SceneObject::Create("Tactical")->AddComponent<NTacticalSystemGui>();
    eng::testing::RunFrames(1, 0.0f);
    eng::GuiToggle& toggle = *root->m_TgTactical;

    toggle.OnClick();
    EXPECT_FALSE(toggle.Value());
    EXPECT_FALSE(tactical->IsOpenTacticalSystem());
    EXPECT_FALSE(tactical->LastSwitchPos()) << "nothing asks the mode to open";
    toggle.OnClick();
    EXPECT_FALSE(toggle.Value()) << "each tap tries again, and each goes back off";
}

TEST_F(BattleControlsTest, ThePauseButtonWaitsForAFocusIsRefusedInAPvpIntroAndClosesAnOpenDialog) {
    struct Case {
        NGameMode mode;
        S state;
        bool opens;
    };
    const Case cases[] = {
        {NGameMode::Challenge, S::NGameState_IntroWave, false},
        {NGameMode::PvPFriend, S::NGameState_GameBegin, false},
        {NGameMode::Challenge, S::NGameState_BattleBegin, true},
        {NGameMode::Adventure, S::NGameState_IntroWave, true},
    };
    for (const Case& c : cases) {
        NGameManager* battle = MakeBattle(c.mode, c.state);
        NSceneGameRootGui* root = MakeRoot();
        root->m_GamePauseDlgPrefab = NObjectTemplate::Find(NGamePauseDlg::kPath);
        ASSERT_TRUE(root->m_GamePauseDlgPrefab);
        root->OnClick_GamePause();
        eng::testing::RunFrames(2, 0.05f);
        EXPECT_EQ(static_cast<bool>(NGamePauseDlg::sm_Instance), c.opens) << eng::EnumName(c.mode);
        if (c.opens) {
            EXPECT_FLOAT_EQ(NSession::TimeScale(), 0.0f);
            root->OnClick_GamePause();
            eng::testing::RunFrames(20, 0.05f);
            EXPECT_FALSE(NGamePauseDlg::sm_Instance) << "a second press closes it";
        }
        eng::World::DestroyImmediate(&root->Owner());
        eng::World::DestroyImmediate(&battle->Owner());
        eng::testing::RunFrames(1, 0.0f);
    }
}

TEST_F(BattleControlsTest, TheAutoAndSpeedButtonsFlipTheSavedOptionsAndASkipWithoutAnUltimateOnlySaves) {
    MakeBattle(NGameMode::Adventure, S::NGameState_BattleBegin);
    NGameOption* option = MakeOption();
    option->SetAutoSkillSaved(true);
    NSceneGameRootGui* root = MakeRoot();
    root->m_SpriteAcc = eng::Ref<eng::GuiSprite>(
        eng::SceneObject::Create("SpriteAcc", &root->Owner())->AddComponent<eng::GuiSprite>());
    root->m_SpriteAutoSkill = eng::Ref<eng::GuiSprite>(
        eng::SceneObject::Create("SpriteAutoSkill", &root->Owner())->AddComponent<eng::GuiSprite>());
    root->OnClick_AutoSkill();
    EXPECT_FALSE(NConfigManager::GameAuto());
    EXPECT_FALSE(root->m_SpriteAutoSkill->Owner().ActiveSelf());
    auto* tactical = eng::SceneObject::Create("Tactical")->AddComponent<NTacticalSystemGui>();
    root->OnClick_X2();
    EXPECT_TRUE(NConfigManager::GameAcceleration());
    EXPECT_TRUE(root->m_SpriteAcc->Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(NSession::TimeScale(), 1.6f);
    // In tactical mode the mark changes at once, the speed only when the mode closes.
    tactical->SetTacticalMode(NTacticalMode::Select_Hero);
    NSession::SetTimeScale(0.0f);
    root->OnClick_X2();
    EXPECT_FALSE(root->m_SpriteAcc->Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(NSession::TimeScale(), 0.0f);
    tactical->SetTacticalMode(NTacticalMode::Select_None);
    root->OnClick_X2();

    root->DoUltimateSkip();
    EXPECT_TRUE(NConfigManager::OnSkipUltimate()) << "every later ultimate is skipped";
    EXPECT_FLOAT_EQ(NGameManager::sm_GameManager->HiperAccelerationTime(), 0.0f)
        << "none plays: nothing to skip";
    EXPECT_FLOAT_EQ(NSession::TimeScale(), 1.6f);
}

// The field builds the battle screen before the battle manager, so the screen starts before the manager
// reads the saved options: the marks show the saved choices all the same, and a press then turns auto off.
TEST_F(BattleControlsTest, TheMarksShowTheSavedOptionsThoughTheScreenStartsBeforeTheBattle) {
    struct Case {
        bool saved;
    };
    for (const Case& c : {Case{true}, Case{false}}) {
        SCOPED_TRACE(c.saved ? "saved on" : "saved off");
        NConfigManager::SetGameAuto(c.saved);
        NConfigManager::SetGameAcceleration(c.saved);
        Attempt(NGameMode::Adventure).TryGameData().m_TryGameState =
            NTryGameData::NTryGameState::TryGameState_Game;
        eng::SceneObject* uiRoot = NObjectTemplate::Find(NClientContent::kUiRootPath)->Instantiate();
        MakeOption()->SetAutoSkill(!c.saved);
        ASSERT_TRUE(
            NObjectTemplate::Find(NSceneGameRootGui::kPath)->Instantiate(uiRoot->FindChild("UI Camera")));
        auto* battle = eng::SceneObject::Create("Manager")->AddComponent<NGameManager>();
        battle->m_SessionPath = NClientContent::kSessionPath;
        eng::testing::RunFrames(1, 0.0f);
        NSceneGameRootGui* root = NSceneGameRootGui::sm_Instance.Get();
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->m_SpriteAutoSkill->Owner().ActiveSelf(), c.saved);
        EXPECT_EQ(root->m_SpriteAcc->Owner().ActiveSelf(), c.saved);
        root->OnClick_AutoSkill();
        EXPECT_EQ(NConfigManager::GameAuto(), !c.saved) << "a press flips what the player saw";
        EXPECT_EQ(root->m_SpriteAutoSkill->Owner().ActiveSelf(), !c.saved);
        eng::World::DestroyImmediate(&battle->Owner());
        eng::World::DestroyImmediate(uiRoot);
        eng::World::DestroyImmediate(&NGameOption::sm_Instance->Owner());
    }
}

// Every control the screen's template builds reads as the player's: a caption of its own term.
TEST_F(BattleControlsTest, TheScreensControlsShowTheirCaptions) {
    const testsupport::TestTerms terms{{"Label_Tactical", "Tactics"},
                                       {"Tag_Skip", "Skip"},
                                       {"Label_Auto", "Auto"},
                                       {"Label_Pause", "Pause"},
                                       {"Label_InGame_Repeat", "Repeat"}};
    const NSceneGameRootGui* root = MakeScreenOfTheTemplate();
    ASSERT_NE(root, nullptr);
    struct Case {
        const eng::SceneObject* control;
        const char* caption;
    };
    const Case cases[] = {
        {&root->m_TgTactical->Owner(), "Tactics"},
        {root->m_BtnUltiSkipObj.Get(), "Skip"},
        {root->m_BtnAutoObj.Get(), "Auto"},
        {root->m_BtnPauseObj.Get(), "Pause"},
        // Shown through a repeat series, above its count: the tap that ends the series.
        {root->m_BtnRepeat.Get(), "Repeat"},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.control, nullptr);
        const eng::GuiLabel* label = c.control->GetComponentInChildren<eng::GuiLabel>(true);
        EXPECT_EQ(label ? label->Text() : "no label", c.caption) << c.control->Name();
    }
    // The toggle still switches the tactical mode.
    EXPECT_EQ(root->m_TgTactical->onChange.size(), 1u);
    // A hero card's skill buttons show the skill's icon and no caption: no empty label stands on them.
    for (const eng::SceneObject* card : {root->m_DeckInfoGuiList.front()->Owner().FindChild("Skill1"),
                                         root->m_DeckInfoGuiList.back()->Owner().FindChild("Skill4")}) {
        ASSERT_NE(card, nullptr);
        const eng::SceneObject* caption = card->FindChild("lbName");
        EXPECT_TRUE(caption == nullptr || !caption->ActiveSelf()) << card->Name();
    }
}

// The stage's name and the wave bar are read at a glance: neither lies under a button of the top row, nor the
// bar in the middle of the field where the fight is.
TEST_F(BattleControlsTest, TheStageNameAndTheWaveBarStandClearOfTheTopButtonsAndTheFieldsMiddle) {
    const NSceneGameRootGui* root = MakeScreenOfTheTemplate();
    ASSERT_NE(root, nullptr);
    const auto rectOf = [](const eng::SceneObject* object) {
        const eng::GuiWidget* widget = object ? object->GetComponent<eng::GuiWidget>() : nullptr;
        return widget ? widget->WorldRect() : eng::Rect{};
    };
    const eng::Rect name = rectOf(&root->m_StageName->Owner());
    const eng::Rect bar = rectOf(&root->m_GameProgress->Owner());
    ASSERT_GT(name.width * bar.width, 0.0f);
    for (const eng::Ref<eng::SceneObject>& button :
         {root->m_BtnAccObj, root->m_BtnAutoObj, root->m_BtnPauseObj, root->m_BtnChatObj, root->m_BtnClearObj,
          root->m_BtnAbilityObj}) {
        const eng::Rect at = rectOf(button.Get());
        ASSERT_GT(at.width, 0.0f) << button->Name();
        EXPECT_FALSE(name.Overlaps(at)) << "the stage name under " << button->Name();
        EXPECT_FALSE(bar.Overlaps(at)) << "the wave bar under " << button->Name();
    }
    EXPECT_FALSE(name.Overlaps(bar));
    EXPECT_GT(bar.YMin(), root->Owner().Position().y + name.height) << "the wave bar stands mid-screen";
}

TEST_F(BattleControlsTest, TheScreensButtonsAreTappedByTheirPaths) {
    MakeBattle(NGameMode::Adventure, S::NGameState_BattleBegin);
    NGameOption* option = MakeOption();
    option->SetAutoSkillSaved(true);
    eng::SceneObject* camera = NGameManager::sm_GameManager->UI_Cam();
    ASSERT_TRUE(NObjectTemplate::Find(NSceneGameRootGui::kPath)->Instantiate(camera));
    eng::testing::RunFrames(1, 0.05f);
    ASSERT_TRUE(eng::testing::TapWidget("UI Root/UI Camera/NSceneGameRootGui/GameGuiGroup/BtnAuto"));
    EXPECT_FALSE(option->AutoSkill());
    EXPECT_FALSE(NSceneGameRootGui::sm_Instance->m_SpriteAutoSkill->Owner().ActiveSelf());
    ASSERT_TRUE(eng::testing::TapWidget("UI Root/UI Camera/NSceneGameRootGui/GameGuiGroup/BtnPause"));
    eng::testing::RunFrames(1, 0.05f);
    EXPECT_TRUE(NGamePauseDlg::sm_Instance) << "the pause dialog opens from the screen's own template";
}

}  // namespace
