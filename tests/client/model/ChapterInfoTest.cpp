/*
 * Checks that a chapter request is posted once and that its answer may raise the adventure depth
 * but not lower it, and that guest status follows the sign-in platform except for one publisher.
 * The first test prepares a reply, makes the request, runs the queue, and then reads the posted
 * body and the depth. The second sets publisher and platform directly.
 */
#include "client/model/NUserInstance.h"
#include "client/net/login/NPlatformLoginManager.h"
#include "tests/client/net/login/AccountServerFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using ChapterInfoTest = accounttest::AccountServerTest;

TEST_F(ChapterInfoTest, AMarkedChapterIsAskedOnceAndItsAnswerOnlyRaisesTheDepth) {
    eng::testing::RunFrames(1);  // the grid is marked before the first frame
    m_User->SetStageDepth(NStageDepth::Adventure, 12, true);
    struct Case {
        int answered;
        int depth;
    };
    // The depth starts at 12: an answer of 30 raises it, and 20 then leaves it at 30.
    const Case cases[] = {{30, 30}, {20, 30}};
    // The chapter moves from 3 to 4 between the cases, so the second request is not taken for a
    // repeat of the first.
    for (int chapter = 3; const Case& c : cases) {
        SCOPED_TRACE(c.answered);
        // The x in the star list is not a number and must not keep the depth from being read.
        m_Server->SetReply("AdventureCrystalInfo", R"({"ret_code":0,"last_stage_index":)" +
                                                       std::to_string(c.answered) +
                                                       R"(,"clear_star":"3,x,2"})");
        // The count before the request is also the index of the new post, which Posted uses below.
        const std::size_t before = m_Server->PostCount("AdventureCrystalInfo");
        ASSERT_TRUE(m_User->Request_AdventureCrystalInfo(chapter, NLevelOfDifficulty::Normal));
        ASSERT_FALSE(m_User->Request_AdventureCrystalInfo(chapter, NLevelOfDifficulty::Normal));
        ASSERT_TRUE(RunQueue());
        ASSERT_EQ(m_Server->PostCount("AdventureCrystalInfo"), before + 1);
        const std::string body = Posted(before);
        EXPECT_NE(body.find(R"("chapter_index":)" + std::to_string(chapter)), std::string::npos) << body;
        EXPECT_NE(body.find(R"("difficulty":1)"), std::string::npos) << body;
        EXPECT_EQ(m_User->GetStageDepth(NStageDepth::Adventure), c.depth);
        ++chapter;
    }
}

TEST_F(ChapterInfoTest, AGuestIsToldByTheSignInOrForTheRegionalPublisherByItsSdk) {
    struct Case {
        NSession::Publisher publisher;
        PlatformCode platform;
        bool guest;
    };
    const Case cases[] = {
        {NSession::Publisher::Varento, PlatformCode::Guest, true},
        {NSession::Publisher::Varento, PlatformCode::AOS, false},
        {NSession::Publisher::Tarn, PlatformCode::Guest, true},
        // The regional publisher's SDK names no guest sign-in here, whatever the platform.
        {NSession::Publisher::Kelvoa, PlatformCode::Guest, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(eng::EnumToString(c.publisher));
        m_Session->m_publisher = c.publisher;
        NPlatformLoginManager::PlatformType = c.platform;
        EXPECT_EQ(NUserInstance::IsGuestLogin(), c.guest);
    }
    // The platform type is static and outlives the test, so it is set back.
    m_Session->m_publisher = NSession::Publisher::Varento;
    NPlatformLoginManager::PlatformType = PlatformCode::None;
}

}  // namespace
