/*
 * Drives the options dialog and its companions (the coupon dialog, the publisher menu, the in-game
 * web pages) and checks what they store, show and send. One base fixture builds a lobby session,
 * the security data and a bare dialog; derived fixtures add the controls a group of tests needs,
 * and the last one opens the dialog from its template and touches it. Requests go to a recording
 * HTTP client that answers with encrypted replies, so a test clicks, runs the session's queue,
 * then reads both the recorded post and the changed settings. Much of the state is static, which
 * is why tests set starting values first and the fixtures reset some of them afterwards.
 */
#include "client/app/NGameOptionCouponDlg.h"
#include "client/app/NGameOptionGui.h"
#include "client/app/NGameOptionGui_PUBMenu.h"
#include "client/base/NConfigManager.h"
#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NAchieveData.h"
#include "client/data/NAchieveDetailData.h"
#include "client/data/NConstants.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/data/NPolicyData.h"
#include "client/data/NRewardData.h"
#include "client/data/NTermLanguage.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/gui/NNotice.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NOkMessageBoxV4.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/net/login/NPlatformLoginManager.h"
#include "client/net/login/NSLVSystemManager.h"
#include "client/net/platform/NEventWebpage.h"
#include "client/net/platform/NNotification.h"
#include "client/net/platform/NWebPage.h"
#include "client/net/session/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/crypto/Aes256.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiPopupList.h"
#include "engine/i18n/TermStore.h"
#include "engine/net/Http.h"
#include "engine/platform/LocalDevice.h"
#include "engine/platform/NativeBridge.h"
#include "engine/platform/Platform.h"
#include "tests/support/ClientTest.h"
#include "tests/support/RecordingHttpClient.h"
#include "tests/support/TableRows.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Recorder = testsupport::RecordingHttpClient;

// The dialog made here has no controls: a test assigns the ones it looks at and calls the handlers
// directly. The handlers therefore also run with most of their controls unset, as the effect mute
// click below shows.
class GameOptionControlsTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        MakeScreen();
        // The session has to exist before the stage and key are set on it, and the assertion ends
        // the set-up here instead of dereferencing null. The key "77:key" returns in later checks:
        // its part before the colon, 77, is the user id shown on the label and sent to the
        // customer centre.
        m_Session = NSession::sm_Session();
        ASSERT_NE(m_Session, nullptr);
        m_Session->SetCurrentStage(NSceneStage::SceneStage_Lobby);
        m_Session->SetSessoinKey("77:key");
        // No heartbeat among the recorded posts.
        m_Session->m_LastHeartBeatTime = eng::DateTime::MaxValue();
        NDataManager* data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
        data->m_SecurityData = NSecurityData::LoadFile("samples/Security/NSecurityData.json");
        ASSERT_TRUE(data->m_SecurityData);
        // A copy of the key and iv the client's data holds. UseRecorder encrypts replies with it
        // and Posted decrypts requests with it, so both ends of an exchange agree.
        m_Security = *data->m_SecurityData;
        eng::SceneObject::Create("Constants")->AddComponent<NConstants>();
        m_Dialog = eng::SceneObject::Create("Option")->AddComponent<NGameOptionGui>();
        NSession::ClearPacket();
    }
    // The HTTP client and the platform type are static and outlive the fixture, so they are put
    // back here for the next test. The session's packets are cleared first, while the session
    // still exists, and the base class tears down last.
    void TearDown() override {
        NSession::ClearPacket();
        eng::Http::SetClient(nullptr);
        NPlatformLoginManager::PlatformType = PlatformCode::None;
        ClientTest::TearDown();
    }
    // Installs a new recorder and returns a reference to it. Ownership moves to eng::Http, so the
    // pointer is taken before the move, and the reference must not be used once another client is
    // installed or TearDown has run. Without a reply text the recorder keeps its defaults.
    Recorder& UseRecorder(const std::string& replyJson = "") {
        auto client = std::make_unique<Recorder>();
        Recorder* raw = client.get();
        if (!replyJson.empty()) {
            // One empty error text stands for a request that succeeded; the service-centre test
            // puts a message in the same place to make the fetch fail. The reply text is encrypted
            // and wrapped, so {"ret_code":0} arrives as {"Data":"..."} with the encrypted text
            // inside.
            raw->m_Errors = {""};
            raw->m_Reply =
                "{\"Data\":\"" + *eng::Aes256::EncryptText(replyJson, m_Security.key, m_Security.iv) + "\"}";
        }
        eng::Http::SetClient(std::move(client));
        return *raw;
    }
    // The request's JSON as the server reads it.
    std::string Posted(const Recorder& recorder, std::size_t index = 0) {
        // An index past the recorded posts gives an empty string, so a search in it fails as an
        // ordinary check instead of reading outside the vector.
        if (index >= recorder.m_Posts.size()) {
            return {};
        }
        // A body that does not decrypt is returned as it was sent, which keeps it visible in the
        // failure messages that print this text.
        return eng::Aes256::DecryptText(recorder.m_Posts[index].body, m_Security.key, m_Security.iv)
            .value_or(recorder.m_Posts[index].body);
    }
    // Runs frames until the session no longer waits, with 600 as the bound, so a stuck request
    // fails the caller's assertion instead of hanging the run. A queue with nothing in it meets
    // the condition too, which is why tests of ignored clicks can call this before checking that
    // no post was recorded.
    bool RunQueue() {
        return eng::testing::RunUntil([] { return !NSession::IsWait2S(); }, 600);
    }
    // Puts each control on a scene object of its own, at the top of the scene.
    // GameOptionOpeningTest hides this with a version that places the control below the dialog.
    template <class T>
    eng::Ref<T> Make(const char* name) {
        return eng::Ref<T>(eng::SceneObject::Create(name)->AddComponent<T>());
    }

    // Both pointers are plain views of components that live on scene objects; the fixture does not
    // delete them.
    NSession* m_Session = nullptr;
    NGameOptionGui* m_Dialog = nullptr;
    NSecurityData m_Security;
};

TEST_F(GameOptionControlsTest, SlidersStoreVolumesAndMuteTogglesInvertTheirFlag) {
    m_Dialog->m_MusicSlider = Make<eng::GuiSlider>("Music");
    m_Dialog->m_EffectSlider = Make<eng::GuiSlider>("Effect");
    m_Dialog->m_VoiceSlider = Make<eng::GuiSlider>("Voice");
    m_Dialog->m_MusicMuteToggle = Make<eng::GuiToggle>("MusicMute");
    m_Dialog->m_VoiceMuteToggle = Make<eng::GuiToggle>("VoiceMute");
    // The three values differ, so a handler that read the wrong slider or wrote the wrong volume
    // would be caught.
    m_Dialog->m_MusicSlider->SetValue(0.25f);
    m_Dialog->m_EffectSlider->SetValue(0.5f);
    m_Dialog->m_VoiceSlider->SetValue(0.75f);
    m_Dialog->OnChange_BGM();
    m_Dialog->OnChange_Effect();
    m_Dialog->OnChange_Voice();
    EXPECT_FLOAT_EQ(NConfigManager::VolumeMusic(), 0.25f);
    EXPECT_FLOAT_EQ(NConfigManager::VolumeEffect(), 0.5f);
    EXPECT_FLOAT_EQ(NConfigManager::VolumeVoice(), 0.75f);

    // The starting flag is read, not assumed, because the click is defined as an inversion of
    // whatever is stored.
    bool musicBefore = NConfigManager::MuteMusic();
    m_Dialog->OnClick_BGM();
    EXPECT_EQ(NConfigManager::MuteMusic(), !musicBefore);
    EXPECT_EQ(m_Dialog->m_MusicMuteToggle->Value(), !musicBefore);
    // The effect toggle is missing from this template: the flag still flips.
    bool effectBefore = NConfigManager::MuteEffect();
    m_Dialog->OnClick_Effect();
    EXPECT_EQ(NConfigManager::MuteEffect(), !effectBefore);
    // Two clicks bring the flag back to where it began. The check compares the toggle with the
    // stored flag, so it holds for either starting value and fails if the two drift apart.
    m_Dialog->OnClick_Voice();
    m_Dialog->OnClick_Voice();
    EXPECT_EQ(m_Dialog->m_VoiceMuteToggle->Value(), NConfigManager::MuteVoice());
}

