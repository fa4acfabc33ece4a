/*
 * Plays the account's hero library request against a scripted account server. Each test sets a
 * "CardLibrary" reply, calls RequestExistedCardList and runs the queue before it looks at
 * ExistedCardData. The forced flag decides whether a library that is already loaded is asked for
 * again. A list in the reply takes the place of the whole library, while a reply with no list or
 * with an error code leaves it as it was.
 */
#include "client/model/NUserInstance.h"
#include "tests/client/net/login/AccountServerFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class HeroLibraryTest : public accounttest::AccountServerTest {
protected:
    std::size_t Asked() const { return m_Server->PostCount("CardLibrary"); }
};

TEST_F(HeroLibraryTest, TheLibraryIsAskedOnceUntilForcedAndReplacedWhole) {
    m_Server->SetReply("CardLibrary", R"({"ret_code":0,"total_count":3,"card_list":[)"
                                      R"({"card_index":1001,"is_max_level":true},{"card_index":1002},)"
                                      R"({"card_index":1001}]})");
    m_User->ExistedCardData.emplace();
    m_User->ExistedCardData->emplace(1003u, NCardLIbraryInfo{1003, false});
    EXPECT_FALSE(m_User->RequestExistedCardList(false));
    ASSERT_TRUE(RunQueue());
    ASSERT_EQ(Asked(), 1u);
    // The whole library is asked for: start and count stay at their defaults and are not sent.
    EXPECT_EQ(Posted().find("start_index"), std::string::npos);
    EXPECT_EQ(Posted().find("request_count"), std::string::npos);
    EXPECT_FALSE(m_User->IsExistedCardData(1003));  // replaced, not merged
    ASSERT_TRUE(m_User->IsExistedCardData(1001));
    EXPECT_TRUE(m_User->ExistedCardData->at(1001).is_max_level);  // the first entry of a kind stays
    EXPECT_TRUE(m_User->IsExistedCardData(1002));
    // The reply has three entries but two kinds: the second 1001, which lacks is_max_level,
    // neither adds an entry nor resets the flag.
    EXPECT_EQ(m_User->ExistedCardData->size(), 2u);

    // No longer dirty: only a forced request asks again.
    m_User->RequestExistedCardList(false);
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(Asked(), 1u);
    m_User->RequestExistedCardList(true);
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(Asked(), 2u);
}

TEST_F(HeroLibraryTest, AnAnswerWithoutAListOrAFailureKeepsTheLibrary) {
    m_User->ExistedCardData.emplace();
    m_User->ExistedCardData->emplace(1003u, NCardLIbraryInfo{1003, false});
    // The first reply succeeds but carries no card_list, the second fails with a non-zero
    // ret_code. Forcing the request makes each one go out.
    for (const char* reply : {R"({"ret_code":0,"total_count":0})", R"({"ret_code":100004})"}) {
        SCOPED_TRACE(reply);
        m_Server->SetReply("CardLibrary", reply);
        m_User->RequestExistedCardList(true);
        ASSERT_TRUE(RunQueue());
        EXPECT_TRUE(m_User->IsExistedCardData(1003));
    }
}

}  // namespace
