/*
 * Exercises the application shell, its notifications, the title screen and the sound wiring by
 * building scene objects, running frames by hand and reading what they leave behind. A case sets
 * the stage, a setting or a wealth first, acts through a key press or a direct call, and then runs
 * frames, since much of the answer comes in a later frame. Session, settings, platform, login
 * type, clock and audio backend are reached through statics, so they outlast a single scene. The
 * fixtures and some case bodies therefore put them back, and a new case that changes one has to do
 * the same.
 */
#include "client/app/NApplication.h"
#include "client/app/NAudioManager.h"
#include "client/base/NConfigManager.h"
#include "client/app/NGameOptionGui.h"
#include "client/app/NSceneTitleRootGui.h"
#include "client/app/NTitleManager.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NStageData.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NPopupNoTouchBox.h"
#include "client/gui/NYNMessageBox.h"
#include "client/lobby/NMessageBoxAppQuit.h"
#include "client/model/NUserInstance.h"
#include "client/model/shop/NShopInven.h"
#include "client/model/social/NNotifyInven.h"
#include "client/net/login/NOkSLVBox.h"
#include "client/net/login/NPlatformLoginManager.h"
#include "client/net/login/NSLVSystemManager.h"
#include "client/app/NUserTermsDlg.h"
#include "client/gui/NTermCaption.h"
#include "client/net/platform/NNotification.h"
#include "client/net/session/CoSendOperation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/gui/GuiTexture.h"
#include "engine/input/Input.h"
#include "engine/net/Http.h"
#include "engine/platform/LocalDevice.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Settings.h"
#include "engine/prefs/SettingsStore.h"
#include "engine/scene3d/Screen.h"
#include "engine/testing/Testing.h"
#include "tests/support/ClientTest.h"
#include "tests/support/RecordingHttpClient.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

namespace {

using S = NSceneStage;

// Every case starts with a plain screen manager and an application component that has already had
// one frame. The three pointers are borrowed: the scene and the session own what they point to,
// and nothing here deletes it.
class ApplicationShellTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        eng::Platform::Reset();
        // Saved settings would carry over from the case before, such as accepted terms or a push
        // switch, so they are wiped before any component reads them.
        eng::Settings::Main().DeleteAll();
        m_Manager = MakeScreen();
        m_App = eng::SceneObject::Create("Application")->AddComponent<NApplication>();
        eng::testing::RunFrames(1);
        m_Session = NSession::sm_Session();
    }
    void TearDown() override {
        // The login type is a static and does not go with the scene, so a sign-in made in one case
        // would still be seen by the next.
        NPlatformLoginManager::PlatformType = PlatformCode::None;
        eng::Platform::Reset();
        ClientTest::TearDown();
    }
    // The single frame is what lets the application see the key. It is enough for a box to open,
    // but not for one to be gone: cases that expect a box to close run 30 more frames before they
    // look.
    void Back() {
        eng::Input::KeyDown(eng::KeyCode::Escape);
        eng::testing::RunFrames(1);
    }
    NManagerBase* m_Manager = nullptr;
    NApplication* m_App = nullptr;
    NSession* m_Session = nullptr;
};

// The body acts on nothing: the three values are those left by the frame that SetUp ran.
TEST_F(ApplicationShellTest, StartKeepsTheScreenOnAndLoadsInTheBackgroundAtLowPriority) {
    EXPECT_EQ(NApplication::sm_Instance.Get(), m_App);
    EXPECT_EQ(eng::Screen::SleepTimeout(), eng::Screen::NeverSleep);
    EXPECT_EQ(eng::Application::BackgroundLoadingPriority(), eng::ThreadPriority::Low);
}

// The title is a stage where the key does ask to quit, as the next case shows. The two refusals
// there are thus owed to the waiting request and to the loading step, not to the stage.
TEST_F(ApplicationShellTest, BackKeyIsIgnoredOnTheLogoAndWhileARequestWaits) {
    for (S stage : {S::SceneStage_None, S::SceneStage_Logo}) {
        m_Session->SetCurrentStage(stage);
        Back();
        EXPECT_FALSE(NMessageBoxAppQuit::sm_Instance) << static_cast<int>(stage);
    }
    m_Session->SetCurrentStage(S::SceneStage_Title);
    NSession::CoSend(std::make_shared<CoSendOperation>());  // a request that never finishes
    Back();
    EXPECT_FALSE(NMessageBoxAppQuit::sm_Instance);
    // The queue is emptied before the loading step is set, so that the step alone can be what
    // holds back the next press.
    m_Session->ClearPacket();
    AssetLoader::SetCurrentStep(GameLoad::LoadAndDownloadStep::SLV);
    Back();
    EXPECT_FALSE(NMessageBoxAppQuit::sm_Instance);
    // The loading step is static: left at SLV, it would go on blocking the back key in later
    // cases.
    AssetLoader::SetCurrentStep(GameLoad::LoadAndDownloadStep::None);
}

