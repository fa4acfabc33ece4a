/*
 * Runs the client's start-up from its first scene and checks the order of scenes, the hand-over
 * from logo to patch, the clean-up on a restart and the question for storage permissions. A
 * listener gathers the names of loaded scenes in order, and the tests step a few frames at a time
 * and compare that list. The manager in charge is read from the shared base instance and cast to
 * the expected type, so a null result means that another one, or none, is in charge. Session,
 * settings and permissions have to be prepared before the first scene is loaded, because start-up
 * reads them in its first frames.
 */
#include "client/app/NApplication.h"
#include "client/app/NDontDestoryManager.h"
#include "client/gui/NScreenFadeGui.h"
#include "client/app/NPacthManager.h"
#include "client/net/platform/NPermissionGui.h"
#include "client/net/platform/NPermissionInterface.h"
#include "engine/i18n/TermStore.h"
#include "engine/platform/LocalPermissions.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformConfig.h"
#include "engine/prefs/Settings.h"
#include "engine/prefs/SettingsStore.h"
#include "engine/scene3d/Screen.h"
#include "engine/core/Scene.h"
#include "engine/video/VideoPlayer.h"
#include "tests/support/ClientTest.h"

#include <string>
#include <vector>

namespace {

class StartupChainTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        m_Listener = eng::SceneManager::AddSceneLoadedListener(
            [this](eng::Scene& scene) { m_Scenes.push_back(scene.Name()); });
    }
    void TearDown() override {
        // The listener writes into this fixture, so it must be gone before the fixture is.
        eng::SceneManager::RemoveSceneLoadedListener(m_Listener);
        ClientTest::TearDown();
    }
    std::vector<std::string> m_Scenes;
    int m_Listener = 0;
};

TEST_F(StartupChainTest, FirstSceneReachesThePatchStageThroughTheLogoVideoAndTheFade) {
    eng::SceneManager::LoadScene(NClientContent::kFirstScenePath);
    // One scene loads per frame here: the start, the persistent objects, then the logo.
    eng::testing::RunFrames(3);
    EXPECT_EQ(m_Scenes, (std::vector<std::string>{"sceneStart", "sceneDontDestory", "sceneLogo"}));
    // The persistent objects stayed; the first scene's manager went with its scene.
    EXPECT_TRUE(AssetLoader::sm_Instance);
    EXPECT_FALSE(NDontDestoryManager::sm_Instance);
    eng::testing::RunFrames(1);
    auto* logo = dynamic_cast<NLogoManager*>(NManagerBase::sm_BaseInstance.Get());
    ASSERT_NE(logo, nullptr);
    ASSERT_TRUE(logo->m_VideoPlayer);
    EXPECT_EQ(logo->m_VideoPlayer->Clip().name, "logo_varento");
    EXPECT_EQ(logo->m_DialogList.size(), 1u);

    // The video plays its length; only then does the fade cover the logo and the patch scene follow.
    eng::testing::RunFrames(60);
    EXPECT_EQ(logo->m_Step, 2);
    EXPECT_FALSE(NManagerBase::IsScreenFadePresent());
    ASSERT_TRUE(eng::testing::RunUntil([] { return NManagerBase::IsScreenFadePresent(); }, 300));
    EXPECT_EQ(logo->m_Step, 3);
    // From here on the logo pointer must not be read, as its manager has given way to that of the
    // patch scene.
    ASSERT_TRUE(eng::testing::RunUntil(
        [] { return dynamic_cast<NPacthManager*>(NManagerBase::sm_BaseInstance.Get()); }, 60));
    EXPECT_EQ(m_Scenes.back(), "scenePatch");
    eng::testing::RunFrames(1);
    EXPECT_EQ(NSession::sm_Session()->CurrentStage(), NSceneStage::SceneStage_Patch);
    EXPECT_EQ(NSession::sm_Session()->m_LastSceneName, "Resources/Scenes/scenePatch");
    // The fade-in ends and takes the fade object with it.
    ASSERT_TRUE(eng::testing::RunUntil([] { return !NManagerBase::IsScreenFadePresent(); }, 60));
    // Two more seconds show that nothing loads after the patch scene: the start, the persistent
    // objects, the logo and the patch make four.
    eng::testing::RunFrames(120);
    EXPECT_EQ(m_Scenes.size(), 4u);
}

