#include "client/app/NPacthManager.h"
#include "client/app/NTitleManager.h"
#include "client/base/NConfigManager.h"
#include "client/data/NConstants.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NStageData.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NOkMessageBoxV4.h"
#include "client/gui/NYNMessageBox.h"
#include "client/model/NUserInstance.h"
#include "client/model/guild/NGuildInven.h"
#include "client/net/login/NOkSLVBox.h"
#include "client/net/login/NPlatformLoginManager.h"
#include "client/net/login/NSLVSystemManager.h"
#include "client/net/packets/lobby/WebPacketLeaveGame.h"
#include "engine/core/Application.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformConfig.h"
#include "engine/prefs/Settings.h"
#include "engine/prefs/SettingsStore.h"
#include "engine/testing/Testing.h"
#include "testing/gameserver/GameServer.h"
#include "tests/support/StandInServerTest.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using Server = testing_gameserver::GameServer;
using State = NSLVSystemManager::SLV_Code_State;

// The persistent start-up services against the stand-in, which is also the service-info host.
class LoginRoadTest : public testsupport::StandInServerTest {
protected:
    // The order matters: settings and platform are cleared before a service exists that could read
    // them, the components are added next, and only then does a screen make the session and a
    // frame start the services.
    void SetUp() override {
        StandInServerTest::SetUp();
        eng::Settings::Main().DeleteAll();
        eng::Platform::Reset();
        // Written before the first frame, because the services take their host list from this
        // table when they start.
        NSLVSystemManager::sm_ServiceHosts[NSession::SLVServerList::TEST] = {m_Server->BaseUrl()};
        // The answer is static, and the tests wait for it with has_value(). One left from an
        // earlier test would end such a wait before any query was answered.
        NSLVSystemManager::m_SLV.reset();
        eng::SceneObject* services = eng::SceneObject::Create("Services");
        // The services must outlive scene changes: a login reply can itself start another scene
        // while the test goes on using them.
        services->DontDestroyOnLoad();
        services->AddComponent<NConstants>();
        m_Slv = services->AddComponent<NSLVSystemManager>();
        services->AddComponent<NUserInstance>();
        services->AddComponent<NGuildInven>();
        services->AddComponent<NPlatformLoginManager>();
        NDataManager* data = services->AddComponent<NDataManager>();
        data->m_SecurityData = m_Security;
        NSession::ConnectSignInRequests();
        // A first screen makes the persistent session.
        MakeScreen();
        // A fatal failure in SetUp makes the test framework skip the test body, so no test goes on
        // to use a null session.
        ASSERT_TRUE(NSession::sm_Session());
        // The services start: the host list is filled.
        eng::testing::RunFrames(1);
        NSession::ClearPacket();
    }
    // The host table and the two sign-in hooks are static and would carry over into the next test
    // of the process. They are cleared before the base class takes down the rest.
    void TearDown() override {
        eng::Platform::Reset();
        NSLVSystemManager::sm_ServiceHosts.clear();
        NPlatformLoginManager::sm_StartAccountRestore = nullptr;
        NPlatformLoginManager::sm_StartAccountLink = nullptr;
        StandInServerTest::TearDown();
    }
    NSession* Session() { return NSession::sm_Session(); }
    // Logs in with the user id through the title manager's road and waits for the answer.
    void Login(const std::string& userId) {
        // The task only starts the request; RunQueue then runs until it is answered. A fatal
        // assertion in this helper leaves the helper alone, so the calling test records the
        // failure and still runs its next lines.
        Session()->StartTask(Session()->Process_UserLogin(userId));
        ASSERT_TRUE(RunQueue());
    }
    template <class Packet>
    void SendAndWait(std::shared_ptr<Packet> packet) {
        // The callback does nothing because the wait is on the queue, not on the packet's own
        // completion.
        packet->Send([] {});
        ASSERT_TRUE(RunQueue());
    }

    // Not owned here: the component belongs to the services object made in SetUp.
    NSLVSystemManager* m_Slv = nullptr;
};