TEST_F(GameOptionControlsTest, FrameChoicesStoreTheOfferedRateAndAnUnofferedOneBecomes30) {
    m_Dialog->m_FrameToggles = {Make<eng::GuiToggle>("F0"), Make<eng::GuiToggle>("F1")};
    // The second button stands for 60 frames per second. Index 5 lies beyond the two toggles, and
    // the click on it leaves the stored 60 as it was.
    m_Dialog->OnClick_Frame1();
    EXPECT_EQ(NConfigManager::RenderFrame(), 60);
    EXPECT_TRUE(m_Dialog->m_FrameToggles[1]->Value());
    m_Dialog->OnClick_Frame(5);
    EXPECT_EQ(NConfigManager::RenderFrame(), 60);

    NConfigManager::SetRenderFrame(45);
    // New toggles replace the clicked ones, so the final check cannot pass on a value left by the
    // first half. The stored 45 is not among the offered rates: the initialisation rewrites the
    // setting to 30 and selects toggle 0.
    m_Dialog->m_FrameToggles = {Make<eng::GuiToggle>("G0"), Make<eng::GuiToggle>("G1")};
    m_Dialog->InitFrameToggles();
    EXPECT_EQ(NConfigManager::RenderFrame(), 30);
    EXPECT_TRUE(m_Dialog->m_FrameToggles[0]->Value());
}

TEST_F(GameOptionControlsTest, GraphicsButtonsApplyTheirPresets) {
    struct Case {
        int button, level, resolution;
        bool bloom, colorCollect, ssao;
    };
    // The rows run in the order 1, 2, 0, 3 so that each click after the first asks for a level
    // other than the current one: the levels go 2, 3, 0, 4. A repeated level would skip the
    // presets. No button gives level 1, hence the gap between buttons 0 and 1.
    const Case cases[] = {{1, 2, 1, true, true, false},
                          {2, 3, 2, true, true, false},
                          {0, 0, 0, false, false, false},
                          {3, 4, 2, true, true, true}};
    for (const Case& c : cases) {
        // Depth of field is switched on before each click, so finding it off afterwards shows that
        // the click cleared it. Every preset does so, the highest included.
        NConfigManager::SetOnDof(true);
        m_Dialog->OnClick_Graphic(c.button);
        EXPECT_EQ(NConfigManager::GragrapicQuality(), c.level) << c.button;
        EXPECT_EQ(NConfigManager::ScreenResolution(), c.resolution) << c.button;
        EXPECT_EQ(NConfigManager::OnBloom(), c.bloom) << c.button;
        EXPECT_EQ(NConfigManager::OnColorCollect(), c.colorCollect) << c.button;
        EXPECT_FALSE(NConfigManager::OnDof()) << c.button;
        EXPECT_EQ(NConfigManager::OnScreenAmbient(), c.ssao) << c.button;
        EXPECT_TRUE(NOkMessageBox::sm_OkMessageBox) << c.button;
        // The box is closed and given two frames to go, so the next row's check sees a box that
        // its own click opened.
        NOkMessageBox::CloseMessageBox();
        eng::testing::RunFrames(2);
    }
    // The same level again only refreshes: no box, the presets untouched.
    NConfigManager::SetOnBloom(false);
    m_Dialog->OnClick_Graphic3();
    EXPECT_FALSE(NOkMessageBox::sm_OkMessageBox);
    EXPECT_FALSE(NConfigManager::OnBloom());
    EXPECT_EQ(NConfigManager::GragrapicQuality(), 4);
    // The way back from level to button: 4 belongs to button 3, while a level without a button,
    // such as 1 or -1, falls back to button 0.
    EXPECT_EQ(NGameOptionGui::GraphicButtonOf(1), 0);
    EXPECT_EQ(NGameOptionGui::GraphicButtonOf(-1), 0);
    EXPECT_EQ(NGameOptionGui::GraphicButtonOf(4), 3);
}

TEST_F(GameOptionControlsTest, ImageEffectSwitchesAndTheirQuestions) {
    m_Dialog->m_BloomToggleOn = Make<eng::GuiToggle>("BloomOn");
    m_Dialog->m_BloomToggleOff = Make<eng::GuiToggle>("BloomOff");
    // Bloom starts off, so the On click has something to change. The On and Off toggles are a
    // pair, and both are checked because a handler has to set one and clear the other.
    NConfigManager::SetOnBloom(false);
    m_Dialog->OnClick_Bloom_On();
    EXPECT_TRUE(NConfigManager::OnBloom());
    EXPECT_TRUE(m_Dialog->m_BloomToggleOn->Value());
    EXPECT_FALSE(m_Dialog->m_BloomToggleOff->Value());
    m_Dialog->OnClick_Bloom_Off();
    EXPECT_FALSE(NConfigManager::OnBloom());

    bool fxaa = NConfigManager::OnFXAA();
    m_Dialog->OnClick_FXAA();
    EXPECT_EQ(NConfigManager::OnFXAA(), !fxaa);

    // Depth of field is only asked for; the Yes callback turns it on.
    NConfigManager::SetOnDof(false);
    m_Dialog->OnClick_DOF_On();
    EXPECT_FALSE(NConfigManager::OnDof());
    EXPECT_TRUE(NMessageBoxYesNo::sm_Instance);
    // The callback is called directly, without answering the box. The template test at the end of
    // these tests goes through the box's own Yes and No.
    m_Dialog->TurnOnDOF();
    EXPECT_TRUE(NConfigManager::OnDof());
    m_Dialog->OnClick_DOF_Off();
    EXPECT_FALSE(NConfigManager::OnDof());
}

TEST_F(GameOptionControlsTest, PushRecvCodeFromDayAndNight) {
    struct Case {
        int day, night;
        PushRecvCode code;
    };
    // Only the value 1 counts as on. The last row shows it: a day and night of 2, which are
    // non-zero, still give Refuse.
    const Case cases[] = {{0, 0, PushRecvCode::Refuse},
                          {0, 1, PushRecvCode::OnlyNight},
                          {1, 0, PushRecvCode::OnlyDay},
                          {1, 1, PushRecvCode::Allow},
                          {2, 2, PushRecvCode::Refuse}};
    for (const Case& c : cases) {
        NConfigManager::SetpushDay(c.day);
        NConfigManager::SetpushNight(c.night);
        EXPECT_EQ(NSession::MakePushRecvCode(), c.code) << c.day << c.night;
    }
}

TEST_F(GameOptionControlsTest, DayNotificationClickStoresPostsAndIgnoresRepeats) {
    Recorder& recorder = UseRecorder(R"({"ret_code":0})");
    m_Dialog->m_PushDayToggleOn = Make<eng::GuiToggle>("DayOn");
    m_Dialog->m_PushDayToggleOff = Make<eng::GuiToggle>("DayOff");
    // Day starts off and night on, so turning day on makes both on. The request is then expected
    // to carry 3 in its push and sms fields alike.
    NConfigManager::SetpushDay(0);
    NConfigManager::SetpushNight(1);
    m_Dialog->OnClick_PushDayOn();
    EXPECT_EQ(NConfigManager::pushDay(), 1);
    EXPECT_TRUE(m_Dialog->m_PushDayToggleOn->Value());
    EXPECT_FALSE(m_Dialog->m_PushDayToggleOff->Value());
    ASSERT_TRUE(RunQueue());
    ASSERT_EQ(recorder.m_Posts.size(), 1u);
    EXPECT_TRUE(recorder.m_Posts[0].url.ends_with("PushOption")) << recorder.m_Posts[0].url;
    EXPECT_NE(Posted(recorder).find(R"("push":3,"sms":3)"), std::string::npos) << Posted(recorder);
    // The reply's toast is up: further clicks are ignored.
    eng::testing::RunFrames(1);
    EXPECT_TRUE(NNotice::sm_Instance);
    m_Dialog->OnClick_PushNightOff();
    EXPECT_EQ(NConfigManager::pushNight(), 1);
    // Dropping the reference stands in for the toast having gone. Without it the next click would
    // be ignored because of the toast, and the test would not reach the rule it is about: a choice
    // that is already stored sends nothing.
    NNotice::sm_Instance = nullptr;
    // Already on: nothing is sent.
    m_Dialog->OnClick_PushDayOn();
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(recorder.m_Posts.size(), 1u);
}

