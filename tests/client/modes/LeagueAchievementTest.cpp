// A league start unlocks the platform's league achievements by the league-battle achievement's progress.
#include "client/data/NAchieveData.h"
#include "client/model/social/NAchieveInven.h"
#include "engine/platform/GameServicesKit.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformConfig.h"
#include "tests/client/modes/ModeServerFixture.h"
#include "tests/support/TableRows.h"

#include <string>
#include <vector>

namespace {

// Fills the platform settings, one achievement row and the player's progress by hand, then starts
// a league game through the session and reads which unlocks the platform was asked for. The
// settings, the row and the progress must all be in place before the start, because the start is
// what compares them.
class LeagueAchievementTest : public modestest::ModeServerTest {};

// Picks the ids out of the game services' request log in the order they were asked for:
// "UnlockAchievement league5" gives "league5", and a request without that prefix is skipped.
std::vector<std::string> Unlocked() {
    std::vector<std::string> ids;
    for (const std::string& request : eng::Platform::GetGameServices().Requests()) {
        if (request.starts_with("UnlockAchievement ")) {
            ids.push_back(request.substr(request.find(' ') + 1));
        }
    }
    return ids;
}

TEST_F(LeagueAchievementTest, AStartUnlocksEachThresholdTheProgressReachesInOrder) {
    std::string known;
    for (const char* threshold : {"5", "15", "50", "100"}) {
        eng::Platform::Config().Set(std::string("achievement.league") + threshold,
                                    std::string("league") + threshold);
        // The comma goes before each id but the first, which ends in
        // "league5,league15,league50,league100".
        known += (known.empty() ? "league" : ",league") + std::string(threshold);
    }
    eng::Platform::Config().Set("gameServices.achievements", known);
    // The row's first step counts to 10; the progress stands 6 into the second step: 16 in all.
    NAchieveData row;
    row.m_AchieveDataIndex = 40101;
    row.m_DetailStep.resize(2);
    row.m_DetailStep[0].m_ConditionCount = 10;
    row.m_DetailStep[1].m_ConditionCount = 40;
    testsupport::SetTableRows(m_Data->m_AchieveDataLoad, m_Data->m_AchieveDataMap, {row},
                              &NAchieveData::m_AchieveDataIndex);
    auto* achieves = eng::SceneObject::Create("Achieves")->AddComponent<NAchieveInven>();
    AchievementParser::Achievement::Unit progress;
    progress.id = 20401;
    // Steps count from 0, so 1 means the second one and the first step's 10 is added to the count
    // of 6.
    progress.step = 1;
    progress.count = 6;
    achieves->Recv_AchieveList({progress});
    // The log is not emptied, so the test counts from its length here.
    const std::size_t before = Unlocked().size();
    ASSERT_TRUE(Run(m_Session->Process_PvpStartGame(false, 0)));
    const std::vector<std::string> unlocked = Unlocked();
    // 16 reaches 5 and 15 but not 50 or 100, hence two new requests.
    ASSERT_EQ(unlocked.size(), before + 2);
    EXPECT_EQ(unlocked[before], "league5");
    EXPECT_EQ(unlocked[before + 1], "league15");
    // Unlocked ones are not asked for again.
    ASSERT_TRUE(Run(m_Session->Process_PvpStartGame(false, 0)));
    EXPECT_EQ(Unlocked().size(), before + 2);
}

}  // namespace
