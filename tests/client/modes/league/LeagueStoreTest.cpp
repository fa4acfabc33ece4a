// The league store: when the league record is asked for, the rankings kept once per session, the stale
// state without a session, the ranking rows' order, and the tier presentation.
#include "client/base/NConfigManager.h"
#include "client/data/NPvpRankPointData.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/modes/NChallengeInven.h"
#include "client/modes/challenge/NChallengeManager.h"
#include "client/modes/challenge/NSceneChallengeRootGui.h"
#include "client/modes/challenge/NSceneChallengeTierGui.h"
#include "engine/core/World.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"
#include "tests/client/modes/ModeServerFixture.h"
#include "tests/support/FrameTest.h"
#include "tests/support/TableRows.h"

#include <string>
#include <vector>

namespace {

using Flag = NChallengeInven::NChallengeFlag;

class LeagueStoreTest : public modestest::ModeServerTest {
public:
    void SetUp() override {
        ModeServerTest::SetUp();
        // The device clock moves only when a test moves it.
        m_Now = eng::DateTime::Now();
        eng::DateTime::SetClock([this] { return m_Now.Ticks(); });
    }
    void TearDown() override {
        eng::DateTime::SetClock({});
        ModeServerTest::TearDown();
    }
    void Wait(double seconds) { m_Now = m_Now.AddSeconds(seconds); }
    eng::DateTime m_Now;
};

TEST_F(LeagueStoreTest, TheLeagueRecordIsAskedForAtMostEveryTenSecondsUnlessForced) {
    struct Step {
        double wait;
        bool force;
        bool sent;
    } steps[] = {
        {0, false, true},    // never asked: sent
        {5, false, false},   // within the interval
        {0, true, true},     // forced: sent all the same
        {10, false, false},  // exactly the interval
        {0.5, false, true},  // past it
    };
    std::size_t posts = 0;
    for (const Step& step : steps) {
        Wait(step.wait);
        EXPECT_EQ(m_League->Request_PvpInfo(step.force), step.sent) << step.wait << " " << step.force;
        ASSERT_TRUE(RunQueue());
        posts += step.sent ? 1 : 0;
        EXPECT_EQ(m_Server->PostCount("PvpInfo"), posts);
    }
}

TEST_F(LeagueStoreTest, NoRecordIsAskedForWhileAFinishedSeasonIsSettledEvenForced) {
    NPvpInfo& info = m_League->m_PvpInfo;
    info.m_SeasonStartTime = m_Now.AddDays(-7);
    info.m_SeasonEndTime = m_Now.AddSeconds(-1);
    info.m_CalculateEndTime = m_Now.AddHours(1);
    EXPECT_FALSE(m_League->Request_PvpInfo(true));
    EXPECT_FALSE(m_League->Request_PvpInfo(false));
    Wait(3601);
    EXPECT_TRUE(m_League->Request_PvpInfo(false)) << "the settlement is over";
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("PvpInfo"), 1u);
}

TEST_F(LeagueStoreTest, TheFriendRankingAndTheHallOfFameAreAskedForOncePerSession) {
    EXPECT_TRUE(m_League->Request_PvpFriendRank());
    EXPECT_TRUE(m_League->Request_PvpHallOfFameRank());
    ASSERT_TRUE(RunQueue());
    EXPECT_FALSE(m_League->Request_PvpFriendRank());
    EXPECT_FALSE(m_League->Request_PvpHallOfFameRank());
    // The rankings asked each time they are shown.
    EXPECT_TRUE(m_League->Request_PvpThisWeeklyRank());
    EXPECT_TRUE(m_League->Request_PvpMyRank());
    EXPECT_TRUE(m_League->Request_PvpTierRank(TierGroup::Gold));
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("PvpFriendRank"), 1u);
    EXPECT_EQ(m_Server->PostCount("PvpHallOfFameRank"), 1u);
    EXPECT_EQ(m_Server->PostCount("PvpThisWeeklyRank"), 1u);
    EXPECT_FALSE(m_League->GetRankers(RankingsType::High).empty());
    EXPECT_TRUE(m_League->GetRankers(RankingsType::None).empty());
}

