#include "client/base/NConfigManager.h"
#include "client/net/login/NPlatformLoginManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/platform/GameServicesKit.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformConfig.h"
#include "engine/platform/SocialKit.h"
#include "engine/testing/Testing.h"
#include "tests/support/ClientTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <vector>
#include <string>

namespace {

constexpr const char* kSocialToken = "social-token-7f3a";
constexpr const char* kAuthCode = "server-auth-code-51c2";

class PlatformLoginTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        eng::Platform::Reset();
        NConfigManager::Clear();
        NConfigManager::SetUserGuid("");
        NPlatformLoginManager::PlatformType = PlatformCode::None;
        NPlatformLoginManager::LinkedPlatformType = PlatformCode::None;
        NPlatformLoginManager::m_FaceBookAuth = {};
        NPlatformLoginManager::m_GoogleAuth = {};
        NPlatformLoginManager::WEB_CLIENT_ID = "web-client-1";
        MakeScreen();
        m_Login = eng::SceneObject::Create("Login")->AddComponent<NPlatformLoginManager>();
    }
    void TearDown() override {
        eng::Platform::Reset();
        ClientTest::TearDown();
    }

    static void Set(const char* key, const char* value) { eng::Platform::Config().Set(key, value); }
    static int Count(const std::vector<std::string>& requests, std::string_view request) {
        return static_cast<int>(std::count(requests.begin(), requests.end(), request));
    }
    // Enough frames for a kit's answer (the next frame) and the box animations.
    static void Settle() { eng::testing::RunFrames(3); }
    // Past the kit answer time-out on the unscaled clock of the fixed step.
    static void PastTimeout() {
        eng::testing::RunFrames(static_cast<std::int64_t>(NPlatformLoginManager::kKitAnswerTimeout * 60.0) +
                                2);
    }

    NPlatformLoginManager* m_Login = nullptr;
};

TEST_F(PlatformLoginTest, GuestMakesOneUserIdAndCarriesNoCredential) {
    m_Login->SignIn(PlatformCode::Guest, false);
    const std::string guid = NConfigManager::UserGuid();
    ASSERT_EQ(guid.size(), 36u);
    EXPECT_EQ(guid[8], '-');
    EXPECT_TRUE(std::none_of(guid.begin(), guid.end(), [](char c) { return c >= 'A' && c <= 'Z'; }));
    EXPECT_EQ(m_Login->LastSignInResult(), true);
    EXPECT_TRUE(NPlatformLoginManager::authenticated());

    m_Login->SignIn(PlatformCode::Guest, false);
    EXPECT_EQ(NConfigManager::UserGuid(), guid);

    NetPlatformAuthInfo info = NPlatformLoginManager::GetPlatformAuthInfo();
    EXPECT_EQ(info.platform_type, PlatformCode::Guest);
    EXPECT_FALSE(info.faceBookAuth || info.aosAuth || info.iosAuth || info.hubkitAuth);
}

TEST_F(PlatformLoginTest, SocialRoadEndsWithATokenOrFails) {
    struct Case {
        const char* fail;
        const char* token;
        bool success;
    };
    const Case cases[] = {
        {"", kSocialToken, true},
        {"login", kSocialToken, false},  // the kit answers without a token
        {"", "", false},                 // an empty token is no sign-in
        {"init", kSocialToken, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("fail=") + c.fail + " token=" + c.token);
        eng::Platform::Reset();
        m_Login->Awake();
        m_Login->InitLoginFlags();
        NPlatformLoginManager::PlatformType = PlatformCode::None;
        NPlatformLoginManager::m_FaceBookAuth = {};
        Set("social.fail", c.fail);
        Set("social.token", c.token);
        eng::testing::LogCapture log;

        m_Login->SignIn(PlatformCode::FaceBook, false);
        Settle();

        EXPECT_EQ(m_Login->LastSignInResult(), c.success);
        EXPECT_FALSE(m_Login->Loading());
        EXPECT_EQ(NPlatformLoginManager::PlatformType,
                  c.success ? PlatformCode::FaceBook : PlatformCode::None);
        if (c.success) {
            NetPlatformAuthInfo info = NPlatformLoginManager::GetPlatformAuthInfo();
            ASSERT_TRUE(info.faceBookAuth);
            EXPECT_EQ(info.faceBookAuth->OathToken, kSocialToken);
        }
        EXPECT_FALSE(log.Contains(kSocialToken));
    }
}

