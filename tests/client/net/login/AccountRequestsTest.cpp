#include "client/base/NConfigManager.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/NUserInstance.h"
#include "client/net/login/NPlatformLoginManager.h"
#include "client/net/login/NRegistManager.h"
#include "tests/client/net/login/AccountServerFixture.h"

namespace {

using P = PlatformCode;
using AccountRequestsTest = accounttest::AccountServerTest;

TEST_F(AccountRequestsTest, RestoreSendsTheSavedIdAndCredentialAndOffersTheLogin) {
    m_Server->SetReply("AccountRestore", R"({"ret_code":0})");
    NConfigManager::SetUserGuid("guid-9");
    NPlatformLoginManager::PlatformType = P::Guest;
    ASSERT_TRUE(Run(m_Session->Process_AccountRestore()));
    std::string json = Posted();
    EXPECT_NE(json.find(R"("social_id":"guid-9")"), std::string::npos) << json;
    EXPECT_NE(json.find(R"("platform_type":5)"), std::string::npos) << json;
    EXPECT_EQ(json.find("push_token"), std::string::npos) << json;
    EXPECT_EQ(OkText(), "The account deletion is cancelled.");
}

TEST_F(AccountRequestsTest, RestoreRefusedShowsOnlyTheTransportsBox) {
    m_Server->SetReply("AccountRestore", R"({"ret_code":200403})");
    ASSERT_TRUE(Run(m_Session->Process_AccountRestore()));
    EXPECT_EQ(OkText().find("The account deletion is cancelled."), std::string::npos);
}

// The codes after a successful link, by the signed-in and the linked platform.
TEST_F(AccountRequestsTest, LinkReplySettlesThePlatformCodes) {
    struct Case {
        P current;
        P linked;
        P currentAfter;
        P linkedAfter;
        bool guidCleared;
    };
    const Case cases[] = {
        {P::Guest, P::AOS, P::AOS, P::None, true},
        {P::AOS, P::FaceBook, P::AOS, P::FaceBook, false},
        {P::FaceBook, P::IOS, P::IOS, P::FaceBook, false},
        {P::FaceBook, P::AOS, P::AOS, P::FaceBook, false},
        {P::FaceBook, P::Hubkit, P::FaceBook, P::Hubkit, false},
    };
    m_Server->SetReply("AccountLink", R"({"ret_code":0})");
    for (const Case& c : cases) {
        NConfigManager::SetUserGuid("guid-1");
        NPlatformLoginManager::PlatformType = c.current;
        NPlatformLoginManager::LinkedPlatformType = c.linked;
        ASSERT_TRUE(Run(m_Session->Process_AccountLink()));
        const std::string label =
            std::string(eng::EnumToString(c.current)) + "+" + std::string(eng::EnumToString(c.linked));
        EXPECT_EQ(NPlatformLoginManager::PlatformType, c.currentAfter) << label;
        EXPECT_EQ(NPlatformLoginManager::LinkedPlatformType, c.linkedAfter) << label;
        EXPECT_EQ(NConfigManager::LoginPlatformCode(), static_cast<int>(c.currentAfter)) << label;
        EXPECT_EQ(NConfigManager::UserGuid().empty(), c.guidCleared) << label;
        EXPECT_EQ(OkText(), "The account is linked.") << label;
    }
}

TEST_F(AccountRequestsTest, LinkWithoutAPlatformSendsNoCredentialAndSaysSo) {
    m_Server->SetReply("AccountLink", R"({"ret_code":0})");
    NPlatformLoginManager::PlatformType = P::Guest;
    ASSERT_TRUE(Run(m_Session->Process_AccountLink()));
    EXPECT_EQ(Posted().find("platformAuth"), std::string::npos) << Posted();
    EXPECT_EQ(OkText(), "No linked account was found.");
    EXPECT_EQ(NPlatformLoginManager::PlatformType, P::Guest);
}

TEST_F(AccountRequestsTest, LinkOfACredentialOfAnotherAccountAsksToSwitch) {
    m_Server->SetReply("AccountLink", R"({"ret_code":200404,"nick_name":"Other","user_level":12})");
    NPlatformLoginManager::PlatformType = P::Guest;
    NPlatformLoginManager::LinkedPlatformType = P::AOS;
    ASSERT_TRUE(Run(m_Session->Process_AccountLink()));
    EXPECT_EQ(NPlatformLoginManager::PlatformType, P::Guest);
    EXPECT_EQ(NConfigManager::LinkedPlatformCode(), static_cast<int>(P::AOS));
    ASSERT_TRUE(NMessageBoxYesNo::sm_Instance);
    // The question names the account that holds the credential.
    EXPECT_NE(NMessageBoxYesNo::sm_Instance->MESSAGE().find(
                  "That sign-in belongs to Lv.12 Other. Play that account instead?"),
              std::string::npos)
        << NMessageBoxYesNo::sm_Instance->MESSAGE();
}

TEST_F(AccountRequestsTest, LinkOfTheOwnCredentialCountsAsLinkedButKeepsTheGuestId) {
    m_Server->SetReply("AccountLink", R"({"ret_code":200404,"nick_name":"Hero","user_level":3})");
    NConfigManager::SetUserGuid("guid-1");
    NPlatformLoginManager::PlatformType = P::Guest;
    NPlatformLoginManager::LinkedPlatformType = P::AOS;
    ASSERT_TRUE(Run(m_Session->Process_AccountLink()));
    EXPECT_EQ(NPlatformLoginManager::PlatformType, P::AOS);
    EXPECT_EQ(NPlatformLoginManager::LinkedPlatformType, P::None);
    EXPECT_EQ(NConfigManager::UserGuid(), "guid-1");
    EXPECT_EQ(OkText(), "The account is linked.");
    EXPECT_FALSE(NMessageBoxYesNo::sm_Instance);
}

TEST_F(AccountRequestsTest, LinkOfAPlatformAlreadyLinkedShowsItsOwnBox) {
    m_Server->SetReply("AccountLink", R"({"ret_code":200405})");
    NPlatformLoginManager::PlatformType = P::Guest;
    NPlatformLoginManager::LinkedPlatformType = P::AOS;
    ASSERT_TRUE(Run(m_Session->Process_AccountLink()));
    EXPECT_EQ(OkText(), "This account is already linked.");
    EXPECT_EQ(NPlatformLoginManager::PlatformType, P::Guest);
}

TEST_F(AccountRequestsTest, FirstActionSendsItsCode) {
    m_Server->SetReply("Account1st", R"({"ret_code":0})");
    ASSERT_TRUE(Run(m_Session->Process_Account1st(NAccount1st::Book)));
    EXPECT_NE(Posted().find(R"("actionType":8)"), std::string::npos) << Posted();
}

// The milestone is one flag for every screen, set before the report goes out: the first of several screens
// opened at adventure depth 3 is the one report, whatever the server answers; below depth 3 nothing goes.
TEST_F(AccountRequestsTest, TheFirstAccountMilestoneSendsOneReportForEveryScreen) {
    for (bool answered : {true, false}) {
        SCOPED_TRACE(answered ? "answered" : "refused");
        const auto reports = [this] {
            int count = 0;
            for (const auto& request : m_Server->Requests()) {
                count += request.packet == "Account1st" ? 1 : 0;
            }
            return count;
        };
        const int before = reports();
        NConfigManager::SetAccount1stDone(false);
        m_Server->SetReply("Account1st", answered ? R"({"ret_code":0})" : R"({"ret_code":100004})");
        m_User->SetStageDepth(NStageDepth::Adventure, 2, false);
        m_User->Account1stDone(NAccount1st::Post);
        EXPECT_FALSE(NConfigManager::Account1stDone()) << "below depth 3 the milestone waits";
        m_User->SetStageDepth(NStageDepth::Adventure, 3, false);
        m_User->Account1stDone(NAccount1st::Shop);
        EXPECT_TRUE(NConfigManager::Account1stDone()) << "set before the reply";
        m_User->Account1stDone(NAccount1st::Post);
        ASSERT_TRUE(RunQueue());
        NOkMessageBox::CloseMessageBox();
        m_User->Account1stDone(NAccount1st::Collection);
        ASSERT_TRUE(RunQueue());
        EXPECT_EQ(reports() - before, 1);
        EXPECT_NE(LastPosted("Account1st").find(R"("actionType":3)"), std::string::npos)
            << LastPosted("Account1st");
        EXPECT_TRUE(NConfigManager::Account1stDone());
    }
}

TEST_F(AccountRequestsTest, NicknameReplyStoresTheNameAndEntersTheLobby) {
    m_Server->SetReply("UserNickRegist", R"({"ret_code":0})");
    NRegistManager* regist = eng::SceneObject::Create("Regist")->AddComponent<NRegistManager>();
    regist->m_SessionPath = NClientContent::kSessionPath;
    eng::testing::RunFrames(1);
    m_User->BaseInfo().nick_name.clear();
    ASSERT_TRUE(Run(m_Session->Process_UserNickRegist("Nova")));
    EXPECT_EQ(m_User->BaseInfo().nick_name, "Nova");
    EXPECT_NE(Posted().find(R"("nick_name":"Nova")"), std::string::npos);
    EXPECT_TRUE(m_Session->ExistSceneStage(NSceneStage::SceneStage_Lobby));
    EXPECT_EQ(m_Session->ToSceneStage(), NSceneStage::SceneStage_Lobby);
}

TEST_F(AccountRequestsTest, EmptyRegisteredNicknameGoesBackToTheTitle) {
    m_Server->SetReply("UserNickRegist", R"({"ret_code":0})");
    ASSERT_TRUE(Run(m_Session->Process_UserNickRegist("")));
    EXPECT_EQ(m_Session->m_LastSceneName, "bundle/scene/intitle/sceneTitle");
    EXPECT_FALSE(m_Session->ExistSceneStage(NSceneStage::SceneStage_Lobby));
}

TEST_F(AccountRequestsTest, NicknameRefusalsKeepTheNameAndShowTheirBox) {
    struct Case {
        int code;
        const char* text;
    };
    const Case cases[] = {{200205, "That nickname holds words that are not allowed."},
                          {200203, "That nickname could not be registered. Please try another."}};
    for (const Case& c : cases) {
        m_Server->SetReply("UserNickRegist", R"({"ret_code":)" + std::to_string(c.code) + "}");
        ASSERT_TRUE(Run(m_Session->Process_UserNickRegist("Bad")));
        EXPECT_EQ(m_User->BaseInfo().nick_name, "Hero") << c.code;
        EXPECT_NE(OkText().find(c.text), std::string::npos) << OkText();
    }
}

}  // namespace
