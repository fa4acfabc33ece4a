// The debug overlays and test components and the network probe: the zero timer's threshold, the probe's
// time limit on real time, the frame-time overlay's label, the log collector's joined text and the test
// camera's recentring.
#ifdef NCLIENT_DEVELOPER_TOOLS

#include "client/battle/units/NPlayer.h"
#include "client/devtools/debug/FPSDisplay.h"
#include "client/devtools/debug/GameDebug.h"
#include "client/devtools/debug/NTestModeCamera.h"
#include "client/devtools/debug/NTestZeroTimer.h"
#include "client/devtools/debug/NetworkTester.h"
#include "client/devtools/debug/PingOperation.h"
#include "client/model/NUserInstance.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/ImmediateOverlay.h"
#include "engine/net/Ping.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformConfig.h"
#include "engine/scene3d/LegacyEmitter.h"
#include "engine/scene3d/ParticleSystem.h"
#include "engine/testing/Testing.h"
#include "tests/support/ClientTest.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// Puts each debug component on a fresh scene object, steps frames of a chosen length and compares
// what comes out: label texts, emitter time, callback values, positions. Time scale, ping delays
// and collected log lines are shared by the whole process, so this fixture puts them back after a
// test. A derived fixture adds a temporary working directory for the model report. The last two
// sections use the table fixture instead: one waits for the tables to load before it checks the
// units, the other fills the item table directly and reads the rows listed.
class DebugToolsTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        m_User = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
        m_User->m_UserType = UserTypeCode::QA;
        eng::Ping::ClearAnswerDelays();
        eng::ImmediateOverlay::Clear();
    }
    // The shared state is restored before the base fixture tears down. Log lines left behind would
    // turn up in the text of a later collector.
    void TearDown() override {
        eng::Time::SetTimeScale(1.0f);
        eng::Ping::ClearAnswerDelays();
        GameDebug::m_Logs().clear();
        ClientTest::TearDown();
    }
    NUserInstance* m_User = nullptr;
};

TEST_F(DebugToolsTest, TheZeroTimerDrivesItsPartsOnRealTimeAtTheFreezeScaleOrSlower) {
    struct Case {
        float scale;
        bool driven;
    };
    // Ten frames of 0.1 s make one real second. Scale 0.32 gives 0.32 + 1 = 1.32 s of emitter
    // time, 0.33 gives 0.33 s, and 0 gives exactly the real second. The first two cases sit on
    // either side of the threshold.
    for (const Case& c : {Case{0.32f, true}, Case{0.33f, false}, Case{0.0f, true}}) {
        SCOPED_TRACE(c.scale);
        eng::SceneObject* effect = eng::SceneObject::Create("Effect");
        auto* emitter = eng::SceneObject::Create("Emitter", effect)->AddComponent<eng::LegacyEmitter>();
        auto* system = eng::SceneObject::Create("System", effect)->AddComponent<eng::ParticleSystem>();
        // The system must not start by itself, or IsPlaying would say nothing about the timer.
        system->SetPlayOnAwake(false);
        effect->AddComponent<NTestZeroTimer>();
        eng::testing::RunFrames(1);
        // Stopped after the first frame and before the scale changes, so a system found playing at
        // the end was started during the ten measured frames.
        system->Stop();
        eng::Time::SetTimeScale(c.scale);
        const float before = emitter->Time();
        eng::testing::RunFrames(10, 0.1f);
        // On the game clock alone the emitter runs 10 x 0.1 x scale; driven it gains a real second besides.
        const float gained = emitter->Time() - before;
        EXPECT_NEAR(gained, c.scale * 1.0f + (c.driven ? 1.0f : 0.0f), 1e-3f);
        EXPECT_EQ(system->IsPlaying(), c.driven);
        eng::Time::SetTimeScale(1.0f);
    }
}