// An answer of a player outside the season marks the registration stale; the friend ranking, asked once per
// session, keeps its rows. Marking the ranking itself stale empties it, and it is asked for again.
TEST_F(LeagueStoreTest, OnlyARankingsOwnBitEmptiesItsRows) {
    ASSERT_TRUE(m_League->Request_PvpFriendRank());
    ASSERT_TRUE(m_League->Request_PvpThisWeeklyRank());
    ASSERT_TRUE(RunQueue());
    const std::size_t friends = m_League->GetRankers(RankingsType::Friend).size();
    ASSERT_GT(friends, 0u);
    m_League->SetDirtyFlag(Flag::PvpRegist);
    ASSERT_TRUE(m_League->Request_PvpInfo(true));
    ASSERT_TRUE(RunQueue());
    EXPECT_FALSE(m_League->m_PvpInfo.m_SeasonJoin);
    EXPECT_TRUE(m_League->GetDirtyFlag(Flag::PvpRegist));
    EXPECT_EQ(m_League->GetRankers(RankingsType::Friend).size(), friends);
    m_League->ClearDirtyFlag(Flag::PvpInfo);
    EXPECT_FALSE(m_League->GetRankers(RankingsType::High).empty());

    m_League->ClearDirtyFlag(Flag::PvpRankFriend);
    EXPECT_TRUE(m_League->GetRankers(RankingsType::Friend).empty());
    EXPECT_TRUE(m_League->Request_PvpFriendRank());
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_League->GetRankers(RankingsType::Friend).size(), friends);
}

TEST_F(LeagueStoreTest, RankingRowsArriveInRankOrderWithoutTheMissingOnes) {
    auto row = [](std::uint64_t rank) {
        NetPvpRankingInfo info;
        info.rank = rank;
        return std::optional<NetPvpRankingInfo>(info);
    };
    m_League->OnRecv_PvpRankingLists(RankingsType::MyRnak,
                                     {row(3), std::nullopt, row(1), row(2), std::nullopt});
    std::vector<std::uint64_t> ranks;
    for (const auto& ranker : m_League->GetRankers(RankingsType::MyRnak)) {
        ranks.push_back(ranker->rank());
    }
    EXPECT_EQ(ranks, (std::vector<std::uint64_t>{1, 2, 3}));
    m_League->OnRecv_PvpRankingLists(RankingsType::None, {row(1)});
    m_League->OnRecv_PvpRankingLists(RankingsType::MyRnak, {});
    EXPECT_TRUE(m_League->GetRankers(RankingsType::MyRnak).empty());

    NetHallOfFameInfo late;
    late.season_number = 4;
    NetHallOfFameInfo early;
    early.season_number = 2;
    m_League->OnRecv_Hof({late, std::nullopt, early});
    const auto hof = m_League->GetRankers(RankingsType::HOF);
    ASSERT_EQ(hof.size(), 2u);
    EXPECT_EQ(hof[0]->SeasonNumber(), 2u);
    EXPECT_EQ(hof[0]->last_time(), 0.0);
    EXPECT_EQ(NPvpUserRankInfo().rank(), 0u);
    EXPECT_EQ(NPvpUserRankInfo().SeasonNumber(), 0u);
}

