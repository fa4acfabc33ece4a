/*
 * Builds battle notices as live scene objects, runs a few frames and reads back what their widgets
 * show. The notices are the skill banners, the widget a spawn marker brings up, and the wave goal.
 * The earlier tests wire a small battle by hand and call the widgets directly; the last one sends
 * a skill notification through the battle and follows it to the banner bound by the screen
 * template. Expected values depend on shared state such as the screen size, the time scale, the
 * tried stage and the banner counters, so each test sets what it needs before creating a widget.
 */
#include "client/base/NConfigManager.h"
#include "client/battle/NEnemyManager.h"
#include "client/battle/NGameManager.h"
#include "client/battle/screen/NSceneGameRootGui.h"
#include "client/battle/screen/NSkillPresentGui.h"
#include "client/battle/screen/NSpawnGui.h"
#include "client/battle/screen/NWavePurposeGui.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NSkillData.h"
#include "client/data/NStageData.h"
#include "client/resources/AssetLoader.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiTweenPosition.h"
#include "engine/scene3d/Screen.h"
#include "engine/testing/Testing.h"
#include "tests/client/battle/BattleFixture.h"
#include "tests/support/BattleAttempt.h"
#include "tests/support/FrameTest.h"
#include "tests/support/TestTerms.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

class BannerTest : public testsupport::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        eng::SceneObject::Create("AssetLoader")->AddComponent<AssetLoader>();
        m_Battle = eng::SceneObject::Create("Battle")->AddComponent<NGameManager>();
    }
    // The time scale is static, and a test here sets it to 0. Without this reset the tests that
    // run later in the process would start with a stopped clock.
    void TearDown() override {
        eng::Time::SetTimeScale(1.0f);
        FrameTest::TearDown();
    }
    // A banner whose frame, 200 wide, slides in by one position tween.
    NSkillPresentGui* Banner(NTeamFlag team) {
        auto* banner = eng::SceneObject::Create("SkillPresent")->AddComponent<NSkillPresentGui>();
        auto* frame = eng::SceneObject::Create("Frame", &banner->Owner())->AddComponent<eng::GuiSprite>();
        frame->SetDimensions(200, 60);
        frame->Owner().AddComponent<eng::GuiTweenPosition>();
        banner->m_Frame = eng::Ref<eng::GuiSprite>(frame);
        banner->m_SkillName = eng::Ref<eng::GuiLabel>(frame->Owner().AddComponent<eng::GuiLabel>());
        // The frame, its tween and the label are bound before this call, because the tests read
        // the side, colour and slide target right after it, with no frame run in between.
        banner->InitSkillPresentGui(team, nullptr, &m_Skill);
        return banner;
    }
    static float FrameY(NSkillPresentGui* banner) { return banner->m_Frame->Owner().LocalPosition().y; }
    // Reads the end point of the slide rather than the current position, so the value holds before
    // the tween has moved at all.
    static float SlideX(NSkillPresentGui* banner) {
        return banner->m_Frame->Owner().GetComponent<eng::GuiTweenPosition>()->To().x;
    }

    NGameManager* m_Battle = nullptr;
    NSkillData m_Skill;
};