TEST_F(ApplicationShellTest, BackOnTheTitleAsksToQuitAndTheNextPressDismisses) {
    m_Session->SetCurrentStage(S::SceneStage_Title);
    Back();
    ASSERT_TRUE(NMessageBoxAppQuit::sm_Instance);
    // The application keeps the box's scene object while the static instance is the component on
    // it, hence the comparison through Owner().
    EXPECT_EQ(m_App->m_AppQuitdlg.Get(), &NMessageBoxAppQuit::sm_Instance->Owner());
    Back();
    eng::testing::RunFrames(30);
    EXPECT_FALSE(NMessageBoxAppQuit::sm_Instance);
}

// The quit box shows the banner of the session's publisher, and only one that has its picture: the pack holds
// none, so an empty frame never shows.
TEST_F(ApplicationShellTest, TheQuitBoxShowsOnlyThePublishersBannerThatHasItsPicture) {
    // The expected flags stand in the order of the box's m_textures, and the publisher's number is
    // the index of its banner: publisher 1 with pictures gives {false, true, false}. Without
    // pictures all three stay hidden, whoever the publisher is.
    struct Case {
        int publisher;
        bool pictured;
        std::vector<bool> shown;
    };
    const Case cases[] = {
        {0, false, {false, false, false}},
        {1, false, {false, false, false}},
        {1, true, {false, true, false}},
        {0, true, {true, false, false}},
    };
    m_Session->SetCurrentStage(S::SceneStage_Title);
    for (const Case& c : cases) {
        // The trace number joins both inputs: publisher 1 with pictures reads 11, publisher 0 with
        // pictures reads 1.
        SCOPED_TRACE(c.publisher * 10 + c.pictured);
        // The publisher is set before the key press, so the box already finds it when it opens.
        // The cast goes through decltype so that the int in the table fits the field's own type.
        m_Session->m_publisher = static_cast<decltype(m_Session->m_publisher)>(c.publisher);
        Back();
        ASSERT_TRUE(NMessageBoxAppQuit::sm_Instance);
        NMessageBoxAppQuit* box = NMessageBoxAppQuit::sm_Instance.Get();
        if (c.pictured) {
            // As a banner with its picture, before the box's first frame shows it.
            for (const auto& banner : box->m_textures) {
                banner->GetComponent<eng::GuiTexture>()->SetTextureName("banner");
            }
        }
        eng::testing::RunFrames(1);
        std::vector<bool> shown;
        for (const auto& banner : box->m_textures) {
            shown.push_back(banner->ActiveSelf());
        }
        EXPECT_EQ(shown, c.shown);
        Back();
        eng::testing::RunFrames(30);
        // An ASSERT, because the next round needs the box gone: with it still open, the next press
        // would dismiss it instead of opening a new one.
        ASSERT_FALSE(NMessageBoxAppQuit::sm_Instance);
    }
}

// A message box that opened over the question (a failed reply) stays: the press answers the question.
TEST_F(ApplicationShellTest, BackWhileTheQuitQuestionIsOpenDismissesItBeforeAnyOtherBox) {
    m_Session->SetCurrentStage(S::SceneStage_Lobby);
    Back();
    ASSERT_TRUE(NMessageBoxAppQuit::sm_Instance);
    // The order matters: the message box has to open after the quit question, so that it is the
    // newer of the two and still is not the one the press closes.
    NOkMessageBox::OpenMessageBox("c", "t", nullptr, "");
    ASSERT_TRUE(NOkMessageBox::sm_OkMessageBox);
    Back();
    eng::testing::RunFrames(30);
    EXPECT_FALSE(NMessageBoxAppQuit::sm_Instance);
    EXPECT_TRUE(NOkMessageBox::sm_OkMessageBox);
}