TEST_F(DebugToolsTest, ThePingProbeAnswersByTheLimitOnRealTime) {
    struct Case {
        const char* what;
        std::optional<float> answerAfter;
        float waitTime;
        float timeScale;
        bool answered;
        int frames;  // at 0.1 s a frame: when the callback ran
    };
    // The expected frame count is the time over 0.1 s: an answer after 0.5 s gives 5. A limit has
    // to be passed, so 1 s gives 11 and the 2 s that replace a zero limit give 21.
    const Case cases[] = {
        {"answers in time", 0.5f, 1.0f, 1.0f, true, 5},
        {"answers after the limit", 3.0f, 1.0f, 1.0f, false, 11},
        {"never answers, limit 0 becomes 2 s", std::nullopt, 0.0f, 1.0f, false, 21},
        // A limit on game time never ended while the game stood still.
        {"never answers at time scale 0", std::nullopt, 1.0f, 0.0f, false, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::Ping::SetAnswerDelay("10.0.0.1", c.answerAfter);
        auto* tester = eng::SceneObject::Create("Tester")->AddComponent<NetworkTester>();
        // Testers of earlier cases are still in the scene, so the shared instance has to move to
        // the newest one.
        ASSERT_EQ(NetworkTester::sm_Instance.Get(), tester);
        // Stays empty until the callback runs, which keeps "no report yet" apart from a report of
        // false.
        std::optional<bool> result;
        eng::Time::SetTimeScale(c.timeScale);
        tester->StartTask(
            tester->TestPing([&result](bool answered) { result = answered; }, "10.0.0.1", c.waitTime));
        int frames = 0;
        // The cap of 100 frames is 10 s of real time, far beyond the longest expected 21 frames,
        // so a probe that never reports fails the test instead of hanging it.
        while (!result && frames < 100) {
            eng::testing::RunFrames(1, 0.1f);
            ++frames;
        }
        eng::Time::SetTimeScale(1.0f);
        ASSERT_TRUE(result.has_value()) << "the probe never reported";
        EXPECT_EQ(*result, c.answered);
        // One frame of slack, because adding up 0.1 in floating point can cross a limit a frame
        // early or late.
        EXPECT_NEAR(frames, c.frames, 1);
    }
}

TEST_F(DebugToolsTest, ThePingProbeReportsFalseAtOnceWithoutNetworkOrAddress) {
    auto* tester = eng::SceneObject::Create("Tester")->AddComponent<NetworkTester>();
    // The address would answer without delay, so a false result further down comes from the
    // missing network and not from silence.
    eng::Ping::SetAnswerDelay("10.0.0.1", 0.0f);
    std::optional<bool> result;
    tester->StartTask(tester->TestPing([&result](bool answered) { result = answered; }, "", 1.0f));
    // No frame has run since the task was started: the callback has to be called within StartTask
    // itself.
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(*result);
    // Cleared so that the second check cannot pass on the first probe's answer.
    result.reset();
    eng::Platform::Config().Set("reachability", "none");
    tester->StartTask(tester->TestPing([&result](bool answered) { result = answered; }, "10.0.0.1", 1.0f));
    // Set back before the assertion, because a failed ASSERT leaves the test at once and would
    // keep the network switched off.
    eng::Platform::Config().Set("reachability", "lan");
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(*result);
    EXPECT_TRUE(PingOperation("", 1.0f).IsDone()) << "no address, no ping: done";
}

TEST_F(DebugToolsTest, TheFrameTimeOverlayFollowsTheGameClock) {
    eng::SceneObject::Create("Fps")->AddComponent<FPSDisplay>();
    eng::Time::SetTimeScale(0.5f);
    eng::testing::RunFrames(200, 0.02f);
    const auto labels = eng::ImmediateOverlay::Labels();
    ASSERT_EQ(labels.size(), 1u);
    // A frame of 0.02 s at scale 0.5 is 0.01 s of game time: 10.0 ms, or 100 frames a second.
    // Measured on real time it would read 20.0 ms and 50 fps.
    EXPECT_EQ(labels[0].text, "10.0 ms (100 fps)");
    EXPECT_EQ(labels[0].style.fontSize, 20);
    EXPECT_EQ(labels[0].rect.x, 5.0f);

    // A player never sees it.
    m_User->m_UserType = UserTypeCode::Normal;
    // The account changes while the overlay is alive and one frame is enough to remove the label,
    // so the account type cannot be read just once at the start.
    eng::testing::RunFrames(1, 0.02f);
    EXPECT_TRUE(eng::ImmediateOverlay::Labels().empty());
}

TEST_F(DebugToolsTest, TheLogCollectorJoinsTheNonEmptyMessagesWhenItStarts) {
    eng::SceneObject* holder = eng::SceneObject::Create("Debug");
    auto* label = eng::SceneObject::Create("Label", holder)->AddComponent<eng::GuiLabel>();
    label->SetText("old");
    // The messages are logged before a collector exists, so they are held outside the component.
    // The empty one must not leave a blank line in the joined text.
    GameDebug::Log("first");
    GameDebug::LogWarning("");
    GameDebug::LogError("third");
    auto* collector = holder->AddComponent<GameDebug>();
    // The label is assigned before the first frame, since the text is joined when the component
    // starts in that frame.
    collector->m_PrintLabel = eng::Ref<eng::GuiLabel>(label);
    eng::testing::RunFrames(1);
    EXPECT_EQ(GameDebug::sm_Instance.Get(), collector);
    EXPECT_EQ(label->Text(), "first\nthird");
    GameDebug::m_Logs().clear();
    // With no messages left the label is emptied and does not keep the previous text.
    collector->PrintAll();
    EXPECT_EQ(label->Text(), "");
}

TEST_F(DebugToolsTest, TheTestCameraCentresItsTargetOnTheUnitsWithinItsDistance) {
    auto* camera = eng::SceneObject::Create("Camera")->AddComponent<NTestModeCamera>();
    camera->SetCamPos({0.0f, 0.0f, -10.0f});
    camera->SetCamTarPos({0.0f, 0.0f, 0.0f});
    for (const eng::Vector3& at :
         {eng::Vector3{-2.0f, 0.0f, 0.0f}, eng::Vector3{4.0f, 1.0f, 2.0f}, eng::Vector3{50.0f, 0.0f, 0.0f}}) {
        eng::SceneObject* unit = eng::SceneObject::Create("Unit");
        unit->SetPosition(at);
        camera->playerList.emplace_back(unit->AddComponent<NPlayer>());
    }
    // The camera is 10 from its target. The first two units are 2 and about 4.6 from the target
    // and count; the third, at 50, does not. The centre is (-2 + 4) / 2 = 1 in x and (0 + 2) / 2 =
    // 1 in z. The height is expected at 0.8 and not at the midpoint 0.5, so y is not treated like
    // the other axes.
    camera->DefaultCamera();
    const eng::Vector3 target = camera->CamTarPos();
    EXPECT_FLOAT_EQ(target.x, 1.0f);
    EXPECT_FLOAT_EQ(target.y, 0.8f);
    EXPECT_FLOAT_EQ(target.z, 1.0f);

    // Every unit farther than the camera: the target stays.
    camera->SetCamPos({0.0f, 0.0f, 0.5f});
    // The first call moved the target, so it is put back. The camera is now 0.5 away, and even the
    // nearest unit, at 2, is too far to count.
    camera->SetCamTarPos({0.0f, 0.0f, 0.0f});
    camera->DefaultCamera();
    EXPECT_EQ(camera->CamTarPos(), eng::Vector3(0.0f));
}

}  // namespace

