/*
 * Runs the patch scene, the title screen and the loading screen's intro video against a bundle
 * folder made for each test. The patch manager is told that the bundles are in, the data manager
 * loads the listed tables, and the outcome is either a message box naming the failed files or a
 * session heading for the title. The tests follow this through static members such as
 * NDataManager::sm_Instance and sm_LoadedComplete. Work is spread over frames, so they step the
 * engine with RunUntil or RunFrames before they look at results.
 */
#include "client/app/NTitleManager.h"
#include "client/resources/NBuiltinText.h"
#include "client/data/NDataManager.h"
#include "client/data/NPolicyData.h"
#include "client/gui/NOkMessageBox.h"
#include "client/base/NConfigManager.h"
#include "client/app/NPacthManager.h"
#include "client/resources/AssetLoader.h"
#include "client/net/login/NSceneLoadingRootGui.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiToggle.h"
#include "engine/testing/Testing.h"
#include "engine/video/VideoPlayer.h"
#include "tests/support/BundleFolder.h"
#include "tests/support/ClientTest.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

// The patch scene's manager with a table manager whose bundle folder is the test's own: its list file names
// one string table.
class PatchSceneTest : public testsupport::ClientTest {
protected:
    // The folder must exist before Write is called, and the list files before a load starts.
    // String.xml is left out on purpose, so a test that does not write it gets a failed load.
    void SetUp() override {
        ClientTest::SetUp();
        m_Bundle.emplace();
        // The lists are identical, so it does not matter which of these publishers the client is
        // set to.
        for (const char* publisher : {"Varento", "Kelvoa", "Tarn"}) {
            Write(std::string("xmlLoadingList_") + publisher + ".xml",
                  "<XmlLoadingList><StringPathData><xmlPath>bundle/xml/String.xml</xmlPath></StringPathData>"
                  "</XmlLoadingList>");
        }
        eng::SceneObject* data = eng::SceneObject::Create("NDataManager");
        data->AddComponent<NDataManager>();
        // Keeps the data manager alive through scene changes, since tests still read it once the
        // title is requested.
        data->DontDestroyOnLoad();
    }
    // Undoes the set-up in reverse: the folder goes before the base class cleans up.
    void TearDown() override {
        m_Bundle.reset();
        ClientTest::TearDown();
    }
    // Names are relative to the folder's xml directory: "String.xml" here is what the list file
    // calls bundle/xml/String.xml. m_Bundle must hold a value.
    void Write(const std::string& name, const std::string& text) { m_Bundle->Write("xml/" + name, text); }
    // Looks at the stage the session is going to, not at a scene already loaded. Having no session
    // counts as no, so it can be polled at any time.
    static bool HeadsForTheTitle() {
        NSession* session = NSession::sm_Session();
        return session && session->ToSceneStage() == NSceneStage::SceneStage_Title;
    }

    // Optional so that the folder can be made after the base set-up and removed before the base
    // teardown.
    std::optional<testsupport::BundleFolder> m_Bundle;
};

TEST_F(PatchSceneTest, AFailedLoadShowsItsFilesAndTheRetryLoadsAgainBeforeTheTitle) {
    eng::testing::LogCapture log;
    // The bundles are in as soon as the service has answered.
    MakeScreen<NPacthManager>()->OnNotify_OnDownLoadBundle();
    // The flag means that the load has ended, not that it succeeded: it is set here although
    // String.xml is missing.
    ASSERT_TRUE(eng::testing::RunUntil([] { return NDataManager::sm_LoadedComplete; }, 200));
    // Gives the patch manager frames in which to react to the finished load and open its box.
    eng::testing::RunFrames(2);
    ASSERT_TRUE(NOkMessageBox::sm_OkMessageBox);
    EXPECT_NE(NOkMessageBox::sm_ContentText->Text().find("bundle/xml/String.xml"), std::string::npos);
    EXPECT_FALSE(HeadsForTheTitle());

    // The file arrives; the box's confirmation runs the load again, and this time the title follows.
    Write("String.xml", "<String><r><id>1</id><string>one</string></r></String>");
    NOkMessageBox::sm_OkMessageBox->GetComponent<NOkMessageBox>()->Execute();
    ASSERT_TRUE(eng::testing::RunUntil([] { return HeadsForTheTitle(); }, 200));
    NDataManager* data = NDataManager::sm_Instance.Get();
    ASSERT_TRUE(data);
    EXPECT_FALSE(data->HasLoadFailures());
    EXPECT_EQ(data->FindStringDataMap(1), "one");
}

