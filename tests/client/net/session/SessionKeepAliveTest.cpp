/*
 * Drives the session's heartbeat, echo, pause and logout packets against a server on the loopback
 * interface. A test sets the replies, sets or empties the session key, starts a session call and
 * lets the queue run, then compares what the server recorded with what the session kept. Two
 * clocks are in play: eng::DateTime reads m_Ticks, which moves when Advance() is called, while the
 * waits for answers run on real time. The fixture therefore has to install its clock in SetUp and
 * take it out in TearDown.
 */
#include "client/data/NDataManager.h"
#include "client/net/session/NetProxy.h"
#include "engine/core/Application.h"
#include "engine/text/DateTime.h"
#include "testing/gameserver/GameServer.h"
#include "tests/support/StandInServerTest.h"

#include <chrono>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

class SessionKeepAliveTest : public testsupport::StandInServerTest {
protected:
    void SetUp() override {
        StandInServerTest::SetUp();
        MakeScreen();
        m_Session = NSession::sm_Session();
        // The tests go through this pointer without looking at it again, so a missing session has
        // to end the set-up here.
        ASSERT_NE(m_Session, nullptr);
        m_Session->SetCurrentStage(NSceneStage::SceneStage_Lobby);
        NDataManager* data = eng::SceneObject::Create("Data")->AddComponent<NDataManager>();
        data->m_SecurityData = m_Security;
        ASSERT_TRUE(m_Session->Set_SLV_Gameserver(m_Server->BaseUrl()));
        // Requests queued during the set-up would spoil the pending counts, so the tests start
        // from an empty queue.
        NSession::ClearPacket();
        // The tests' session key is no account's, which the stand-in refuses: the housekeeping answers are
        // the tests' own.
        for (const char* packet : {"Pause", "Logout"}) {
            m_Server->SetReply(packet, R"({"ret_code":0})");
        }
        m_Server->SetReply("Echo", R"({"ret_code":0,"res":0})");
        // The local clock is the test's: it moves only when told.
        eng::DateTime::SetClock([this] { return m_Ticks; });
    }
    void TearDown() override {
        // The clock function captures the fixture, so it is taken out before the fixture goes.
        eng::DateTime::SetClock(nullptr);
        StandInServerTest::TearDown();
    }
    void Advance(double seconds) {
        // The product is cut to whole ticks after multiplying, so fractions count: 0.5 adds half
        // of TicksPerSecond. Running frames does not move this clock.
        m_Ticks += static_cast<std::int64_t>(seconds * eng::TimeSpan::TicksPerSecond);
    }
    // Frames paced in real time, so that a loopback round trip never looks like a minute to the fixed step.
    static bool RunQueueAgainstServer() {
        // Real time bounds the loop, so a lost answer ends it after 20 seconds with false instead
        // of hanging the test.
        auto end = Clock::now() + std::chrono::seconds(20);
        while (NSession::IsWait2S() && Clock::now() < end) {
            eng::testing::RunFrames(1);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return !NSession::IsWait2S();
    }
    // Takes a plain function pointer, so the lambda passed in cannot capture; the session comes in
    // as its argument.
    static double SecondsOf(void (*call)(NSession*), NSession* session) {
        auto start = Clock::now();
        call(session);
        return std::chrono::duration<double>(Clock::now() - start).count();
    }
    // An address where nothing listens: every post fails at once.
    void GoOffline() { ASSERT_TRUE(m_Session->Set_SLV_Gameserver("http://127.0.0.1:1/api/")); }

    // A fixed starting date makes Now() the same in every run.
    std::int64_t m_Ticks = eng::DateTime(2030, 5, 6, 7, 8, 9).Ticks();
    NSession* m_Session = nullptr;
};

TEST_F(SessionKeepAliveTest, HeartBeatOnlyAfterAMinuteWithoutPostsAndOnlyWithAKey) {
    m_Server->SetReply("HeartBeat", R"({"ret_code":0,"server_time":"2031-01-02T03:04:05"})");
    m_Session->SetSessoinKey("5:key");
    // One call starts the watch; from then on the frames decide when a heartbeat is due.
    m_Session->HeatBeat();
    Advance(60.0);
    eng::testing::RunFrames(2);
    EXPECT_EQ(NSession::PendingCount(), 0u) << "exactly 60 seconds is not more than 60";

    // Now 60.5 seconds have passed, just over the limit.
    Advance(0.5);
    eng::testing::RunFrames(1);
    ASSERT_TRUE(RunQueueAgainstServer());
    ASSERT_EQ(m_Server->PostCount("HeartBeat"), 1u);
    // Exact equality works because the test's clock stood still during the round trip.
    EXPECT_EQ(m_Session->m_RecvHeartBeatTime, eng::DateTime::Now());
    EXPECT_EQ(m_Session->GetServerTimeNow().Ticks(), eng::DateTime(2031, 1, 2, 3, 4, 5).Ticks());
    // The heartbeat's own post restarted the clock.
    Advance(59.0);
    eng::testing::RunFrames(2);
    EXPECT_EQ(m_Server->PostCount("HeartBeat"), 1u);

    m_Session->SetSessoinKey("");
    // Well past the minute, so the empty key alone holds the heartbeat back.
    Advance(120.0);
    eng::testing::RunFrames(2);
    EXPECT_EQ(NSession::PendingCount(), 0u);
}

TEST_F(SessionKeepAliveTest, AHeartBeatAnswerWithoutTheServerTimeKeepsTheClock) {
    m_Server->SetReply("HeartBeat", R"({"ret_code":0})");
    m_Session->SetSessoinKey("5:key");
    m_Session->SetServerTimeNow(eng::DateTime(2031, 1, 2, 3, 4, 5));
    m_Session->HeatBeat();
    Advance(61.0);
    eng::testing::RunFrames(1);
    ASSERT_TRUE(RunQueueAgainstServer());
    ASSERT_EQ(m_Server->PostCount("HeartBeat"), 1u);
    // 03:04:05 plus the 61 seconds advanced is 03:05:06: the server time runs on with the local
    // clock, and an answer without server_time does not reset it.
    EXPECT_EQ(m_Session->GetServerTimeNow().Ticks(), eng::DateTime(2031, 1, 2, 3, 5, 6).Ticks());
}

TEST_F(SessionKeepAliveTest, EchoRecordsEachAnswerInOrder) {
    for (std::uint64_t seq : {41u, 42u}) {
        // Gives {"ret_code":0,"res":41} for the first round. A packet name has one reply at a
        // time, so each echo is answered before the next reply is set.
        m_Server->SetReply("Echo", R"({"ret_code":0,"res":)" + std::to_string(seq) + "}");
        m_Session->StartTask(m_Session->Process_Echo(seq));
        ASSERT_TRUE(RunQueueAgainstServer());
    }
    EXPECT_EQ(m_Session->mRecvEchoList, (std::vector<std::uint64_t>{41, 42}));
    auto requests = m_Server->Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_NE(requests[0].json.find(R"("req":41)"), std::string::npos) << requests[0].json;
}

TEST_F(SessionKeepAliveTest, PausePacketRules) {
    // Through the application's pause hook, as the platform would call it.
    auto pause = [] {
        eng::Application::SetPaused(true);
        // Resuming at once makes the next call a fresh pause again.
        eng::Application::SetPaused(false);
    };
    m_Session->SetCurrentStage(NSceneStage::SceneStage_Title);
    m_Session->SetSessoinKey("5:key");
    pause();
    EXPECT_EQ(m_Server->PostCount("Pause"), 0u) << "never on the title screen";

    m_Session->SetCurrentStage(NSceneStage::SceneStage_Lobby);
    m_Session->SetSessoinKey("");
    pause();
    EXPECT_EQ(m_Server->PostCount("Pause"), 0u) << "never without a session key";

    m_Session->SetSessoinKey("5:key");
    pause();
    // No time has passed since the two refused pauses, so those did not start the interval.
    EXPECT_EQ(m_Server->PostCount("Pause"), 1u) << "the first pause of a run always goes";
    EXPECT_FALSE(NSession::IsWait2S()) << "the flush waited for the answer";
    Advance(299.0);
    pause();
    EXPECT_EQ(m_Server->PostCount("Pause"), 1u);
    // 299 + 1 makes exactly 300 seconds, which is enough: this limit includes its end, unlike the
    // heartbeat's 60.
    Advance(1.0);
    pause();
    EXPECT_EQ(m_Server->PostCount("Pause"), 2u);
}

TEST_F(SessionKeepAliveTest, PauseFlushStepsTheQueuedRequestsFirst) {
    m_Session->SetSessoinKey("5:key");
    for (std::uint64_t seq : {1u, 2u, 3u}) {
        m_Session->StartTask(m_Session->Process_Echo(seq));
    }
    // No frame has run since the echoes were queued, so this call itself must step the queue. It
    // returns with four posts made, the pause last, and the three echo answers already recorded.
    m_Session->PausePacket();
    auto requests = m_Server->Requests();
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[3].packet, "Pause");
    EXPECT_EQ(m_Session->mRecvEchoList.size(), 3u);
}