#endif

#ifdef NCLIENT_DEVELOPER_TOOLS

#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/devtools/debug/NDebugDataDlg.h"
#include "tests/support/TableRows.h"

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace {

TEST(DebugDataPathTest, AModelPathFromATableStaysInsideTheResourceRoot) {
    struct Case {
        const char* path;
        std::optional<std::string> file;
    };
    // A path is judged after its ".." steps are resolved: "hero/../h2.prefab" goes down one and up
    // one and stays inside, while "hero/../../../etc/passwd" climbs two levels above the root. An
    // absolute path is refused as well. No file is created here, so the result does not depend on
    // the file being there.
    const Case cases[] = {
        {"hero/h1.prefab", "Assets/hero/h1.prefab"},
        {"hero/../h2.prefab", "Assets/h2.prefab"},
        {"../secret.txt", std::nullopt},
        {"hero/../../../etc/passwd", std::nullopt},
        {"/etc/passwd", std::nullopt},
        {"..", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NDebugDataDlg::ResourceFile(c.path), c.file) << c.path;
    }
}

// Model paths come out relative, as "Assets/...", so the fixture moves the whole process into a
// temporary directory that holds one model and, beside the root, one file that is not a model.
class DebugDataDlgTest : public DebugToolsTest {
protected:
    void SetUp() override {
        DebugToolsTest::SetUp();
        m_Saved = std::filesystem::current_path();
        // The process id keeps test processes that run at the same time out of each other's
        // directory.
        m_Root = std::filesystem::temp_directory_path() / ("debugdata-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_Root / "Assets" / "hero");
        // The stream is a temporary, closed at the end of the statement, so the content is on disk
        // before a test looks for it.
        std::ofstream(m_Root / "Assets" / "hero" / "h1.prefab") << "model";
        std::ofstream(m_Root / "secret.txt") << "not a model";
        std::filesystem::current_path(m_Root);
    }
    void TearDown() override {
        // The process leaves the directory before it is removed; otherwise the removal may fail or
        // the working directory would no longer exist.
        std::filesystem::current_path(m_Saved);
        std::filesystem::remove_all(m_Root);
        DebugToolsTest::TearDown();
    }
    std::filesystem::path m_Saved;
    std::filesystem::path m_Root;
};

TEST_F(DebugDataDlgTest, TheReportNamesRowsWithoutAModelAndModelsOutsideTheRoot) {
    auto* data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
    // A card's m_ModelPath holds a key into this string table, not the path itself.
    data->m_StringDataMap.Insert(7001, std::make_shared<std::string>("hero/h1.prefab"));
    data->m_StringDataMap.Insert(7002, std::make_shared<std::string>("../secret.txt"));
    data->m_StringDataMap.Insert(7003, std::make_shared<std::string>("hero/h9.prefab"));
    std::vector<NCardData> rows(4);
    // By card: 1001 has its file and gets no line; 1002 points outside the root; 1003 has no
    // model, which gives one line for the lobby and one for the game; 1004 has a valid path but no
    // file.
    const int models[] = {7001, 7002, 0, 7003};
    for (int i = 0; i < 4; ++i) {
        rows[static_cast<std::size_t>(i)].m_CardIndex = 1001 + i;
        rows[static_cast<std::size_t>(i)].m_ModelPath = models[i];
    }
    testsupport::SetTableRows(data->m_CardDataLoad, data->m_CardDataMap, std::move(rows),
                              &NCardData::m_CardIndex);
    eng::SceneObject* holder = eng::SceneObject::Create("Report");
    auto* dlg = holder->AddComponent<NDebugDataDlg>();
    dlg->m_View =
        eng::Ref<eng::GuiLabel>(eng::SceneObject::Create("View", holder)->AddComponent<eng::GuiLabel>());
    dlg->OnClick_CardError();
    // The file beside the root is there, but a table's path never reaches it.
    EXPECT_EQ(dlg->m_View->Text(),
              "1002번 카드 데이터 모델이 없음 - [7002] \n"
              "1003번 카드 데이터 로비모델지정이 안됨\n"
              "1003번 카드 데이터 인게임모델지정이 안됨\n"
              "1004번 카드 데이터 모델이 없음 - [7003] \n");
    // The flag is down again when the call returns.
    EXPECT_FALSE(dlg->onclick);
}

}  // namespace

#endif

#ifdef NCLIENT_DEVELOPER_TOOLS

#include "client/app/NMainCamera.h"
#include "client/devtools/debug/NSyncManager.h"
#include "engine/core/World.h"
#include "tests/support/TableFixture.h"

namespace {

using SyncManagerTest = testsupport::TableFixture;

// The sync scene's manager waits for the tables, then sets up its units; an empty entry of its list (a unit
// removed from the scene) is passed over instead of reaching the camera's chase list.
TEST_F(SyncManagerTest, TheUnitsAreSetUpOnceTheTablesAreLoadedAndEmptyEntriesAreSkipped) {
    WriteList("");
    eng::SceneObject* scene = eng::SceneObject::Create("SyncScene");
    auto* camera = eng::SceneObject::Create("Camera", scene)->AddComponent<NMainCamera>();
    NPlayer* user = eng::SceneObject::Create("User", scene)->AddComponent<NPlayer>();
    NPlayer* gone = eng::SceneObject::Create("Gone", scene)->AddComponent<NPlayer>();
    NPlayer* enemy = eng::SceneObject::Create("Enemy", scene)->AddComponent<NPlayer>();
    // Both teams start at None, so the values checked at the end can only have been set after this
    // point.
    user->SetTeamFlag(NTeamFlag::None);
    enemy->SetTeamFlag(NTeamFlag::None);
    auto* manager = scene->AddComponent<NSyncManager>();
    manager->m_MainCamera = eng::Ref<NMainCamera>(camera);
    manager->m_PlayerList = {eng::Ref<NPlayer>(user), eng::Ref<NPlayer>(enemy), eng::Ref<NPlayer>(gone)};
    // The object goes at once and not at the end of a frame, so its entry in the list already
    // reads null when the manager first runs. The assertion that follows confirms this.
    eng::World::DestroyImmediate(&gone->Owner());
    ASSERT_EQ(manager->m_PlayerList[2].Get(), nullptr);
    ASSERT_TRUE(eng::testing::RunUntil([] { return NDataManager::sm_LoadedComplete; }, 120));
    // The set-up follows the end of loading, so a few more frames pass before its results are
    // read.
    eng::testing::RunFrames(3);
    EXPECT_EQ(user->TeamFlag(), NTeamFlag::User);
    EXPECT_EQ(enemy->TeamFlag(), NTeamFlag::Enemy);
    // The empty entry leaves no gap: the chase list holds the two living units in the order of the
    // manager's list.
    ASSERT_EQ(camera->ChaseList().size(), 2u);
    EXPECT_EQ(camera->ChaseList()[0].Get(), &user->Owner());
    EXPECT_EQ(camera->ChaseList()[1].Get(), &enemy->Owner());
}

}  // namespace

#endif

#ifdef NCLIENT_DEVELOPER_TOOLS

#include "client/data/NItemData.h"
#include "client/devtools/debug/NDebugItemInfo.h"
#include "client/devtools/debug/NDebugItemView.h"
#include "client/gui/NAddScrollViewItem.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/gui/GuiAtlas.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiScrollView.h"
#include "tests/support/TableFixture.h"

#include <vector>

namespace {

// The sprite check reads each atlas's own sprite list: a name the atlas lacks, by case too, is missing.
class DebugItemViewTest : public testsupport::TableFixture {};

TEST_F(DebugItemViewTest, TheSpriteSelectionListsRowsWhoseAtlasLacksTheirSpriteByExactName) {
    eng::SceneObject::Create("User")->AddComponent<NUserInstance>()->m_UserType = UserTypeCode::QA;
    NObjectTemplate::Register("bundle/atlas/test/Listed.prefab", "", [](eng::SceneObject& root) {
        root.AddComponent<eng::GuiAtlas>()->SetSprites(eng::SpriteNameList({"icon_ruby", "icon_gold"}));
    });
    // An object without an atlas component: the path resolves, but there is no sprite list to
    // search.
    NObjectTemplate::Register("bundle/atlas/test/Bare.prefab", "", [](eng::SceneObject&) {});
    // The rows carry no label, because this test reads the item data itself and not the shown
    // text.
    NObjectTemplate::Register("test/DebugItemRow", "",
                              [](eng::SceneObject& root) { root.AddComponent<NDebugItemInfo>(); });
    struct Row {
        int index;
        std::optional<std::string> atlas;
        const char* sprite;
        bool listed;
    };
    const std::string listedAtlas = "bundle/atlas/test/Listed.prefab";
    // Row 2 differs by case alone, 4 has an empty sprite name, 5 has no atlas path, 6 has an
    // object without an atlas and 7 a path that nothing is registered under. Row 8 is a good row
    // after the bad ones. Expected are 2 to 7, in table order.
    const Row table[] = {
        {1, listedAtlas, "icon_gold", false},
        {2, listedAtlas, "Icon_Gold", true},
        {3, listedAtlas, "icon_none", true},
        {4, listedAtlas, "", true},
        {5, std::nullopt, "icon_gold", true},
        {6, "bundle/atlas/test/Bare.prefab", "icon_gold", true},
        {7, "bundle/atlas/test/Missing.prefab", "icon_gold", true},
        {8, listedAtlas, "icon_ruby", false},
    };
    std::vector<NItemData> rows;
    std::vector<int> expected;
    for (const Row& row : table) {
        // The reference is used only within this turn of the loop, since the next emplace_back may
        // move the rows.
        NItemData& item = rows.emplace_back();
        item.m_ItemIndex = row.index;
        item.m_IconAtlasPath = row.atlas;
        item.m_IconSpriteName = row.sprite;
        if (row.listed) {
            expected.push_back(row.index);
        }
    }
    testsupport::SetTableRows(m_Data->m_ItemDataLoad, m_Data->m_ItemDataMap, std::move(rows),
                              &NItemData::m_ItemIndex);

    eng::SceneObject* holder = eng::SceneObject::Create("ItemView");
    auto* list = holder->AddComponent<NAddScrollViewItem>();
    list->mScrollView = eng::Ref<eng::GuiScrollView>(holder->AddComponent<eng::GuiScrollView>());
    list->mGrid =
        eng::Ref<eng::GuiGrid>(eng::SceneObject::Create("Grid", holder)->AddComponent<eng::GuiGrid>());
    list->mChildPrefab = NObjectTemplate::Find("test/DebugItemRow");
    auto* view = holder->AddComponent<NDebugItemView>();
    view->m_NAddScrollViewItem = eng::Ref<NAddScrollViewItem>(list);
    view->RefreshItemInfosByErrorSprite();
    // The list is read after a frame has run, when the selection has become row objects.
    eng::testing::RunFrames(1);
    std::vector<int> shown;
    for (int i = 0; i < list->mGrid->Owner().ChildCount(); ++i) {
        const eng::SceneObject* child = list->mGrid->Owner().GetChild(i);
        // A hidden child counts as not shown, whatever item it holds.
        const auto* info = child->ActiveSelf() ? child->GetComponent<NDebugItemInfo>() : nullptr;
        if (info && info->m_ItemData) {
            shown.push_back(info->m_ItemData->m_ItemIndex);
        }
    }
    EXPECT_EQ(shown, expected);
}

}  // namespace

#endif
