/*
 * Opens the options dialog against controls built by hand and checks what it shows for the stored
 * settings, the session and the linked platform. The fixture builds the dialog but runs no frame,
 * so a test first changes settings or session values and then lets RunFrames carry out the
 * opening. Other tests call the dialog's methods directly and look at the controls, the login
 * manager or the notice that results. Settings, platform codes and the initial tab are reached
 * through statics, so a value set in one test can reach the next unless it is put back.
 */
#include "client/app/NConfigManager.h"
#include "client/app/NGameOptionGui.h"
#include "client/data/NConstants.h"
#include "client/gui/NNotice.h"
#include "client/model/NUserInstance.h"
#include "client/net/NPlatformLoginManager.h"
#include "client/net/NSession.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "tests/support/ClientTest.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// An options dialog with the controls the opening fills; its first frame has not run yet.
class GameOptionOpeningTest : public testsupport::ClientTest {
protected:
    // A fatal assertion here makes googletest skip the test body but still run TearDown, so
    // TearDown must not rely on the pointers set below.
    void SetUp() override {
        ClientTest::SetUp();
        MakeScreen();
        m_Session = NSession::sm_Session();
        ASSERT_NE(m_Session, nullptr);
        m_Session->SetCurrentStage(NSceneStage::SceneStage_Lobby);
        // The part before the colon is the user id: the opening test reads 77 from the id label.
        m_Session->SetSessoinKey("77:key");
        // The largest date lies after the current time, so the time elapsed since this heartbeat
        // does not turn positive while frames run.
        m_Session->m_LastHeartBeatTime = eng::DateTime::MaxValue();
        eng::SceneObject::Create("Constants")->AddComponent<NConstants>();
        m_Login = eng::SceneObject::Create("Login")->AddComponent<NPlatformLoginManager>();
        m_Object = eng::SceneObject::Create("Option");
        // The fields below must be filled before a frame runs, because the opening writes to them.
        m_Dialog = m_Object->AddComponent<NGameOptionGui>();
        for (int i = 0; i < 4; ++i) {
            m_Dialog->m_GraphicToggles.push_back(Make<eng::GuiToggle>("Graphic"));
            m_Dialog->m_Option.push_back(Make<eng::GuiToggle>("Tab"));
        }
        // Toggle 0 is the one lit for 30 frames; the opening test relies on that position.
        for (int i = 0; i < 2; ++i) {
            m_Dialog->m_FrameToggles.push_back(Make<eng::GuiToggle>("Frame"));
        }
        m_Dialog->m_PushDayToggleOn = Make<eng::GuiToggle>("DayOn");
        m_Dialog->m_PushDayToggleOff = Make<eng::GuiToggle>("DayOff");
        m_Dialog->m_SkipUltimateToggleOn = Make<eng::GuiToggle>("SkipOn");
        m_Dialog->m_SkipUltimateToggleOff = Make<eng::GuiToggle>("SkipOff");
        m_Dialog->m_TxUserGuidLabel = Make<eng::GuiLabel>("GuidCaption");
        m_Dialog->m_TxUserGuid = Make<eng::GuiLabel>("Guid");
        m_Dialog->m_btnGooglePlay = Make<eng::GuiButton>("Google");
        m_Dialog->m_lbGooglePlayBtn = Make<eng::GuiLabel>("GoogleText");
        m_Dialog->m_btnFaceBookForGooglePlay = Make<eng::GuiButton>("Social");
        m_Dialog->m_lbFaceBookForGooglePlayBtn = Make<eng::GuiLabel>("SocialText");
        // The list holds the addresses of the fields, so assigning through each pointer fills the
        // dialog itself. A list of their values would leave the dialog's fields unset.
        for (auto* group :
             {&m_Dialog->m_wgAOSGroup, &m_Dialog->m_AccountLinkRewardObject, &m_Dialog->m_LoginPlz,
              &m_Dialog->m_ServerPushGroup, &m_Dialog->m_PUB_Ostrel, &m_Dialog->m_PUB_Kelvoa}) {
            *group = eng::SceneObject::Create("Group", m_Object);
        }
    }
    // These statics outlive the fixture. A tab left at 2 would make the next dialog open on that
    // tab, and a linked platform left behind would change which link buttons are enabled.
    void TearDown() override {
        NPlatformLoginManager::PlatformType = PlatformCode::None;
        NPlatformLoginManager::LinkedPlatformType = PlatformCode::None;
        NGameOptionGui::sm_InitTab = 0;
        ClientTest::TearDown();
    }
    // Gives each control an object of its own under the dialog's object, so that
    // Owner().ActiveSelf() speaks for that one control. m_Object must be set before the first
    // call.
    template <class T>
    eng::Ref<T> Make(const char* name) {
        return eng::Ref<T>(eng::SceneObject::Create(name, m_Object)->AddComponent<T>());
    }
    static bool On(const eng::Ref<eng::GuiToggle>& toggle) { return toggle->Value(); }