TEST_F(GameOptionControlsTest, LeaveGamePostsItsKeysAndTheReplyForgetsTheLogin) {
    Recorder& recorder = UseRecorder(R"({"ret_code":0})");
    // Each login setting gets a value other than its cleared one, so the checks after the reply
    // show that the reply reset it. The stored code 5 is also what the request must carry as its
    // platform_type.
    NPlatformLoginManager::PlatformType = PlatformCode::Guest;
    NConfigManager::SetIsUserLogined(true);
    NConfigManager::SetLoginPlatformCode(5);
    NConfigManager::SetLinkedPlatformCode(4);
    // No frame has run since the dialog was created, so Start is called by hand before the request
    // is sent.
    m_Dialog->Start();
    m_Dialog->SendLeveGame();
    ASSERT_TRUE(RunQueue());
    ASSERT_EQ(recorder.m_Posts.size(), 1u);
    EXPECT_TRUE(recorder.m_Posts[0].url.ends_with("LeaveGame"));
    std::string json = Posted(recorder);
    for (const char* key : {"\"market_type\":", "\"os_type\":", "\"platform_type\":5"}) {
        EXPECT_NE(json.find(key), std::string::npos) << key << " in " << json;
    }
    // Looks for the key followed by an opening quote, so the check passes if the key is absent or
    // its value is not a string, and fails if a token text is sent.
    EXPECT_EQ(json.find("push_token\":\""), std::string::npos) << json;
    EXPECT_FALSE(NConfigManager::IsUserLogined());
    EXPECT_EQ(NConfigManager::LoginPlatformCode(), 0);
    EXPECT_EQ(NConfigManager::LinkedPlatformCode(), 0);
    EXPECT_EQ(NPlatformLoginManager::PlatformType, PlatformCode::None);
    EXPECT_TRUE(NOkMessageBox::sm_OkMessageBox);
    // The box's OK logs out: the server ended the session with the account, so no logout is sent on it.
    EXPECT_TRUE(m_Session->SessoinKey().empty());
    // The login manager is created only for this second half; up to here the static platform type
    // was enough. The post count must stay at 1 after the logout, the one post being the earlier
    // leave request.
    eng::SceneObject::Create("Login")->AddComponent<NPlatformLoginManager>();
    m_Dialog->UserLogout();
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(recorder.m_Posts.size(), 1u);
    EXPECT_EQ(m_Session->ToSceneStage(), NSceneStage::SceneStage_Patch);
}

TEST_F(GameOptionControlsTest, LinkedPlatformReplyAsksWithTheTermOfTheCount) {
    // The reply lists two linked platforms, and the question then has to use the wording that
    // speaks of every device. The box is opened by the reply and not by the click, so the queue
    // must run before it is looked for.
    Recorder& recorder = UseRecorder(R"({"ret_code":0,"platformList":[5,4]})");
    m_Dialog->Start();
    m_Dialog->CheckLeaveGame();
    ASSERT_TRUE(RunQueue());
    ASSERT_EQ(recorder.m_Posts.size(), 1u);
    EXPECT_TRUE(recorder.m_Posts[0].url.ends_with("GetLinkedPlatform"));
    ASSERT_TRUE(NMessageBoxYesNo::sm_Instance);
    EXPECT_NE(NMessageBoxYesNo::sm_Instance->MESSAGE().find("on every device"), std::string::npos)
        << NMessageBoxYesNo::sm_Instance->MESSAGE();
}

TEST_F(GameOptionControlsTest, LogoutClearsTheSettingsAndGoesBackToThePatchScene) {
    UseRecorder(R"({"ret_code":0})");
    NPlatformLoginManager* login = eng::SceneObject::Create("Login")->AddComponent<NPlatformLoginManager>();
    ASSERT_TRUE(NPlatformLoginManager::sm_Instance);
    // The platform type and the GUID are given values first, so that finding them cleared means
    // something.
    NPlatformLoginManager::PlatformType = PlatformCode::Guest;
    NConfigManager::SetVolumeMusic(0.1f);
    NConfigManager::SetUserGuid("guid-1");
    // No frame and no queue run between the logout and the checks: clearing the settings, dropping
    // the session key and choosing the patch scene must all happen inside the call, without
    // waiting for a reply.
    m_Dialog->UserLogout();
    EXPECT_TRUE(NConfigManager::UserGuid().empty());
    EXPECT_TRUE(m_Session->SessoinKey().empty());
    EXPECT_EQ(m_Session->ToSceneStage(), NSceneStage::SceneStage_Patch);
    EXPECT_EQ(NPlatformLoginManager::PlatformType, PlatformCode::None);
    EXPECT_FALSE(login->LinkPending());
}

// Adds a coupon dialog with its input and result line assigned by hand. The controls are set
// before the frame is run, so the dialog's first frame already finds them, and each test starts
// after that frame.
class CouponDialogTest : public GameOptionControlsTest {
protected:
    void SetUp() override {
        GameOptionControlsTest::SetUp();
        m_Coupon = eng::SceneObject::Create("Coupon")->AddComponent<NGameOptionCouponDlg>();
        m_Coupon->m_UiCoupon = Make<eng::GuiInput>("Input");
        m_Coupon->m_TxResult = Make<eng::GuiLabel>("Result");
        eng::testing::RunFrames(1);
    }
    NGameOptionCouponDlg* m_Coupon = nullptr;
};

TEST_F(CouponDialogTest, PlatformTables) {
    // The mapping is not one to one: Line and Band share a coupon platform, and Guest, Steam and
    // Unknown have none. The enum's text is printed with a failure, since the values alone would
    // not name the row.
    const std::pair<PlatformCode, Coupon_platformCode> platforms[] = {
        {PlatformCode::AOS, Coupon_platformCode::GooglePlay},
        {PlatformCode::Kakao, Coupon_platformCode::forKakao},
        {PlatformCode::Line, Coupon_platformCode::withNaver},
        {PlatformCode::Band, Coupon_platformCode::withNaver},
        {PlatformCode::FaceBook, Coupon_platformCode::Facebook},
        {PlatformCode::Dev, Coupon_platformCode::HubkitAccount},
        {PlatformCode::IOS, Coupon_platformCode::GameCenter},
        {PlatformCode::Guest, Coupon_platformCode::None},
        {PlatformCode::Steam, Coupon_platformCode::None},
        {PlatformCode::Unknown, Coupon_platformCode::None}};
    for (auto [login, coupon] : platforms) {
        EXPECT_EQ(NGameOptionCouponDlg::CouponPlatformOf(login), coupon) << eng::EnumToString(login);
    }
    EXPECT_EQ(NGameOptionCouponDlg::PlatformTextOf(OSCode::iOs), "iOS");
    EXPECT_EQ(NGameOptionCouponDlg::PlatformTextOf(OSCode::Windows), "Windows");
    // A system without a text of its own falls back to "Etc".
    EXPECT_EQ(NGameOptionCouponDlg::PlatformTextOf(OSCode::None), "Etc");
}

TEST_F(CouponDialogTest, EmptyCodeSendsNothing) {
    Recorder& recorder = UseRecorder();
    // The input was never given a text, so the submit has to stop before anything is queued.
    m_Coupon->OnClick_Submit();
    ASSERT_TRUE(RunQueue());
    EXPECT_TRUE(recorder.m_Posts.empty());
}

TEST_F(CouponDialogTest, GuestCouponPostsCode99AndTheFailureShowsInRed) {
    // OutputString holds JSON as a text inside the reply's JSON, hence the second level of
    // escaping: the outer parse yields {"Code":7,"Msg":"used"}, which has to be parsed again. The
    // outer ret_code of 0 only says that the request worked; the inner code 7 is the coupon's
    // verdict.
    Recorder& recorder = UseRecorder(R"({"ret_code":0,"OutputString":"{\"Code\":7,\"Msg\":\"used\"}"})");
    NConfigManager::SetLoginPlatformCode(5);
    // The blanks and the ampersand check that the code is sent exactly as typed, neither trimmed
    // nor escaped. It also stays in the input after a refusal, so the user can correct it.
    m_Coupon->m_UiCoupon->SetValue(" AB&C ");
    m_Coupon->OnClick_Submit();
    ASSERT_TRUE(RunQueue());
    ASSERT_EQ(recorder.m_Posts.size(), 1u);
    EXPECT_TRUE(recorder.m_Posts[0].url.ends_with("CouponReward"));
    EXPECT_NE(Posted(recorder).find(R"("coupon":" AB&C ","platform_code":99,"platform_id":")"),
              std::string::npos)
        << Posted(recorder);
    EXPECT_EQ(m_Coupon->m_TxResult->Text(), "used");
    EXPECT_EQ(m_Coupon->m_TxResult->GetColor(), eng::Color::Red());
    EXPECT_EQ(m_Coupon->m_UiCoupon->Value(), " AB&C ");
}

TEST_F(CouponDialogTest, SuccessShowsInWhiteWithAToast) {
    UseRecorder(R"({"ret_code":0,"OutputString":"{\"Code\":0,\"Msg\":\"\"}"})");
    m_Coupon->m_UiCoupon->SetValue("CODE");
    m_Coupon->OnClick_Submit();
    ASSERT_TRUE(RunQueue());
    eng::testing::RunFrames(1);
    // The reply's message is empty, so the text on the result line has to come from the client and
    // not from the answer.
    EXPECT_FALSE(m_Coupon->m_TxResult->Text().empty());
    EXPECT_EQ(m_Coupon->m_TxResult->GetColor(), eng::Color::White());
    EXPECT_TRUE(NNotice::sm_Instance);
}

