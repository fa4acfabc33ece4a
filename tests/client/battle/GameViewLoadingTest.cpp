#include "client/battle/realtime/input/NCinemaHandle.h"
#include "client/battle/viewer/NGameViewLoadingManager.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/data/NSuccessorData.h"
#include "client/model/NCardInstance.h"
#include "client/net/session/NSession.h"
#include "client/resources/AssetLoader.h"
#include "tests/client/battle/BattleFixture.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using battletest::BattleTest;

// The preview's loading with the hand-over to the loader left out, so that its lists can be read.
class HeldGameViewLoading : public NGameViewLoadingManager {
    ENG_CLASS(HeldGameViewLoading, NGameViewLoadingManager)
public:
    void StartDownloadAndLoad() override {}
};

}  // namespace

ENG_OPERATIONS(HeldGameViewLoading)

namespace {

class GameViewLoadingTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        m_Data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
        const char* paths[] = {"bundle/model/hero_a.prefab", "bundle/model/hero_b.prefab",
                               "bundle/model/hero_b_heir.prefab"};
        for (int id = 1; id <= 3; ++id) {
            m_Data->m_StringDataMap.Insert(id, std::make_shared<std::string>(paths[id - 1]));
        }
        m_Data->m_StringDataLoad = true;
        NSuccessorData heir;
        heir.m_SuccessorIndex = 9;
        heir.m_ModelPath = 3;
        testsupport::SetTableRows(m_Data->m_SuccessorDataLoad, m_Data->m_SuccessorDataMap, {heir},
                                  &NSuccessorData::m_SuccessorIndex);
    }
    void TearDown() override {
        testsupport::SetTableRows(m_Data->m_SuccessorDataLoad, m_Data->m_SuccessorDataMap, {},
                                  &NSuccessorData::m_SuccessorIndex);
        BattleTest::TearDown();
    }
    // A selected hero with its own row: its model by string id, its successor's model by row 9.
    static std::shared_ptr<NCardInstance> Hero(int modelPath, bool successor) {
        auto row = std::make_shared<NCardData>();
        row->m_CardIndex = 3000 + modelPath;
        row->m_ModelPath = modelPath;
        row->m_SuccessorIdx = 9;
        auto hero = std::make_shared<NCardInstance>(std::shared_ptr<const NCardData>(row));
        if (successor) {
            hero->m_NetCardInfo.card_heir_level = 100;
        }
        return hero;
    }
    NDataManager* m_Data = nullptr;
};

TEST_F(GameViewLoadingTest, OnlyTheSelectedHeroesAreRegistered) {
    Attempt(NGameMode::GameView);
    NGameViewLoadingManager* loading = MakeScreen<NGameViewLoadingManager>();
    NSession* session = NSession::sm_Session();
    ASSERT_NE(session, nullptr);
    session->m_SelectCardInstList = {Hero(1, false), nullptr, std::make_shared<NCardInstance>(),
                                     Hero(2, true)};
    eng::testing::RunFrames(1, 0.0f);
    EXPECT_EQ(session->CurrentStage(), NSceneStage::SceneStage_GameViewLoading);
    // A successor is shown with the successor's model and keeps the plain hero's skill resources; the
    // heroes without a row add nothing.
    EXPECT_EQ(loading->m_LoadBundleTag, (std::vector<std::string>{"hero_a", "hero_b_heir", "hero_b"}));
}

TEST_F(GameViewLoadingTest, AnEmptySelectionRegistersNoHero) {
    Attempt(NGameMode::GameView);
    NGameViewLoadingManager* loading = MakeScreen<NGameViewLoadingManager>();
    NSession::sm_Session()->m_SelectCardInstList.clear();
    eng::testing::RunFrames(1, 0.0f);
    EXPECT_TRUE(loading->m_LoadBundleTag.empty());
}

// The preview battle opens the units' gauges and the wave goal on demand; without their preloads the loading
// lets the interface bundle go and the battle shows "This screen could not be opened".
TEST_F(GameViewLoadingTest, ThePreviewKeepsTheBattleScreensItOpens) {
    Attempt(NGameMode::GameView);
    MakeScreen<HeldGameViewLoading>();
    NSession::sm_Session()->m_SelectCardInstList = {Hero(1, false)};
    eng::testing::RunFrames(1, 0.0f);
    ASSERT_TRUE(AssetLoader::sm_Instance);
    const std::vector<GameLoad::PreloadObject>& preloads = AssetLoader::sm_Instance->PreloadObject();
    for (const char* path :
         {"bundle/gui/ingame/NVitalGaugePreFab.prefab", "bundle/gui/ingame/NEnemyVitalGaugePreFab.prefab",
          "bundle/gui/ingame/NWavePurposeGuiPreFab.prefab"}) {
        const auto found = std::find_if(preloads.begin(), preloads.end(),
                                        [&path](const auto& entry) { return entry.load_key == path; });
        ASSERT_NE(found, preloads.end()) << path;
        EXPECT_TRUE(found->use_caching) << path;
        // Kept for the preview's battle only: leaving it lets the screens go.
        EXPECT_EQ(found->destroyType, GameLoad::CachingType::Mortality_LoadStep) << path;
    }
}

TEST_F(GameViewLoadingTest, ACinematicPathFromTheTablesMustStayInsideTheBundles) {
    NCinemaHandle* handle = eng::SceneObject::Create("Unit")->AddComponent<NCinemaHandle>();
    eng::testing::LogCapture log;
    for (const char* path : {"/etc/passwd", "bundle/../../secret.prefab"}) {
        EXPECT_EQ(handle->PlayCine(path, eng::Vector3(1.0f), 1.0f, true, false), nullptr) << path;
    }
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 2u);
    EXPECT_FALSE(handle->IsPlayingCine());
}

}  // namespace