TEST_F(BannerTest, SkillBannersOfASideStackDownwardsAndCloseAfterASecondOfRealTime) {
    eng::Screen::SetResolution(1000, 500, true);
    NSkillPresentGui* oldest = Banner(NTeamFlag::User);
    NSkillPresentGui* middle = Banner(NTeamFlag::User);
    NSkillPresentGui* theirs = Banner(NTeamFlag::Enemy);
    NSkillPresentGui* newest = Banner(NTeamFlag::User);
    // Each new banner pushes the older ones of its own side down by 50. The oldest is pushed twice
    // (0, -50, -100), the middle one once, and the enemy banner created between them neither moves
    // nor is moved.
    EXPECT_FLOAT_EQ(FrameY(oldest), -100.0f);
    EXPECT_FLOAT_EQ(FrameY(middle), -50.0f);
    EXPECT_FLOAT_EQ(FrameY(newest), 0.0f);
    EXPECT_FLOAT_EQ(FrameY(theirs), 0.0f) << "the other side's banner is not moved";
    EXPECT_FLOAT_EQ(SlideX(newest), -390.0f) << "left edge: 1000 / 2 - (200 + 20) / 2";
    EXPECT_FLOAT_EQ(SlideX(theirs), 390.0f);
    EXPECT_EQ(theirs->m_SkillName->GetColor(), (eng::Color{1.0f, 0.0f, 0.0f, 1.0f})) << "an enemy's skill";
    EXPECT_EQ(newest->m_SkillName->GetColor(), eng::Color::White());
    // The left counter belongs to the user's side, so the enemy banner is not among these three.
    EXPECT_EQ(m_Battle->m_SkillPresentLeftCnt, 3);

    // The reference turns false once its object is destroyed, which a raw pointer could not show.
    // After the frames below, the raw banner pointers must no longer be used.
    const eng::Ref<NSkillPresentGui> gone = newest;
    // Scale 0 stops scaled time, so a banner that counted its second by the battle's clock would
    // still be open after these frames.
    eng::Time::SetTimeScale(0.0f);
    eng::testing::RunFrames(61);
    EXPECT_FALSE(gone) << "closed after a second although the battle is paused";
    EXPECT_EQ(m_Battle->m_SkillPresentLeftCnt, 0);
    EXPECT_EQ(m_Battle->m_SkillPresentRightCnt, 0);

    // On a notch screen the usable width loses 7 %, and the banner moves in by half of that.
    NConfigManager::sm_bIPhoneX = true;
    NSkillPresentGui* notched = Banner(NTeamFlag::User);
    // The flag is static and matters only while the banner is being placed, so it goes back at
    // once and does not reach other tests.
    NConfigManager::sm_bIPhoneX = false;
    // The usable width is 1000 x 0.93 = 930 and its half 465; less the same 110 as before, the
    // target is -355, which is 35 further in than -390.
    EXPECT_FLOAT_EQ(SlideX(notched), -(465.0f - 110.0f));
}

TEST_F(BannerTest, AMarkerSpawnsOnlyWidgetsThatAreBundleKeys) {
    testsupport::TestTerms terms{{"Label_Spawn", "Reinforcements!"}};
    NObjectTemplate::Register("bundle/gui/ingame/NSpawnTextPreFab.prefab", "UI",
                              [](eng::SceneObject& root) { root.AddComponent<eng::GuiLabel>(); });
    // This template really is registered, so when its path spawns nothing the reason is the path
    // and not a missing template.
    NObjectTemplate::Register("Resources/Prefabs/Secret.prefab", "UI",
                              [](eng::SceneObject& root) { root.AddComponent<eng::GuiLabel>(); });
    struct Case {
        const char* path;
        const char* text;
        // A null here means that nothing may spawn.
        const char* shown;
    };
    // A text that is a known term is shown translated, any other as it stands. The fourth path
    // begins in the bundle folder but climbs out of it, and the last stays inside but names no
    // registered template; both spawn nothing.
    const Case cases[] = {
        {"bundle/gui/ingame/NSpawnTextPreFab.prefab", "Label_Spawn", "Reinforcements!"},
        {"bundle/gui/ingame/NSpawnTextPreFab.prefab", "Plain words", "Plain words"},
        {"Resources/Prefabs/Secret.prefab", "Label_Spawn", nullptr},
        {"bundle/gui/../../Resources/Prefabs/Secret.prefab", "Label_Spawn", nullptr},
        {"bundle/gui/ingame/Missing.prefab", "Label_Spawn", nullptr},
    };
    for (const Case& c : cases) {
        auto* marker = eng::SceneObject::Create("Marker")->AddComponent<NSpawnGui>();
        marker->m_GuiPath = c.path;
        marker->m_String = c.text;
        // The marker spawns during a frame, so its path and text have to be set before this one.
        eng::testing::RunFrames(1);
        eng::SceneObject* spawned = marker->SpawnedGui();
        EXPECT_EQ(spawned != nullptr, c.shown != nullptr) << c.path;
        // EXPECT does not stop the test, so the pointer is checked again before it is used.
        if (spawned && c.shown) {
            EXPECT_EQ(spawned->GetComponent<eng::GuiLabel>()->Text(), c.shown);
        }
    }
}