TEST_F(PatchSceneTest, LoadedTablesGoStraightOnToTheTitle) {
    Write("String.xml", "<String><r><id>1</id><string>one</string></r></String>");
    eng::SceneObject* loader = eng::SceneObject::Create("AssetLoader");
    loader->AddComponent<AssetLoader>();
    loader->DontDestroyOnLoad();
    // Loads the tables up front, without the patch manager, so that it later finds the work
    // already done.
    NDataManager::sm_Instance->StartTask(NDataManager::sm_Instance->LoadDataCo());
    ASSERT_TRUE(eng::testing::RunUntil([] { return NDataManager::sm_LoadedComplete; }, 200));
    NDataManager::sm_Instance->m_StringDataMap.Clear();  // a second load would read it again
    eng::testing::LogCapture log;
    MakeScreen<NPacthManager>()->OnNotify_OnDownLoadBundle();
    ASSERT_TRUE(eng::testing::RunUntil([] { return HeadsForTheTitle(); }, 200));
    // String.xml is still on disk, so a second load would have filled the cleared map. That it is
    // empty on the way to the title shows that none ran.
    EXPECT_TRUE(NDataManager::sm_Instance->m_StringDataMap.Empty());
    EXPECT_FALSE(NOkMessageBox::sm_OkMessageBox);
}

TEST_F(PatchSceneTest, EveryTitleScreenReadsTheContentPolicyAgain) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    // No table load runs in this test, so the list of policy files is filled by hand.
    data->m_ContentsDataPaths = {"bundle/xml/Contents.xml"};
    Write("Contents.xml", "<Contents><r><visible>1</visible></r></Contents>");
    eng::testing::LogCapture log;
    MakeScreen<NTitleManager>();
    eng::testing::RunFrames(2);
    ASSERT_TRUE(data->PolicyData());
    EXPECT_EQ(data->PolicyData()->m_Visible, 1);
    // Reading the policy must neither use up the path nor add it twice, or a later title screen
    // would have a different list to read.
    EXPECT_EQ(data->m_ContentsDataPaths.size(), 1u);
}

// The intro video while bundles download: the loader's passes show and hide the movie panel, the loading
// screen's toggle plays the video on the scene's video camera (silent when the music is muted) and stops it.
TEST_F(PatchSceneTest, TheIntroVideoFollowsTheDownloadPassesAndTheMovieToggle) {
    eng::testing::LogCapture log;
    // Set before the video starts, because the mute is checked on the player once it is playing.
    NConfigManager::SetMuteMusic(true);
    eng::SceneObject* root = eng::SceneObject::Create("NSceneLoadingRootGui");
    auto* screen = root->AddComponent<NSceneLoadingRootGui>();
    eng::SceneObject* panel = eng::SceneObject::Create("MoviePanel", root);
    eng::SceneObject* container = eng::SceneObject::Create("MovieContainer", panel);
    auto* player = container->AddComponent<eng::VideoPlayer>();
    player->SetClip({"intro", 30.0f});
    // These references are set by hand, as the objects are built in code, and before the first
    // frame runs.
    screen->m_MoviePanelObj = eng::Ref<eng::SceneObject>(panel);
    screen->m_MoviePanelContainer = eng::Ref<eng::SceneObject>(container);
    auto* toggle = eng::SceneObject::Create("Tg_Movie", panel)->AddComponent<eng::GuiToggle>();
    auto* patch = MakeScreen<NPacthManager>();
    eng::SceneObject* camera = eng::SceneObject::Create("Video Camera");
    patch->m_VideoCam = eng::Ref<eng::SceneObject>(camera);
    eng::testing::RunFrames(1);
    ASSERT_FALSE(panel->ActiveSelf());  // the screen starts with its movie panel hidden

    // A download pass just reveals the panel; the video waits for the toggle.
    AssetLoader::sm_OnDownloadPassStarts.Run();
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FALSE(patch->m_VideoFlag);

    toggle->Set(true);
    // The handler is called directly after the toggle's state is set, and it acts on that state:
    // on plays, off stops.
    screen->OnToggle_Movie(toggle);
    eng::testing::RunFrames(2);
    EXPECT_TRUE(container->ActiveSelf());
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_TRUE(patch->m_VideoFlag);
    EXPECT_EQ(player->TargetCamera().Get(), camera);
    EXPECT_TRUE(player->GetDirectAudioMute(0));

    toggle->Set(false);
    screen->OnToggle_Movie(toggle);
    // No frame runs in between, so stopping has to take effect within the handler itself.
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FALSE(patch->m_VideoFlag);
    EXPECT_FALSE(container->ActiveSelf());

    AssetLoader::sm_OnEmptyPassStarts.Run();
    EXPECT_FALSE(panel->ActiveSelf());
    // The mute setting is static and would otherwise carry over into later tests.
    NConfigManager::SetMuteMusic(false);
}

}  // namespace
