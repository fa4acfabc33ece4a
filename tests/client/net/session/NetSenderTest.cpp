// The snapshot sender against a loopback server: headers, order and pace, answers and failures.
#include "client/net/session/NetSender.h"
#include "client/wire/NSnapshotCodec.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/prefs/Settings.h"
#include "engine/prefs/SettingsStore.h"
#include "engine/testing/Testing.h"
#include "tests/support/FrameTest.h"

#include <httplib.h>

#include <chrono>
#include <mutex>
#include <thread>

namespace {

// One request as the server got it, copied out of the library's object so that it can be read
// after the handler has returned. The time is taken on arrival from the steady clock, so two of
// them can be subtracted to check the pace.
struct Seen {
    std::string path;
    std::string body;
    std::map<std::string, std::string> headers;
    std::chrono::steady_clock::time_point at;
};

// A loopback server on an ephemeral port: "/Lobby..." echoes the body, "/Broken" answers 500.
class SnapshotServer {
public:
    // Returns with the server already listening, so a test can post at once. The handler below
    // runs on the server's own threads, not on the test's.
    SnapshotServer() {
        m_Server.Post(R"(/(\w+))", [this](const httplib::Request& request, httplib::Response& response) {
            Seen seen{request.path, request.body, {}, std::chrono::steady_clock::now()};
            for (const char* name : {"Content-Type", "Content-Length", "PACKNAME", "PACKTYPE", "SSKEY"}) {
                // A header the request lacks reads as an empty string, so it shows up later as a
                // failed comparison with the expected value.
                seen.headers[name] = request.get_header_value(name);
            }
            {
                // The entry is stored before the answer is written: once a test has seen a reply,
                // its request is already in the list.
                std::lock_guard lock(m_Mutex);
                m_Seen.push_back(seen);
            }
            if (request.path == "/Broken") {
                response.status = 500;
                return;
            }
            response.set_content(request.body, "application/octet-stream");
        });
        // One post per connection, so stopping never waits on an idle kept-alive one.
        m_Server.set_keep_alive_max_count(1);
        // Binding before the thread starts fixes the port early. It does not change afterwards, so
        // Base() reads it without the lock.
        m_Port = m_Server.bind_to_any_port("127.0.0.1");
        m_Thread = std::thread([this] { m_Server.listen_after_bind(); });
        // Holds the constructor until the listening loop runs, so that neither a post nor the
        // destructor's stop() can come before it.
        while (!m_Server.is_running()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    ~SnapshotServer() {
        // Stopping makes listen_after_bind() return, which ends the thread's function. The join
        // must follow, since destroying a std::thread that is still joinable terminates the
        // program.
        m_Server.stop();
        m_Thread.join();
    }
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(m_Port) + "/"; }
    // Hands out a copy made under the lock, so the caller can index it freely while the server may
    // still be adding entries.
    std::vector<Seen> SeenSoFar() {
        std::lock_guard lock(m_Mutex);
        return m_Seen;
    }

private:
    httplib::Server m_Server;
    int m_Port = 0;
    std::thread m_Thread;
    std::mutex m_Mutex;
    std::vector<Seen> m_Seen;
};

// Has no behaviour of its own; the tests need a component to start and stop the sending task on.
class Owner : public eng::Component {};

class NetSenderTest : public testsupport::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        // The queue is static and outlives a test, so entries left by an earlier one are dropped
        // before the first Send.
        NetSender::Clear();
        // The base address ends in a slash and the pack name follows it, so "LobbyInfo" arrives as
        // the path "/LobbyInfo".
        NetSender::sm_GameServer = [this] { return m_Server.Base(); };
        eng::Settings::Main().SetString(NetSender::SSKeySetting, "4817");
        m_Owner = eng::SceneObject::Create("sender")->AddComponent<Owner>();
    }
    void TearDown() override {
        NetSender::Clear();
        // The function captures this fixture, so it must not stay behind once the fixture is
        // destroyed.
        NetSender::sm_GameServer = nullptr;
        FrameTest::TearDown();
    }
    // Frames on real time, so that the post really goes out and the waits really pass.
    bool RunUntil(const std::function<bool()>& done) {
        // At most 400 rounds of 10 ms, so a condition that is not met gives up after four seconds
        // or a little more. The last return asks once more, because the final frame may have met
        // it.
        for (int i = 0; i < 400 && !done(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            eng::testing::RunFrames(1, 0.01f);
        }
        return done();
    }

    SnapshotServer m_Server;
    Owner* m_Owner = nullptr;
};

TEST_F(NetSenderTest, PostsEachBufferWithItsHeadersInOrderAndHandsBackTheAnswer) {
    NetLobbyInfo info;
    info.NickName = "Aria";
    std::vector<std::uint8_t> lobby = NSnapshotCodec::BuildLobbyInfo(info);
    std::vector<std::string> answered;
    NetSender::Send("LobbyInfo", lobby, [&](const std::vector<std::uint8_t>& reply) {
        NetLobbyInfo read;
        EXPECT_TRUE(NSnapshotCodec::ReadLobbyInfo(reply, read));
        answered.push_back(read.NickName);
    });
    NetSender::Send("LobbyAgain", {1, 2, 3}, [&](const std::vector<std::uint8_t>& reply) {
        EXPECT_EQ(reply, (std::vector<std::uint8_t>{1, 2, 3}));
        answered.push_back("again");
    });
    NetSender::Send("Nothing", {}, [&](const std::vector<std::uint8_t>&) { answered.push_back("empty"); });
    // Two of the three calls count. The third handler would add "empty" to the answers, which the
    // comparison below would catch.
    EXPECT_EQ(NetSender::QueuedCount(), 2u) << "an empty buffer queues nothing";

    m_Owner->StartTask(NetSender::UpdateCoSend());
    ASSERT_TRUE(RunUntil([&] { return answered.size() == 2; }));
    EXPECT_EQ(answered, (std::vector<std::string>{"Aria", "again"}));

    std::vector<Seen> seen = m_Server.SeenSoFar();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].path, "/LobbyInfo");
    EXPECT_EQ(seen[0].body, std::string(lobby.begin(), lobby.end()));
    EXPECT_EQ(seen[0].headers["Content-Type"], "application/x-www-form-urlencoded;charset=UTF-8");
    EXPECT_EQ(seen[0].headers["Content-Length"], std::to_string(lobby.size()));
    EXPECT_EQ(seen[0].headers["PACKNAME"], "LobbyInfo");
    EXPECT_EQ(seen[0].headers["PACKTYPE"], "FlattBuffer");
    EXPECT_EQ(seen[0].headers["SSKEY"], "4817");
    // Measured between arrivals at the server, so the gap includes the real wait between the two
    // posts and not just frame time.
    EXPECT_GE(seen[1].at - seen[0].at, std::chrono::milliseconds(500)) << "one entry per half second";
}