TEST_F(StartupChainTest, SessionWakesWithTheFirstSceneSoStartUpLogsNoError) {
    // Capturing begins before the first load, so that errors from the earliest frames are caught
    // too.
    eng::testing::LogCapture log;
    eng::SceneManager::LoadScene(NClientContent::kFirstScenePath);
    eng::testing::RunFrames(2);
    // The start-up manager's first frame has read it; it is never the current manager that could make one.
    NSession* session = NSession::Existing();
    ASSERT_NE(session, nullptr);
    eng::testing::RunFrames(2);
    EXPECT_EQ(m_Scenes.back(), "sceneLogo");
    // The same pointer two frames later shows that going on to the logo did not replace the
    // session.
    EXPECT_EQ(NSession::Existing(), session);
    for (const eng::testing::LogCapture::Line& line : log.Lines()) {
        EXPECT_NE(line.level, eng::LogLevel::Error) << line.text;
    }
}

TEST_F(StartupChainTest, PublisherWithoutLogoLeavesForThePatchOnTheFirstFrameOnce) {
    // Replaces the session's template with one that carries this publisher. It has to happen
    // before the first scene loads, because the session is made from the template as that scene
    // starts.
    NObjectTemplate::Register(NClientContent::kSessionPath, "", [](eng::SceneObject& root) {
        root.AddComponent<NSession>()->m_publisher = NSession::Publisher::Tarn;
    });
    eng::SceneManager::LoadScene(NClientContent::kFirstScenePath);
    // Three frames lead to the logo scene and the fourth is the first in which its manager can
    // act.
    eng::testing::RunFrames(4);
    auto* logo = dynamic_cast<NLogoManager*>(NManagerBase::sm_BaseInstance.Get());
    ASSERT_NE(logo, nullptr);
    // With no logo to show, the manager has already left the normal steps: its dialog list is
    // empty and the fade has begun.
    EXPECT_EQ(logo->m_Step, -2);
    EXPECT_TRUE(logo->m_DialogList.empty());
    EXPECT_TRUE(NManagerBase::IsScreenFadePresent());
    ASSERT_TRUE(eng::testing::RunUntil([&] { return m_Scenes.back() == "scenePatch"; }, 60));
    // A request repeated on later frames would load the patch scene again within this second and
    // raise the count.
    eng::testing::RunFrames(60);
    EXPECT_EQ(std::count(m_Scenes.begin(), m_Scenes.end(), "scenePatch"), 1);
}

TEST_F(StartupChainTest, RestartClearsTheBundleStateBeforeTheLogoAndAFirstStartDoesNot) {
    for (bool restart : {false, true}) {
        SCOPED_TRACE(restart ? "restart" : "first start");
        eng::testing::ResetEngine();
        NClientContent::Register();
        eng::SceneManager::LoadScene(NClientContent::kFirstScenePath);
        // Two frames reach the persistent objects but not yet the logo, which loads in the third.
        // The cache entry and the flags below must be set in this gap, so that the logo finds
        // them.
        eng::testing::RunFrames(2);
        // A marker entry: whether it is still there afterwards tells if the bundle state was
        // cleared.
        AssetLoader::AddCaching("bundle/gui/etc/Any.prefab", std::make_shared<const NObjectTemplate>(),
                                GameLoad::CachingType::Mortality_LoadStep);
        NLogoManager::sm_ClearAll = restart;
        // The bundle state exists only with the bundle system on.
        AssetLoader::sm_Instance->m_TotalPackage = false;
        eng::testing::RunFrames(2);
        // The entry must be gone after a restart and still be there after a first start, so one
        // comparison covers both runs.
        EXPECT_EQ(AssetLoader::GetCaching<NObjectTemplate>("bundle/gui/etc/Any.prefab") == nullptr, restart);
        // The flag is used up by the logo, or the next pass through the logo would clear the
        // bundle state again.
        EXPECT_FALSE(NLogoManager::sm_ClearAll);
    }
}

