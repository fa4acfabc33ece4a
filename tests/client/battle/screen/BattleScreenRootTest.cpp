/*
 * Checks the root of the battle screen piece by piece: the wave bar, the panel registry's error
 * logs, the fading of a frame, and the boss gauge that replaces part of the top row. The tests
 * attach only the child objects they need to a bare root, because the screen's full template is
 * not instantiated here. The stage and the enemy must exist before the root's first frame, since
 * the wave markers are already settled after it. Later frames then move the bar and the fades by
 * known amounts of time.
 */
#include "client/battle/screen/NDeckInfoGui.h"
#include "client/battle/screen/NSceneGameRootGui.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NConstants.h"
#include "client/data/NStageData.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSlider.h"
#include "engine/gui/GuiTweenAlpha.h"
#include "engine/gui/GuiWidget.h"
#include "engine/testing/Testing.h"
#include "tests/client/battle/BattleFixture.h"
#include "tests/support/BattleAttempt.h"

#include <gtest/gtest.h>

namespace {

using battletest::BattleTest;

class BattleScreenRootTest : public BattleTest {
protected:
    // A screen with a wave bar of the given number of markers, started.
    NSceneGameRootGui* MakeRoot(int markers) {
        // The bar and its markers are attached before any frame runs, so the screen finds them
        // when it starts.
        auto* root = eng::SceneObject::Create("Root")->AddComponent<NSceneGameRootGui>();
        eng::SceneObject* bar = eng::SceneObject::Create("GameProgress", &root->Owner());
        root->m_GameProgress = eng::Ref<eng::GuiSlider>(bar->AddComponent<eng::GuiSlider>());
        for (int at = 0; at < markers; ++at) {
            root->m_GameProgressPoint.emplace_back(eng::SceneObject::Create("Point", bar));
        }
        // A frame of zero length starts the screen without moving the bar, which leaves the first
        // timed frame of a test to be measured from the beginning.
        eng::testing::RunFrames(1, 0.0f);
        return root;
    }
    // Fills the first slots in order and leaves the rest empty, which is how a shorter wave list
    // looks. There are three slots, so waves must lie between 0 and 3.
    static NStageData Stage(NGameMode mode, int waves) {
        NStageData row;
        row.m_GameMode = mode;
        std::optional<NSpawnTroopData>* slots[] = {&row.m_SpawnWaveTroop0, &row.m_SpawnWaveTroop1,
                                                   &row.m_SpawnWaveTroop2};
        for (int at = 0; at < waves; ++at) {
            *slots[at] = NSpawnTroopData();
        }
        return row;
    }
    // Hidden markers stay in the list, so its size says nothing about how many waves are
    // displayed.
    static int ShownMarkers(const NSceneGameRootGui& root) {
        int shown = 0;
        for (const eng::Ref<eng::SceneObject>& point : root.m_GameProgressPoint) {
            shown += point->ActiveSelf() ? 1 : 0;
        }
        return shown;
    }
};

TEST_F(BattleScreenRootTest, TheWaveBarMarksOneWavePerSpawnListEntryAndClimbsTowardTheWaveReached) {
    struct Case {
        const char* name;
        NGameMode mode;
        int spawnWaves;
        int markers;
        int waveIndex;
        int shown;
        float target;
    };
    // Invasions always count three waves and guild wars one, whatever the list holds; with fewer markers
    // than waves none shows; the death temple fills by its 20 survival waves.
    const Case cases[] = {
        {"adventure, 3 waves, wave 2 of 3", NGameMode::Adventure, 3, 5, 1, 3, 2.0f / 3.0f},
        {"too few markers", NGameMode::Adventure, 3, 2, 0, 0, 1.0f / 3.0f},
        {"invasion", NGameMode::Invade, 1, 5, 0, 3, 1.0f / 3.0f},
        {"guild war", NGameMode::GuildWar, 3, 5, 0, 1, 1.0f},
        {"death temple", NGameMode::DeathTemple, 2, 5, 3, 2, 4.0f / 20.0f},
    };
    // The wave index counts from zero, so the target is (index + 1) / waves: index 1 of 3 waves
    // gives 2/3, and index 3 in the death temple gives 4/20.
    for (const Case& c : cases) {
        testsupport::SetTriedStage(Stage(c.mode, c.spawnWaves));
        battletest::TestEnemy* enemy = MakeEnemy();
        enemy->m_WaveIndex = c.waveIndex;
        NSceneGameRootGui* root = MakeRoot(c.markers);
        EXPECT_EQ(ShownMarkers(*root), c.shown) << c.name;
        // One full bar per second of game time: a tenth of a second moves it a tenth at most.
        eng::testing::RunFrames(1, 0.1f);
        // The smallest target is 0.2, so after a tenth of a second each case still stands at 0.1,
        // on its way up.
        EXPECT_NEAR(root->m_GameProgress->Value(), std::min(c.target, 0.1f), 1e-4f) << c.name;
        // Two more seconds are enough for even a full bar, so an overshoot would show here.
        eng::testing::RunFrames(20, 0.1f);
        EXPECT_NEAR(root->m_GameProgress->Value(), c.target, 1e-4f) << c.name << ": never past the wave";
        // Both go at once, before the next case builds its own screen and enemy, so that neither
        // is picked up in place of the new ones.
        eng::World::DestroyImmediate(&root->Owner());
        eng::World::DestroyImmediate(&enemy->Owner());
    }
}

TEST_F(BattleScreenRootTest, ThePanelRegistryLogsWhatIsMissingAndReturnsNothing) {
    // Built without any child object, so the group that ClearGameGui works on is unset.
    auto* root = eng::SceneObject::Create("Root")->AddComponent<NSceneGameRootGui>();
    // Has to exist before the calls below, as it is the source of the messages checked at the end.
    eng::testing::LogCapture logs;
    // The argument's type selects the overload: an empty optional stands for an unassigned
    // template, a string view for a path that leads to none.
    EXPECT_EQ(root->AddGameGui(std::optional<NObjectTemplate>()), nullptr);
    EXPECT_EQ(root->SetGameGui(std::optional<NObjectTemplate>()), nullptr);
    EXPECT_EQ(root->AddGameGui(std::string_view("bundle/gui/ingame/NoSuchPanel")), nullptr);
    root->ClearGameGui();
    EXPECT_TRUE(logs.Contains(eng::LogLevel::Error, "NSceneGameRootGui::AddGameGui::guiRes is null."));
    EXPECT_TRUE(logs.Contains(eng::LogLevel::Error, "NSceneGameRootGui::SetGameGui::guiRes is null."));
    EXPECT_TRUE(logs.Contains(eng::LogLevel::Error, "not exist bundle/gui/ingame/NoSuchPanel"));
    EXPECT_TRUE(
        logs.Contains(eng::LogLevel::Error, "NSceneGameRootGui::ClearGameGui::m_GameStepGroup is null."));
}

TEST_F(BattleScreenRootTest, AFrameFadesOnlyWhenItsRequestedVisibilityChanges) {
    auto* root = eng::SceneObject::Create("Root")->AddComponent<NSceneGameRootGui>();
    eng::SceneObject* frame = eng::SceneObject::Create("DeckInfoFrame", &root->Owner());
    frame->AddComponent<eng::GuiWidget>();
    auto* fade = frame->AddComponent<eng::GuiTweenAlpha>();
    fade->SetDuration(0.2f);
    // Switched off first, so that an enabled fade below can only have been started by
    // ShowDeckInfo.
    fade->SetEnabled(false);
    root->m_DeckInfoGroup = eng::Ref<eng::SceneObject>(frame);
    root->ShowDeckInfo(false);
    EXPECT_TRUE(fade->Enabled());
    EXPECT_FLOAT_EQ(fade->To(), 0.0f);
    EXPECT_TRUE(frame->ActiveSelf()) << "the fade hides it, not the activation";
    // Half a second, well past the fade's 0.2, so the first fade has run out.
    eng::testing::RunFrames(10, 0.05f);
    // Off again by hand: if the repeated request restarted the fade, the check after it would see
    // it enabled.
    fade->SetEnabled(false);
    root->ShowDeckInfo(false);
    EXPECT_FALSE(fade->Enabled()) << "asked twice: nothing runs";
    root->ShowDeckInfo(true);
    EXPECT_TRUE(fade->Enabled());
    EXPECT_FLOAT_EQ(fade->To(), 1.0f);
}

TEST_F(BattleScreenRootTest, ABossGaugeTakesThePlaceOfTheNameTheWaveBarAndTheDropsUntilItGoes) {
    // The screen's own templates, the boss gauge among them.
    NSceneGameRootGui::RegisterTemplate();
    MakeBattle(NGameMode::Adventure, NGameState::NGameState_BattleBegin);
    // The bar is needed only as something to hide, so it gets no markers.
    NSceneGameRootGui* root = MakeRoot(0);
    root->m_StageName = eng::Ref<eng::GuiLabel>(
        eng::SceneObject::Create("StageName", &root->Owner())->AddComponent<eng::GuiLabel>());
    root->m_objTime = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("objTime", &root->Owner()));
    root->m_Grid_DropIcon = eng::Ref<eng::GuiGrid>(
        eng::SceneObject::Create("Grid_DropIcon", &root->Owner())->AddComponent<eng::GuiGrid>());
    auto* boss = eng::SceneObject::Create("Boss")->AddComponent<NPlayer>();
    // Reads the four parts in the order name, wave bar, clock, drops; the expected lists below
    // follow that order.
    const auto shown = [root] {
        return std::vector<bool>{root->m_StageName->Owner().ActiveSelf(),
                                 root->m_GameProgress->Owner().ActiveSelf(), root->m_objTime->ActiveSelf(),
                                 root->m_Grid_DropIcon->Owner().ActiveSelf()};
    };
    root->CreateBossVitalGauge(boss);
    ASSERT_TRUE(root->IsBossVitalGauge());
    // The search includes inactive children, so the gauge is found even if it has not been
    // activated yet.
    const NDeckInfoGui* gauge = root->m_BossVitalGaugeObj->GetComponentInChildren<NDeckInfoGui>(true);
    ASSERT_NE(gauge, nullptr);
    EXPECT_EQ(gauge->AttachPlayer(), boss);
    // These parts come from the registered gauge template; the test itself attaches none of them.
    EXPECT_TRUE(gauge->m_SpHp && gauge->m_SpMana && gauge->m_BuffGrid);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true, false}))
        << "the clock shows instead of the bar";
    // Removing the gauge reverses all four parts together: the clock goes, and the name, the bar
    // and the drops return.
    root->ClaerBossVitalGaugeObj();
    EXPECT_FALSE(root->IsBossVitalGauge());
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, false, true}));
}

}  // namespace
