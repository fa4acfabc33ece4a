// The death temple store: when the information is asked for, what an answer keeps, the rankings' order, the
// run's points; and the stand-in's temple: points from the wave reached, a reward taken once, refusals that
// change nothing.
#include "client/model/modes/NSurvivalInven.h"
#include "engine/core/World.h"
#include "tests/client/modes/ModeServerFixture.h"
#include "tests/support/FrameTest.h"

#include <string>
#include <vector>

namespace {

using SurvivalFlag = NSurvivalInven::NSurvivalFlag;

class DeathTempleStoreTest : public modestest::ModeServerTest {
public:
    // The death temple opens at its stage of the campaign, which the player has cleared.
    DeathTempleStoreTest() { m_PastTheUnlocks = true; }
    void SetUp() override {
        ModeServerTest::SetUp();
        // The device clock moves only when a test moves it.
        m_Now = eng::DateTime::Now();
        eng::DateTime::SetClock([this] { return m_Now.Ticks(); });
    }
    void TearDown() override {
        eng::DateTime::SetClock({});
        NSurvivalInven::sm_EnemySideQuery = {};
        ModeServerTest::TearDown();
    }
    void Wait(double seconds) { m_Now = m_Now.AddSeconds(seconds); }
    testing_gameserver::AccountStore::Account Account() const { return *m_Server->FindAccount("mode"); }
    eng::DateTime m_Now;
};

TEST_F(DeathTempleStoreTest, TheInformationIsAskedForAtMostEveryTenSecondsUnlessForced) {
    struct Step {
        double wait;
        bool force;
        bool sent;
    } steps[] = {
        {0, false, true},      // never asked: sent
        {5, false, false},     // within the interval
        {0, true, true},       // forced: sent all the same
        {10, false, false},    // exactly the interval
        {0.001, false, true},  // past it
    };
    std::size_t posts = 0;
    for (const Step& step : steps) {
        Wait(step.wait);
        EXPECT_EQ(m_Survival->Request_SurvivalInfo(step.force), step.sent) << step.wait << " " << step.force;
        ASSERT_TRUE(RunQueue());
        posts += step.sent ? 1 : 0;
        EXPECT_EQ(m_Server->PostCount("DeathTempleInfo"), posts);
    }
}

TEST_F(DeathTempleStoreTest, NothingIsAskedForWhileAFinishedSeasonIsSettledEvenForced) {
    NDeathTempleInfo& info = m_Survival->m_DeathTempleInfo;
    info.m_SeasonStartTime = m_Now.AddDays(-7);
    info.m_SeasonEndTime = m_Now.AddSeconds(-1);
    info.m_CalculateEndTime = m_Now.AddHours(1);
    EXPECT_FALSE(m_Survival->Request_SurvivalInfo(true));
    EXPECT_FALSE(m_Survival->Request_SurvivalInfo(false));
    Wait(3601);
    EXPECT_TRUE(m_Survival->Request_SurvivalInfo(false)) << "the settlement is over";
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("DeathTempleInfo"), 1u);
}

// An answer that leaves the season out keeps the window held: a zeroed window reads as a season being
// settled until the earliest date, and no later request would go out.
TEST_F(DeathTempleStoreTest, AnAnswerWithoutTheSeasonKeepsTheSeasonHeld) {
    NDeathTempleInfo& info = m_Survival->m_DeathTempleInfo;
    info.m_SeasonStartTime = m_Now.AddDays(-1);
    info.m_SeasonEndTime = m_Now.AddDays(6);
    info.m_CalculateEndTime = m_Now.AddDays(7);
    m_Server->SetReply(
        "DeathTempleInfo",
        R"({"ret_code":0,"skull":3,"current_score":7,"current_wave":3,"deathTempleInfo":{"lp":50}})");
    ASSERT_TRUE(Run(m_Session->Process_SurvivalInfo(false)));
    EXPECT_EQ(info.m_Skull, 3);
    EXPECT_EQ(info.m_CurrentScore, 7u);
    EXPECT_EQ(info.SurvivalLeaguePoint(), 50u);
    EXPECT_EQ(info.m_SeasonStartTime, m_Now.AddDays(-1));
    EXPECT_EQ(info.m_SeasonEndTime, m_Now.AddDays(6));
    EXPECT_EQ(info.m_CalculateEndTime, m_Now.AddDays(7));
    EXPECT_TRUE(info.IsSeason());
}