// Three outcomes are told apart. An object with an integer Code puts its message on the result
// line; an object without one is shown unparsed as a toast; an array or a text that is not JSON
// shows nothing at all.
TEST_F(CouponDialogTest, TheAnswerTextIsAVerdictOnlyWithAnIntegerCode) {
    struct Case {
        const char* output;  // the JSON text of OutputString
        const char* result;  // the page's result line afterwards
        const char* notice;  // the toast, or empty
    };
    // The code 4294967296 is 2 to the power of 32, whose low 32 bits are all zero. Cut down to a
    // 32-bit integer it would read as 0, the success code, so the row demands the red failure
    // line.
    const Case cases[] = {
        {R"({\"Code\":3,\"Msg\":\"expired\"})", "expired", ""},
        {R"({\"Code\":4294967296,\"Msg\":\"far\"})", "far", ""},
        {R"([1,2])", "", ""},
        {R"(not json)", "", ""},
        {R"({\"Msg\":\"no code\"})", "", R"({"Msg":"no code"})"},
        {R"({\"Code\":\"7\",\"Msg\":\"text code\"})", "", R"({"Code":"7","Msg":"text code"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.output);
        // The row's text is pasted between the quotes of OutputString, which is why its own quotes
        // are escaped in the table while the expected toast has them plain.
        UseRecorder(std::string(R"({"ret_code":0,"OutputString":")") + c.output + "\"}");
        // The result line and the last toast are removed before each row. The toast is destroyed
        // at once, not at the end of the frame, so that a notice found afterwards belongs to this
        // row.
        m_Coupon->m_TxResult->SetText("");
        if (NNotice* shown = NNotice::sm_Instance.Get()) {
            eng::World::DestroyImmediate(&shown->Owner());
        }
        m_Coupon->m_UiCoupon->SetValue("CODE");
        m_Coupon->OnClick_Submit();
        ASSERT_TRUE(RunQueue());
        eng::testing::RunFrames(1);
        EXPECT_EQ(m_Coupon->m_TxResult->Text(), c.result);
        // An empty expected result means the line was not written, so its colour says nothing and
        // is not checked.
        if (*c.result) {
            EXPECT_EQ(m_Coupon->m_TxResult->GetColor(), eng::Color::Red());
        }
        // No toast is compared as an empty string, which lets one expression cover rows with and
        // without a notice.
        EXPECT_EQ(NNotice::sm_Instance ? NNotice::sm_Instance->NOTICE() : std::string(), c.notice);
    }
}

// Covers the publisher menu twice: by hand-made buttons through Shown, and later as part of the
// dialog's own template. The base fixture leaves the session in the lobby with a key, which is the
// starting point of both.
class PublisherMenuTest : public GameOptionControlsTest {
protected:
    // Runs the menu's first frame; the shown state of IOS group, AOS group, IOS coupon, AOS coupon and the
    // AOS leave button.
    std::vector<bool> Shown() {
        auto* menu = eng::SceneObject::Create("Menu")->AddComponent<NGameOptionGui_PUBMenu>();
        // The first five entries are in the order of the returned vector, so the order here must
        // match the expected lists in the test. The last three get an object like the others but
        // are not reported.
        std::vector<eng::Ref<eng::SceneObject>*> all = {&menu->m_IOS_Group,        &menu->m_AOS_Group,
                                                        &menu->m_IOS_Cupon,        &menu->m_AOS_Cupon,
                                                        &menu->m_AOS_GameLeaveBtn, &menu->m_IOS_LogOutBtn,
                                                        &menu->m_IOS_GameLeaveBtn, &menu->m_AOS_LogOutBtn};
        for (auto* object : all) {
            *object = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("Button"));
        }
        eng::testing::RunFrames(1);
        std::vector<bool> shown;
        // ActiveSelf reads the object's own switch. The buttons made here are not children of the
        // groups, so hiding a group does not change what is reported for its buttons.
        for (std::size_t i = 0; i < 5; ++i) {
            shown.push_back((*all[i])->ActiveSelf());
        }
        return shown;
    }
};

TEST_F(PublisherMenuTest, GroupsAndButtonsByScenePublisherAndServiceInfo) {
    NSLVSystemManager::m_SLV.reset();  // the service info is kept on the class: start without one
    NSLVSystemManager* slv = eng::SceneObject::Create("SLV")->AddComponent<NSLVSystemManager>();
    ASSERT_TRUE(NSLVSystemManager::sm_Instance);
    // Without service information the lobby shows the second group with both coupons and the leave
    // button.
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, true, true, true}));

    // The service information arrives in two independent forms. A serverType of 2 hides the first
    // coupon and leaves the second; the next step sets it back to 0 so that the status {1, 3},
    // which hides both coupons, is judged alone.
    slv->m_SLV = NSLVSystemManager::SLV_JSON_Data{};
    slv->m_SLV->serverType = 2;
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false, true, true}));

    slv->m_SLV->serverType = 0;
    slv->m_SLV->data = NSLVSystemManager::VERSIONSTATUS{1, 3};
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false, false, true}));

    // The title scene hides the leave button for both publishers tried, and the publisher decides
    // about the second group: hidden for Kelvoa, shown for Tarn. The status set in the step before
    // is still in force, so both coupons stay hidden here in any case.
    m_Session->SetCurrentStage(NSceneStage::SceneStage_Title);
    m_Session->m_publisher = NSession::Publisher::Kelvoa;
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false, false, false}));
    m_Session->m_publisher = NSession::Publisher::Tarn;
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false, false, false}));
}

// An options dialog with the controls the opening fills; its first frame has not run yet.
class GameOptionOpeningTest : public GameOptionControlsTest {
protected:
    void SetUp() override {
        GameOptionControlsTest::SetUp();
        m_Login = eng::SceneObject::Create("Login")->AddComponent<NPlatformLoginManager>();
        // The dialog's object must be known before the first Make below, because this fixture's
        // Make uses it as the parent of each control.
        m_Object = &m_Dialog->Owner();
        // Four graphics buttons, four tabs and two frame rates: the same counts that the template
        // test expects of the real dialog.
        for (int i = 0; i < 4; ++i) {
            m_Dialog->m_GraphicToggles.push_back(Make<eng::GuiToggle>("Graphic"));
            m_Dialog->m_Option.push_back(Make<eng::GuiToggle>("Tab"));
        }
        for (int i = 0; i < 2; ++i) {
            m_Dialog->m_FrameToggles.push_back(Make<eng::GuiToggle>("Frame"));
        }
        m_Dialog->m_PushDayToggleOn = Make<eng::GuiToggle>("DayOn");
        m_Dialog->m_PushDayToggleOff = Make<eng::GuiToggle>("DayOff");
        m_Dialog->m_SkipUltimateToggleOn = Make<eng::GuiToggle>("SkipOn");
        m_Dialog->m_SkipUltimateToggleOff = Make<eng::GuiToggle>("SkipOff");
        m_Dialog->m_TxUserGuidLabel = Make<eng::GuiLabel>("GuidCaption");
        m_Dialog->m_TxUserGuid = Make<eng::GuiLabel>("Guid");
        m_Dialog->m_TxBundleVersion = Make<eng::GuiLabel>("BundleVersion");
        m_Dialog->m_btnGooglePlay = Make<eng::GuiButton>("Google");
        m_Dialog->m_lbGooglePlayBtn = Make<eng::GuiLabel>("GoogleText");
        m_Dialog->m_btnFaceBookForGooglePlay = Make<eng::GuiButton>("Social");
        m_Dialog->m_lbFaceBookForGooglePlayBtn = Make<eng::GuiLabel>("SocialText");
        for (auto* group :
             {&m_Dialog->m_wgAOSGroup, &m_Dialog->m_AccountLinkRewardObject, &m_Dialog->m_LoginPlz,
              &m_Dialog->m_ServerPushGroup, &m_Dialog->m_PUB_Ostrel, &m_Dialog->m_PUB_Kelvoa}) {
            *group = eng::SceneObject::Create("Group", m_Object);
        }
    }
    // The linked platform and the requested tab are static as well, and a tab left set would open
    // the next test's dialog on the wrong page. They are reset before the base class takes the
    // scene down.
    void TearDown() override {
        NPlatformLoginManager::PlatformType = PlatformCode::None;
        NPlatformLoginManager::LinkedPlatformType = PlatformCode::None;
        NGameOptionGui::sm_InitTab = 0;
        GameOptionControlsTest::TearDown();
    }
    // Hides the base version and creates the control below the dialog's object, so that switching
    // that object off and on takes the controls with it, as the test of the initial tab does.
    template <class T>
    eng::Ref<T> Make(const char* name) {
        return eng::Ref<T>(eng::SceneObject::Create(name, m_Object)->AddComponent<T>());
    }
    // Reads through the reference without a check, so the toggle must have been assigned; it is
    // used on toggles that SetUp creates.
    static bool On(const eng::Ref<eng::GuiToggle>& toggle) { return toggle->Value(); }

    NPlatformLoginManager* m_Login = nullptr;
    eng::SceneObject* m_Object = nullptr;
};