// Three presses, three different answers: the first closes the OK box, the second the dialog on
// the manager's stack, and the third finds nothing open and asks to quit. The 30 frames after each
// of the first two let the closing finish, so the next press does not meet a box on its way out.
TEST_F(ApplicationShellTest, BackClosesTheTopDialogBeforeAskingAndTheOkBoxFirst) {
    m_Session->SetCurrentStage(S::SceneStage_Lobby);
    NOkMessageBox::OpenMessageBox("c", "t", nullptr, "");
    ASSERT_TRUE(NOkMessageBox::sm_OkMessageBox);
    Back();
    eng::testing::RunFrames(30);
    EXPECT_FALSE(NOkMessageBox::sm_OkMessageBox);
    EXPECT_FALSE(NMessageBoxAppQuit::sm_Instance);
    // The dialog is pushed straight onto the manager's stack from its template, so this step tests
    // the stack and not the message box's own static instance.
    m_Manager->PushDialog(NObjectTemplate::Find(NYNMessageBox::kPrefabPath));
    ASSERT_TRUE(m_Manager->ExistDialogGui());
    Back();
    eng::testing::RunFrames(30);
    EXPECT_FALSE(m_Manager->ExistDialogGui());
    EXPECT_FALSE(NMessageBoxAppQuit::sm_Instance);
    Back();
    EXPECT_TRUE(NMessageBoxAppQuit::sm_Instance);
}

// A screen with its own back operation, under the class name the stage table gives (the real hero manager's,
// whose header another source of this program includes).
class StageBackScreen : public NManagerBase {
    ENG_CLASS(StageBackScreen, NManagerBase)
public:
    void ChangeToPreStage() { ++backs; }
    int backs = 0;
};
inline const eng::ClassInfo& StageBackScreen::StaticClass() {
    // The operation is listed here because back actions are held by name, as the string compared
    // at the end of the next case shows. Drop it from the list, or change the class name, and the
    // key press no longer reaches the counter.
    static const eng::ClassInfo info("NHeroManager", &Super::StaticClass(), {ENG_OP(ChangeToPreStage)});
    return info;
}

// The counter goes to 1 on the first press and must stay there: once for the popup that blocks
// touches, once for a presentation, and once more on the arena stage.
TEST_F(ApplicationShellTest, BackRunsTheStagesOwnActionUnlessBlockedOrPresenting) {
    auto* hero = eng::SceneObject::Create("Hero")->AddComponent<StageBackScreen>();
    eng::testing::RunFrames(1);
    m_Session->SetCurrentStage(S::SceneStage_Hero);
    Back();
    EXPECT_EQ(hero->backs, 1);
    NPopupNoTouchBox::OpenPopupNoTouchBox(true);
    Back();
    EXPECT_EQ(hero->backs, 1);
    NPopupNoTouchBox::ClosePopupNoTouchBox();
    // A frame passes after the popup is closed, so that the next refusal comes from the
    // presentation and not from a popup still on its way out.
    eng::testing::RunFrames(1);
    m_Session->SetCurrentStage(S::SceneStage_PromotePresent);
    hero->SetIsScenePresentation(true);
    Back();
    EXPECT_EQ(hero->backs, 1);
    // The presentation flag set above is still on for this press too.
    m_Session->SetCurrentStage(S::SceneStage_Arena);
    Back();
    EXPECT_EQ(hero->backs, 1);
    EXPECT_FALSE(NMessageBoxAppQuit::sm_Instance);
    // The table entry is read directly, without a press, so no daily screen has to exist. The
    // pointer is null for a stage with no entry, hence the ASSERT before it is used.
    ASSERT_NE(NApplication::BackActionOf(S::SceneStage_Daily), nullptr);
    EXPECT_EQ(NApplication::BackActionOf(S::SceneStage_Daily)->operation, "ChangeToLobby");
}