TEST_F(SessionKeepAliveTest, LogoutFlushBounds) {
    // Without a session key nothing is sent and the call returns at once.
    EXPECT_LT(SecondsOf([](NSession* s) { s->FlushLogoutPacket(true); }, m_Session), 0.5);
    EXPECT_EQ(NSession::PendingCount(), 0u);

    // Answered: back as soon as the reply is in, with the key in the request and none afterwards.
    m_Session->SetSessoinKey("5:key");
    // The limit lies below the five-second bound, so passing shows that the answer ended the wait
    // and not the timeout.
    EXPECT_LT(SecondsOf([](NSession* s) { s->FlushLogoutPacket(true); }, m_Session), 4.0);
    ASSERT_EQ(m_Server->PostCount("Logout"), 1u);
    EXPECT_NE(m_Server->Requests()[0].json.find(R"("session_key":"5:key")"), std::string::npos);
    EXPECT_TRUE(m_Session->SessoinKey().empty());

    // Offline: the bound ends the wait after about five seconds, and the key is still emptied.
    GoOffline();
    m_Session->SetSessoinKey("5:key");
    double offline = SecondsOf([](NSession* s) { s->FlushLogoutPacket(false); }, m_Session);
    // The lower limit leaves a tenth of a second for timer differences, the upper one two seconds
    // for a slow machine.
    EXPECT_GE(offline, 4.9);
    EXPECT_LT(offline, 7.0);
    EXPECT_TRUE(m_Session->SessoinKey().empty());
}