TEST_F(GameOptionOpeningTest, OpeningShowsTheStoredSettingsAndMendsAnUnofferedFrameRate) {
    // All settings are stored before the first frame runs, since the opening reads them then.
    // Level 1 and rate 45 are treated differently: the level only falls back to button 0 on
    // screen, while the rate is also corrected in the settings.
    NConfigManager::SetGragrapicQuality(1);
    NConfigManager::SetRenderFrame(45);
    NConfigManager::SetpushDay(2);
    NConfigManager::SetOnSkipUltimate(true);
    eng::testing::RunFrames(1);
    // A level that no button chooses shows button 0.
    EXPECT_TRUE(On(m_Dialog->m_GraphicToggles[0]));
    EXPECT_EQ(NConfigManager::RenderFrame(), 30);
    EXPECT_TRUE(On(m_Dialog->m_FrameToggles[0]));
    // A stored 2 selects neither notification toggle.
    EXPECT_FALSE(On(m_Dialog->m_PushDayToggleOn));
    EXPECT_FALSE(On(m_Dialog->m_PushDayToggleOff));
    EXPECT_TRUE(On(m_Dialog->m_SkipUltimateToggleOn));
    EXPECT_FALSE(On(m_Dialog->m_SkipUltimateToggleOff));
    // The user id is the part of the session key before the colon: "77:key" gives 77.
    EXPECT_EQ(m_Dialog->m_TxUserGuid->Text(), "77");
    EXPECT_TRUE(m_Dialog->m_TxUserGuidLabel->Owner().ActiveSelf());
    EXPECT_EQ(m_Dialog->m_TxBundleVersion->Text(), "");  // no policy row read yet
    // The publisher's group shows; outside the title the notifications show and the hint does not.
    EXPECT_TRUE(m_Dialog->m_PUB_Ostrel->ActiveSelf());
    EXPECT_FALSE(m_Dialog->m_PUB_Kelvoa->ActiveSelf());
    EXPECT_TRUE(m_Dialog->m_ServerPushGroup->ActiveSelf());
    EXPECT_FALSE(m_Dialog->m_LoginPlz->ActiveSelf());
}

TEST_F(GameOptionOpeningTest, TheDataBundleVersionComesFromThePolicyRow) {
    auto policy = std::make_shared<NPolicyData>();
    // The number is larger than 4294967295, the highest 32-bit value, so the label shows all its
    // digits only if it is kept and printed as 64 bits.
    policy->m_BundleVersion = 20261226001ull;
    // The row is put in place before the first frame, when the dialog fills the label. The opening
    // test above leaves it out and gets an empty text.
    NDataManager::sm_Instance->m_PolicyData = policy;
    eng::testing::RunFrames(1);
    EXPECT_EQ(m_Dialog->m_TxBundleVersion->Text(), "20261226001");
}

TEST_F(GameOptionOpeningTest, WithoutASessionKeyTheUserIdIsHiddenAndTheInitialTabIsChosenOnce) {
    m_Session->SetSessoinKey("");
    // The key is cleared and the tab requested while the dialog is off; switching it on and
    // running a frame then opens it with both already in place.
    m_Object->SetActive(false);
    NGameOptionGui::sm_InitTab = 2;
    m_Object->SetActive(true);
    eng::testing::RunFrames(1);
    EXPECT_FALSE(m_Dialog->m_TxUserGuidLabel->Owner().ActiveSelf());
    EXPECT_EQ(m_Dialog->m_TxUserGuid->Text(), "");
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(On(m_Dialog->m_Option[i]), i == 2) << i;
    }
    // The request is used up by the opening and set back to 0, so a later opening starts on the
    // first tab again unless it is asked otherwise.
    EXPECT_EQ(NGameOptionGui::sm_InitTab, 0);
}

// One table covers how the link state and the scene act together. Being linked disables the social
// button and hides the reward banner; the title scene also hides the banner, but keeps the button
// enabled and shows the sign-in hint instead.
TEST_F(GameOptionOpeningTest, LinkButtonsFollowTheLinkedPlatformAndClicksSignInOrSayAlreadyLinked) {
    struct Case {
        const char* name;
        bool socialLinked;
        NSceneStage stage;
        bool socialEnabled;
        const char* socialText;
        bool banner;
        bool hint;
    };
    for (const Case& c :
         {Case{"nothing linked", false, NSceneStage::SceneStage_Lobby, true, "Link Facebook", true, false},
          Case{"social linked", true, NSceneStage::SceneStage_Lobby, false, "Facebook linked", false, false},
          Case{"title scene", false, NSceneStage::SceneStage_Title, true, "Link Facebook", false, true}}) {
        SCOPED_TRACE(c.name);
        // The link is recorded both in the login manager and in the settings, and the two are kept
        // in step here: Facebook goes with the stored code 4, nothing linked with 0.
        NPlatformLoginManager::LinkedPlatformType =
            c.socialLinked ? PlatformCode::FaceBook : PlatformCode::None;
        NConfigManager::SetLinkedPlatformCode(c.socialLinked ? 4 : 0);
        m_Session->SetCurrentStage(c.stage);
        m_Dialog->UpdatePlatformLoginButtons();
        EXPECT_EQ(m_Dialog->m_btnFaceBookForGooglePlay->IsEnabled(), c.socialEnabled);
        EXPECT_NE(m_Dialog->m_lbFaceBookForGooglePlayBtn->Text().find(c.socialText), std::string::npos);
        EXPECT_TRUE(m_Dialog->m_btnGooglePlay->IsEnabled());
        EXPECT_EQ(m_Dialog->m_AccountLinkRewardObject->ActiveSelf(), c.banner);
        EXPECT_EQ(m_Dialog->m_LoginPlz->ActiveSelf(), c.hint);
        // The social buttons are hidden; the game-service button sits at its parent's origin.
        EXPECT_FALSE(m_Dialog->m_btnFaceBookForGooglePlay->Owner().ActiveSelf());

        // The handler is called although the button's object is hidden, so this checks the click
        // itself. When already linked it answers with a notice; otherwise it starts a link, except
        // in the title scene, where none may become pending.
        m_Dialog->OnClick_FaceBookLink();
        if (c.socialLinked) {
            eng::testing::RunFrames(1);
            EXPECT_TRUE(NNotice::sm_Instance);
            // The notice is dropped so that the next row does not start with one standing.
            NNotice::sm_Instance = nullptr;
        } else {
            EXPECT_EQ(m_Login->LinkPending(), c.stage != NSceneStage::SceneStage_Title);
        }
    }
}

TEST_F(GameOptionOpeningTest, LanguageChangeRewritesTheLinkTextsAtTheEndOfTheFrame) {
    m_Session->SetCurrentStage(NSceneStage::SceneStage_Lobby);
    eng::testing::RunFrames(1);
    // The text "old" is a marker. It must survive the call itself and be gone after one frame,
    // which shows that the rewrite is put off and not done at once.
    m_Dialog->m_lbGooglePlayBtn->SetText("old");
    m_Dialog->ChangeLanguage();
    EXPECT_EQ(m_Dialog->m_lbGooglePlayBtn->Text(), "old");
    eng::testing::RunFrames(1);
    EXPECT_NE(m_Dialog->m_lbGooglePlayBtn->Text().find("Link Google"), std::string::npos);
}

TEST_F(GameOptionOpeningTest, DigestPanelOpensOnlyForStaffAccounts) {
    int opened = 0;
    // A counting template is registered under the panel's path, so the test sees that the panel
    // would open without building the real one.
    NObjectTemplate::Register(NGameOptionGui::kMd5PrefabPath, "", [&opened](eng::SceneObject&) { ++opened; });
    NUserInstance* user = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
    // The count is not reset between the rows, so the expected values add up: 0 for the normal
    // user, 1 after QA and 2 after the operator.
    for (auto [type, expected] : {std::pair{UserTypeCode::Normal, 0}, std::pair{UserTypeCode::QA, 1},
                                  std::pair{UserTypeCode::Operator, 2}}) {
        user->m_UserType = type;
        m_Dialog->OnClick_Md5();
        EXPECT_EQ(opened, expected) << eng::EnumToString(type);
    }
}

TEST_F(GameOptionOpeningTest, ForumAndServiceSiteOpenInTheBrowserOnlyOverHttps) {
    auto& device = static_cast<eng::LocalDevice&>(eng::Platform::GetDevice());
    // The device may have opened pages before this test, so the checks count from the current
    // length instead of from zero.
    const std::size_t before = device.OpenedUrls().size();
    m_Dialog->OnClick_WebPageCafe();
    m_Dialog->OnClick_WebPageServiceCenter();
    const std::string cafe = NGameOptionGui::sm_CafePageUrl;
    // Three clicks are made but two pages are expected: the forum address with plain http is
    // refused. The static address is restored before the first assertion, so a failed check cannot
    // leave the changed one behind for other tests.
    NGameOptionGui::sm_CafePageUrl = "http://forum.example.invalid";
    m_Dialog->OnClick_WebPageCafe();
    NGameOptionGui::sm_CafePageUrl = cafe;
    ASSERT_EQ(device.OpenedUrls().size(), before + 2);
    EXPECT_EQ(device.OpenedUrls()[before], NGameOptionGui::sm_CafePageUrl);
    EXPECT_EQ(device.OpenedUrls()[before + 1], NGameOptionGui::sm_ServiceCenterSiteUrl);
}

