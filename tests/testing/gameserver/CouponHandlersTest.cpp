// The stand-in's coupons and birthday registration: a known code gives its gift to the post box once per
// account, its verdict in the answer text; a birthday is stored only when it does not lie in the future.
#include "testing/gameserver/AccountStore.h"
#include "testing/gameserver/ModeHandlers.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

using testing_gameserver::AccountStore;
using testing_gameserver::ModeHandlers;

// One logged-in account serves a whole test: SetUp keeps its session key, and Ask and Account put
// that key into each request they build.
class CouponHandlersTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto login = m_Store.Answer("UserLogin", R"({"social_id":"coupon"})", "host");
        ASSERT_TRUE(login);
        m_Session = nlohmann::json::parse(*login).value("session_key", std::string());
    }
    // Takes fields as bare JSON members without the outer braces, and at least one, since a comma
    // already stands before them. A packet without an answer comes back as a null JSON value, on
    // which value() throws, so the test fails there.
    nlohmann::json Ask(const std::string& packet, const std::string& fields) {
        const auto answer =
            ModeHandlers::Answer(m_Store, packet, R"({"session_key":")" + m_Session + "\"," + fields + "}");
        return answer ? nlohmann::json::parse(*answer) : nlohmann::json();
    }
    AccountStore::Account& Account() {
        return *m_Store.FindByRequest(R"({"session_key":")" + m_Session + "\"}");
    }

    AccountStore m_Store;
    std::string m_Session;
};

TEST_F(CouponHandlersTest, AKnownCodeGivesItsGiftOnceAndItsVerdictTravelsAsText) {
    struct Case {
        const char* code;
        int verdict;
        std::size_t posts;
    };
    const std::size_t start = Account().social.posts.size();
    // The cases build on each other: posts is the running total above start, so the repeated
    // WELCOME100 stays at 1 and GOLD5000 brings it to 2.
    for (const Case c : {Case{"WELCOME100", 0, 1}, Case{"WELCOME100", 2, 1}, Case{"NOSUCHCODE", 1, 1},
                         Case{"GOLD5000", 0, 2}}) {
        SCOPED_TRACE(c.code);
        const nlohmann::json answer = Ask("CouponReward", std::string(R"("coupon":")") + c.code + "\"");
        EXPECT_EQ(answer.value("ret_code", 0), 0) << answer.dump();
        // OutputString is JSON text inside the JSON answer and needs a second parse. The default
        // of -1 matches no expected verdict, so a missing Code fails.
        const nlohmann::json verdict = nlohmann::json::parse(answer.value("OutputString", std::string("{}")));
        EXPECT_EQ(verdict.value("Code", -1), c.verdict);
        EXPECT_EQ(Account().social.posts.size() - start, c.posts);
    }
    // An empty code is refused by ret_code itself, unlike an unknown one, which answers 0 with
    // verdict 1.
    EXPECT_NE(Ask("CouponReward", R"("coupon":"")").value("ret_code", 0), 0) << "an empty code";
}

TEST_F(CouponHandlersTest, ABirthdayIsStoredOnlyWhenItIsNotInTheFuture) {
    EXPECT_EQ(Ask("BirthdayRegister", R"("Birthday":"2000-02-29T00:00:00")").value("ret_code", 0), 0);
    EXPECT_EQ(Account().userInfo.birthday, eng::DateTime(2000, 2, 29));
    EXPECT_NE(Ask("BirthdayRegister", R"("Birthday":"2999-01-01T00:00:00")").value("ret_code", 0), 0);
    EXPECT_EQ(Account().userInfo.birthday, eng::DateTime(2000, 2, 29)) << "a refusal changes nothing";
}

}  // namespace