TEST_F(BannerTest, TheWaveGoalNamesTheWavesPurposeAndProgress) {
    testsupport::TestTerms terms{{"Message_InGame_WavePurpose_0001", "Defeat them all"},
                                 {"Message_InGame_WavePurpose_0002", "Protect {0}"},
                                 {"Message_InGame_WavePurpose_0003", "Survive {0} s"},
                                 {"Message_InGame_WavePurpose_0004", "Wave {0} of {1}"}};
    // The template lookup below is dereferenced unchecked, so the registration has to come first.
    NWavePurposeGui::RegisterTemplate();
    auto* enemies = eng::SceneObject::Create("Enemies")->AddComponent<NEnemyManager>();
    struct Case {
        NGameMode mode;
        NWavePurpose purpose;
        int target;
        int wave;
        int progress;
        const char* shown;
    };
    // For a wave count the progress is the number of waves left, the current one included: 10 - 3
    // + 1 gives wave 8 of 10. For a timed wave it is the number of seconds shown, and a Protect
    // wave shows the plain goal without its 77.
    const Case cases[] = {
        {NGameMode::Adventure, NWavePurpose::SurvivalWave, 10, 1, 3, "Wave 8 of 10"},
        {NGameMode::Adventure, NWavePurpose::SurvivalTime, 0, 1, 42, "Survive 42 s"},
        {NGameMode::Adventure, NWavePurpose::Protect, 0, 1, 77, "Defeat them all"},
        // The death temple always reads its first wave's entry.
        {NGameMode::DeathTemple, NWavePurpose::SurvivalWave, 10, 5, 3, "Survive 3 s"},
    };
    for (const Case& c : cases) {
        NStageData stage;
        stage.m_GameMode = c.mode;
        // The first entry is the same in every case. The death temple case has wave index 5, past
        // both filled entries, and still reads this one: "Survive 3 s" instead of the second
        // entry's wave count.
        NSpawnTroopData first;
        first.m_WavePurpose = NWavePurpose::SurvivalTime;
        NSpawnTroopData second;
        second.m_WavePurpose = c.purpose;
        second.m_PurposeValue = c.target;
        stage.m_SpawnWaveTroop0 = first;
        stage.m_SpawnWaveTroop1 = second;
        testsupport::SetTriedStage(stage);
        enemies->m_WaveIndex = c.wave;
        enemies->m_PurposeValue = c.progress;
        auto* banner =
            NObjectTemplate::Find(NWavePurposeGui::kPath)->Instantiate()->GetComponent<NWavePurposeGui>();
        banner->SetEnableWavePurpose(true);
        EXPECT_TRUE(banner->m_WavePurposeFrame->ActiveSelf());
        // The frame object is active as soon as the goal is enabled, but the text is read only
        // after a frame has run.
        eng::testing::RunFrames(1);
        EXPECT_EQ(banner->m_TxPurpose->Text(), c.shown);
        // Removed at once, so that no goal of an earlier case is still in the scene when the next
        // one is built.
        eng::World::DestroyImmediate(&banner->Owner());
    }
}