TEST_F(LoginRoadTest, EachServiceStateHasItsReaction) {
    struct Case {
        std::uint32_t code;
        std::uint8_t preDownload;
        std::string ext;
        const char* box;  // which box opens; empty: none, the road goes on
    };
    // Code 1 appears twice to show that the pre-download flag does not change which box opens.
    // Code 9 stands for a state the client does not know, which ends in the plain OK box.
    const Case cases[] = {
        {0, 0, "", ""},    {1, 0, "", "ok"},  {1, 1, "", "ok"}, {2, 0, "", "yes-no"},
        {3, 0, "", "slv"}, {4, 0, "", "slv"}, {9, 0, "", "ok"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Server::ServiceInfo info;
        info.code = c.code;
        info.msg = "message " + std::to_string(c.code);
        info.is_pre_download = c.preDownload;
        info.ext = c.ext;
        m_Server->SetServiceInfo(info);
        // All three boxes are static. One left open by the case before would be taken for this
        // case's reaction, for example the box of code 1 while code 2 expects only the yes-no box.
        NOkMessageBox::CloseMessageBox();
        NYNMessageBox::CloseMessageBox();
        NOkSLVBox::CloseSLVBox();
        ASSERT_TRUE(Session()->Set_SLV_Gameserver("http://127.0.0.1:1/api/"));
        // Making the patch screen is what sets off the query; the test never calls QuerySLV
        // itself.
        auto* patch = MakeScreen<NPacthManager>();
        ASSERT_TRUE(RunPaced([] { return NSLVSystemManager::m_SLV.has_value(); }));
        // The wait above ends as soon as the answer is stored. These frames give the screen time
        // to react to it before the boxes are read.
        eng::testing::RunFrames(2);
        EXPECT_EQ(NSLVSystemManager::m_SLV->Code, std::to_string(c.code));
        const std::string box = c.box;
        EXPECT_EQ(static_cast<bool>(NOkMessageBox::sm_OkMessageBox), box == "ok");
        EXPECT_EQ(static_cast<bool>(NYNMessageBox::sm_YNMessageBox), box == "yes-no");
        EXPECT_EQ(static_cast<bool>(NOkSLVBox::sm_OkSLVBox), box == "slv");
        if (c.code == 1) {
            EXPECT_EQ(NOkMessageBox::sm_ContentText->Text(), "message 1");
        }
        // Only the Ok state names the game server.
        EXPECT_EQ(Session()->SelectGameServer() == m_Server->BaseUrl(), c.code == 0);
        // The answer is dropped and the old screen destroyed, with a frame for that to take
        // effect, so that the next case is answered by its own query and handled by its own
        // screen.
        NSLVSystemManager::m_SLV.reset();
        eng::World::Destroy(&patch->Owner());
        eng::testing::RunFrames(1);
    }
}

// An empty address in an Ok answer is treated as an error: the service box opens, and the address
// set beforehand stays instead of being overwritten with nothing.
TEST_F(LoginRoadTest, AnOkStateWithoutAnAddressShowsTheErrorBox) {
    Server::ServiceInfo info;
    info.url = "";
    m_Server->SetServiceInfo(info);
    ASSERT_TRUE(Session()->Set_SLV_Gameserver("http://127.0.0.1:1/api/"));
    MakeScreen<NPacthManager>();
    ASSERT_TRUE(RunPaced([] { return NSLVSystemManager::m_SLV.has_value(); }));
    eng::testing::RunFrames(2);
    EXPECT_TRUE(NOkSLVBox::sm_OkSLVBox);
    EXPECT_EQ(Session()->SelectGameServer(), "http://127.0.0.1:1/api/");
}

// Only the address is refused, not the whole answer: in a release build Url comes out empty while
// ext from the same answer is kept. Debug builds let the plain http address through, hence the two
// expectations.
TEST_F(LoginRoadTest, AnAnswerAddressOffLoopbackMustBeHttpsInReleaseBuilds) {
    Server::ServiceInfo info;
    info.url = "http://game.example/api/";
    info.ext = "https://cdn.example";
    m_Server->SetServiceInfo(info);
    ASSERT_TRUE(m_Slv->QuerySLV());
    ASSERT_TRUE(RunPaced([] { return NSLVSystemManager::m_SLV.has_value(); }));
    EXPECT_EQ(NSLVSystemManager::m_SLV->ext, "https://cdn.example");
#ifdef NDEBUG
    EXPECT_EQ(NSLVSystemManager::m_SLV->Url, "");
#else
    EXPECT_EQ(NSLVSystemManager::m_SLV->Url, "http://game.example/api/");
#endif
}

TEST_F(LoginRoadTest, AHostThatDoesNotAnswerIsTriedThreeTimesThenTheRetryBoxAsksAgain) {
    m_Server->SetFault("ServerInfo", testing_gameserver::Fault::NoAnswer);
    ASSERT_TRUE(m_Slv->QuerySLV());
    EXPECT_FALSE(m_Slv->QuerySLV()) << "one query at a time";
    // Three seconds of the engine's clock per attempt; a single host is asked again each time.
    ASSERT_TRUE(RunPaced([] { return static_cast<bool>(NOkMessageBoxV4::sm_OkMessageBox); }, 1200));
    // Three attempts of three seconds make about nine seconds of engine time before the retry box
    // opens, which is why the wait above passes its own budget.
    EXPECT_EQ(m_Server->PostCount("ServerInfo"), 3u);
    EXPECT_FALSE(m_Slv->IsQuerying());
    // The counter is back at zero by the time the box is open, so pressing OK begins a full new
    // series and does not continue the used-up one.
    EXPECT_EQ(m_Slv->m_TryCountSLV, 0);
    ASSERT_NE(m_Slv->SelectedServer(), nullptr);
    EXPECT_FALSE(m_Slv->SelectedServer()->response);
    // An attempt that runs out of time still records how long it waited, so the time is at least
    // the three-second limit although no response came.
    EXPECT_GE(m_Slv->SelectedServer()->responseTime, 3.0f);

    // The box's OK starts a new series at once.
    NOkMessageBoxV4::sm_OkMessageBox->GetComponent<NOkMessageBoxV4>()->Execute();
    EXPECT_TRUE(m_Slv->IsQuerying());
    // The server's count runs on through the whole test: three posts from the first series plus
    // the first of the new one make four.
    ASSERT_TRUE(RunPaced([this] { return m_Server->PostCount("ServerInfo") == 4u; }));
}

TEST_F(LoginRoadTest, TheQueryCarriesTheBuildAndTheAnswerReachesSubscribers) {
    // Code 7 arrives as a JSON number, is stored as text and then converts to Unknown.
    m_Server->SetReply("ServerInfo", R"({"Code":7,"Url":"","Msg":"m","versionServer":1,"versionState":3})");
    int heard = 0;
    int handle = NSLVSystemManager::AddDidOnSLVReady([&heard](const auto&) { ++heard; });
    ASSERT_TRUE(m_Slv->QuerySLV());
    ASSERT_TRUE(RunPaced([] { return NSLVSystemManager::m_SLV.has_value(); }));
    // The subscriber holds a reference to the local counter, so it has to be removed before the
    // test returns; a later answer would otherwise write to a variable that is gone.
    NSLVSystemManager::RemoveDidOnSLVReady(handle);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(NSLVSystemManager::ConvertCodeState(NSLVSystemManager::m_SLV->Code), State::Unknown);
    EXPECT_TRUE(NSLVSystemManager::IsReviewServer(&*NSLVSystemManager::m_SLV));
    auto posts = m_Server->Requests();
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_NE(posts[0].json.find("\"bundle_id\""), std::string::npos) << posts[0].json;
    EXPECT_NE(posts[0].json.find("\"market_type\":12"), std::string::npos) << posts[0].json;
    EXPECT_EQ(posts[0].contentType, "application/x-www-form-urlencoded;charset=utf-8");
}

TEST_F(LoginRoadTest, BodiesThatAreNoAnswerCountAsFailures) {
    // Three ways to be no answer: valid JSON that is not an object, JSON that breaks off, and an
    // object whose code is not a number. Each ends in the retry box like a silent host, and no
    // answer is stored.
    for (const char* body : {"null", "[1,2", "{\"Code\":\"x\"}"}) {
        SCOPED_TRACE(body);
        m_Server->SetReply("ServerInfo", body);
        m_Slv->ResetSLV();
        // The wait below is for this box, so one still open from the body before would end it at
        // once.
        NOkMessageBoxV4::CloseMessageBox();
        ASSERT_TRUE(m_Slv->QuerySLV());
        ASSERT_TRUE(RunPaced([] { return static_cast<bool>(NOkMessageBoxV4::sm_OkMessageBox); }));
        EXPECT_FALSE(NSLVSystemManager::m_SLV.has_value());
    }
}

TEST_F(LoginRoadTest, AFreshPlayerReachesTheRegistrationAndReturnsAsTheSameAccount) {
    MakeScreen<NTitleManager>();
    NPlatformLoginManager::PlatformType = PlatformCode::Guest;
    ASSERT_TRUE(Session()->Set_SLV_Gameserver(m_Server->BaseUrl()));
    Login("guid-a");
    ASSERT_FALSE(Session()->SessoinKey().empty());
    // A session key starts with the user number, then a colon. From "1001:..." the client saves
    // "1001" as the last session key and takes 1001 as the user's number.
    EXPECT_EQ(Session()->SessoinKey().substr(0, 5), "1001:");
    EXPECT_EQ(NConfigManager::LastSessionKey(), "1001");
    // The player's own rows elsewhere (rankings, guild members) are found by this number.
    EXPECT_EQ(NUserInstance::sm_Instance->UserSeq(), 1001u);
    EXPECT_TRUE(NConfigManager::IsUserLogined());
    EXPECT_EQ(Session()->ToSceneStage(), NSceneStage::SceneStage_RegistLoading);
    EXPECT_EQ(Session()->m_CommunityServerIP, "127.0.0.1");
    const std::string request = m_Server->Requests().back().json;
    // The phone number is sent even when empty, while the other two fields are left out of the
    // request altogether.
    EXPECT_NE(request.find("\"phone_number\":\"\""), std::string::npos) << request;
    EXPECT_EQ(request.find("\"st\""), std::string::npos) << request;
    EXPECT_EQ(request.find("\"push_token\""), std::string::npos) << request;

    // The registration scene the reply started may already have replaced the title; the lobby road of a
    // returning player is the start tests' to follow.
    Session()->StartTask(Session()->Process_UserNickRegist("Ava"));
    ASSERT_TRUE(RunQueue());
    Login("guid-a");
    EXPECT_EQ(Session()->SessoinKey().substr(0, 5), "1001:");
    EXPECT_EQ(NUserInstance::sm_Instance->BaseInfo().nick_name, "Ava");
    // Both logins used the same id, so a count of one shows that the second found the account
    // instead of creating another.
    EXPECT_EQ(m_Server->AccountCount(), 1u);
}

TEST_F(LoginRoadTest, ALeftAccountIsRestoredThroughTheSignInAndLogsInAgain) {
    ASSERT_TRUE(Session()->Set_SLV_Gameserver(m_Server->BaseUrl()));
    NPlatformLoginManager::sm_Instance->SignIn(PlatformCode::Guest, false);
    // Read after the sign-in, which is what gives a guest its id. The same id is used for both
    // logins, so the second one meets the account that has left.
    const std::string guid = NConfigManager::UserGuid();
    Login(guid);
    SendAndWait(std::make_shared<WebPacket::LeaveGame>());
    // Emptied by hand so that the check after the next login proves the refused login set no key;
    // the first login's key would hide that.
    Session()->SetSessoinKey("");
    Login(guid);
    EXPECT_TRUE(Session()->SessoinKey().empty());
    ASSERT_TRUE(NMessageBoxYesNo::sm_Instance);
    EXPECT_EQ(NMessageBoxYesNo::sm_Instance->MESSAGE(), "Cancel the account deletion?");

    // Yes: the sign-in again carries the restore flag, so the restore request goes out, not a login.
    NMessageBoxYesNo::sm_Instance->OnClick_Yes();
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("AccountRestore"), 1u);
    // Still two, the first login and the refused one. The third is sent only when the OK of the
    // confirmation box is pressed.
    EXPECT_EQ(m_Server->PostCount("UserLogin"), 2u);
    EXPECT_FALSE(NPlatformLoginManager::sm_Instance->AccountRestorePending());
    ASSERT_TRUE(NOkMessageBox::sm_OkMessageBox);
    EXPECT_EQ(NOkMessageBox::sm_ContentText->Text(), "The account deletion is cancelled.");

    // Its OK logs in again through the title, now as the restored account.
    MakeScreen<NTitleManager>();
    NOkMessageBox::sm_OkMessageBox->GetComponent<NOkMessageBox>()->Execute();
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("UserLogin"), 3u);
    EXPECT_EQ(Session()->SessoinKey().substr(0, 5), "1001:");
}