// Adds a user whose wealth the cases set, and turns all four push switches on, so that a notice
// that does not come is owed to the wealth or the stage and not to a setting.
class NotificationTest : public ApplicationShellTest {
protected:
    void SetUp() override {
        ApplicationShellTest::SetUp();
        eng::SceneObject* account = eng::SceneObject::Create("Account");
        m_User = account->AddComponent<NUserInstance>();
        account->AddComponent<NNotification>();
        NConfigManager::SetpushDay(1);
        NConfigManager::SetpushNight(1);
        NConfigManager::SetpushCrystal(1);
        NConfigManager::Setpushdagger(1);
    }
    void TearDown() override {
        // An empty function takes away the still clock that SetWealth installs. Otherwise time
        // would stand still for every case that follows.
        eng::DateTime::SetClock({});
        ApplicationShellTest::TearDown();
    }
    // Here left is the seconds until the next point arrives and interval the seconds for each
    // point after it. Call it again for the same type to give the user a new state.
    void SetWealth(WealthType type, std::uint32_t count, std::uint32_t max, double left, double interval) {
        // A still clock, so that the time left reads exactly as set.
        const std::int64_t now = eng::DateTime::UtcNow().Ticks();
        eng::DateTime::SetClock([now] { return now; });
        // Any wealth with that cap and interval, its count set here rather than by a sync answer.
        struct AnyWealthInfo : WealthInfo {
            using WealthInfo::WealthInfo;
            void OnRecv_Count(int) override {}
        };
        auto info = std::make_unique<AnyWealthInfo>(type, 9999, max, interval);
        info->SetCount(count);
        info->SetNextUpdateTime(NUserInstance::GetNow() + eng::TimeSpan::FromSeconds(left));
        // The user instance takes ownership, so info is empty from here on and must not be used
        // again.
        m_User->SetWealthInfo(type, std::move(info));
    }
    std::vector<eng::LocalNotification> Pending() { return eng::Platform::GetNotifications().Pending(); }
    NUserInstance* m_User = nullptr;
};

// Each notice is due when its wealth is full again. Crystal stands at 3 of 5: the first missing
// point comes after 90 seconds and the second 600 later, which makes 690. Dagger stands at 4 of 5,
// so its single missing point gives 30.
TEST_F(NotificationTest, PauseReschedulesTheFullAgainNotices) {
    SetWealth(WealthType::Crystal, 3, 5, 90.0, 600.0);
    SetWealth(WealthType::Dagger, 4, 5, 30.0, 600.0);
    // A notice from before the pause, under an id that neither wealth uses. That just one is
    // pending afterwards shows that pausing clears the old ones first, rather than adding to them.
    eng::LocalNotification stale;
    stale.id = 9;
    eng::Platform::GetNotifications().Schedule(stale);
    m_App->OnApplicationPause(true);
    auto pending = Pending();
    ASSERT_EQ(pending.size(), 1u);  // the dagger waits for the league's stage
    EXPECT_EQ(pending[0].id, 1);
    EXPECT_EQ(pending[0].dueSeconds, 690.0);
    EXPECT_EQ(pending[0].title, "Adventure");
    auto* data = eng::SceneObject::Create("NDataManager")->AddComponent<NDataManager>();
    const int pvpStage = NConstantsCS::ContentsLock_Tarn::pvpStage;
    // The dagger's notice needs the player to have reached the pvp stage. The stage table gets a
    // row with that key first, and then the user's adventure depth is set to it.
    testsupport::SetTableKeys(data->m_StageDataLoad, data->m_StageDataMap, {pvpStage},
                              &NStageData::m_StageIndex);
    m_User->SetStageDepth(NStageDepth::Adventure, pvpStage, true);
    m_App->OnApplicationPause(true);
    ASSERT_EQ(Pending().size(), 2u);
    EXPECT_EQ(Pending()[1].id, 2);
    EXPECT_EQ(Pending()[1].dueSeconds, 30.0);
    // Coming back leaves them alone; a full store schedules nothing.
    m_App->OnApplicationPause(false);
    EXPECT_EQ(Pending().size(), 2u);
    SetWealth(WealthType::Crystal, 5, 5, 90.0, 600.0);
    // 7 of 5 is above the cap and counts as full, just like 5 of 5. The two notices from the
    // earlier pause are gone as well, so the list is cleared even when nothing new is scheduled.
    SetWealth(WealthType::Dagger, 7, 5, 30.0, 600.0);
    m_App->OnApplicationPause(true);
    EXPECT_TRUE(Pending().empty());
}

