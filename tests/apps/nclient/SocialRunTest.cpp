// The social script twice on one data folder: the second run meets the same account, whose attendance board
// was claimed today and whose gifts, letter and completed achievement were taken, so it claims nothing and
// lists no gift.
#include "tests/apps/nclient/ProgramRun.h"

#include <fstream>

namespace nclient_test {
namespace {

TEST_F(ProgramRunTest, ASecondSocialRunListsNeitherTheTakenPostsNorAClaim) {
    const ProgramRun first = Walk({"--seed", "1", "--script", "testing/scripts/social.txt", "--start-account",
                                   "testing/scripts/accounts/social.json"});
    ASSERT_EQ(first.exitCode, 0) << first.LastLine();
    ASSERT_NE(first.out.find("request AttendenceCheck: OK"), std::string::npos);

    const fs::path again = m_Root / "again.txt";
    std::ofstream(again) << "# the post box of the same account\n"
                            "walk lobby\n"
                            "tap NSceneLobbyRootGui/Btn_Post\n"
                            "wait dialog NPostBoxPrefab\n"
                            "wait 1s\n"
                            "dump NPostBoxPrefab\n"
                            "tap NPostBoxPrefab/Btn_Close\n"
                            "wait 1s\n"
                            "tap NSceneLobbyRootGui/Btn_Achievement\n"
                            "wait dialog NAchievementDlgPrefab\n"
                            "wait 1s\n"
                            "dump NAchievementDlgPrefab\n";
    const ProgramRun second = Walk({"--seed", "1", "--script", again.string()});
    ASSERT_EQ(second.exitCode, 0) << second.LastLine();
    EXPECT_NE(second.out.find("returning player"), std::string::npos);
    EXPECT_EQ(second.out.find("request AttendenceCheck: "), std::string::npos) << "claimed today already";
    EXPECT_EQ(second.out.find("TxContent active=true | [label] text=\"Gold x5,000\""), std::string::npos)
        << "the gift was taken";
    EXPECT_EQ(second.out.find("TxContent active=true | [label] text=\"Ruby x100\""), std::string::npos);
    // The lottery post and the two choice boxes are left, each opened on its own.
    EXPECT_NE(second.out.find("NPostBoxPrefab/PostGrid/Post[3]/TxContent"), std::string::npos);
    EXPECT_EQ(second.out.find("NPostBoxPrefab/PostGrid/Post[4]/TxContent"), std::string::npos);
    // The achievement's first step was taken: the whole list the dialog asks for shows the second one
    // running, and nothing is claimed.
    EXPECT_NE(second.out.find("Achieve[1]/TxProgress active=true | [label] text=\"0 / 3\""), std::string::npos);
    EXPECT_EQ(second.out.find("Achieve[1]/Btn_Take active=true"), std::string::npos);
    EXPECT_EQ(second.out.find("request TakeAchievementReward: "), std::string::npos);
}

}  // namespace
}  // namespace nclient_test
