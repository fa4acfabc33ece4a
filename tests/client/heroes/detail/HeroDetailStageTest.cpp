// The hero detail stage (a hero handed over as an object: no request, model first, entry cut-scene, one
// camera fit) and the two sample scenes as the sample bundle lists them.
#include "client/app/NSceneStageRow.h"
#include "client/battle/screen/results/NUpdateAbilityInfo.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/heroes/detail/NHeroDetailManager.h"
#include "client/heroes/detail/NItemInvenGui.h"
#include "client/heroes/detail/NSceneHeroDetailRootGui.h"
#include "engine/cinema/CutScene.h"
#include "engine/core/SceneManager.h"
#include "tests/client/heroes/detail/DetailStageFixture.h"
#include "tests/support/BundleLists.h"

#include <algorithm>
#include <fstream>

namespace {

using namespace detailtest;

constexpr const char* kHeroRootPath = "bundle/gui/hero/NSceneHeroDetailRootGui.prefab";

// The stage's manager, counting the model loads that reach it.
class CountingHeroDetailManager : public NHeroDetailManager {
    ENG_CLASS(CountingHeroDetailManager, NHeroDetailManager)
public:
    // Counts first and then hands on to the base, so the stage still goes through its normal load
    // path. The counter rises when a model load ends, not when one is asked for.
    void OnEndInstanceAssetLoad() override {
        ++m_Loads;
        NHeroDetailManager::OnEndInstanceAssetLoad();
    }
    int m_Loads = 0;
};

ENG_OPERATIONS(CountingHeroDetailManager)

// A mercenary hero (not the player's) handed over to a hand-built hero detail stage: the manager with its
// unit, camera, look-from mark and a short entry cut-scene, and the root screen of the sample template.
class HeroDetailStageTest : public DetailStageTest {
public:
    void SetUp() override {
        DetailStageTest::SetUp();
        // Built straight from a record with id 501 and level 25 and never passed through File(),
        // so the tests can reach this hero only by handing the object over.
        m_Mercenary =
            std::make_shared<NCardInstance>(NCardInstance::FromNetCardInfo(DetailRecord(501, kMage, 25)));
    }
    // Builds the stage by hand and runs no frame itself, so every reference set below is in place
    // before the caller steps the first frame. The root screen is an object of its own, while the
    // unit, the look-from mark and the cut-scene hang under the manager's object. A test that
    // wants a second stage therefore has to destroy both the manager's object and the root.
    CountingHeroDetailManager* MakeHeroStage(bool withCutScene = true) {
        m_HeroRoot =
            NObjectTemplate::Find(kHeroRootPath)->Instantiate()->GetComponent<NSceneHeroDetailRootGui>();
        eng::SceneObject* object = eng::SceneObject::Create("NHeroDetailManager");
        m_HeroStage = object->AddComponent<CountingHeroDetailManager>();
        m_HeroStage->m_SessionPath = NClientContent::kSessionPath;
        // The zoom test adds this offset to the unit's view position when it works out the
        // expected camera target.
        m_HeroStage->m_CamTarOffset = {0.0f, 0.3f, 0.0f};
        eng::SceneObject* unit = eng::SceneObject::Create("DetailPlayer", object);
        // The ability goes on the object ahead of the player component and the two are not linked
        // by hand; the first test expects the root screen to show whatever the unit holds in
        // m_Ability.
        unit->AddComponent<NAbilityBase>();
        m_Unit = unit->AddComponent<NPlayer>();
        m_HeroStage->m_DetailPlayer = eng::Ref<NPlayer>(m_Unit);
        eng::SceneObject* camera = eng::SceneObject::Create("MainCamera");
        camera->SetLocalPosition({0.0f, 2.0f, -8.0f});
        m_Camera = camera->AddComponent<NMainCamera>();
        m_HeroStage->m_MainCamera = eng::Ref<NMainCamera>(m_Camera);
        eng::SceneObject* from = eng::SceneObject::Create("CamPosDetail", object);
        from->SetLocalPosition({0.0f, 1.6f, -6.0f});
        m_HeroStage->m_CamPosDetail = eng::Ref<eng::SceneObject>(from);
        // Without this block m_PresentCutScene stays empty and the camera is never fitted, which
        // is what the second test relies on. The short duration lets the tests that do wait for
        // the fit finish within their frame limit.
        if (withCutScene) {
            auto* intro = eng::SceneObject::Create("Intro", object)->AddComponent<eng::CutScene>();
            intro->SetDuration(0.2f);
            m_HeroStage->m_PresentCutScene = eng::Ref<eng::CutScene>(intro);
        }
        return m_HeroStage;
    }