TEST_F(LoginRoadTest, ASocialLinkTiesTheTokenToTheAccountAndAnotherAccountDropsItOrSwitches) {
    ASSERT_TRUE(Session()->Set_SLV_Gameserver(m_Server->BaseUrl()));
    NPlatformLoginManager* login = NPlatformLoginManager::sm_Instance.Get();
    login->SignIn(PlatformCode::Guest, false);
    Login(NConfigManager::UserGuid());
    Session()->StartTask(Session()->Process_UserNickRegist("Ava"));
    ASSERT_TRUE(RunQueue());

    // The link road: the kit's token, then the link request the sign-in manager starts.
    eng::Platform::Config().Set("social.token", "fb-token");
    login->SignIn(PlatformCode::FaceBook, true);
    // The link request can only go out once the kit has delivered its token, so frames are run
    // before the queue is waited on.
    eng::testing::RunFrames(3);
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("AccountLink"), 1u);
    EXPECT_EQ(NOkMessageBox::sm_ContentText->Text(), "The account is linked.");
    EXPECT_EQ(NPlatformLoginManager::PlatformType, PlatformCode::FaceBook);
    // Linking clears the guest id, so the login below passes an empty one and depends on the token
    // to reach account 1001.
    EXPECT_TRUE(NConfigManager::UserGuid().empty());
    // The login carries the token, which names the account without a user id.
    Session()->SetSessoinKey("");
    Login(NConfigManager::UserGuid());
    EXPECT_EQ(Session()->SessoinKey().substr(0, 5), "1001:");
    EXPECT_EQ(NUserInstance::sm_Instance->BaseInfo().nick_name, "Ava");

    // Another account asking for the same token is asked whether to switch; no drops the link.
    NOkMessageBox::CloseMessageBox();
    NPlatformLoginManager::PlatformType = PlatformCode::Guest;
    // A second guest account is needed here: the token is already tied to 1001, and asking for it
    // from a different account is what brings up the question.
    NConfigManager::SetUserGuid("guid-other");
    Login("guid-other");
    login->SignIn(PlatformCode::FaceBook, true);
    ASSERT_TRUE(RunQueue());
    ASSERT_TRUE(NMessageBoxYesNo::sm_Instance);
    EXPECT_EQ(NPlatformLoginManager::LinkedPlatformType, PlatformCode::FaceBook);
    NMessageBoxYesNo::sm_Instance->OnClick_No();
    eng::testing::RunFrames(1);
    // No has to undo the link in three places: the platform in memory, the saved platform code and
    // the access token.
    EXPECT_EQ(NPlatformLoginManager::LinkedPlatformType, PlatformCode::None);
    EXPECT_EQ(NConfigManager::LinkedPlatformCode(), 0);
    EXPECT_FALSE(NPlatformLoginManager::IsFaceBookAccessToken());

    // Asked again, yes switches to the account that holds the token, from the patch scene.
    login->SignIn(PlatformCode::FaceBook, true);
    eng::testing::RunFrames(3);
    ASSERT_TRUE(RunQueue());
    ASSERT_TRUE(NMessageBoxYesNo::sm_Instance);
    NMessageBoxYesNo::sm_Instance->OnClick_Yes();
    // Yes makes the linked platform the current one and clears the link. The login itself is not
    // sent yet: it is marked as pending and the client heads for the patch scene.
    EXPECT_EQ(NPlatformLoginManager::PlatformType, PlatformCode::FaceBook);
    EXPECT_EQ(NPlatformLoginManager::LinkedPlatformType, PlatformCode::None);
    EXPECT_TRUE(login->ReLoginPending());
    EXPECT_EQ(Session()->ToSceneStage(), NSceneStage::SceneStage_Patch);
}