TEST_F(GameOptionOpeningTest, ServiceCenterChecksRetryThreeTimesThenShowTheNetworkMessage) {
    struct Case {
        const char* name;
        const char* error;
        std::size_t fetches;
        bool message;
    };
    for (const Case& c :
         {Case{"answered", "", 1u, false}, Case{"no network", "Couldn't connect", 4u, true}}) {
        SCOPED_TRACE(c.name);
        Recorder& recorder = UseRecorder();
        // The single entry has to serve every fetch of the row, so in the second row all four
        // attempts end with the same error.
        recorder.m_Errors = {c.error};
        m_Dialog->m_TryCountServiceCenter = 0;
        m_Dialog->OnClick_QueryServiceCenter();
        eng::testing::RunFrames(10);
        ASSERT_EQ(recorder.m_Posts.size(), c.fetches);
        EXPECT_TRUE(recorder.m_Posts[0].url.find("/Ostrel/faq/topFaq.jsp?game_name=51&user_app_id=77&") !=
                    std::string::npos)
            << recorder.m_Posts[0].url;
        // The try counter returns to 0 after success and after giving up alike; otherwise the next
        // click would start with fewer attempts left.
        EXPECT_EQ(m_Dialog->m_TryCountServiceCenter, 0);
        EXPECT_EQ(static_cast<bool>(NOkMessageBoxV4::sm_OkMessageBox), c.message);
        // The box is closed and two frames are run, so that a message from this row is not found
        // by the next.
        NOkMessageBoxV4::CloseMessageBox();
        eng::testing::RunFrames(2);
    }
    // A session without a key checks nothing.
    Recorder& recorder = UseRecorder();
    // With the key cleared there is no user id to put into the address, so the click ends before
    // any fetch.
    m_Session->SetSessoinKey("");
    m_Dialog->OnClick_QueryServiceCenter();
    eng::testing::RunFrames(2);
    EXPECT_TRUE(recorder.m_Posts.empty());
}

// A passed customer-service check opens a copy of the dialog's page template under the GUI camera, titled by
// its term and pointed at the address; without the template nothing opens, and a missing camera or a template
// without its page is logged.
TEST_F(GameOptionOpeningTest, TheCustomerCentreOpensItsPageUnderTheGuiCamera) {
    NObjectTemplate::Register("bundle/test/NoPage.prefab", "UI", [](eng::SceneObject&) {});
    std::string log;
    const int listener = eng::Log::AddListener([&log](eng::LogLevel, std::string_view text) { log += text; });
    struct Case {
        const char* name;
        const char* path;  // empty: no template
        bool camera;
        const char* logged;  // empty: nothing of the page is logged
        bool opens;
    };
    const Case cases[] = {
        {"no template", "", true, "", false},
        {"no camera", NEventWebpage::kPath, false, "not exist UI Camera.", false},
        {"a template without the page", "bundle/test/NoPage.prefab", true, "NEventWebpage NULL", false},
        {"the page", NEventWebpage::kPath, true, "", true},
    };
    const std::string url = "https://cs-test.example.invalid/Ostrel/faq/topFaq.jsp?game_name=51";
    eng::SceneObject* camera = eng::World::Get().Find("UI Camera");
    ASSERT_NE(camera, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The captured log is emptied for each row, so a line can be matched only by the row that
        // caused it.
        log.clear();
        m_Dialog->m_ServiceCenterWebPage =
            *c.path ? NObjectTemplate::Find(c.path) : std::optional<NObjectTemplate>();
        // The camera is looked up by name, so renaming it makes it missing without destroying it.
        // It gets its name back right after the call, because the following rows need it.
        camera->SetName(c.camera ? "UI Camera" : "Camera");
        m_Dialog->OpenServiceCenterWebPage(url);
        camera->SetName("UI Camera");
        for (const char* line : {"not exist UI Camera.", "NEventWebpage NULL"}) {
            // Both lines are tested in every row: the expected one must be there and the other
            // must not. With an empty expectation neither may appear.
            EXPECT_EQ(log.find(line) != std::string::npos, std::string_view(c.logged) == line) << line;
        }
        NEventWebpage* page = NEventWebpage::sm_Instance.Get();
        ASSERT_EQ(page != nullptr, c.opens);
        if (page) {
            EXPECT_EQ(page->Owner().Parent(), camera);
            EXPECT_EQ(page->m_txTitle->Text(), NUtil::Localize("Label_Option_Customer_Center"));
            EXPECT_EQ(page->m_url, url);
            // The page is destroyed at once, which leaves no page behind to be mistaken for a
            // newly opened one.
            eng::World::DestroyImmediate(&page->Owner());
        }
    }
    eng::Log::RemoveListener(listener);
}

TEST_F(GameOptionControlsTest, PublisherPagesOpenInGameAndItsButtonsReachTheSdk) {
    // The stored key becomes part of both expected addresses. Its colon has to be escaped there,
    // so 77:key appears as 77%3Akey.
    NConfigManager::SetLastSessionKey("77:key");
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    ASSERT_NE(manager, nullptr);
    struct Case {
        const char* operation;
        const char* url;  // empty: no page opens
        bool back;
        const char* title;
    };
    const Case cases[] = {
        {"OpenWebPageFAQ_Vosko", "https://help.example.invalid/faq/?pid=77%3Akey", true, "FAQ"},
        {"OpenWebPageCoupon",
         "https://gift-test.example.invalid/eventm/gamegift?game=0&uid=&roleid=77%3Akey&&wtype=m", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        // The manager may already hold dialogs, so the test compares with the count before the
        // call and takes the last entry as the new page.
        const std::size_t before = manager->m_DialogList.size();
        // The operations are called by name, so these strings must match the names the dialog
        // answers to; an unknown one would fail the assertion here.
        ASSERT_TRUE(m_Dialog->CallOperation(c.operation));
        ASSERT_EQ(manager->m_DialogList.size(), before + 1);
        auto* page = dynamic_cast<NWebPage*>(manager->m_DialogList.back().Get());
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->m_url, c.url);
        EXPECT_EQ(page->m_BtnBack->ActiveSelf(), c.back);
        // The coupon page has no title term, and its label must then be empty. An empty string is
        // not passed to the localisation.
        EXPECT_EQ(page->m_txTitle->Text(), *c.title ? NUtil::Localize(c.title) : std::string());
    }
    // A help host that is not https opens nothing.
    NGameOptionGui::sm_HelpHost = "http://help.example.invalid";
    const std::size_t before = manager->m_DialogList.size();
    m_Dialog->OpenWebPageFAQ_Vosko();
    EXPECT_EQ(manager->m_DialogList.size(), before);
    NGameOptionGui::sm_HelpHost = "https://help.example.invalid";

    // Earlier calls are removed from the bridge's record, so the two found below come from the two
    // buttons, in the order they were called.
    eng::Platform::GetNativeBridge().ClearCalls();
    ASSERT_TRUE(m_Dialog->CallOperation("OnClick_ShowUserInfo"));
    ASSERT_TRUE(m_Dialog->CallOperation("OnClick_KelvoaFacebook"));
    const auto& calls = eng::Platform::GetNativeBridge().Calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].method, "ShowUserIfo");
    EXPECT_EQ(calls[1].method, "FbShareLink");
}

