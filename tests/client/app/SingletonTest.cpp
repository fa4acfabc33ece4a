/*
 * Checks two kinds of shared component, one that makes its object on first access and one that is
 * only ever found, and then a button that loads a scene behind a fade. The singleton tests compare
 * the world's object count before and after an access to tell making from finding. The button
 * tests build a camera with a loading screen and a button, and need one frame before the button
 * has found that screen.
 */
#include "client/app/LoadSceneButton.h"
#include "client/base/NSceneSingleton.h"
#include "client/base/Singleton.h"
#include "client/resources/LoadingScreen.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Screen.h"
#include "tests/support/ClientTest.h"

namespace {

class NMadeOnDemand : public Singleton<NMadeOnDemand> {
    ENG_CLASS(NMadeOnDemand, eng::Component)
};
ENG_OPERATIONS(NMadeOnDemand)

class NOnlyInScene : public NSceneSingleton<NOnlyInScene> {
    ENG_CLASS(NOnlyInScene, eng::Component)
};
ENG_OPERATIONS(NOnlyInScene)

class SingletonTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        // Both references are static and would otherwise carry over from a test run earlier in the
        // same process.
        NMadeOnDemand::instance.Reset();
        NOnlyInScene::sm_Instance.Reset();
    }
};

TEST_F(SingletonTest, SingletonMakesExactlyOneObjectOnFirstAccess) {
    const std::size_t before = eng::World::Get().ObjectCount();
    NMadeOnDemand* first = NMadeOnDemand::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Owner().Name(), "NMadeOnDemand");
    EXPECT_EQ(NMadeOnDemand::Instance(), first);
    EXPECT_EQ(eng::World::Get().ObjectCount(), before + 1);

    // One that a scene already holds is found, not made again.
    NMadeOnDemand::instance.Reset();
    EXPECT_EQ(NMadeOnDemand::Instance(), first);
    EXPECT_EQ(eng::World::Get().ObjectCount(), before + 1);
}

TEST_F(SingletonTest, SceneSingletonFindsButNeverMakes) {
    const std::size_t before = eng::World::Get().ObjectCount();
    EXPECT_EQ(NOnlyInScene::Instance(), nullptr);
    EXPECT_EQ(eng::World::Get().ObjectCount(), before);

    auto* held = eng::SceneObject::Create("Holder")->AddComponent<NOnlyInScene>();
    EXPECT_EQ(NOnlyInScene::Instance(), held);
    eng::World::DestroyImmediate(&held->Owner());
    // The reference was filled by the access above, so this shows that a destroyed component reads
    // as null and not as a stale pointer.
    EXPECT_EQ(NOnlyInScene::Instance(), nullptr);
}

class LoadSceneButtonTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        eng::SceneManager::Register("Scenes/sceneTarget", [](eng::Scene&) {});
        // The scene just registered is the last one, so its index is the count less one. This has
        // to be read before another scene is registered.
        m_TargetIndex = eng::SceneManager::SceneCount() - 1;
        eng::SceneObject* camera = eng::SceneObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<eng::Camera>();
        m_Screen = camera->AddComponent<LoadingScreen>();
        // Half a second is 30 frames at 60 steps a second, long enough to look at the fade
        // half-way.
        m_Screen->fadeTime = 0.5f;
        m_Button = eng::SceneObject::Create("Button")->AddComponent<LoadSceneButton>();
        m_Button->SceneID = m_TargetIndex;
        // The set-up never links the button to the loading screen; the button has found it by the
        // end of this frame.
        eng::testing::RunFrames(1);
    }
    int m_TargetIndex = 0;
    LoadingScreen* m_Screen = nullptr;
    LoadSceneButton* m_Button = nullptr;
};

TEST_F(LoadSceneButtonTest, SceneLoadsOnlyOnceTheFadeIsOpaque) {
    ASSERT_EQ(m_Button->LS.Get(), m_Screen);
    m_Button->StartLoading();
    eng::testing::RunFrames(10);  // about a third of the fade
    EXPECT_GT(m_Screen->fadeCol.a, 0.0f);
    EXPECT_LT(m_Screen->fadeCol.a, 1.0f);
    EXPECT_NE(eng::SceneManager::ActiveScene().Name(), "sceneTarget");

    ASSERT_TRUE(
        eng::testing::RunUntil([] { return eng::SceneManager::ActiveScene().Name() == "sceneTarget"; }));
}

TEST_F(LoadSceneButtonTest, WithoutALoadingScreenTheSceneLoadsAtOnce) {
    // Has to come after the set-up's frame, in which the button finds the screen by itself.
    m_Button->LS.Reset();
    m_Button->StartLoading();
    eng::testing::RunFrames(1);
    EXPECT_EQ(eng::SceneManager::ActiveScene().Name(), "sceneTarget");
}

TEST_F(LoadSceneButtonTest, FKeySwitchesFullScreen) {
    const bool full = eng::Screen::FullScreen();
    eng::Input::PressKey(eng::KeyCode::F);
    eng::testing::RunFrames(1);
    EXPECT_NE(eng::Screen::FullScreen(), full);
    // The screen mode is shared by the whole process, so it is put back for the tests that follow.
    eng::Screen::Reset();
}

}  // namespace