TEST_F(NetSenderTest, AFailedPostReachesTheFailureHandlerOnlyAndTheQueueGoesOn) {
    std::vector<std::string> lines;
    int listener =
        eng::Log::AddListener([&](eng::LogLevel, std::string_view text) { lines.emplace_back(text); });
    std::string failure;
    bool answeredBroken = false;
    bool answeredNext = false;
    NetSender::Send(
        "Broken", {9}, [&](const std::vector<std::uint8_t>&) { answeredBroken = true; },
        [&](const std::string& error) { failure = error; });
    NetSender::Send("Next", {8}, [&](const std::vector<std::uint8_t>&) { answeredNext = true; });
    m_Owner->StartTask(NetSender::UpdateCoSend());
    // Entries go out in order, so once "Next" is answered the outcome of "Broken" is settled too
    // and both can be checked.
    ASSERT_TRUE(RunUntil([&] { return answeredNext; }));
    eng::Log::RemoveListener(listener);

    EXPECT_FALSE(answeredBroken);
    // rfind with position 0 tests the start alone: "500 ..." gives 0, while a 500 further along
    // gives npos.
    EXPECT_EQ(failure.rfind("500", 0), 0u) << failure;
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Broken error :  " + failure), lines.end());
    for (const std::string& line : lines) {
        // 4817 is the key SetUp stored. It travels in the SSKEY header, so a log line that printed
        // the headers would fail here.
        EXPECT_EQ(line.find("4817"), std::string::npos) << "the key is never logged: " << line;
    }
}

TEST_F(NetSenderTest, WithoutItsKeySettingNothingIsPosted) {
    // Undoes what SetUp stored. Send still accepts the entry; the missing key comes out through
    // the failure handler once the task runs.
    eng::Settings::Main().DeleteKey(NetSender::SSKeySetting);
    std::string failure;
    NetSender::Send(
        "LobbyInfo", {1}, [](const std::vector<std::uint8_t>&) { FAIL() << "no answer expected"; },
        [&](const std::string& error) { failure = error; });
    m_Owner->StartTask(NetSender::UpdateCoSend());
    ASSERT_TRUE(RunUntil([&] { return !failure.empty(); }));
    EXPECT_TRUE(m_Server.SeenSoFar().empty());
}

TEST_F(NetSenderTest, AStoppedTaskLeavesTheQueueForTheNextOne) {
    NetSender::Send("LobbyInfo", {1}, [](const std::vector<std::uint8_t>&) {});
    m_Owner->StartTask(NetSender::UpdateCoSend());
    m_Owner->StopAllTasks();
    // Three frames of 0.3 make 0.9 seconds of frame time, more than the half second between
    // entries, so a task that had survived the stop would have had its turn.
    eng::testing::RunFrames(3, 0.3f);
    EXPECT_EQ(NetSender::QueuedCount(), 1u);
    bool answered = false;
    NetSender::Send("LobbyAgain", {2}, [&](const std::vector<std::uint8_t>&) { answered = true; });
    m_Owner->StartTask(NetSender::UpdateCoSend());
    ASSERT_TRUE(RunUntil([&] { return answered; }));
    // Both posts arrived: the entry the stopped task had left and the one queued after it.
    EXPECT_EQ(m_Server.SeenSoFar().size(), 2u);
}

}  // namespace