TEST_F(LoginRoadTest, ARefusedLoginGetsItsCodesOwnReaction) {
    struct Case {
        WebResultCode code;
        const char* text;  // the box's text
        bool keyDropped;   // the session key is emptied at once
        bool signedOut;    // the sign-in manager forgot the platform
        bool quits;        // refused before the title is passed: its OK quits, and nothing before it
    };
    using C = WebResultCode;
    // Each refusal has its own text, except that ERROR_DB_RS_NULL gets a general one with its
    // number, 100003, on a second line. The session key and the platform are dropped
    // independently: the access-token case forgets the platform but keeps the key.
    const Case cases[] = {
        {C::RET_COMMAND_RELOGIN, "Your session has expired. Please sign in again.", true, false, false},
        {C::ERROR_CLIENT_VERSION, "A new version is out. Please update the game.", true, false, false},
        {C::ERROR_BUNDLE_VERSION, "New game data is out. Please restart the game.", true, false, false},
        {C::ERROR_PLATFORM_ACCESS_TOKEN, "Sign-in failed. Please sign in again.", false, true, false},
        {C::ERROR_DB_RS_NULL, "The server could not finish that. Please try again.\r\n(100003)", false, false,
         false},
        // Last: the quit it asks for ends the run.
        {C::ERROR_SESSION_KEY_FAIL, "Your session has ended. Please sign in again.", true, false, true},
    };
    ASSERT_TRUE(Session()->Set_SLV_Gameserver(m_Server->BaseUrl()));
    // Being on the title counts as not yet past it, which is the condition for the last case's OK
    // to quit.
    Session()->SetCurrentStage(NSceneStage::SceneStage_Title);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.code));
        NOkMessageBox::CloseMessageBox();
        // Set again for each case because the access-token refusal changes it to None, and the
        // cases after it would then look signed out too.
        NPlatformLoginManager::PlatformType = PlatformCode::Guest;
        // An old key has to be present, otherwise a reply that leaves the key alone could not be
        // told from one that empties it.
        Session()->SetSessoinKey("5:old");
        m_Server->SetReply("UserLogin", "{\"ret_code\":" + std::to_string(static_cast<int>(c.code)) + "}");
        Login("guid-r");
        ASSERT_TRUE(NOkMessageBox::sm_OkMessageBox);
        EXPECT_EQ(NOkMessageBox::sm_ContentText->Text(), c.text);
        EXPECT_EQ(Session()->SessoinKey().empty(), c.keyDropped);
        EXPECT_EQ(NPlatformLoginManager::PlatformType == PlatformCode::None, c.signedOut);
        EXPECT_FALSE(eng::Application::IsQuitting());
        EXPECT_FALSE(NConfigManager::IsUserLogined());
        if (c.quits) {
            // Pressed only where it ends the run: the other boxes' OK goes on along roads (a return to the
            // title, a sign-in) that would still be under way when the next case logs in.
            NOkMessageBox::sm_OkMessageBox->GetComponent<NOkMessageBox>()->Execute();
            EXPECT_TRUE(eng::Application::IsQuitting());
        }
    }
}