    std::shared_ptr<NCardInstance> m_Mercenary;
    // A plain pointer that destroying the stage does not clear. After DestroyImmediate on its
    // owner it must not be used until MakeHeroStage has set it again.
    CountingHeroDetailManager* m_HeroStage = nullptr;
    NSceneHeroDetailRootGui* m_HeroRoot = nullptr;
};

TEST_F(HeroDetailStageTest, TheHandedOverHeroIsShownWithoutARequestAndTheCameraFitsOnceAfterTheCutScene) {
    // The history is cut down to the lobby alone, so the later check on ToSceneStage has just one
    // possible source.
    m_Session->ClearSceneStage();
    m_Session->PushSceneStage(S::SceneStage_Lobby);
    m_Session->SetCurrentStage(S::SceneStage_Lobby);
    NHeroDetailManager::SetCardInstance(m_Mercenary);
    // Taken before the stage exists and compared after the model has loaded. Comparing with this
    // baseline rather than with zero keeps the check independent of any request made during
    // set-up.
    const std::size_t reads = m_Server->PostCount("CardDetailInfo");
    MakeHeroStage();
    eng::testing::RunFrames(1);
    EXPECT_EQ(m_Session->CurrentStage(), S::SceneStage_HeroDetail);
    EXPECT_EQ(m_Session->ToSceneStage(), S::SceneStage_Lobby);
    ASSERT_TRUE(eng::testing::RunUntil([this] { return m_Unit->ExistModel(); }, 30));
    EXPECT_EQ(m_Unit->CardInst(), m_Mercenary.get());
    EXPECT_EQ(m_Server->PostCount("CardDetailInfo"), reads) << "no request";
    // Compares shared pointers, so the screen must hold the very object that was handed over; an
    // equal copy would fail.
    EXPECT_EQ(m_HeroRoot->m_UpdateCardInstInfo->Card_Inst(), m_Mercenary);
    EXPECT_EQ(m_HeroRoot->m_ItemInvenGui->CardInst(), m_Mercenary);
    EXPECT_EQ(m_HeroRoot->m_UpdateAbilityInfo->Ability(), m_Unit->m_Ability.Get());
    // Has to come before the wait below: it shows that the model is there while the camera fit is
    // still outstanding. Once RunUntil has returned, the flag is set and the order could no longer
    // be seen.
    EXPECT_FALSE(m_HeroStage->m_InitCamera) << "the cut-scene still plays";
    ASSERT_TRUE(eng::testing::RunUntil([this] { return m_HeroStage->m_InitCamera; }, 60));
    const auto& chase = m_Camera->ChaseList();
    EXPECT_TRUE(std::any_of(chase.begin(), chase.end(), [this](const eng::Ref<eng::SceneObject>& o) {
        return o.Get() == &m_Unit->Owner();
    }));
    // The same hero again changes nothing unless forced; a cached model rebuilds the unit at once.
    const int loads = m_HeroStage->m_Loads;
    m_HeroStage->UpdatePlayer(m_Mercenary, false);
    EXPECT_EQ(m_HeroStage->m_Loads, loads);
    // No frame runs between this call and the check, so the extra load has to be counted inside
    // the call itself.
    m_HeroStage->UpdatePlayer(m_Mercenary, true);
    EXPECT_EQ(m_HeroStage->m_Loads, loads + 1);
    // Leaving the stage forgets the hero: a later visit needs a new hand-over.
    eng::World::DestroyImmediate(&m_HeroStage->Owner());
    EXPECT_FALSE(NHeroDetailManager::CardInstance());
    EXPECT_FALSE(NHeroDetailManager::sm_Instance);
}

TEST_F(HeroDetailStageTest, WithoutAHeroOrACutSceneNothingIsLoadedOrFitted) {
    // The hero is held statically by the class rather than by a stage, so it is set to null
    // explicitly instead of trusting what ran before.
    NHeroDetailManager::SetCardInstance(nullptr);
    MakeHeroStage();
    // Nothing can be waited for when nothing should happen, so a fixed run of frames gives a wrong
    // load the time to show up.
    eng::testing::RunFrames(20);
    EXPECT_EQ(m_HeroStage->m_Loads, 0);
    EXPECT_FALSE(m_Unit->CardInst());
    eng::World::DestroyImmediate(&m_HeroStage->Owner());
    // The root is not a child of the manager's object and would otherwise stay beside the one the
    // next MakeHeroStage creates.
    eng::World::DestroyImmediate(&m_HeroRoot->Owner());

    // Must follow the destruction above, because a stage that goes away also drops the hero handed
    // over. This half does load the hero; only the camera fit is missing.
    NHeroDetailManager::SetCardInstance(m_Mercenary);
    MakeHeroStage(false);
    eng::testing::RunFrames(30);
    EXPECT_EQ(m_Unit->CardInst(), m_Mercenary.get());
    EXPECT_FALSE(m_HeroStage->m_InitCamera) << "no cut-scene: no fit";
}

TEST_F(HeroDetailStageTest, TheZoomFollowsTheUnitOnlyOnceItExists) {
    NHeroDetailManager::SetCardInstance(m_Mercenary);
    MakeHeroStage();
    ASSERT_TRUE(eng::testing::RunUntil([this] { return m_Unit->ExistModel(); }, 30));
    // A marker value that the notification has to overwrite, so a target left over from an earlier
    // update cannot pass for a fresh one.
    m_Camera->SetCamTarPos(eng::Vector3{7.0f});
    const float z = m_Camera->GetZoomRatio();
    m_HeroStage->OnNotify_CameraZoom();
    // The target blends from the view position plus offset at ratio 0 to the hit position at ratio
    // 1. At a ratio of 0.25 the hit position counts for a quarter and the rest for three quarters,
    // so the 0.3 height offset adds 0.225.
    const eng::Vector3 expected =
        m_Unit->GetHitPosition() * z + (m_Unit->GetViewPosition() + m_HeroStage->m_CamTarOffset) * (1.0f - z);
    EXPECT_EQ(m_Camera->CamTarPos(), expected);
    // Empties only the manager's reference; the unit itself still exists. The marker set next must
    // then survive the notification unchanged.
    m_HeroStage->m_DetailPlayer.Reset();
    m_Camera->SetCamTarPos(eng::Vector3{7.0f});
    m_HeroStage->OnNotify_CameraZoom();
    EXPECT_EQ(m_Camera->CamTarPos(), eng::Vector3{7.0f}) << "no unit: nothing";
}

// Back is exactly what the stage history yields, even when that is not the lobby; the lobby only when the
// history holds nothing; nothing during a fade.
TEST_F(HeroDetailStageTest, GoingBackTakesTheStageUnderThisOrTheLobby) {
    NHeroDetailManager::SetCardInstance(m_Mercenary);
    MakeHeroStage();
    // One frame lets the stage enter itself as the current one before the cases replace the
    // history.
    eng::testing::RunFrames(1);
    struct Case {
        const char* name;
        std::vector<S> history;
        bool fade;
        S back;
    };
    // The last entry of a history is the stage being left, so {Hero, HeroDetail} leads back to
    // Hero. The fade row repeats the first row's history, so only the fade can account for None.
    // It stands last, so no other case runs after a fade has started.
    const Case cases[] = {
        {"from the hero screen", {S::SceneStage_Hero, S::SceneStage_HeroDetail}, false, S::SceneStage_Hero},
        {"from the lobby", {S::SceneStage_Lobby, S::SceneStage_HeroDetail}, false, S::SceneStage_Lobby},
        {"with an empty history", {}, false, S::SceneStage_Lobby},
        {"during a fade", {S::SceneStage_Hero, S::SceneStage_HeroDetail}, true, S::SceneStage_None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetOutcome();
        // Drops the previous case's entries and whatever the stage pushed itself; the
        // empty-history row depends on this.
        m_Session->ClearSceneStage();
        for (S stage : c.history) {
            m_Session->PushSceneStage(stage);
        }
        if (c.fade) {
            NScreenFadeGui::StartScreenFadeGuiOut("");
        }
        m_HeroRoot->OnClick_PreStage();
        EXPECT_EQ(m_Session->ToSceneStage(), c.back);
    }
}

TEST_F(HeroDetailStageTest, TheSampleBundleListsBothScenesAndTheirTemplates) {
    for (const std::string& path : {std::string("bundle/gui/hero/NSceneDetailRootGui.prefab"),
                                    std::string("bundle/gui/hero/NSceneHeroDetailRootGui.prefab"),
                                    std::string("bundle/gui/hero/NRandomLevelResultDlg.prefab"),
                                    std::string("bundle/gui/hero/NPanelTitleHeroDlg.prefab"),
                                    std::string("bundle/gui/hero/NTranscendCheckGui.prefab"),
                                    std::string("bundle/gui/item/NRecommendItemDlg.prefab"),
                                    std::string("bundle/gui/shop/NOkPriceDlgPreFab.prefab")}) {
        // Exactly one match is wanted, so a missing entry and a doubled one both fail.
        EXPECT_EQ(testsupport::BundleListed("samples/bundle/gui/bundle.templates", path).size(), 1u) << path;
        EXPECT_TRUE(NObjectTemplate::Find(path)) << path;
    }
    struct Case {
        S stage;
        const char* path;
    };
    // Each scene path has to agree in three places: the bundle list, the scene manager and the
    // stage's row. Changing a kScenePath constant alone breaks this test.
    for (const Case& c : {Case{S::SceneStage_Detail, NDetailManager::kScenePath},
                          Case{S::SceneStage_HeroDetail, NHeroDetailManager::kScenePath},
                          Case{S::SceneStage_RandLevel, NDetailManager::kRandLevelScenePath},
                          Case{S::SceneStage_RandLevelPresent, NDetailManager::kRandLevelPresentScenePath}}) {
        SCOPED_TRACE(c.path);
        // Listed once as a whole line: "sceneRandLevel" begins "sceneRandLevelPresent" too.
        const std::vector<std::string> listed =
            testsupport::BundleListed("samples/bundle/scene/inlobby/bundle.templates", c.path);
        EXPECT_EQ(std::count(listed.begin(), listed.end(), std::string(c.path)), 1);
        EXPECT_TRUE(eng::SceneManager::Has(c.path));
        EXPECT_EQ(NSceneStageRow::Of(c.stage).path, c.path);
    }
}

// The sample scenes stand on their own: the detail scene shows the selected hero, the hero detail scene the
// hero handed over.
TEST_F(HeroDetailStageTest, TheSampleScenesShowTheirHero) {
    File({DetailRecord(11, kCore, 12)});
    m_Session->ClearSceneStage();
    m_Session->PushSceneStage(S::SceneStage_Hero);
    m_Session->SetSelectCardGuid("11");
    ASSERT_TRUE(eng::SceneManager::LoadScene(NDetailManager::kScenePath));
    ASSERT_TRUE(eng::testing::RunUntil(
        [] {
            // Looked up anew on every poll, since the instance may not exist yet while the scene
            // loads. The tests run from stage to unit to model so that nothing empty is
            // dereferenced.
            const NDetailManager* stage = NDetailManager::sm_Instance.Get();
            return stage && stage->m_DetailPlayer && stage->m_DetailPlayer->ExistModel();
        },
        60));
    NDetailManager* stage = NDetailManager::sm_Instance.Get();
    EXPECT_EQ(stage->m_DetailPlayer->CardInst(), Hero(11).get());
    // Index 3 is the prop that belongs to a kCore hero, so reordering the scene's prop list breaks
    // this check.
    EXPECT_TRUE(stage->m_PropList[3]->ActiveSelf()) << "the core prop";
    ASSERT_TRUE(NSceneDetailRootGui::sm_Instance);
    eng::testing::RunFrames(2);
    EXPECT_EQ(NSceneDetailRootGui::sm_Instance->m_CardGui->Card_Inst(), Hero(11));
    EXPECT_TRUE(NSceneDetailRootGui::sm_Instance->m_RandLevelBtn->ActiveSelf());

    // Handed over before the scene is loaded, so that the hero is already there when the stage
    // starts.
    NHeroDetailManager::SetCardInstance(m_Mercenary);
    ASSERT_TRUE(eng::SceneManager::LoadScene(NHeroDetailManager::kScenePath));
    // Waits for the camera fit and not just for the model, so it also needs the sample scene to
    // have an entry cut-scene; hence the higher limit of 120 frames.
    ASSERT_TRUE(eng::testing::RunUntil(
        [] {
            const NHeroDetailManager* heroStage = NHeroDetailManager::sm_Instance.Get();
            return heroStage && heroStage->m_InitCamera;
        },
        120));
    EXPECT_EQ(NHeroDetailManager::sm_Instance->m_DetailPlayer->CardInst(), m_Mercenary.get());
    ASSERT_TRUE(NSceneHeroDetailRootGui::sm_Instance);
    EXPECT_EQ(NSceneHeroDetailRootGui::sm_Instance->m_UpdateCardInstInfo->Card_Inst(), m_Mercenary);
}

}  // namespace