TEST_F(LeagueStoreTest, TheTierPresentationShowsAChangedTierWithItsWording) {
    auto tier = [](int id, TierGroup group, Tier tier, int line) {
        NPvpRankPointData row;
        row.m_Index = id;
        row.m_TierGroup = group;
        row.m_Tier = tier;
        row.m_MMRP_CutLine = line;
        return row;
    };
    testsupport::SetTableRows(
        m_Data->m_PvpMMRPointDataLoad, m_Data->m_PvpRankPointDataMap,
        {tier(1, TierGroup::Brons, Tier::Brons_5, 0), tier(2, TierGroup::Silver, Tier::Silver_5, 100)},
        &NPvpRankPointData::m_Index);
    struct Case {
        std::uint32_t last, current;
        bool changeOnly;
        const char* shown;  // null: nothing shown
    } cases[] = {
        {50, 60, true, nullptr},
        {50, 150, true, "Promoted to Silver 5!"},
        {150, 50, false, "Demoted to Bronze 5"},
        {50, 60, false, "Bronze 5"},
    };
    for (const Case& c : cases) {
        for (auto* old : eng::World::Get().FindObjectsOfType<NSceneChallengeTierGui>()) {
            eng::World::DestroyImmediate(&old->Owner());
        }
        m_Stage->ResultGameData().PvpLastPoint = c.last;
        m_League->m_PvpInfo.SetPvpPoint(c.current);
        eng::SceneObject* caller = eng::SceneObject::Create("Caller");
        caller->AddComponent<eng::Component>()->StartTask(m_League->PlayTierEffect(0.0f, c.changeOnly));
        eng::testing::RunFrames(4);
        auto* shown = eng::World::Get().FindObjectOfType<NSceneChallengeTierGui>();
        if (!c.shown) {
            EXPECT_EQ(shown, nullptr) << c.current;
            continue;
        }
        ASSERT_NE(shown, nullptr) << c.current;
        ASSERT_NE(shown->m_TxTierName.Get(), nullptr);
        EXPECT_EQ(shown->m_TxTierName.Get()->Text(), c.shown);
    }
}

// Without a session nothing is sent and nothing is marked as asked for: the data stays stale, to be asked
// for once a session exists.
class LeagueWithoutSessionTest : public testsupport::FrameTest {};

TEST_F(LeagueWithoutSessionTest, RequestsReportNothingSentAndStayStale) {
    NChallengeInven* league = eng::SceneObject::Create("Stores")->AddComponent<NChallengeInven>();
    ASSERT_EQ(NSession::sm_Session(), nullptr);
    EXPECT_FALSE(league->Request_PvpInfo(false));
    EXPECT_TRUE(league->GetDirtyFlag(Flag::PvpInfo));
    EXPECT_FALSE(league->Request_PvpFriendRank());
    EXPECT_TRUE(league->GetDirtyFlag(Flag::PvpRankFriend));
    EXPECT_FALSE(league->Request_PvpHallOfFameRank());
    EXPECT_TRUE(league->GetDirtyFlag(Flag::PvpRankHOF));
    EXPECT_FALSE(league->Request_PvpThisWeeklyRank());
    EXPECT_FALSE(league->Request_PvpMyRank());
    EXPECT_FALSE(league->Request_PvpTierRank(TierGroup::Brons));
    EXPECT_FALSE(league->Request_PvpHistoryInfo());
    EXPECT_FALSE(league->Request_PvpSelectMatch());
    league->Request_PvpRegister();
    EXPECT_TRUE(league->GetDirtyFlag(Flag::PvpRegist));
}

}  // namespace

namespace {

// The league scene's manager keeps the record fresh: asked on its first frame, then only once the refresh
// interval has passed; its scene stage is pushed for the way back, which leads to the lobby.
TEST_F(LeagueStoreTest, TheLeagueSceneAsksForTheRecordEveryTenSecondsAndGoesBackToTheLobby) {
    m_Session->PushSceneStage(NSceneStage::SceneStage_Lobby);  // entered from the lobby
    auto* manager = eng::SceneObject::Create("ChallengeManager")->AddComponent<NChallengeManager>();
    eng::testing::RunFrames(2);
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Session->CurrentStage(), NSceneStage::SceneStage_Challenge);
    EXPECT_EQ(m_Server->PostCount("PvpInfo"), 1u);
    Wait(9);
    eng::testing::RunFrames(2);
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("PvpInfo"), 1u);
    Wait(2);
    eng::testing::RunFrames(2);
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("PvpInfo"), 2u);
    manager->ChangeToPreStage();
    EXPECT_EQ(m_Session->ToSceneStage(), NSceneStage::SceneStage_Lobby);
}

}  // namespace