    // Set by SetUp. Googletest builds a new fixture for each test, so these start as null again.
    NSession* m_Session = nullptr;
    NPlatformLoginManager* m_Login = nullptr;
    eng::SceneObject* m_Object = nullptr;
    NGameOptionGui* m_Dialog = nullptr;
};

TEST_F(GameOptionOpeningTest, OpeningShowsTheStoredSettingsAndMendsAnUnofferedFrameRate) {
    // The four settings are stored before the first frame, since the opening reads them during it.
    NConfigManager::SetGragrapicQuality(1);
    NConfigManager::SetRenderFrame(45);
    NConfigManager::SetpushDay(2);
    NConfigManager::SetOnSkipUltimate(true);
    eng::testing::RunFrames(1);
    // A level that no button chooses shows button 0.
    EXPECT_TRUE(On(m_Dialog->m_GraphicToggles[0]));
    // The mending reaches the stored setting and not just the screen: 45 went in, 30 is read back,
    // and toggle 0 is lit to match.
    EXPECT_EQ(NConfigManager::RenderFrame(), 30);
    EXPECT_TRUE(On(m_Dialog->m_FrameToggles[0]));
    // A stored 2 selects neither notification toggle.
    EXPECT_FALSE(On(m_Dialog->m_PushDayToggleOn));
    EXPECT_FALSE(On(m_Dialog->m_PushDayToggleOff));
    EXPECT_TRUE(On(m_Dialog->m_SkipUltimateToggleOn));
    EXPECT_FALSE(On(m_Dialog->m_SkipUltimateToggleOff));
    EXPECT_EQ(m_Dialog->m_TxUserGuid->Text(), "77");
    EXPECT_TRUE(m_Dialog->m_TxUserGuidLabel->Owner().ActiveSelf());
    // The publisher's group shows; outside the title the notifications show and the hint does not.
    EXPECT_TRUE(m_Dialog->m_PUB_Ostrel->ActiveSelf());
    EXPECT_FALSE(m_Dialog->m_PUB_Kelvoa->ActiveSelf());
    EXPECT_TRUE(m_Dialog->m_ServerPushGroup->ActiveSelf());
    EXPECT_FALSE(m_Dialog->m_LoginPlz->ActiveSelf());
}