TEST_F(PlatformLoginTest, SocialLoginThatNeverAnswersIsGivenUp) {
    Set("social.fail", "lost");
    m_Login->SignIn(PlatformCode::FaceBook, false);
    Settle();
    EXPECT_TRUE(m_Login->Loading());
    // A second tap while the first waits starts nothing.
    m_Login->SignIn(PlatformCode::FaceBook, false);
    EXPECT_EQ(Count(eng::Platform::GetSocialKit().Requests(), "Init"), 1);

    eng::testing::LogCapture log;
    PastTimeout();
    EXPECT_FALSE(m_Login->Loading());
    EXPECT_EQ(m_Login->LastSignInResult(), false);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "no answer from Facebook init"));

    // The road is open again.
    Set("social.fail", "");
    Set("social.token", kSocialToken);
    m_Login->SignIn(PlatformCode::FaceBook, false);
    Settle();
    EXPECT_EQ(m_Login->LastSignInResult(), true);
    EXPECT_EQ(NPlatformLoginManager::m_FaceBookAuth.OathToken, kSocialToken);
}

TEST_F(PlatformLoginTest, TwoTapsDuringASocialLoginStartOneLogin) {
    Set("social.token", kSocialToken);
    m_Login->SignIn(PlatformCode::FaceBook, false);
    Settle();  // initialised, and the kit's first login answered
    eng::Platform::GetSocialKit().Logout();
    Set("social.fail", "lost");
    m_Login->SignIn(PlatformCode::FaceBook, false);
    m_Login->SignIn(PlatformCode::FaceBook, false);
    EXPECT_EQ(Count(eng::Platform::GetSocialKit().Requests(), "Login"), 2);
}

TEST_F(PlatformLoginTest, GameServicesConnectThenAuthCode) {
    Set("gameServices.account", "player-1");
    Set("gameServices.token", kAuthCode);
    eng::testing::LogCapture log;

    m_Login->SignIn(PlatformCode::AOS, false);
    Settle();
    EXPECT_EQ(m_Login->LastSignInResult(), true);
    EXPECT_EQ(NPlatformLoginManager::PlatformType, PlatformCode::AOS);
    EXPECT_TRUE(NPlatformLoginManager::authenticated(PlatformCode::AOS));
    EXPECT_FALSE(NConfigManager::IsAutoSignIn());

    m_Login->UserLogin();
    Settle();
    const auto& requests = eng::Platform::GetGameServices().Requests();
    EXPECT_EQ(Count(requests, "RequestServerAuthCode web-client-1"), 1);
    EXPECT_EQ(Count(requests, "LoadAchievements"), 1);
    NetPlatformAuthInfo info = NPlatformLoginManager::GetPlatformAuthInfo();
    ASSERT_TRUE(info.aosAuth);
    EXPECT_EQ(info.aosAuth->OathToken, kAuthCode);
    EXPECT_FALSE(m_Login->Loading());
    EXPECT_FALSE(log.Contains(kAuthCode));
    EXPECT_TRUE(log.Contains("Google Play achievements loaded: 0")) << "the loaded list is logged";
}