TEST_F(LoginRoadTest, AKeyWithoutAUserNumberIsNeverKept) {
    ASSERT_TRUE(Session()->Set_SLV_Gameserver(m_Server->BaseUrl()));
    struct Case {
        const char* key;
        bool kept;
    };
    // The part before the colon must be a number other than zero. "0:x", an empty key and "abc:x"
    // fail although the reply's code is 0, and they open the box. "12345:more" is kept whole as
    // the session key, while only "12345" is saved as the last one.
    for (const Case c :
         {Case{"0:x", false}, Case{"", false}, Case{"abc:x", false}, Case{"12345:more", true}}) {
        SCOPED_TRACE(c.key);
        NOkMessageBox::CloseMessageBox();
        Session()->SetSessoinKey("");
        // Cleared along with the login flag, so a refused key also shows that nothing was written
        // to the saved settings.
        NConfigManager::SetLastSessionKey("");
        NConfigManager::SetIsUserLogined(false);
        m_Server->SetReply("UserLogin", std::string(R"({"ret_code":0,"session_key":")") + c.key + "\"}");
        Login("guid-c");
        EXPECT_EQ(Session()->SessoinKey(), c.kept ? c.key : "");
        EXPECT_EQ(NConfigManager::LastSessionKey(), c.kept ? "12345" : "");
        EXPECT_EQ(NConfigManager::IsUserLogined(), c.kept);
        EXPECT_EQ(static_cast<bool>(NOkMessageBox::sm_OkMessageBox), !c.kept);
    }
}