// The goal leaves at the wave's end by its slide: it stays while sliding up and fading out and goes when the
// slide ends (an eliminate wave's hidden goal too, shown for its slide); a stage without wave entries shows
// no goal, has no slide to end and lets it go at once.
TEST_F(BannerTest, TheWaveGoalGoesWhenItsSlideOutEnds) {
    NWavePurposeGui::RegisterTemplate();
    auto* enemies = eng::SceneObject::Create("Enemies")->AddComponent<NEnemyManager>();
    // Index 0 selects the first wave entry, the only one the cases fill.
    enemies->m_WaveIndex = 0;
    struct Case {
        const char* name;
        std::optional<NWavePurpose> purpose;
    };
    const Case cases[] = {
        {"hold out", NWavePurpose::SurvivalTime},
        {"eliminate", NWavePurpose::Eliminate},
        {"no wave entries", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NStageData stage;
        stage.m_GameMode = NGameMode::Adventure;
        if (c.purpose) {
            NSpawnTroopData wave;
            wave.m_WavePurpose = *c.purpose;
            stage.m_SpawnWaveTroop0 = wave;
        }
        testsupport::SetTriedStage(stage);
        eng::SceneObject* object = NObjectTemplate::Find(NWavePurposeGui::kPath)->Instantiate();
        auto* banner = object->GetComponent<NWavePurposeGui>();
        banner->SetEnableWavePurpose(true);
        eng::testing::RunFrames(30);
        // The goal may destroy itself during the coming frames, so its life is followed through
        // this reference; the raw object and banner pointers are used only while it holds.
        const eng::Ref<eng::SceneObject> alive(object);
        banner->DestroyAfterPresent();
        eng::testing::RunFrames(1);
        if (!c.purpose) {
            EXPECT_FALSE(alive) << "no slide to wait for";
            continue;
        }
        ASSERT_TRUE(alive) << "the goal slides out first";
        EXPECT_TRUE(banner->m_WavePurposeFrame->ActiveSelf());
        EXPECT_GT(banner->m_WavePurposeFrame->LocalPosition().y, 0.0f);
        // The limit of 60 frames turns a slide that never ends into a failure instead of an
        // endless loop.
        EXPECT_TRUE(eng::testing::RunUntil([&alive] { return !alive; }, 60))
            << "and goes when the slide ends";
    }
}

// A skill that starts in a battle pushes the banner the battle screen's own template binds: the screen as
// the field builds it, not a banner made by hand.
class PushedBannerTest : public battletest::BattleTest {};

TEST_F(PushedBannerTest, ASkillOfTheUseKindPushesTheScreensBannerForItsSide) {
    const testsupport::TestTerms terms{{"Skill_Name_Test", "Fire Burst"}};
    NGameManager* battle = MakeBattle(NGameMode::Adventure, NGameState::NGameState_BattleBegin);
    ASSERT_TRUE(NObjectTemplate::Find(NSceneGameRootGui::kPath)->Instantiate(battle->UI_Cam()));
    // A frame of zero length lets the screen start up without moving any timer on.
    eng::testing::RunFrames(1, 0.0f);
    ASSERT_TRUE(NSceneGameRootGui::sm_Instance);
    ASSERT_TRUE(NSceneGameRootGui::sm_Instance->m_SkillPresentDlgPrefab) << "the screen binds its banner";
    struct Case {
        NTeamFlag team;
        NSkillType type;
        bool pushed;
    };
    const Case cases[] = {
        {NTeamFlag::User, NSkillType::Use, true},
        {NTeamFlag::Enemy, NSkillType::Use, true},
        {NTeamFlag::User, NSkillType::Passive, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(eng::EnumName(c.team)) + " " + std::string(eng::EnumName(c.type)));
        auto* caster = eng::SceneObject::Create("Caster")->AddComponent<NPlayer>();
        caster->SetTeamFlag(c.team);
        caster->m_Ai = eng::Ref<NAiBase>(caster->Owner().AddComponent<NAiBase>());
        NSkillData skill;
        skill.m_SkillIndex = 10;
        skill.m_SkillType = c.type;
        skill.m_SkillNSID = "Skill_Name_Test";
        // Banners of earlier cases are still open, so each case compares with the count just
        // before its own skill.
        const std::size_t before = NSkillPresentGui::sm_PresentGuis.size();
        battle->OnNotify_OnSkill(caster, &skill, nullptr);
        // This has to be an ASSERT: the lines below take the last element, which would be the
        // wrong banner, or none at all, had nothing been pushed.
        ASSERT_EQ(NSkillPresentGui::sm_PresentGuis.size(), before + (c.pushed ? 1 : 0));
        if (!c.pushed) {
            continue;
        }
        NSkillPresentGui* banner = NSkillPresentGui::sm_PresentGuis.back().Get();
        ASSERT_NE(banner, nullptr);
        EXPECT_EQ(banner->TeamFlag(), c.team);
        EXPECT_EQ(banner->m_SkillName->Text(), "Fire Burst");
        // These widgets come from the template's own bindings; nothing in the test sets them.
        EXPECT_TRUE(banner->m_Frame && banner->m_CardPic && banner->m_Skill);
        EXPECT_EQ(battle->m_DialogList.back().Get(), banner) << "pushed as a dialog";
    }
    // One banner for each side: the passive skill, also cast by the user's side, added nothing to
    // the left count.
    EXPECT_EQ(battle->m_SkillPresentLeftCnt, 1);
    EXPECT_EQ(battle->m_SkillPresentRightCnt, 1);
    // Each closes on its own after a second of real time.
    eng::testing::RunFrames(61, 1.0f / 60.0f);
    // 61 steps of 1/60 s make about 1.017 s, just past the second a banner stays open.
    EXPECT_TRUE(NSkillPresentGui::sm_PresentGuis.empty());
    EXPECT_EQ(battle->m_SkillPresentLeftCnt, 0);
}

}  // namespace