// Gifts waiting at the connect are offered in the platform's dialog; a yes opens the kit's accept dialog and
// each accepted request is told in a popup; a no accepts nothing. A sent gift's result has its popup.
TEST_F(PlatformLoginTest, PendingGiftsAreOfferedAndEachAcceptedRequestIsTold) {
    struct Case {
        const char* answer;
        std::vector<std::string> popups;
    };
    const std::vector<Case> cases = {
        {"yes", {"Popup Gfit Accepted: hearts x5 is excepted", "Popup Gfit Accepted: gold is excepted"}},
        {"no", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        eng::Platform::Reset();
        Set("gameServices.account", "player-1");
        Set("gameServices.gifts", "hearts x5,gold");
        Set("gameServices.dialogAnswer", c.answer);
        eng::World::DestroyImmediate(&m_Login->Owner());
        m_Login = eng::SceneObject::Create("Login")->AddComponent<NPlatformLoginManager>();
        eng::testing::LogCapture log;

        m_Login->SignIn(PlatformCode::AOS, false);
        Settle();
        const auto& requests = eng::Platform::GetGameServices().Requests();
        EXPECT_EQ(Count(requests, "Dialog Pending Gifts Detected: You got few gifts from your friends, do you "
                                  "whant to take a look?"),
                  1);
        EXPECT_EQ(Count(requests, "ShowRequestAcceptDialog"), c.popups.empty() ? 0 : 1);
        std::vector<std::string> popups;
        std::copy_if(requests.begin(), requests.end(), std::back_inserter(popups),
                     [](const std::string& r) { return r.rfind("Popup ", 0) == 0; });
        EXPECT_EQ(popups, c.popups);
        EXPECT_TRUE(log.Contains("player connected")) << "the player's connection is logged";
    }

    eng::Platform::GetGameServices().SendGift("friend-7");
    Settle();
    EXPECT_EQ(Count(eng::Platform::GetGameServices().Requests(), "Popup Gfit Send Complete: Gift Send Result: SUCCESS"),
              1);
}

// The services' news beside the sign-in: a submitted score is logged; an updated achievement and a loaded
// score list reach the manager and change nothing (no popup, no line, the sign-in as it was).
TEST_F(PlatformLoginTest, GameServicesNewsIsLoggedOrLeftAlone) {
    struct Case {
        const char* name;
        std::function<void(eng::GameServicesKit&)> news;
        const char* logged;  // the line the news leaves, or null for none
    };
    const Case cases[] = {
        {"score submitted", [](eng::GameServicesKit& kit) { kit.SubmitScore("board-1", 120); },
         "Google Play score submitted to board-1: done"},
        {"achievement updated", [](eng::GameServicesKit& kit) { kit.UnlockAchievement("ach-1"); }, nullptr},
        {"score list loaded", [](eng::GameServicesKit& kit) { kit.LoadScores("board-1"); }, nullptr},
    };
    Set("gameServices.account", "player-1");
    Set("gameServices.achievements", "ach-1");
    m_Login->SignIn(PlatformCode::AOS, false);
    Settle();
    eng::GameServicesKit& kit = eng::Platform::GetGameServices();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The kit does tell the news: a listener of the test's own hears it once.
        int heard = 0;
        kit.SetAchievementUpdatedListener([&heard](bool success, const std::string& id) {
            heard += success && id == "ach-1";
        });
        kit.SetScoresLoadedListener([&heard](const std::string& error, int) { heard += error.empty(); });
        c.news(kit);
        Settle();
        EXPECT_EQ(heard, c.logged ? 0 : 1);

        // The manager's own handlers, subscribed again as when it wakes.
        m_Login->Awake();
        const std::size_t before = kit.Requests().size();
        eng::testing::LogCapture log;
        c.news(kit);
        Settle();
        if (c.logged) {
            EXPECT_TRUE(log.Contains(c.logged));
        } else {
            EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
        }
        const std::vector<std::string> told(kit.Requests().begin() + static_cast<std::ptrdiff_t>(before),
                                            kit.Requests().end());
        EXPECT_EQ(std::count_if(told.begin(), told.end(),
                                [](const std::string& r) { return r.rfind("Popup ", 0) == 0 ||
                                                                  r.rfind("Dialog ", 0) == 0; }),
                  0);
        EXPECT_EQ(NPlatformLoginManager::PlatformType, PlatformCode::AOS);
        EXPECT_EQ(m_Login->LastSignInResult(), true);
    }
}

TEST_F(PlatformLoginTest, GameServicesFailuresAndLostAnswers) {
    struct Case {
        const char* fail;
        const char* status;
        bool connected;  // whether the connect step succeeds
    };
    const Case cases[] = {
        {"connect", "", false},
        {"authCode", "2", true},  // reconnect required
        {"authCode", "8", true},  // misconfigured: only informs
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fail) + " " + c.status);
        eng::Platform::Reset();
        m_Login->Awake();
        NPlatformLoginManager::PlatformType = PlatformCode::None;
        NPlatformLoginManager::m_GoogleAuth = {};
        Set("gameServices.account", "player-1");
        Set("gameServices.fail", c.fail);
        Set("gameServices.status", c.status);

        m_Login->SignIn(PlatformCode::AOS, false);
        Settle();
        EXPECT_EQ(m_Login->LastSignInResult(), c.connected);
        if (c.connected) {
            m_Login->UserLogin();
            Settle();
            EXPECT_EQ(m_Login->LastSignInResult(), false);
            EXPECT_TRUE(NPlatformLoginManager::m_GoogleAuth.OathToken.empty());
        }
        EXPECT_FALSE(m_Login->Loading());
    }
}