TEST_F(LoginRoadTest, ThePushChoiceOfTheReplySetsBothSettingsOrNeither) {
    ASSERT_TRUE(Session()->Set_SLV_Gameserver(m_Server->BaseUrl()));
    struct Case {
        int code;
        int day;
        int night;
    };
    // Day is worth 2 and night 1: code 1 gives night only, 2 day only, 3 both. Code 7 is out of
    // range and leaves the preset day 1 and night 0; reading just its low two bits would have
    // switched both on.
    for (const Case c : {Case{0, 0, 0}, Case{1, 0, 1}, Case{2, 1, 0}, Case{3, 1, 1}, Case{7, 1, 0}}) {
        SCOPED_TRACE(c.code);
        NConfigManager::SetpushDay(1);
        NConfigManager::SetpushNight(0);
        m_Server->SetReply(
            "UserLogin", R"({"ret_code":0,"session_key":"5:k","push_alram":)" + std::to_string(c.code) + "}");
        Login("guid-d");
        EXPECT_EQ(NConfigManager::pushDay(), c.day);
        EXPECT_EQ(NConfigManager::pushNight(), c.night);
    }
}

TEST_F(LoginRoadTest, TheGuildChatServerIsChosenByAnUnsignedIndex) {
    struct Case {
        std::uint64_t guild;
        std::size_t size;
        std::optional<std::size_t> index;
    };
    // No guild or no servers gives no index; otherwise it is the low 32 bits of the guild id
    // modulo the server count, so 5 with 3 servers gives 2. In the last row 0x1FFFFFFFE is cut to
    // 4294967294, which gives 4 with 5 servers; the full value would give 0. 0xFFFFFFFF would be
    // -1 if read as signed and could not serve as an index.
    const Case cases[] = {{0, 3, std::nullopt},
                          {5, 0, std::nullopt},
                          {5, 3, 2},
                          {0xFFFFFFFFull, 3, 0},
                          {0x1FFFFFFFEull, 5, 4294967294ull % 5}};
    for (const Case& c : cases) {
        EXPECT_EQ(NSession::GuildChatServerIndex(c.guild, c.size), c.index) << c.guild << " " << c.size;
    }
    // The reply: a guild whose id reads negative as a signed number still gets a server.
    ASSERT_TRUE(Session()->Set_SLV_Gameserver(m_Server->BaseUrl()));
    // 4294967295 modulo 3 is 0, so the first server, "a", is chosen. The port is stored in 16
    // bits, so 70000 becomes 4464, while the guild id itself is kept in full.
    m_Server->SetReply("UserLogin", R"({"ret_code":0,"session_key":"5:k","guild_seq":4294967295,)"
                                    R"("chatGuildServer":["a","b","c"],"chatGuildServerPort":70000})");
    Login("guid-e");
    EXPECT_EQ(Session()->m_ChatGuildServerIP, "a");
    EXPECT_EQ(Session()->m_GuildServerPort, static_cast<std::uint16_t>(70000));
    EXPECT_EQ(NGuildInven::sm_Instance->m_GuildSeq, 4294967295ull);
}