TEST_F(SessionKeepAliveTest, LogoutTaskQuitsAnsweredOrNot) {
    // StartTask runs the task up to its first wait, so without a key the quit is visible before
    // any frame.
    m_Session->StartTask(m_Session->FlushLogoutPacketCo());
    EXPECT_TRUE(eng::Application::IsQuitting()) << "no session key: quit at once";
    // Clears the quitting flag; left set, it would end the next part's loop before the logout was
    // answered.
    eng::Application::Reset();

    m_Session->SetSessoinKey("5:key");
    m_Session->StartTask(m_Session->FlushLogoutPacketCo());
    auto end = Clock::now() + std::chrono::seconds(20);
    while (!eng::Application::IsQuitting() && Clock::now() < end) {
        eng::testing::RunFrames(1);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    EXPECT_TRUE(eng::Application::IsQuitting());
    EXPECT_EQ(m_Server->PostCount("Logout"), 1u);
    eng::Application::Reset();

    // Offline the answer never comes; the quit still happens when the bound ends.
    GoOffline();
    m_Session->SetSessoinKey("5:key");
    double start = eng::Time::UnscaledTime();
    m_Session->StartTask(m_Session->FlushLogoutPacketCo());
    // Counted in frames, at most 2000, while the time check below uses the engine's unscaled
    // clock. The half second on top of the bound allows for the frames around it.
    ASSERT_TRUE(eng::testing::RunUntil([] { return eng::Application::IsQuitting(); }, 2000));
    EXPECT_LE(eng::Time::UnscaledTime() - start, NSession::FlushBoundSeconds + 0.5);
    EXPECT_TRUE(m_Session->SessoinKey().empty());
    eng::Application::Reset();
}

}  // namespace