TEST_F(GameOptionOpeningTest, WithoutASessionKeyTheUserIdIsHiddenAndTheInitialTabIsChosenOnce) {
    m_Session->SetSessoinKey("");
    // The object is switched off while the tab index is set and on again before the first frame,
    // so both the enabling and the first frame find the empty key and the index 2 in place.
    m_Object->SetActive(false);
    NGameOptionGui::sm_InitTab = 2;
    m_Object->SetActive(true);
    eng::testing::RunFrames(1);
    EXPECT_FALSE(m_Dialog->m_TxUserGuidLabel->Owner().ActiveSelf());
    EXPECT_EQ(m_Dialog->m_TxUserGuid->Text(), "");
    // Exactly one tab may be lit: index 2 is expected on, and 0, 1 and 3 off.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(On(m_Dialog->m_Option[i]), i == 2) << i;
    }
    // The opening uses up the request by setting it back to 0, so a later opening does not jump to
    // tab 2 again.
    EXPECT_EQ(NGameOptionGui::sm_InitTab, 0);
}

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
    // One dialog goes through the three cases in turn, so each refresh must undo the one before.
    // The social button that the second case disables has to be enabled again in the third.
    for (const Case& c : {Case{"nothing linked", false, NSceneStage::SceneStage_Lobby, true,
                               "Label_Login_FaceBook_Link", true, false},
                          Case{"social linked", true, NSceneStage::SceneStage_Lobby, false,
                               "Label_Login_FaceBook_Linked", false, false},
                          Case{"title scene", false, NSceneStage::SceneStage_Title, true,
                               "Label_Login_FaceBook_Link", false, true}}) {
        SCOPED_TRACE(c.name);
        // The static platform and the stored code are changed together, FaceBook with 4 and None
        // with 0, so that the refresh finds them in agreement.
        NPlatformLoginManager::LinkedPlatformType =
            c.socialLinked ? PlatformCode::FaceBook : PlatformCode::None;
        NConfigManager::SetLinkedPlatformCode(c.socialLinked ? 4 : 0);
        m_Session->SetCurrentStage(c.stage);
        m_Dialog->UpdatePlatformLoginButtons();
        EXPECT_EQ(m_Dialog->m_btnFaceBookForGooglePlay->IsEnabled(), c.socialEnabled);
        // Only the label key has to occur in the text, so anything written around it does not
        // matter here.
        EXPECT_NE(m_Dialog->m_lbFaceBookForGooglePlayBtn->Text().find(c.socialText), std::string::npos);
        // This button stays enabled in all three cases, even when the social account is linked.
        EXPECT_TRUE(m_Dialog->m_btnGooglePlay->IsEnabled());
        EXPECT_EQ(m_Dialog->m_AccountLinkRewardObject->ActiveSelf(), c.banner);
        EXPECT_EQ(m_Dialog->m_LoginPlz->ActiveSelf(), c.hint);
        // The social buttons are hidden; the game-service button sits at its parent's origin.
        EXPECT_FALSE(m_Dialog->m_btnFaceBookForGooglePlay->Owner().ActiveSelf());

        // The handler is called directly, so it answers even in the case where its button is
        // disabled.
        m_Dialog->OnClick_FaceBookLink();
        if (c.socialLinked) {
            // The notice is looked for one frame after the click. Clearing the static afterwards
            // keeps this notice from being taken for a later one.
            eng::testing::RunFrames(1);
            EXPECT_TRUE(NNotice::sm_Instance);
            NNotice::sm_Instance = nullptr;
        } else {
            // The first case leaves a link pending in the lobby. By the title case that must be
            // over, and the click there must not start another.
            EXPECT_EQ(m_Login->LinkPending(), c.stage != NSceneStage::SceneStage_Title);
        }
    }
}

TEST_F(GameOptionOpeningTest, LanguageChangeRewritesTheLinkTextsAtTheEndOfTheFrame) {
    m_Session->SetCurrentStage(NSceneStage::SceneStage_Lobby);
    // Lets the opening finish first, so that the new text seen below can only come from the
    // language change.
    eng::testing::RunFrames(1);
    m_Dialog->m_lbGooglePlayBtn->SetText("old");
    m_Dialog->ChangeLanguage();
    // The call itself must leave the text alone; the rewriting waits for the frame that runs next.
    EXPECT_EQ(m_Dialog->m_lbGooglePlayBtn->Text(), "old");
    eng::testing::RunFrames(1);
    EXPECT_NE(m_Dialog->m_lbGooglePlayBtn->Text().find("Label_Login_Google_Link"), std::string::npos);
}

TEST_F(GameOptionOpeningTest, DigestPanelOpensOnlyForStaffAccounts) {
    int opened = 0;
    NObjectTemplate::Register(NGameOptionGui::kMd5PrefabPath, "", [&opened](eng::SceneObject&) { ++opened; });
    NUserInstance* user = eng::SceneObject::Create("User")->AddComponent<NUserInstance>();
    // The expected numbers are running totals, so the order of the cases matters: a normal user
    // leaves the count at 0, QA raises it to 1 and an operator to 2.
    for (auto [type, expected] : {std::pair{UserTypeCode::Normal, 0}, std::pair{UserTypeCode::QA, 1},
                                  std::pair{UserTypeCode::Operator, 2}}) {
        user->m_UserType = type;
        m_Dialog->OnClick_Md5();
        EXPECT_EQ(opened, expected) << eng::EnumToString(type);
    }
}

}  // namespace