// Both switches off refuses at any hour and both on allows at any hour, so those two checks do not
// depend on when the test runs. With the day alone switched on, the answer follows the hour.
TEST_F(NotificationTest, QuietHoursFollowTheDayAndNightSettings) {
    NConfigManager::SetpushDay(0);
    NConfigManager::SetpushNight(0);
    EXPECT_FALSE(NApplication::CheckPushRecvCode(60.0));
    NConfigManager::SetpushDay(1);
    NConfigManager::SetpushNight(1);
    EXPECT_TRUE(NApplication::CheckPushRecvCode(60.0));
    NConfigManager::SetpushNight(0);
    // The hour that counts is that of delivery, 60 seconds from now, not the present one. Day runs
    // from 8 through 20 inclusive: a notice due at 20:59 passes, one due at 21:00 does not.
    const int hour = eng::DateTime::Now().Add(eng::TimeSpan::FromSeconds(60.0)).Hour();
    EXPECT_EQ(NApplication::CheckPushRecvCode(60.0), hour >= 8 && hour <= 20);
}

// With a session key set, quitting waits for the queue to empty, which the unfinished request
// prevents. So the application must still be running after 60 frames, yet quit in the end without
// an answer, and with the key cleared.
TEST_F(ApplicationShellTest, QuitFlushesTheLogoutWithinFiveSeconds) {
    m_Session->SetSessoinKey("user:key");
    NSession::CoSend(std::make_shared<CoSendOperation>());  // the queue never empties: no answer comes
    NApplication::AppQuit();
    eng::testing::RunFrames(60);
    EXPECT_FALSE(eng::Application::IsQuitting());
    EXPECT_TRUE(eng::testing::RunUntil([] { return eng::Application::IsQuitting(); }, 300));
    EXPECT_TRUE(m_Session->SessoinKey().empty());
    // The request never finishes by itself and the queue is static, so it is cleared by hand.
    NSession::ClearPacket();
}

// No key means there is no logout to wait for: a single frame is enough, against the more than 60
// of the case above.
TEST_F(ApplicationShellTest, QuitWithoutASessionKeyIsAtOnce) {
    NApplication::AppQuit();
    eng::testing::RunFrames(1);
    EXPECT_TRUE(eng::Application::IsQuitting());
}

// The first field of the answer picks the reaction: "2" asks the update question with the given
// address, "1" shows the OK box, and "0" takes that box away again.
TEST_F(ApplicationShellTest, MarketAnswerAsksAndOpensOnlyWebAddresses) {
    auto* slv = eng::SceneObject::Create("SLV")->AddComponent<NSLVSystemManager>();
    // The local device keeps a list of the addresses it was asked to open, which is what the case
    // counts.
    auto& device = static_cast<eng::LocalDevice&>(eng::Platform::GetDevice());
    for (const char* url : {"https://store.example/app", "file:///etc/passwd", "javascript:alert(1)"}) {
        slv->OnSLVReceived({"2", url, "update", {}, 0, {}, {}, 0});
        ASSERT_TRUE(NYNMessageBox::sm_YNMessageBox) << url;
        m_App->CallOpenshopCoroutine();
        eng::testing::RunFrames(2);
        EXPECT_TRUE(NYNMessageBox::sm_YNMessageBox) << url;  // the question comes back
    }
    // Three answers were accepted but a single address was opened: the file and javascript ones
    // leave no entry, although their question shows and returns in the same way.
    ASSERT_EQ(device.OpenedUrls().size(), 1u);
    EXPECT_EQ(device.OpenedUrls()[0], "https://store.example/app");
    slv->OnSLVReceived({"1", "", "check", {}, 0, {}, {}, 0});
    EXPECT_TRUE(NOkSLVBox::sm_OkSLVBox);
    slv->OnSLVReceived({"0", "", "", {}, 0, {}, {}, 0});
    EXPECT_FALSE(NOkSLVBox::sm_OkSLVBox);
}

// Builds the login, notice and version services before any title manager exists, as the title
// works with them from its first frames. Each case makes its own title, after setting what that
// title should find saved.
class TitleTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        eng::Platform::Reset();
        eng::Settings::Main().DeleteAll();
        NUserTermsDlg::RegisterTemplate();
        // The two web pages are registered as bare dialogs with nothing but an NGuiBase, enough to
        // be pushed on the stack and counted.
        for (const char* page :
             {"bundle/gui/etc/NAdWebPage.prefab", "bundle/gui/etc/NGameNoticePage.prefab"}) {
            NObjectTemplate::Register(page, "UI",
                                      [](eng::SceneObject& root) { root.AddComponent<NGuiBase>(); });
        }
        eng::SceneObject* services = eng::SceneObject::Create("Services");
        m_Login = services->AddComponent<NPlatformLoginManager>();
        m_Notices = services->AddComponent<NNotifyInven>();
        m_Slv = services->AddComponent<NSLVSystemManager>();
    }
    void TearDown() override {
        NPlatformLoginManager::PlatformType = PlatformCode::None;
        ClientTest::TearDown();
    }
    NPlatformLoginManager* m_Login = nullptr;
    NNotifyInven* m_Notices = nullptr;
    NSLVSystemManager* m_Slv = nullptr;
};