TEST_F(LoginRoadTest, AFailedNotificationDisplayLetsTheLobbyAskAgain) {
    ASSERT_TRUE(Session()->Set_SLV_Gameserver(m_Server->BaseUrl()));
    // The key is set directly, since this test needs a session but none of the effects of a login.
    Session()->SetSessoinKey("5:k");
    // The raid content is open, so a new raid is news.
    const int raidStage = NConstantsCS::ContentsLock_Tarn::raidStageEasy;
    // The raid's stage has to be in the stage table and also be reached by the player, which the
    // SetStageDepth call below takes care of.
    testsupport::SetTableKeys(NDataManager::sm_Instance->m_StageDataLoad,
                              NDataManager::sm_Instance->m_StageDataMap, {raidStage},
                              &NStageData::m_StageIndex);
    NUserInstance::sm_Instance->SetStageDepth(NStageDepth::Adventure, raidStage, true);
    // The success runs first and turns the raid news on. The failure then has to leave it on while
    // still setting DirtyDisplay, which is put back to false before each run.
    for (bool fail : {false, true}) {
        SCOPED_TRACE(fail);
        m_Server->SetReply("NotifyDisplay",
                           fail ? R"({"ret_code":100004})" : R"({"ret_code":0,"raid_seq":9})");
        Session()->DirtyDisplay = false;
        Session()->StartTask(Session()->Process_NotifyDisplay());
        ASSERT_TRUE(RunQueue());
        NOkMessageBox::CloseMessageBox();
        EXPECT_TRUE(Session()->DirtyDisplay);
        EXPECT_TRUE(NUserInstance::sm_Instance->ShowRaid());
    }
}

TEST_F(LoginRoadTest, TheChatListsAndSaveDataGoThroughTheAccount) {
    ASSERT_TRUE(Session()->Set_SLV_Gameserver(m_Server->BaseUrl()));
    Login("guid-f");
    // A value the reply must overwrite, so the later check cannot pass on the address that the
    // login already set.
    Session()->m_CommunityServerIP = "old";
    Session()->StartTask(Session()->Process_ChatServerList());
    NUserInstance::sm_Instance->m_WorldSaveDataList = {NetSaveData{NSaveData::LastPlayWorld, 4}};
    Session()->StartTask(Session()->Process_SetSaveData());
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(Session()->m_CommunityServerIP, "127.0.0.1");
    // The local list is dropped after it was sent, so the entry found at the end can only have
    // come back from the server.
    NUserInstance::sm_Instance->m_WorldSaveDataList.reset();
    Session()->StartTask(Session()->Process_GetSaveData());
    ASSERT_TRUE(RunQueue());
    ASSERT_EQ(NUserInstance::sm_Instance->m_WorldSaveDataList->size(), 1u);
    EXPECT_EQ((*NUserInstance::sm_Instance->m_WorldSaveDataList)[0].type, NSaveData::LastPlayWorld);
}

}  // namespace