TEST_F(GameOptionControlsTest, AccountLinkRewardShowsTheLinkStepsItemInItsSlot) {
    constexpr int kLinkAchieve = 7;
    NDataManager* data = NDataManager::sm_Instance.Get();
    NItemData gem;
    gem.m_ItemIndex = 20;
    testsupport::SetTableRows(data->m_ItemDataLoad, data->m_ItemDataMap, {gem}, &NItemData::m_ItemIndex);
    // The link achievement pays its reward on its account-link step, after an unrelated first step.
    const auto makeAchieve = [](int index, int itemId) {
        NAchieveData achieve;
        achieve.m_AchieveDataIndex = index;
        for (NAchieveDetailType type :
             {NAchieveDetailType::Account_LevelUp, NAchieveDetailType::Account_Interlock}) {
            NAchieveData::DetailStep step;
            auto detail = std::make_shared<NAchieveDetailData>();
            detail->m_DetailType = type;
            step.m_DetailData = detail;
            auto reward = std::make_shared<NRewardData>();
            const bool link = type == NAchieveDetailType::Account_Interlock;
            reward->m_Representatives.push_back(
                {NRewardReposit::ItemInven, link ? itemId : 20, link ? 3 : 1});
            step.m_RewardData = reward;
            achieve.m_DetailStep.push_back(step);
        }
        return achieve;
    };
    // Achievement 8 pays item 999 on its link step, and the item table filled above holds no such
    // row. This gives the case of a reward that cannot be shown.
    testsupport::SetTableRows(data->m_AchieveDataLoad, data->m_AchieveDataMap,
                              {makeAchieve(kLinkAchieve, 20), makeAchieve(8, 999)},
                              &NAchieveData::m_AchieveDataIndex);
    struct Case {
        const char* name;
        NSession::Publisher publisher;
        int achieve;
        bool shown;  // the slot after the update; it starts shown and empty
        int item;    // the item it shows; 0 for none
    };
    // Only the unknown item hides the slot. For the regional publisher and for the missing
    // achievement 99 the update leaves the slot as it was, shown and empty.
    for (const Case& c : {Case{"reward item", NSession::Publisher::Varento, kLinkAchieve, true, 20},
                          Case{"regional publisher", NSession::Publisher::Kelvoa, kLinkAchieve, true, 0},
                          Case{"no such achievement", NSession::Publisher::Varento, 99, true, 0},
                          Case{"unknown reward item", NSession::Publisher::Varento, 8, false, 0}}) {
        SCOPED_TRACE(c.name);
        m_Session->m_publisher = c.publisher;
        // Each row gets a new slot, so an item set by the first row cannot still be there in a
        // later one.
        auto* slot = eng::SceneObject::Create("Reward")->AddComponent<NUpdateItemInfo>();
        m_Dialog->m_AccountLinkReward = eng::Ref<NUpdateItemInfo>(slot);
        m_Dialog->m_AccountLinkIndex = c.achieve;
        m_Dialog->UpdateAccountLinkReward();
        EXPECT_EQ(slot->Owner().ActiveSelf(), c.shown);
        EXPECT_EQ(slot->Item_Inst() ? slot->Item_Inst()->ItemIndex() : 0, c.item);
        if (c.item) {
            EXPECT_EQ(slot->Item_Inst()->BaseInfo().item_count, 3u);
        }
    }
}

}  // namespace

namespace {

// The options dialog as its template builds it: the publisher menu keeps its coupon, leave and logout buttons
// off the title screen and off a run without a session.
TEST_F(PublisherMenuTest, TheDialogsTemplateOffersCouponLeaveAndLogoutOnlyPastTheTitle) {
    struct Case {
        NSceneStage stage;
        const char* key;  // the session's key: empty before a sign-in
        bool shown;
    };
    const char* buttons[] = {"Btn_Coupon", "Btn_GameLeave", "Btn_Logout"};
    NGameOptionGui::RegisterTemplate();
    // The stage and the key are varied separately: a lobby without a key and a title with one both
    // hide the buttons, so both conditions must hold for them to show.
    for (const Case c :
         {Case{NSceneStage::SceneStage_Title, "77:key", false},
          Case{NSceneStage::SceneStage_Lobby, "77:key", true}, Case{NSceneStage::SceneStage_Patch, "", false},
          Case{NSceneStage::SceneStage_Lobby, "", false}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.stage)) + c.key);
        m_Session->SetCurrentStage(c.stage);
        m_Session->SetSessoinKey(c.key);
        eng::SceneObject* dialog = eng::Templates::Instantiate(NGameOptionGui::kPrefabPath, nullptr);
        ASSERT_NE(dialog, nullptr);
        eng::testing::RunFrames(1);
        for (const char* button : buttons) {
            SCOPED_TRACE(button);
            eng::SceneObject* object = dialog->FindChild(std::string("PUBMenu/AOS_Group/") + button);
            ASSERT_NE(object, nullptr);
            // The state in the hierarchy is what counts here: a button is also hidden when its
            // group or the menu above it is off, even if its own switch is on.
            EXPECT_EQ(object->ActiveInHierarchy(), c.shown);
            EXPECT_FALSE(dialog->FindChild(std::string("PUBMenu/IOS_Group/") + button)->ActiveInHierarchy());
        }
        // The old dialog is destroyed and a frame is run before the next one is built, so two
        // copies do not stand side by side.
        eng::World::Destroy(dialog);
        eng::testing::RunFrames(1);
    }
}

// The dialog as the options button opens it: pushed from its template on the screen manager, touched through
// the GUI camera as a finger touches it.
class OptionTemplateTest : public GameOptionControlsTest {
protected:
    NGameOptionGui* Open() {
        NGameOptionGui::RegisterTemplate();
        NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
        // This has to be an EXPECT: the fatal ASSERT form returns without a value and cannot be
        // used in a function that returns one. The null manager is therefore carried on to a null
        // result, which the caller asserts on.
        EXPECT_NE(manager, nullptr);
        eng::SceneObject* object = manager ? manager->PushDialog(NGameOptionGui::kPrefabPath,
                                                                 GameLoad::CachingType::Mortality_LoadStep)
                                           : nullptr;
        eng::testing::RunFrames(2);
        // The path is taken from the pushed object and not written out, since it depends on where
        // the manager places the dialog. Each new Open replaces it.
        m_Path = object ? object->Path() : std::string();
        return object ? object->GetComponent<NGameOptionGui>() : nullptr;
    }
    bool Tap(const std::string& below) {
        // The result tells whether the touch was made, not what it changed. The frame after it
        // lets the control's handler take effect before the caller looks.
        const bool tapped = eng::testing::TapWidget(m_Path + "/" + below);
        eng::testing::RunFrames(1);
        return tapped;
    }
    bool Shown(const std::string& below) {
        eng::SceneObject* object = eng::World::Get().Find(m_Path + "/" + below);
        // An object that is not found counts as not shown, and so does one whose page is switched
        // off above it.
        return object && object->ActiveInHierarchy();
    }
    std::string m_Path;
};

TEST_F(OptionTemplateTest, TheTemplateHoldsEveryControlTheDialogShowsASettingOn) {
    NGameOptionGui* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    using G = NGameOptionGui;
    // Pointers to members keep the list independent of one dialog and let a single loop check them
    // all. The loop prints the index of a missing toggle, counted from 0 in the order written
    // here.
    const eng::Ref<eng::GuiToggle> G::*toggles[] = {
        &G::m_MusicMuteToggle,     &G::m_EffectMuteToggle,     &G::m_VoiceMuteToggle,
        &G::m_PushDayToggleOn,     &G::m_PushDayToggleOff,     &G::m_PushNightToggleOn,
        &G::m_PushNightToggleOff,  &G::m_ColorCollectToggle,   &G::m_FXAAToggle,
        &G::m_SunShineToggle,      &G::m_CloudShadowToggle,    &G::m_DOFToggleOn,
        &G::m_DOFToggleOff,        &G::m_SSAOToggleOn,         &G::m_SSAOToggleOff,
        &G::m_BlurToggleOn,        &G::m_BlurToggleOff,        &G::m_BloomToggleOn,
        &G::m_BloomToggleOff,      &G::m_SkipUltimateToggleOn, &G::m_SkipUltimateToggleOff,
        &G::m_PushCrystalToggleOn, &G::m_PushCrystalToggleOff, &G::m_PushDaggerToggleOn,
        &G::m_PushDaggerToggleOff, &G::m_PushAchieveToggleOn,  &G::m_PushAchieveToggleOff,
        &G::m_PushCombineToggleOn, &G::m_PushCombineToggleOff, &G::m_SkipCameraToggleOn,
        &G::m_SkipCameraToggleOff, &G::m_SimpleRewardToggleOn, &G::m_SimpleRewardToggleOff,
    };
    for (std::size_t i = 0; i < std::size(toggles); ++i) {
        EXPECT_TRUE(dialog->*toggles[i]) << "toggle " << i;
    }
    for (const auto* slider : {&dialog->m_MusicSlider, &dialog->m_EffectSlider, &dialog->m_VoiceSlider}) {
        EXPECT_TRUE(*slider);
    }
    for (const auto* label : {&dialog->m_TxGameVersion, &dialog->m_TxUserGuidLabel, &dialog->m_TxUserGuid,
                              &dialog->m_DeviceName, &dialog->m_TxBundleVersion}) {
        EXPECT_TRUE(*label);
    }
    EXPECT_TRUE(dialog->m_ServerPushGroup);
    EXPECT_EQ(dialog->m_Option.size(), 4u);
    EXPECT_EQ(dialog->m_GraphicToggles.size(), 4u);
    EXPECT_EQ(dialog->m_FrameToggles.size(), 2u);
    EXPECT_EQ(dialog->m_ScreenResToggles.size(), 4u);
    // The first frames have run inside Open, so the label is already filled with the id from the
    // session key 77:key.
    EXPECT_EQ(dialog->m_TxUserGuid->Text(), "77");
}