TEST_F(PlatformLoginTest, GameServicesAnswerThatNeverComesIsGivenUp) {
    Set("gameServices.account", "player-1");
    Set("gameServices.fail", "lost");
    m_Login->SignIn(PlatformCode::AOS, false);
    m_Login->SignIn(PlatformCode::AOS, false);
    EXPECT_EQ(Count(eng::Platform::GetGameServices().Requests(), "Connect"), 1);
    PastTimeout();
    EXPECT_FALSE(m_Login->Loading());
    EXPECT_EQ(m_Login->LastSignInResult(), false);

    m_Login->SignIn(PlatformCode::AOS, false);
    EXPECT_EQ(Count(eng::Platform::GetGameServices().Requests(), "Connect"), 2);
}

TEST_F(PlatformLoginTest, RoadsWithoutCredentialOnlyInDeveloperBuilds) {
    Set("store.account", "76561198000000042");
    NPlatformLoginManager::PlatformType = PlatformCode::Steam;
    m_Login->UserLogin();
    if (NPlatformLoginManager::DeveloperRoads()) {
        EXPECT_TRUE(NPlatformLoginManager::authenticated(PlatformCode::Steam));
        EXPECT_EQ(NConfigManager::UserGuid(), "76561198000000042");
    } else {
        EXPECT_FALSE(NPlatformLoginManager::authenticated(PlatformCode::Steam));
        EXPECT_TRUE(NConfigManager::UserGuid().empty());
    }
    // Codes without a road here change nothing.
    for (PlatformCode code : {PlatformCode::IOS, PlatformCode::Steam, PlatformCode::Hubkit}) {
        NPlatformLoginManager::PlatformType = PlatformCode::None;
        m_Login->SignIn(code, false);
        EXPECT_EQ(NPlatformLoginManager::PlatformType, PlatformCode::None);
    }
}

TEST_F(PlatformLoginTest, LinkedCredentialsAttachOnlyTheirOwnRecords) {
    NPlatformLoginManager::m_GoogleAuth.OathToken = kAuthCode;
    NPlatformLoginManager::LinkedPlatformType = PlatformCode::Hubkit;
    EXPECT_FALSE(NPlatformLoginManager::GetLinkedPlatformAuthInfo().hubkitAuth);
    NPlatformLoginManager::PlatformType = PlatformCode::Hubkit;
    EXPECT_TRUE(NPlatformLoginManager::GetPlatformAuthInfo().hubkitAuth);
    NPlatformLoginManager::LinkedPlatformType = PlatformCode::AOS;
    NetPlatformAuthInfo linked = NPlatformLoginManager::GetLinkedPlatformAuthInfo();
    ASSERT_TRUE(linked.aosAuth);
    EXPECT_EQ(linked.aosAuth->OathToken, kAuthCode);
}

TEST_F(PlatformLoginTest, SocialLinkWhileSignedInAsGuestSetsTheLinkedCode) {
    int linkRequests = 0;
    NPlatformLoginManager::sm_StartAccountLink = [&linkRequests] { ++linkRequests; };
    NPlatformLoginManager::PlatformType = PlatformCode::Guest;
    Set("social.token", kSocialToken);
    m_Login->SignIn(PlatformCode::FaceBook, true);
    Settle();
    NPlatformLoginManager::sm_StartAccountLink = nullptr;
    EXPECT_EQ(NPlatformLoginManager::LinkedPlatformType, PlatformCode::FaceBook);
    EXPECT_EQ(NPlatformLoginManager::PlatformType, PlatformCode::Guest);
    EXPECT_FALSE(m_Login->LinkPending());
    EXPECT_EQ(linkRequests, 1);

    m_Login->AccountLinkCancel();
    EXPECT_EQ(NPlatformLoginManager::LinkedPlatformType, PlatformCode::None);
    EXPECT_FALSE(NPlatformLoginManager::IsFaceBookAccessToken());
}

}  // namespace