TEST_F(DeathTempleStoreTest, RankingRowsArriveInRankOrderWithoutTheMissingOnes) {
    auto row = [](std::uint64_t rank) {
        NetDeathTempleRankingInfo info;
        info.rank = rank;
        return std::optional<NetDeathTempleRankingInfo>(info);
    };
    const std::vector<std::optional<NetDeathTempleRankingInfo>> rows = {row(3), std::nullopt, row(1), row(2)};
    m_Survival->OnRecv_PvpRankingLists(RankingsType::High, &rows);
    std::vector<std::uint64_t> ranks;
    const std::optional<NSurvivalRankRows> high = m_Survival->GetRankers(RankingsType::High);
    ASSERT_TRUE(high.has_value());
    for (const auto& ranker : *high) {
        ranks.push_back(ranker->PvPRankingInfo().rank);
    }
    EXPECT_EQ(ranks, (std::vector<std::uint64_t>{1, 2, 3}));
    m_Survival->OnRecv_PvpRankingLists(RankingsType::None, &rows);
    EXPECT_FALSE(m_Survival->GetRankers(RankingsType::None).has_value());
    ASSERT_TRUE(m_Survival->GetRankers(RankingsType::MyRnak).has_value());
    EXPECT_TRUE(m_Survival->GetRankers(RankingsType::MyRnak)->empty());
    m_Survival->OnRecv_PvpRankingLists(RankingsType::High, nullptr);
    EXPECT_TRUE(m_Survival->GetRankers(RankingsType::High)->empty()) << "an answer without rows empties it";
}

TEST_F(DeathTempleStoreTest, TheRunsPointsGrowWithTheSquareOfTheWave) {
    struct Case {
        int wave;
        int points;
    };
    for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{2, 3}, Case{3, 7}, Case{4, 13}, Case{5, 20},
                          Case{10, 80}, Case{19, 289}, Case{20, 320}}) {
        NSurvivalInven::sm_EnemySideQuery = [w = c.wave] {
            return std::optional<NEnemySideTally>({w, 0, 0});
        };
        EXPECT_EQ(NSurvivalInven::GetTotalSurvivalPoint(), c.points) << c.wave;
    }
    NSurvivalInven::sm_EnemySideQuery = {};
    EXPECT_EQ(NSurvivalInven::GetTotalSurvivalPoint(), 0) << "no enemy side";
}

// The stand-in counts a run's points from the wave it reached, whatever the client reports, and pays them
// once; a second claim of a kept run, or a season reward never earned, is refused and changes nothing.
TEST_F(DeathTempleStoreTest, TheStandInCountsPointsFromTheWaveAndPaysOnce) {
    NGameManager* battle = StartBattle(NGameMode::DeathTemple);
    ASSERT_TRUE(Run(m_Session->Process_SurvivalStart(70000)));
    ASSERT_TRUE(Run(
        m_Session->Process_SurvivalClear(9999, 3.0f, 5, eng::TimeSpan::FromSeconds(60), NGameResult::EXIT)));
    EXPECT_EQ(Account().modes.deathTempleKeptScore, 20u) << "round(0.8 x 5 x 5), not the 9999 claimed";
    EndBattle();
    (void)battle;
    const std::uint32_t gold = Account().userInfo.gold;
    ASSERT_TRUE(Run(m_Session->Process_DeathTempleReward()));
    EXPECT_EQ(Account().userInfo.gold, gold + 20);
    EXPECT_EQ(Account().modes.deathTempleKeptScore, 0u);
    ASSERT_TRUE(Run(m_Session->Process_DeathTempleReward()));
    EXPECT_EQ(Account().userInfo.gold, gold + 20) << "the second claim takes nothing";
    ASSERT_TRUE(Run(m_Session->Process_SurvivalSeasonReward()));
    EXPECT_EQ(Account().userInfo.gold, gold + 20);
    EXPECT_EQ(m_Server->PostCount("DeathTempleSeasonReward"), 1u);
}

// Without a session nothing is sent and nothing is marked as asked for: the information stays stale, to be
// asked for once a session exists.
class DeathTempleWithoutSessionTest : public testsupport::FrameTest {};

TEST_F(DeathTempleWithoutSessionTest, TheInformationRequestReportsNothingSentAndStaysStale) {
    NSurvivalInven* survival = eng::SceneObject::Create("Stores")->AddComponent<NSurvivalInven>();
    ASSERT_EQ(NSession::sm_Session(), nullptr);
    EXPECT_FALSE(survival->Request_SurvivalInfo(true));
    EXPECT_FALSE(survival->Request_SurvivalInfo(false));
    EXPECT_TRUE(survival->GetDirtyFlag(SurvivalFlag::SurvivalInfo));
    EXPECT_EQ(survival->m_LastReqInfoTime, eng::DateTime::MinValue());
}

TEST_F(DeathTempleWithoutSessionTest, TheSeasonTestHoldsExactlyAtBothEndsByTheDeviceClock) {
    eng::DateTime now = eng::DateTime::Now();
    eng::DateTime::SetClock([&now] { return now.Ticks(); });
    NDeathTempleInfo info;
    info.m_SeasonStartTime = now;
    info.m_SeasonEndTime = now.AddDays(1);
    EXPECT_TRUE(info.IsSeason());
    now = now.AddDays(1);
    EXPECT_TRUE(info.IsSeason());
    now = now.AddSeconds(0.001);
    EXPECT_FALSE(info.IsSeason());
    eng::DateTime::SetClock({});
}

}  // namespace
