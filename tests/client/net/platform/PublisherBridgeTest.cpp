/*
 * Drives the publisher classes through the native bridge in both directions. Incoming answers are
 * sent as text to a scene object by name, split at "|" and passed to static hooks or stored;
 * outgoing calls are recorded by the bridge and compared in order. An answer with too few fields
 * is refused as a whole. Purchase and visit answers also need a session, which the tests get from
 * MakeScreen.
 */
#include "client/net/platform/Hubkit_ActivityProxy.h"
#include "client/net/platform/Hubkit_IOSInterface.h"
#include "client/net/platform/Hubkit_KelvoaManager.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/NativeBridge.h"
#include "engine/platform/Platform.h"
#include "engine/testing/Testing.h"
#include "tests/support/ClientTest.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Values = std::optional<std::vector<std::string>>;

// An answer needs at least the expected number of fields. Extra ones are dropped and empty ones
// count, so "7|" gives "7" and "", while "7" gives nothing because the separator is missing.
TEST(PublisherAnswerTest, AnswersAreSplitByTheirLayout) {
    struct Case {
        const char* message;
        std::size_t fields;
        Values expected;
    };
    const Case cases[] = {
        {"7|1234", 2, std::vector<std::string>{"7", "1234"}},
        {"7|1234|extra", 2, std::vector<std::string>{"7", "1234"}},
        {"7|", 2, std::vector<std::string>{"7", ""}},
        {"|", 2, std::vector<std::string>{"", ""}},
        {"7", 2, std::nullopt},
        {"", 2, std::nullopt},
        {"a|b|c|d|e|f", 7, std::nullopt},
        {"order-1", 1, std::vector<std::string>{"order-1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // A new capture for each case, so the error of an earlier refused answer cannot satisfy
        // the check of a later one.
        eng::testing::LogCapture log;
        EXPECT_EQ(Hubkit_KelvoaManager::SplitAnswer("Answer", c.message, c.fields), c.expected);
        EXPECT_EQ(log.Contains(eng::LogLevel::Error, "SDK answer Answer refused"), !c.expected.has_value());
    }
}

class PublisherBridgeTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        eng::Platform::Reset();
        // The object's name is the address that Send uses, so the two strings must stay equal.
        eng::SceneObject::Create("Hubkit_KelvoaManager")->AddComponent<Hubkit_KelvoaManager>();
    }
    void TearDown() override {
        // The hooks are static and the tests' lambdas capture locals by reference, so they must be
        // replaced before the next test. The login hook gets an empty function, the other two are
        // set to null.
        Hubkit_KelvoaManager::Action_onLoginSucceed = [](const std::string&, const std::string&) {};
        Hubkit_KelvoaManager::sm_StartVisit = nullptr;
        Hubkit_KelvoaManager::sm_StartPurchaseCheck = nullptr;
        eng::Platform::Reset();
        ClientTest::TearDown();
    }
    // Delivers one answer and runs a frame, so the checks that follow see its effect.
    static void Send(const char* operation, const char* message) {
        eng::Platform::GetNativeBridge().SendMessage("Hubkit_KelvoaManager", operation, message);
        eng::testing::RunFrames(1);
    }
};

TEST_F(PublisherBridgeTest, LoginAnswerReachesTheHookOnlyWhenWhole) {
    std::vector<std::string> seen;
    Hubkit_KelvoaManager::Action_onLoginSucceed = [&seen](const std::string& user, const std::string& token) {
        seen = {user, token};
    };
    // Stays open over both answers, because the token must stay out of the log whether the answer
    // is refused or accepted.
    eng::testing::LogCapture log;
    Send("onLoginSucceed", "sdk-token-only");
    EXPECT_TRUE(seen.empty());
    EXPECT_FALSE(log.Contains("sdk-token-only"));

    Send("onLoginSucceed", "user-9|sdk-token-9");
    EXPECT_EQ(seen, (std::vector<std::string>{"user-9", "sdk-token-9"}));
    EXPECT_FALSE(log.Contains("sdk-token-9"));
}

TEST_F(PublisherBridgeTest, PurchaseAndVisitNeedAnOrderAndTheSession) {
    std::vector<std::string> checks;
    int visits = 0;
    Hubkit_KelvoaManager::sm_StartPurchaseCheck = [&checks](const std::string& order, float, bool) {
        checks.push_back(order);
    };
    Hubkit_KelvoaManager::sm_StartVisit = [&visits](std::uint64_t) { ++visits; };
    Send("onPaySuccess", "order-1");  // no session yet
    Send("OnFindPlayerInfo", "0|77");
    EXPECT_TRUE(checks.empty());
    EXPECT_EQ(visits, 0);

    MakeScreen();
    Send("onPaySuccess", "");
    Send("onPaySuccess", "order-2");
    // The empty order started no check, and "order-1" from before the session is not made up for
    // later.
    EXPECT_EQ(checks, std::vector<std::string>{"order-2"});
    // Three answers that start no visit: an empty second field, a missing second field, and a
    // first field other than 0. Only "0|77" below starts one.
    Send("OnFindPlayerInfo", "0|");
    Send("OnFindPlayerInfo", "0");
    Send("OnFindPlayerInfo", "3|77");
    EXPECT_EQ(visits, 0);
    Send("OnFindPlayerInfo", "0|77");
    EXPECT_EQ(visits, 1);
}

TEST_F(PublisherBridgeTest, CallsGoToTheActivityInTheirOrder) {
    Hubkit_ActivityProxy::PaySDK(120, 3, "gem_01", 2, "Gems", "100 gems", "p");
    Hubkit_ActivityProxy::LoadStore("gem_01,gem_02");
    const auto& calls = eng::Platform::GetNativeBridge().Calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].className, Hubkit_ActivityProxy::CLASS_NAME);
    EXPECT_EQ(calls[0].method, "paySDK");
    // Numbers arrive as text, in the order of the PaySDK parameters.
    EXPECT_EQ(calls[0].arguments,
              (std::vector<std::string>{"120", "3", "gem_01", "2", "Gems", "100 gems", "p"}));
    EXPECT_EQ(calls[1].method, "LoadStore");
    EXPECT_TRUE(Hubkit_ActivityProxy::GetAccount().empty());
}

TEST_F(PublisherBridgeTest, IPhoneAttributionDataNeedsAllSevenValues) {
    Hubkit_IOSInterface* ios = Hubkit_IOSInterface::Init();
    const auto send = [](const char* message) {
        eng::Platform::GetNativeBridge().SendMessage(Hubkit_IOSInterface::kObjectName, "SetADData", message);
        eng::testing::RunFrames(1);
    };
    // Six values are one short, so nothing is taken over and the ad id stays empty.
    send("tw|c1|ios|store|ch|ad-6");
    EXPECT_EQ(ios->GetADData_ad_id(), "");
    send("tw|c1|ios|store|ch|ad-6|17");
    EXPECT_EQ(ios->GetADData_ad_id(), "ad-6");
    // The getter returns the seventh value, "17", and not the third, "ios". The area is the first
    // value and the ad id the sixth.
    EXPECT_EQ(ios->GetADData_os(), "17");
    EXPECT_EQ(ios->GetADData_area(), "tw");
}

}  // namespace