// Follows a first start through: terms, guest sign-in, touch, login request. Each step depends on
// the one before, and the touch is what queues the login.
TEST_F(TitleTest, TermsShowUntilAcceptedThenTheGuestSignsInAndLogsIn) {
    auto* title = MakeScreen<NTitleManager>();
    eng::testing::RunFrames(1);
    ASSERT_TRUE(NUserTermsDlg::sm_Instance);
    EXPECT_FALSE(title->ExistDialogGui());  // not on the stack: the back key leaves it
    NUserTermsDlg::sm_Instance->OnClick_Ok();
    EXPECT_EQ(NConfigManager::UserTerms(), 1);
    eng::testing::RunFrames(30);
    EXPECT_FALSE(NUserTermsDlg::sm_Instance);

    // The guest road: a GUID, then the login with it.
    m_Login->SignIn(PlatformCode::Guest, false, 0.0f);
    const std::string guid = NConfigManager::UserGuid();
    // A GUID in text form is 32 hex digits and four hyphens, 36 characters.
    EXPECT_EQ(guid.size(), 36u);
    EXPECT_TRUE(NPlatformLoginManager::authenticated());
    auto* screen = eng::SceneObject::Create("Title")->AddComponent<NSceneTitleRootGui>();
    eng::testing::RunFrames(1);
    screen->TouchScreen();
    NSession* session = NSession::sm_Session();
    ASSERT_EQ(NSession::PendingCount(), 1u);
    auto client = std::make_unique<testsupport::RecordingHttpClient>();
    // The reference is taken before the client is moved away. It holds as long as the HTTP layer
    // keeps the client, so the client is not removed until the last post has been read.
    testsupport::RecordingHttpClient& recorder = *client;
    eng::Http::SetClient(std::move(client));
    ASSERT_TRUE(session->Set_SLV_Gameserver("http://127.0.0.1:9/"));
    const bool encrypt = NConstantsCS::Restriction::UsePacketEncrypt;
    // Encryption is off while the request goes out, so that the GUID can be found as plain text in
    // the body. The flag is static, and its old value returns before any ASSERT could leave the
    // case early.
    NConstantsCS::Restriction::UsePacketEncrypt = false;
    eng::testing::RunUntil([&] { return !recorder.m_Posts.empty(); }, 120);
    NConstantsCS::Restriction::UsePacketEncrypt = encrypt;
    ASSERT_FALSE(recorder.m_Posts.empty());
    EXPECT_TRUE(recorder.m_Posts[0].url.ends_with("UserLogin")) << recorder.m_Posts[0].url;
    EXPECT_NE(recorder.m_Posts[0].body.find(guid), std::string::npos) << recorder.m_Posts[0].body;
    NSession::ClearPacket();
    eng::Http::SetClient(nullptr);
    EXPECT_EQ(session->CurrentStage(), S::SceneStage_Title);
}