// Each tab shows its page alone; the guest purchase warning's tab request opens the dialog on that tab.
TEST_F(OptionTemplateTest, ATabShowsItsPageAloneAndTheAskedTabOpensFirst) {
    ASSERT_NE(Open(), nullptr);
    EXPECT_TRUE(Shown("Page_Sound/MusicSlider"));
    EXPECT_FALSE(Shown("Page_Game/SkipUltimate_On"));
    // The two paths change sides: the slider was shown and the skip choice hidden before the
    // touch, and the reverse holds after it. This proves that both paths name real objects.
    ASSERT_TRUE(Tap("Tab_Game"));
    EXPECT_TRUE(Shown("Page_Game/SkipUltimate_On"));
    EXPECT_FALSE(Shown("Page_Sound/MusicSlider"));
    EXPECT_FALSE(Shown("Page_Graphic/FXAA"));
    // The first dialog is removed before the second opening. It is found through m_Path, which the
    // next Open overwrites.
    eng::World::Destroy(eng::World::Get().Find(m_Path));
    eng::testing::RunFrames(1);

    // Tab 3 is the account page. The request must be set before the dialog opens and is back at 0
    // once it has been used.
    NGameOptionGui::sm_InitTab = 3;
    ASSERT_NE(Open(), nullptr);
    EXPECT_TRUE(Shown("Page_Account/TxUserGuid"));
    EXPECT_FALSE(Shown("Page_Sound/MusicSlider"));
    EXPECT_EQ(NGameOptionGui::sm_InitTab, 0);
}

// A touch runs the control's handler after the toggle flipped: the setting is stored and the control shows
// it.
TEST_F(OptionTemplateTest, ATouchedControlStoresItsSettingAndShowsIt) {
    struct Case {
        const char* tab;
        const char* control;
        std::function<bool()> stored;
    };
    // Each row names the tab to open first, because a control on a hidden page cannot be touched,
    // and a function that reads the setting back. The slider row expects 0.5 from a single touch
    // on the slider.
    const Case cases[] = {
        {"Tab_Sound", "Page_Sound/EffectMute", [] { return NConfigManager::MuteEffect(); }},
        {"Tab_Sound", "Page_Sound/MusicSlider", [] { return NConfigManager::VolumeMusic() == 0.5f; }},
        {"Tab_Graphic", "Page_Graphic/FXAA", [] { return NConfigManager::OnFXAA(); }},
        {"Tab_Graphic", "Page_Graphic/Frame_1", [] { return NConfigManager::RenderFrame() == 60; }},
        {"Tab_Graphic", "Page_Graphic/Blur_Off", [] { return !NConfigManager::OnBlur(); }},
        {"Tab_Game", "Page_Game/SimpleReward_On", [] { return NConfigManager::SimpleReward(); }},
        {"Tab_Game", "Page_Game/SkillCamera_Off", [] { return !NConfigManager::SkillFocusCamera(); }},
        {"Tab_Game", "Page_Game/PushCrystal_Off", [] { return NConfigManager::pushCrystal() == 0; }},
    };
    // The settings start on the opposite side of what the touches choose. Together with the check
    // before each touch this rules out a row that passes without the touch having done anything.
    NConfigManager::SetMuteEffect(false);
    NConfigManager::SetOnFXAA(false);
    NConfigManager::SetRenderFrame(30);
    NConfigManager::SetOnBlur(true);
    NConfigManager::SetSimpleReward(false);
    NConfigManager::SetSkillFocusCamera(true);
    NConfigManager::SetpushCrystal(1);
    NGameOptionGui* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        EXPECT_FALSE(c.stored());
        ASSERT_TRUE(Tap(c.tab));
        ASSERT_TRUE(Tap(c.control));
        EXPECT_TRUE(c.stored());
    }
    // The values are read from the controls after all touches. For the pairs both halves are
    // checked, since a touch flips only the toggle it hits and the handler must clear the other
    // one.
    EXPECT_TRUE(dialog->m_EffectMuteToggle->Value());
    EXPECT_TRUE(dialog->m_FrameToggles[1]->Value());
    EXPECT_FALSE(dialog->m_FrameToggles[0]->Value());
    EXPECT_TRUE(dialog->m_BlurToggleOff->Value());
    EXPECT_FALSE(dialog->m_BlurToggleOn->Value());
    EXPECT_TRUE(dialog->m_PushCrystalToggleOff->Value());
}

// The day and night pairs stand on the game page past the title. A touch while the last reply's notice
// stands is ignored: the pair shows the stored value again, not the flipped toggle, and nothing is sent.
TEST_F(OptionTemplateTest, ADayNotificationTouchedWhileANoticeStandsShowsTheStoredValue) {
    Recorder& recorder = UseRecorder(R"({"ret_code":0})");
    NConfigManager::SetpushDay(1);
    NGameOptionGui* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(Tap("Tab_Game"));
    ASSERT_TRUE(Shown("Page_Game/ServerPushGroup/PushDay_Off"));
    // The notice is opened directly, in place of the one a reply would bring, so the touch below
    // meets it without any request having been sent.
    ASSERT_NE(NNotice::OpenNotice("Saved."), nullptr);
    ASSERT_TRUE(Tap("Page_Game/ServerPushGroup/PushDay_Off"));
    EXPECT_EQ(NConfigManager::pushDay(), 1);
    EXPECT_TRUE(dialog->m_PushDayToggleOn->Value());
    EXPECT_FALSE(dialog->m_PushDayToggleOff->Value());
    // The queue is run although nothing is expected in it: a request that had been queued by
    // mistake would only now reach the recorder.
    ASSERT_TRUE(RunQueue());
    EXPECT_TRUE(recorder.m_Posts.empty());
}

// The account page's language choice lists the fallback table's languages by their own names before any term
// source loads, shows the saved one, and saves a choice in the term store.
TEST_F(OptionTemplateTest, TheLanguageChoiceListsTheLanguagesAndSavesTheChosenOne) {
    // The term store is shared by the whole program. The language is set before the opening, so
    // that the saved choice is known, and put back at the end for the tests that follow.
    eng::TermStore::Get().SetCurrentLanguage("English");
    NGameOptionGui* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->m_LanguagePop);
    eng::GuiPopupList& popup = *dialog->m_LanguagePop;
    const std::vector<std::string_view> offered = NTermLanguage::Names();
    // The names are offered as string views, and they are copied into strings here so that they
    // can be compared with the list's items as a whole.
    const std::vector<std::string> names(offered.begin(), offered.end());
    EXPECT_EQ(popup.Items(), names);
    EXPECT_EQ(popup.Value(), "English");
    ASSERT_TRUE(Tap("Tab_Account"));
    EXPECT_TRUE(Shown("Page_Account/LanguagePop"));
    // Setting the value on the control has to be enough to save it; the test calls no handler of
    // the dialog itself.
    popup.SetValue("日本語");
    EXPECT_EQ(eng::TermStore::Get().CurrentLanguage(), "日本語");
    eng::TermStore::Get().SetCurrentLanguage("English");
}

// Depth of field touched On asks first: until the answer is yes the pair shows the setting, off.
TEST_F(OptionTemplateTest, DepthOfFieldTouchedOnShowsOffUntilTheQuestionIsAnsweredYes) {
    NConfigManager::SetOnDof(false);
    NGameOptionGui* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(Tap("Tab_Graphic"));
    ASSERT_TRUE(Tap("Page_Graphic/DOF_On"));
    ASSERT_TRUE(NMessageBoxYesNo::sm_Instance);
    // The touch itself flips the On toggle before the handler runs, so the handler has to set the
    // pair back to the stored value while the question stands.
    EXPECT_FALSE(dialog->m_DOFToggleOn->Value());
    EXPECT_TRUE(dialog->m_DOFToggleOff->Value());
    NMessageBoxYesNo::sm_Instance->OnClick_No();
    // The answered box gets 30 frames before the same toggle is touched again. The assertion on
    // the box after the second touch then concerns a new question.
    eng::testing::RunFrames(30);
    EXPECT_FALSE(NConfigManager::OnDof());
    EXPECT_TRUE(dialog->m_DOFToggleOff->Value());

    ASSERT_TRUE(Tap("Page_Graphic/DOF_On"));
    ASSERT_TRUE(NMessageBoxYesNo::sm_Instance);
    // The same touch as before, answered the other way: now the setting is stored and both halves
    // of the pair must follow it.
    NMessageBoxYesNo::sm_Instance->OnClick_Yes();
    eng::testing::RunFrames(30);
    EXPECT_TRUE(NConfigManager::OnDof());
    EXPECT_TRUE(dialog->m_DOFToggleOn->Value());
    EXPECT_FALSE(dialog->m_DOFToggleOff->Value());
}

}  // namespace