// The first scene records the phone screen and the default language, and moves on after one frame when the
// storage permissions need no question.
TEST_F(StartupChainTest, TheFirstSceneRecordsTheDeviceAndMovesOnAfterOneFrame) {
    // Language and phone screen are emptied first, so the values found later can only come from
    // start-up.
    eng::TermStore::Get().SetCurrentLanguage("");
    NApplication::SetPhoneScreen({0.0f, 0.0f});
    // Read before the scene loads, because start-up may go on to change the resolution.
    const eng::Vector2 screen(static_cast<float>(eng::Screen::Width()), static_cast<float>(eng::Screen::Height()));
    eng::SceneManager::LoadScene(NClientContent::kFirstScenePath);
    eng::testing::RunFrames(2);
    EXPECT_EQ(NApplication::PhoneScreen(), screen) << "stored before the graphics quality picks a resolution";
    EXPECT_EQ(eng::TermStore::Get().CurrentLanguage(), "日本語");
    EXPECT_FALSE(NPermissionGui::sm_Instance) << "granted permissions are not asked";
    EXPECT_EQ(m_Scenes, (std::vector<std::string>{"sceneStart", "sceneDontDestory"}));
}

// A storage permission never answered and not granted is asked first; start-up waits for the answer, which
// is stored, opens the settings page only for a permission denied for good, and then moves on.
TEST_F(StartupChainTest, TheStoragePermissionsAreAskedAndTheAnswerMovesOn) {
    struct Case {
        const char* write;
        int settingsOpened;
    };
    // Only the write permission differs between the cases. One denied for good can be changed in
    // the settings page alone, so that page opens once; with a rationale still possible it stays
    // closed.
    const Case cases[] = {{"denied_forever", 1}, {"rationale", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.write);
        eng::testing::ResetEngine();
        // Platform state is reset apart from the engine. Otherwise the settings page opened in the
        // first case would still be counted in the second, which expects 0.
        eng::Platform::Reset();
        NClientContent::Register();
        // The scene listener stays in place through the engine reset, so only the names it has
        // gathered are dropped.
        m_Scenes.clear();
        eng::Settings::Main().SetString(NPermissionInterface::Permissions::READ_EXTERNAL_STORAGE, "");
        eng::Settings::Main().SetString(NPermissionInterface::Permissions::WRITE_EXTERNAL_STORAGE, "");
        eng::Platform::Config().Set("permission.android.permission.WRITE_EXTERNAL_STORAGE", c.write);
        eng::SceneManager::LoadScene(NClientContent::kFirstScenePath);
        // With the permissions granted, three frames already reach the logo. Five frames that end
        // in the first scene therefore show that start-up is waiting.
        eng::testing::RunFrames(5);
        ASSERT_TRUE(NPermissionGui::sm_Instance);
        EXPECT_EQ(m_Scenes, (std::vector<std::string>{"sceneStart"})) << "the question holds the start";

        NPermissionGui::sm_Instance->OnClick_OK();
        eng::testing::RunFrames(3);
        EXPECT_FALSE(NPermissionGui::sm_Instance);
        // The read permission has no platform setting here and comes back as granted.
        EXPECT_EQ(eng::Settings::Main().GetString(NPermissionInterface::Permissions::READ_EXTERNAL_STORAGE),
                  "PERMISSION_RESPONSE_GRANTED");
        // The stored text depends on the case, so only the fact that an answer was stored is
        // checked.
        EXPECT_NE(eng::Settings::Main().GetString(NPermissionInterface::Permissions::WRITE_EXTERNAL_STORAGE), "");
        EXPECT_EQ(dynamic_cast<eng::LocalPermissions&>(eng::Platform::GetPermissions()).SettingsOpenedCount(),
                  c.settingsOpened);
        eng::testing::RunFrames(2);
        // Guards the index below: if start-up still hung in the first scene, the list would hold a
        // single name.
        ASSERT_GE(m_Scenes.size(), 2u);
        EXPECT_EQ(m_Scenes[1], "sceneDontDestory");
    }
}

}  // namespace