// A returning guest: the settings and the version answer are in place before the title is made, so
// it signs in without a call from the case. The saved id must survive, where a fresh sign-in would
// have made a new one.
TEST_F(TitleTest, AcceptedTermsSignInAgainWithTheSavedGuestAndOpenTheNotices) {
    NConfigManager::SetUserTerms(1);
    NConfigManager::SetIsUserLogined(true);
    NConfigManager::SetLoginPlatformCode(static_cast<int>(PlatformCode::Guest));
    NConfigManager::SetUserGuid("saved-id");
    m_Slv->m_SLV =
        NSLVSystemManager::SLV_JSON_Data{"0", "", "", NSLVSystemManager::VERSIONSTATUS{1, 0}, 0, {}, {}, 0};
    auto* title = MakeScreen<NTitleManager>();
    eng::testing::RunFrames(1);
    EXPECT_FALSE(NUserTermsDlg::sm_Instance);
    eng::testing::RunFrames(200);
    EXPECT_EQ(NPlatformLoginManager::PlatformType, PlatformCode::Guest);
    EXPECT_EQ(NConfigManager::UserGuid(), "saved-id");

    NNotifyInven::NOTICE_JSON_Data data;
    data.Event = NNotifyInven::NOTICE_URL_LIST{"2", {{"https://a/1", ""}, {"https://a/2", ""}}};
    data.Notice = NNotifyInven::NOTICE_URL_LIST{"1", {{"https://n/1", ""}}};
    // Today's date under a page's key marks that page as already dealt with for the day. Of the
    // two event addresses just the first is therefore left in the list.
    eng::Settings::Main().SetString(NTitleManager::EventPageKey("https://a/2"),
                                    eng::DateTime::Now().ToString(NTitleManager::kLongDateFormat));
    title->OnNoticeSReady(data);
    ASSERT_EQ(m_Notices->m_EventUrlList.size(), 1u);
    EXPECT_EQ(m_Notices->m_EventUrlList[0].URL, "https://a/1");
    EXPECT_TRUE(m_Notices->NoticeFlag());
    eng::testing::RunFrames(1);
    EXPECT_TRUE(title->ExistDialogGui());  // the event page, the one page this answer opens
    EXPECT_EQ(title->m_DialogList.size(), 1u);

    // The review server opens no page.
    title->PopDialog();
    eng::testing::RunFrames(30);
    ASSERT_FALSE(title->ExistDialogGui());
    // The second number alone differs from the status set at the start, and the same notice data
    // then opens nothing. The stack was emptied first, so any dialog found here would be new.
    m_Slv->m_SLV->data = NSLVSystemManager::VERSIONSTATUS{1, 3};
    title->OnNoticeSReady(data);
    eng::testing::RunFrames(1);
    EXPECT_FALSE(title->ExistDialogGui());
}

TEST_F(TitleTest, TheOptionsButtonOpensOneDialogWhoseLinkButtonsFollowTheSignIn) {
    NConfigManager::SetUserTerms(1);
    // Cleared first, so that finding it set after the title's first frame proves the title did it.
    NShopInven::Instance().DirtyFlag = false;
    auto* title = MakeScreen<NTitleManager>();
    eng::SceneObject* screenObject = NObjectTemplate::Find(NSceneTitleRootGui::kPrefabPath)->Instantiate();
    auto* screen = screenObject->GetComponent<NSceneTitleRootGui>();
    ASSERT_NE(screen, nullptr);
    eng::testing::RunFrames(1);
    EXPECT_TRUE(NShopInven::Instance().DirtyFlag) << "the title asks the shop to fetch its catalogue again";

    // Pressed twice, in one frame and again later: one dialog.
    ASSERT_TRUE(screen->m_BtnOpenOption);
    screen->OnClick_OpenOption();
    screen->OnClick_OpenOption();
    eng::testing::RunFrames(1);
    // The third press goes through the button's own path in the scene rather than a direct call,
    // so it also checks that the button is wired to the handler.
    ASSERT_TRUE(eng::testing::TapWidget(screen->m_BtnOpenOption->Path()));
    EXPECT_EQ(eng::World::Get().FindObjectsOfType<NGameOptionGui>().size(), 1u);
    EXPECT_EQ(title->m_DialogList.size(), 1u);
    NGameOptionGui* option = NGameOptionGui::sm_Instance.Get();
    ASSERT_NE(option, nullptr);
    ASSERT_TRUE(option->m_wgAOSGroup);

    // A finished sign-in at the title hides the open dialog's link group.
    option->m_wgAOSGroup->SetActive(true);
    m_Login->SignIn(PlatformCode::Guest, false, 0.0f);
    ASSERT_TRUE(NPlatformLoginManager::authenticated());
    screen->UpdateAuthFinishedBtn(true);
    EXPECT_FALSE(option->m_wgAOSGroup->ActiveSelf());
}