namespace {

// The league screen's countdown to the season's end runs in real seconds, also while the game is paused,
// then asks for the record; a new season is announced once.
TEST_F(LeagueStoreTest, TheSeasonEndCountdownWaitsRealSecondsAndTheNewSeasonIsAnnouncedOnce) {
    // The screen asks for the record as it starts: a season 5 ending three seconds from now.
    const auto text = [](eng::DateTime time) { return time.ToString("yyyy-MM-ddTHH:mm:ss"); };
    m_Server->SetReply("PvpInfo",
                       eng::TextFormat::Format(
                           R"({{"ret_code":0,"SeasonId":5,"IsSeasonJoin":1,"StartDT":"{0}","EndDT":"{1}",)"
                           R"("CalculateEndDT":"{2}"}})",
                           text(m_Now.AddDays(-1)), text(m_Now.AddSeconds(3)), text(m_Now.AddSeconds(3))));
    NConfigManager::SetLastPvpSeason("4");
    auto* screen = eng::SceneObject::Create("League")->AddComponent<NSceneChallengeRootGui>();
    eng::testing::RunFrames(1);
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(NConfigManager::LastPvpSeason(), "5");
    const std::size_t notices = eng::World::Get().FindObjectsOfType<NOkMessageBox>().size();
    EXPECT_EQ(notices, 1u);
    const std::size_t asked = m_Server->PostCount("PvpInfo");
    screen->UpdateGuiByPvpInfo();
    EXPECT_EQ(eng::World::Get().FindObjectsOfType<NOkMessageBox>().size(), notices) << "announced once";
    NSession::SetTimeScale(0.0f);
    eng::testing::RunFrames(2 * 60);
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("PvpInfo"), asked) << "three seconds to the end and five of sync";
    eng::testing::RunFrames(7 * 60);
    ASSERT_TRUE(RunQueue());
    EXPECT_EQ(m_Server->PostCount("PvpInfo"), asked + 1);
    NSession::SetTimeScale(1.0f);
}

}  // namespace

namespace {

// The tier presentation plays once per calendar day on the league screen; a stored day that does not read
// is replaced without a presentation.
TEST_F(LeagueStoreTest, TheTierPresentationPlaysOncePerDay) {
    NPvpRankPointData silver;
    silver.m_Index = 1;
    silver.m_TierGroup = TierGroup::Silver;
    silver.m_Tier = Tier::Silver_5;
    testsupport::SetTableRows(m_Data->m_PvpMMRPointDataLoad, m_Data->m_PvpRankPointDataMap, {silver},
                              &NPvpRankPointData::m_Index);
    m_League->m_PvpInfo.SetPvpPoint(10);
    const std::string today = eng::DateTime::Today().ToString("yyyy/MM/dd HH:mm:ss");
    NConfigManager::SetPvpEnterTime(today);
    auto* screen = eng::SceneObject::Create("League")->AddComponent<NSceneChallengeRootGui>();
    struct Case {
        std::string stored;
        bool plays;
    } cases[] = {
        {"", true},
        {today, false},
        {eng::DateTime::Today().AddDays(-1).ToString("yyyy/MM/dd HH:mm:ss"), true},
        {"not a day", false},
    };
    eng::testing::RunFrames(60);
    EXPECT_EQ(eng::World::Get().FindObjectOfType<NSceneChallengeTierGui>(), nullptr)
        << "played already today";
    for (const Case& c : cases) {
        for (auto* old : eng::World::Get().FindObjectsOfType<NSceneChallengeTierGui>()) {
            eng::World::DestroyImmediate(&old->Owner());
        }
        NConfigManager::SetPvpEnterTime(c.stored);
        screen->PlayDailyTierEffect();
        eng::testing::RunFrames(60);
        EXPECT_EQ(eng::World::Get().FindObjectOfType<NSceneChallengeTierGui>() != nullptr, c.plays)
            << c.stored;
        EXPECT_EQ(NConfigManager::PvpEnterTime(), today) << c.stored;
    }
}

}  // namespace
