#include "client/data/NConstants.h"
#include "client/gui/NScreenFadeGui.h"
#include "engine/core/Scene.h"
#include "engine/gui/GuiEventListener.h"
#include "engine/gui/GuiWidget.h"
#include "engine/input/Input.h"
#include "tests/support/ClientTest.h"

namespace {

class ClickCounter : public eng::Component, public eng::GuiEventListener {
public:
    void OnClick() override { ++m_Clicks; }
    int m_Clicks = 0;
};

class ScreenFadeTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        m_Manager = MakeScreen();
        eng::testing::RunFrames(1);
        m_Session = NSession::sm_Session();
        m_Session->SetCurrentStage(NSceneStage::SceneStage_Logo);
    }
    NManagerBase* m_Manager = nullptr;
    NSession* m_Session = nullptr;
};

TEST_F(ScreenFadeTest, FadeOutBlocksTapsUntilTheScreenHasChanged) {
    eng::SceneObject* button = eng::SceneObject::Create("Button", m_Manager->UI_Cam());
    button->SetLayer(NClientContent::kUiLayer);
    auto* widget = button->AddComponent<eng::GuiWidget>();
    widget->SetDimensions(100, 100);
    widget->SetCollider(true);
    auto* counter = button->AddComponent<ClickCounter>();
    ASSERT_TRUE(eng::testing::TapWidget("UI Root/UI Camera/Button"));
    EXPECT_EQ(counter->m_Clicks, 1);

    eng::SceneManager::Register(
        NClientContent::kPatchScenePath, [](eng::Scene&) {}, 3);
    m_Session->SetToSceneStage(NSceneStage::SceneStage_Patch);
    m_Manager->LoadToSceneStage();
    ASSERT_TRUE(NManagerBase::IsScreenFadePresent());
    eng::Vector2 point;
    ASSERT_TRUE(eng::testing::WidgetScreenPoint("UI Root/UI Camera/Button", point));
    for (int i = 0; i < 5; ++i) {
        eng::Input::Tap(point);
        eng::testing::RunFrames(1);
    }
    EXPECT_EQ(counter->m_Clicks, 1);
    // The new scene waits for the end of the fade-out (0.3 s of real time) before it shows.
    EXPECT_EQ(eng::SceneManager::ActiveScene().Name(), "");
    eng::Time::SetTimeScale(0.0f);
    ASSERT_TRUE(
        eng::testing::RunUntil([] { return eng::SceneManager::ActiveScene().Name() == "scenePatch"; }, 40));
    EXPECT_GE(eng::Time::UnscaledTime(), 0.3);
    eng::testing::RunFrames(1);  // the loader sees the load done on the next frame
    EXPECT_EQ(NScreenFadeGui::sm_Instance->FadeType(), NScreenFadeGui::NFadeType::NFadeType_In);
    ASSERT_TRUE(eng::testing::RunUntil([] { return !NManagerBase::IsScreenFadePresent(); }, 40));
}

TEST_F(ScreenFadeTest, AMissingSceneFadesBackInAndStaysOnTheCurrentStage) {
    for (bool parallel : {true, false}) {
        SCOPED_TRACE(parallel ? "parallel loading" : "loading after the fade-out");
        NConstantsCS::USE_ASYNC_SCENE_LOAD = parallel;
        eng::testing::LogCapture log;
        m_Session->SetToSceneStage(NSceneStage::SceneStage_Title);  // a bundled scene, not loaded here
        m_Manager->LoadToSceneStage();
        ASSERT_TRUE(NManagerBase::IsScreenFadePresent());
        ASSERT_TRUE(eng::testing::RunUntil([] { return !NManagerBase::IsScreenFadePresent(); }, 120));
        EXPECT_TRUE(log.Contains(
            eng::LogLevel::Error,
            "GameLoader::CreateLoadLevelOperation - scene not found bundle/scene/intitle/sceneTitle"));
        EXPECT_EQ(NManagerBase::sm_BaseInstance.Get(), m_Manager);
        EXPECT_EQ(m_Session->ToSceneStage(), NSceneStage::SceneStage_Logo);
        EXPECT_EQ(m_Manager->UI_Cam()->FindChild("NScreenBlockGuiPrefab"), nullptr);
    }
}

TEST_F(ScreenFadeTest, TwoFadeOutsKeepOneFadeAndOneBlockAndAFadeInAloneShowsNothing) {
    NScreenFadeGui::StartScreenFadeGuiIn();
    EXPECT_FALSE(NManagerBase::IsScreenFadePresent());
    EXPECT_NE(AssetLoader::GetCaching<NObjectTemplate>(NConstants::NScreenFadeGui_Path), nullptr);

    NScreenFadeGui::StartScreenFadeGuiOut("");
    eng::testing::RunFrames(10);
    NScreenFadeGui* fade = NScreenFadeGui::sm_Instance.Get();
    NScreenFadeGui::StartScreenFadeGuiOut("");
    EXPECT_EQ(NScreenFadeGui::sm_Instance.Get(), fade);
    EXPECT_FLOAT_EQ(fade->m_FadeToPos, 0.0f);
    eng::testing::RunFrames(1);
    int blocks = 0;
    eng::SceneObject* camera = m_Manager->UI_Cam();
    for (int i = 0; i < camera->ChildCount(); ++i) {
        blocks += camera->GetChild(i)->Name() == "NScreenBlockGuiPrefab" ? 1 : 0;
    }
    EXPECT_EQ(blocks, 1);
}

TEST_F(ScreenFadeTest, PublisherPicksTheFadeTemplateVariant) {
    struct Case {
        NSession::Publisher publisher;
        const char* path;
    };
    const Case cases[] = {
        {NSession::Publisher::Varento, "Resources/Prefabs/UI/Etc/NScreenFadeGuiPreFab.prefab"},
        {NSession::Publisher::Kelvoa, "Resources/Prefabs/UI/Etc/NScreenFadeGuiPreFab_TW.prefab"},
        {NSession::Publisher::Tarn, "Resources/Prefabs/UI/Etc/NScreenFadeGuiPreFab_JP.prefab"},
    };
    for (const Case& c : cases) {
        m_Session->m_publisher = c.publisher;
        EXPECT_EQ(NScreenFadeGui::GetScreenFadeGui_Path(), c.path);
    }
}

}  // namespace