// Nobody has signed in here, so the touch must neither queue a login nor fall back to the
// developer platform.
TEST_F(TitleTest, WithoutTheDeveloperBuildTheDesktopTouchNeedsASignIn) {
    NConfigManager::SetUserTerms(1);
    MakeScreen<NTitleManager>();
    auto* screen = eng::SceneObject::Create("Title")->AddComponent<NSceneTitleRootGui>();
    eng::testing::RunFrames(1);
    screen->TouchScreen();
    EXPECT_EQ(NSession::PendingCount(), 0u);
    EXPECT_NE(NPlatformLoginManager::PlatformType, PlatformCode::Dev);
}

// The title's touch hint and the options dialog's title hint say what they wait for, in the language of the
// moment, rather than standing as empty labels.
TEST_F(TitleTest, TheTouchHintAndTheOptionsTitleHintCarryTheirTerms) {
    NGameOptionGui::RegisterTemplate();
    struct Case {
        const char* prefab;
        const char* label;
        const char* term;
    };
    for (const Case c : {Case{NSceneTitleRootGui::kPrefabPath, "Label_Touch", "Touch_Screen"},
                         Case{NGameOptionGui::kPrefabPath, "LoginPlz", "Label_Option_LoginPlz"}}) {
        SCOPED_TRACE(c.label);
        eng::SceneObject* root = NObjectTemplate::Find(c.prefab)->Instantiate();
        ASSERT_NE(root, nullptr);
        eng::SceneObject* label = root->FindChild(c.label);
        ASSERT_NE(label, nullptr);
        const NTermCaption* caption = label->GetComponent<NTermCaption>();
        ASSERT_NE(caption, nullptr);
        // The key is compared and not the shown text, so the check holds in any language.
        EXPECT_EQ(caption->Key(), c.term);
        eng::World::Destroy(root);
        eng::testing::RunFrames(1);
    }
}

// Puts a recording backend under the audio system, so that cases can ask which clips were started.
// The audio system owns the backend; m_Backend is a borrowed pointer, taken before the move and
// valid until TearDown replaces the backend.
class SoundWiringTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        eng::Settings::Main().DeleteAll();
        auto recording = std::make_unique<eng::RecordingAudioBackend>();
        m_Backend = recording.get();
        eng::AudioSystem::SetBackend(std::move(recording));
        eng::AudioSystem::EnsureInstalled();
        eng::SceneObject::Create("Audio")->AddComponent<NAudioManager>();
    }
    void TearDown() override {
        // The scene goes first, while the backend is still there for anything that touches sound
        // as it is destroyed.
        ClientTest::TearDown();
        eng::AudioSystem::SetBackend(nullptr);
    }
    bool Played(std::string_view clip) const {
        for (const std::string& e : m_Backend->Events()) {
            // An event begins with "play", the clip's name and a space. The closing space keeps a
            // shorter name from matching a longer one: "Bgm" does not count as played when
            // "Bgm_Title" was.
            if (e.starts_with("play " + std::string(clip) + " ")) {
                return true;
            }
        }
        return false;
    }
    eng::RecordingAudioBackend* m_Backend = nullptr;
};

TEST_F(SoundWiringTest, ScreenMusicAndDialogOpenAndCloseSounds) {
    auto* manager = MakeScreen();
    // The lists are filled before the frame runs, as that frame is what starts the music and the
    // ambience.
    manager->m_BgmList.push_back(eng::AudioClip::Create("Bgm_Title", 60.0f));
    manager->m_AmbList.push_back(eng::AudioClip::Create("Amb_Wind", 60.0f));
    eng::testing::RunFrames(1);
    EXPECT_TRUE(Played("Bgm_Title"));
    EXPECT_TRUE(Played("Amb_Wind"));

    NOkMessageBox::OpenMessageBox("c", "t", nullptr, "");
    auto* box = NOkMessageBox::sm_OkMessageBox->GetComponent<NOkMessageBox>();
    box->m_CloseSound = eng::AudioClip::Create("Se_Close", 0.5f);
    box->OnClick_Close();
    // No frame runs between the click and this check: the sound must start within the click
    // itself, before the box goes. The open sound below is the opposite case and plays in the
    // dialog's first frame, so it is set before that.
    EXPECT_TRUE(Played("Se_Close"));

    eng::SceneObject* dialog = eng::SceneObject::Create("Dlg");
    auto* gui = dialog->AddComponent<NGuiBase>();
    gui->m_OpenSound = eng::AudioClip::Create("Se_Open", 0.5f);
    eng::testing::RunFrames(1);
    EXPECT_TRUE(Played("Se_Open"));
}

}  // namespace
