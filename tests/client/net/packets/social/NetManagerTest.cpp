// The chat connections against the stand-in chat servers on loopback: logon, relays, notices, channels,
// retries, full servers and every hostile switch.
#include "client/model/guild/NGuildInven.h"
#include "client/net/packets/social/NChatHooks.h"
#include "client/net/packets/social/NetManager.h"
#include "client/net/session/NSession.h"
#include "client/social/NChatManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/prefs/ProtectedSettingsStore.h"
#include "engine/prefs/Settings.h"
#include "engine/prefs/SettingsStore.h"
#include "engine/rpc/RpcClient.h"
#include "engine/testing/Testing.h"
#include "testing/chatserver/ChatServer.h"
#include "testing/player/RunTranscript.h"
#include "tests/support/ClientTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using testing_chatserver::ChatFault;
using testing_chatserver::ChatLogonSecrets;
using testing_chatserver::ChatServer;

// The part before the colon is the user number and the rest is the secret half. The tests look for
// "12" as what may leave the client and for "0f3c-secret" as what may not show in the log.
constexpr const char* kKey = "12:0f3c-secret";

// Each test gets two community servers and one guild server on loopback, a session pointed at them
// and a chat store, but no manager. The tests make that themselves, because faults, secrets and
// settings are mostly put in place first.
class NetManagerTest : public testsupport::ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        SetSecrets(ChatLogonSecrets::Test());
        // The server's key check knows one session key and answers its user number. Any other key
        // gets no number, which is how the logon with "13:forged" is turned away further down.
        m_Chat = std::make_unique<ChatServer>(ChatLogonSecrets::Test(), [](const std::string& key) {
            return key == kKey ? std::optional<std::uint64_t>(12) : std::nullopt;
        });
        ASSERT_TRUE(m_Chat->Start({"127.0.0.1", "127.0.0.2"}, "127.0.0.3"));
        MakeScreen();
        m_Session = NSession::sm_Session();
        ASSERT_NE(m_Session, nullptr);
        m_Session->SetSessoinKey(kKey);
        m_Session->SetChatCommunityServers({"127.0.0.1", "127.0.0.2"});
        m_Session->m_CommunityServerPort = m_Chat->Port();
        m_Session->m_ChatGuildServerList = {"127.0.0.3"};
        m_Session->m_GuildServerPort = m_Chat->Port();
        m_Store = eng::SceneObject::Create("Chat")->AddComponent<NChatManager>();
        m_RoomListener = NetManager::AddRoomListener([this](bool guild, const std::string& address,
                                                            std::int64_t room) {
            m_Rooms.push_back((guild ? "guild " : "community ") + address + " room " + std::to_string(room));
        });
        m_NoticeListener = NChatManager::AddNoticeListener(
            [this](const std::string& notice) { m_Notices.push_back(notice); });
    }
    // The listeners, the two settings and the lock-step switch are reached through static calls
    // and would outlive the test, so each is undone here whether or not the test used it. The chat
    // server is released last and still stands while the base class tears down.
    void TearDown() override {
        NetManager::RemoveRoomListener(m_RoomListener);
        NChatManager::RemoveNoticeListener(m_NoticeListener);
        eng::Settings::Main().DeleteKey(NetManager::kStallSetting);
        eng::Settings::Main().DeleteKey(NetManager::kMaxInboxSetting);
        eng::RpcClient::SetLockStep(false);
        ClientTest::TearDown();
        m_Chat.reset();
    }
    // Writes the three logon values into the protected store under the manager's own setting
    // names. A test that wants other secrets calls this again before it makes its manager.
    static void SetSecrets(const ChatLogonSecrets& secrets) {
        eng::ProtectedSettingsStore& secure = eng::Settings::Protected();
        secure.SetString(NetManager::kPasswordSetting, secrets.password);
        secure.SetString(NetManager::kKeySetting, secrets.key);
        secure.SetString(NetManager::kIvSetting, secrets.iv);
    }
    // One frame passes before the manager is handed back, so a test that counts frames or captures
    // the log afterwards starts with that first frame behind it.
    NetManager* MakeManager() {
        auto* net = eng::SceneObject::Create("NetManager")->AddComponent<NetManager>();
        eng::testing::RunFrames(1);
        return net;
    }
    // Frames of `step` game seconds, with the wall clock let run between them for the loopback peers.
    bool RunUntil(const std::function<bool()>& condition, int frames = 400, float step = 1.0f / 60.0f) {
        // The condition is tested before each frame and once more after the last, so one that
        // already holds costs no frame. A condition that is always false makes this a plain wait:
        // 30 frames of 1/60 are half a game second.
        for (int i = 0; i < frames; ++i) {
            if (condition()) {
                return true;
            }
            eng::testing::RunFrames(1, step);
            // This sleep gives the servers real time that game time alone would not. The default
            // 400 frames cover about 6.7 game seconds and at least 0.8 seconds of wall clock.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return condition();
    }
    // Only the newest room counts. A room already on the list satisfies this at once, so a test
    // that waits for the same room a second time must clear m_Rooms first.
    bool InRoom(const std::string& room) {
        return RunUntil([&] { return !m_Rooms.empty() && m_Rooms.back() == room; });
    }

    std::unique_ptr<ChatServer> m_Chat;
    // The session and the store are plain pointers that SetUp fills; the fixture does not delete
    // them. Only the chat server is owned here.
    NSession* m_Session = nullptr;
    NChatManager* m_Store = nullptr;
    std::vector<std::string> m_Rooms;
    std::vector<std::string> m_Notices;
    int m_RoomListener = 0;
    int m_NoticeListener = 0;
};

// Follows one healthy connection from the join to the last notice. The later tests rely on this
// course and change one thing each.
TEST_F(NetManagerTest, LogsOnRelaysLinesWithTheUserNumberAndPlaysTheNotices) {
    m_Chat->SetNotices({{"a,,b", 1, "", ""}});
    NetManager* net = MakeManager();
    net->Connect_ChatCommunity();
    // Connecting only starts the join. The wait flag is up at once, while the room arrives in a
    // later frame.
    EXPECT_TRUE(net->IsWait());
    ASSERT_TRUE(InRoom("community 127.0.0.1 room 1"));
    EXPECT_TRUE(net->IsConnect());
    EXPECT_FALSE(net->IsTryConnect());
    EXPECT_EQ(m_Session->SelectChannel, 1);
    EXPECT_EQ(NChatManager::Channel(), 1);

    // The line leaves with the user number, never the session key, and comes back as the server relays it.
    ASSERT_TRUE(net->Chat("Nova", 0, 0, "hello", 0, m_Session->SessoinKey(), 100001, "9:05"));
    // Waiting for the line to return to the store also ensures that the server has recorded it
    // before its list is read.
    ASSERT_TRUE(RunUntil([&] { return !m_Store->ChatDatas().empty(); }));
    const std::vector<ChatServer::Line> lines = m_Chat->Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].user_seq, "12");
    const auto relayed = m_Store->ChatDatas().back();
    EXPECT_EQ(relayed->chat, "hello");
    EXPECT_EQ(relayed->seq, "12");
    EXPECT_EQ(relayed->master_card_index, 100001);

    // The two pieces of the notice play one second apart; the empty piece between them is none.
    ASSERT_TRUE(RunUntil([&] { return m_Notices.size() == 2; }, 200));
    // "a,,b" is cut at the commas into "a", an empty piece and "b", and only the two with text are
    // told. The 200 frames above are about 3.3 game seconds, enough for the one-second gap.
    EXPECT_EQ(m_Notices, (std::vector<std::string>{"a", "b"}));
    ASSERT_TRUE(RunUntil([&] { return !m_Store->NoticeRunning(); }, 200));
}

// The relay is the server's: it stamps the sender's own nickname, stars the forbidden words and drops what a
// client may not send (a tip or a notice, control bytes).
TEST_F(NetManagerTest, TheServerStampsTheSenderAndDropsSystemLinesAClientSends) {
    // The server looks the sender up by the number from the logon: 12 is "Nova", and any other
    // number has no name. What the client writes as its name plays no part.
    m_Chat->SetNickNameCheck([](std::uint64_t userNo) { return userNo == 12 ? "Nova" : ""; });
    m_Chat->SetForbiddenWords({"cheater"});
    NetManager* net = MakeManager();
    net->Connect_ChatCommunity();
    ASSERT_TRUE(InRoom("community 127.0.0.1 room 1"));
    constexpr auto kNormal = static_cast<std::uint8_t>(NChatType::Normal);
    // Chat answers true for the lines that will be dropped as well. The client sends them, so the
    // single line counted below shows the server's filter and not one in the client.
    ASSERT_TRUE(net->Chat("GM", static_cast<std::uint8_t>(NChatType::Notice), 0, "[ff0000]maintenance", 0,
                          kKey, 0, ""));
    ASSERT_TRUE(net->Chat("GM", static_cast<std::uint8_t>(NChatType::Tip), 0, "a tip", 0, kKey, 0, ""));
    ASSERT_TRUE(net->Chat("Nova", kNormal, 0, "bell\x07", 0, kKey, 0, ""));
    // The acceptable line goes last on purpose. Once its relay is back, the three before it on the
    // same connection have had their turn, so a count of one means they were dropped and are not
    // merely late.
    ASSERT_TRUE(net->Chat("Sela", kNormal, 0, "you cheater", 0, kKey, 0, ""));
    ASSERT_TRUE(RunUntil([&] { return !m_Store->ChatDatas().empty(); }));
    const std::vector<ChatServer::Line> lines = m_Chat->Lines();
    ASSERT_EQ(lines.size(), 1u) << "the notice, the tip and the line with a control byte are dropped";
    const auto relayed = m_Store->ChatDatas().back();
    EXPECT_EQ(relayed->nick_name, "Nova") << "the name the line claims is not taken";
    // Each letter of the forbidden word becomes one star, seven for "cheater", and the rest of the
    // line stays.
    EXPECT_EQ(relayed->chat, "you *******");
}

// A hostile chat server's notice reaches the transcript with its markup as it came and every byte that
// would steer the terminal quoted; its refusal reason reaches the log quoted the same way.
TEST_F(NetManagerTest, AHostileServersNoticeAndRefusalAreQuotedInTheTranscriptAndTheLog) {
    m_Chat->SetNotices({{"[ff0000]GM[-] \x1B[31m notice\x07", 1, "", ""}});
    std::vector<std::string> told;
    // The transcript writes through a reference to told, so told is declared first and outlives
    // it. It must also exist before the connection, or it would miss the notice.
    testing_player::RunTranscript transcript([&told](const std::string& line) { told.push_back(line); });
    NetManager* net = MakeManager();
    net->Connect_ChatCommunity();
    ASSERT_TRUE(InRoom("community 127.0.0.1 room 1"));
    ASSERT_TRUE(RunUntil([&] { return !m_Notices.empty(); }, 200));
    // The colour markup is kept letter for letter, while each control byte turns into four visible
    // characters: 0x1B becomes \x1b and 0x07 becomes \x07.
    EXPECT_NE(std::find(told.begin(), told.end(), "chat notice [ff0000]GM[-] \\x1b[31m notice\\x07"),
              told.end());
    // Checks every transcript line and not just the notice, since a raw escape byte in any of them
    // would reach the terminal.
    for (const std::string& line : told) {
        EXPECT_EQ(line.find('\x1B'), std::string::npos) << line;
    }
    ASSERT_TRUE(RunUntil([&] { return !m_Store->NoticeRunning(); }, 200));
}

TEST_F(NetManagerTest, ALogonWithAWrongPasswordOrKeyGetsNoRoom) {
    // Each case spoils one part of the logon and leaves the others valid, so a refusal can be put
    // down to that part.
    struct Case {
        const char* name;
        ChatLogonSecrets secrets;
        std::string sessionKey;
    };
    ChatLogonSecrets wrongPassword = ChatLogonSecrets::Test();
    // Only the first character changes, so the password keeps its length and the mismatch lies in
    // its content. The cipher key below is altered the same way.
    wrongPassword.password[0] = 'X';
    ChatLogonSecrets wrongKey = ChatLogonSecrets::Test();
    wrongKey.key[0] = 'X';
    const Case cases[] = {
        {"wrong password", wrongPassword, kKey},
        {"wrong cipher key", wrongKey, kKey},
        {"unknown session key", ChatLogonSecrets::Test(), "13:forged"},
    };
    for (const Case& c : cases) {
        SetSecrets(c.secrets);
        m_Session->SetSessoinKey(c.sessionKey);
        NetManager* net = MakeManager();
        net->Connect_ChatCommunity();
        // The connection itself still comes up, because the secrets are judged only at the logon.
        // IsConnect is therefore no proof of a room; the empty room list, channel 0 and the logon
        // count show the refusal.
        ASSERT_TRUE(RunUntil([&] { return net->IsConnect(); })) << c.name;
        RunUntil([] { return false; }, 30);
        EXPECT_TRUE(m_Rooms.empty()) << c.name;
        EXPECT_EQ(m_Session->SelectChannel, 0) << c.name;
        EXPECT_EQ(m_Chat->LogonCount(0), 0u) << c.name;
        // A line from a client without a room goes nowhere.
        net->Chat("Nova", 0, 0, "hello", 0, c.sessionKey, 0, "");
        RunUntil([] { return false; }, 10);
        EXPECT_TRUE(m_Chat->Lines().empty()) << c.name;
        // The next case makes a manager of its own with other secrets, so this one has to go first
        // or two connections would be open to the same server.
        eng::World::DestroyImmediate(&net->Owner());
    }
}

TEST_F(NetManagerTest, ChannelsChangeWithinTheServerAndARoomBeyondItIsRefused) {
    NetManager* net = MakeManager();
    net->Connect_ChatCommunity();
    ASSERT_TRUE(InRoom("community 127.0.0.1 room 1"));
    net->ChannelChange(2);
    ASSERT_TRUE(InRoom("community 127.0.0.1 room 2"));
    // 600 lives on the second server: this one refuses it and nothing changes.
    net->ChannelChange(600);
    RunUntil([] { return false; }, 30);
    // A refused change brings no new room, so the last entry is still room 2. The server's own
    // list below agrees, and it shows that room 1 was left when the client moved.
    EXPECT_EQ(m_Rooms.back(), "community 127.0.0.1 room 2");
    EXPECT_EQ(m_Session->SelectChannel, 2);
    EXPECT_EQ(m_Chat->Rooms(0), (std::vector<std::int64_t>{2}));
}

TEST_F(NetManagerTest, AFullServerSendsTheClientToTheNextAfterFiveSeconds) {
    m_Chat->SetFault(0, ChatFault::Full);
    NetManager* net = MakeManager();
    net->Connect_ChatCommunity();
    // A full server still takes the connection, so the client counts as connected without ever
    // getting a room.
    ASSERT_TRUE(RunUntil([&] { return net->IsConnect(); }));
    // Not before five seconds of game time.
    RunUntil([] { return false; }, 4 * 60);
    // The wait above is 240 frames of 1/60, four seconds and so short of five. The next line
    // allows up to 400 more frames, about 6.7 seconds, which carries the client past the mark.
    EXPECT_TRUE(m_Rooms.empty());
    ASSERT_TRUE(InRoom("community 127.0.0.2 room 501"));
    EXPECT_EQ(m_Session->m_ConnectServerIndex, 1);
    EXPECT_EQ(m_Session->SelectChannel, 501);
}

TEST_F(NetManagerTest, AFullServerWithNoListLeftMakesNoAttempt) {
    m_Chat->SetFault(0, ChatFault::Full);
    NetManager* net = MakeManager();
    net->Connect_ChatCommunity();
    ASSERT_TRUE(RunUntil([&] { return net->IsConnect(); }));
    // The list is emptied after the connection is up but before the five seconds are over, so the
    // move to the next server finds nothing to choose from. The 420 frames below are seven seconds
    // and run past that moment.
    m_Session->m_CommunityServerList.clear();
    eng::testing::LogCapture log;
    RunUntil([] { return false; }, 7 * 60);
    EXPECT_TRUE(log.Contains("the community server list is empty; no next server to try"));
    EXPECT_FALSE(net->IsWait());
    EXPECT_TRUE(m_Rooms.empty());
}

// The community connection's four states (idle, joining, connected, retry armed) under each event; with one
// server in the list the retry joins that server again.
TEST_F(NetManagerTest, TheConnectionMovesThroughItsFourStatesAndRetriesItsOnlyServer) {
    // Other stands for every flag combination outside the four named states, so an unexpected mix
    // fails the step and is not taken for a neighbouring state.
    enum class State { Idle, Joining, Connected, RetryArmed, Other };
    m_Session->SetChatCommunityServers({"127.0.0.1"});
    NetManager* net = MakeManager();
    // The state is read from three flags. The retry flag is already up during a join, so Joining
    // and RetryArmed differ only in the wait flag.
    const auto state = [net] {
        const bool wait = net->IsWait(), connected = net->IsConnect(), armed = net->IsTryConnect();
        if (!wait && !connected && !armed) {
            return State::Idle;
        }
        if (wait && !connected && armed) {
            return State::Joining;
        }
        if (!wait && connected && !armed) {
            return State::Connected;
        }
        return !wait && !connected && armed ? State::RetryArmed : State::Other;
    };
    // Does not check the outcome itself. If the state never comes, the frames run out and the loop
    // below reports the step by its event name.
    const auto settle = [&](State until, int frames, float step) {
        RunUntil([&] { return state() == until; }, frames, step);
    };
    struct Step {
        const char* event;
        std::function<void()> act;
        State expected;
    };
    const std::uint16_t port = m_Chat->Port();
    // The steps form one course: each starts in the state the one before it left, so they cannot
    // be reordered. Note the two disconnects: one during the armed retry leaves it armed, while
    // one from a live connection ends in Idle.
    const Step steps[] = {
        {"a connect without an address", [&] { net->Connect("", port); }, State::Idle},
        {"a connect to a refusing server",
         [&] {
             m_Chat->SetFault(0, ChatFault::Refuse);
             net->Connect_ChatCommunity();
         },
         State::Joining},
        {"the refused join", [&] { settle(State::RetryArmed, 400, 1.0f / 60.0f); }, State::RetryArmed},
        {"a disconnect while the retry is armed", [&] { net->Disconnect(); }, State::RetryArmed},
        {"the retry 15 seconds on, the server taking clients again",
         [&] {
             m_Chat->SetFault(0, ChatFault::None);
             // 29 frames of half a second make 14.5 seconds, just short of the 15 at which the
             // third tick tries again.
             RunUntil([] { return false; }, 29, 0.5f);
             EXPECT_EQ(state(), State::RetryArmed) << "not before the third tick";
             settle(State::Connected, 400, 0.5f);
         },
         State::Connected},
        {"a disconnect", [&] { net->Disconnect(); }, State::Idle},
        {"the lobby's check", [&] { net->Connect_ChatCommunity(); }, State::Joining},
        {"the accepted join", [&] { settle(State::Connected, 400, 1.0f / 60.0f); }, State::Connected},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(state(), step.expected) << step.event;
    }
    EXPECT_EQ(m_Session->m_ConnectServerIndex, 0) << "one server: the retry stays on it";
    EXPECT_TRUE(InRoom("community 127.0.0.1 room 1"));
}

TEST_F(NetManagerTest, WithTheFirstServerStoppedTheRetryEndsOnTheSecond) {
    m_Chat->StopServer(0);
    NetManager* net = MakeManager();
    eng::testing::LogCapture log;
    net->Connect_ChatCommunity();
    // The failed join shows as the wait flag dropping. The retry is then armed but has not run, so
    // the server index is still 0.
    ASSERT_TRUE(RunUntil([&] { return !net->IsWait(); }));
    EXPECT_FALSE(net->IsConnect());
    EXPECT_TRUE(net->IsTryConnect());
    EXPECT_TRUE(log.Contains("Server connection failed."));
    // 15 seconds of game time in half-second frames: three 5-second ticks, then the next server.
    RunUntil([] { return false; }, 29, 0.5f);
    EXPECT_EQ(m_Session->m_ConnectServerIndex, 0);
    // After 14.5 seconds the index has not moved. InRoom adds up to 6.7 seconds in small frames,
    // enough for the missing half second and for the join to the second server, whose first
    // channel is 501.
    ASSERT_TRUE(InRoom("community 127.0.0.2 room 501"));
    EXPECT_EQ(m_Session->m_ConnectServerIndex, 1);
}

TEST_F(NetManagerTest, EveryHostileSwitchClosesWithItsReasonAndTheClientComesBack) {
    // Both bounds are set before any manager is made, so each case runs under them. TearDown
    // deletes them again.
    eng::Settings::Main().SetFloat(NetManager::kStallSetting, 0.3f);
    // A small incoming bound, so that the flood overflows it however slowly the server writes.
    eng::Settings::Main().SetInt(NetManager::kMaxInboxSetting, 64 * 1024);
    struct Case {
        ChatFault fault;
        bool joins;          // the join completes before the server misbehaves
        const char* reason;  // in the log line of the failed join or the lost connection
        const char* back;    // where the client comes back
    };
    // Only the refusal fails the join itself; the other faults strike once the connection is up.
    // That decides how the client returns: by its own retry on the next server, or by a new check
    // on the same one.
    const Case cases[] = {
        // A refused join is retried on the next server of the list.
        {ChatFault::Refuse, false, "refused: the server refuses new clients", "community 127.0.0.2 room 501"},
        {ChatFault::Drop, true, "OnLeaveServer. disconnected", "community 127.0.0.1 room 1"},
        {ChatFault::Garbage, true, "OnLeaveServer. protocol error", "community 127.0.0.1 room 1"},
        {ChatFault::Oversized, true, "OnLeaveServer. frame too large", "community 127.0.0.1 room 1"},
        {ChatFault::SlowDrip, true, "OnLeaveServer. stalled", "community 127.0.0.1 room 1"},
        // A flood past the incoming bound closes with its reason; the calls read are dropped with it.
        {ChatFault::Flood, true, "OnLeaveServer. incoming queue full", "community 127.0.0.1 room 1"},
    };
    for (const Case& c : cases) {
        const std::string name(eng::EnumToString(c.fault));
        m_Chat->SetFault(0, c.fault);
        // Several cases come back to the same room, and InRoom would accept the entry of the case
        // before. The check below that no room was given needs an empty list too.
        m_Rooms.clear();
        NetManager* net = MakeManager();
        // A fresh capture for each case, so a reason logged earlier cannot satisfy the wait.
        eng::testing::LogCapture log;
        net->Connect_ChatCommunity();
        // The flood's 100,000 lines take the server a while to write out (long under the sanitizers).
        const bool closed = RunUntil([&] { return log.Contains(c.reason); }, c.fault == ChatFault::Flood ? 6000 : 400);
        // The whole captured log is gathered before the assertion, so a failure shows what was
        // logged in place of the expected reason.
        std::string said;
        for (const auto& line : log.Lines()) {
            said += line.text + "\n";
        }
        ASSERT_TRUE(closed) << name << "\n" << said;
        EXPECT_FALSE(net->IsConnect()) << name;
        // Only a join that failed arms the retry. A connection lost after the join leaves it off
        // and waits for the next Connect_ChatCommunity, which is why the two are brought back
        // differently below.
        EXPECT_EQ(net->IsTryConnect(), !c.joins) << name;
        EXPECT_TRUE(m_Rooms.empty()) << name;
        // Switched off, the lobby's next check (or the retry timer) brings the connection back.
        m_Chat->SetFault(0, ChatFault::None);
        if (c.joins) {
            net->Connect_ChatCommunity();
        } else {
            // 30 frames of half a second are the 15 seconds the retry needs.
            RunUntil([] { return false; }, 30, 0.5f);
        }
        ASSERT_TRUE(InRoom(c.back)) << name;
        // The refusal case ends on the second server, while every fault here is set on server 0.
        // Without the list set anew and the channel back at 0, the next case could start on the
        // wrong server and never meet its fault.
        m_Session->SetChatCommunityServers({"127.0.0.1", "127.0.0.2"});
        m_Session->SelectChannel = 0;
        eng::World::DestroyImmediate(&net->Owner());
    }
}

TEST_F(NetManagerTest, TheChannelPicksItsServerAndAGuildItsOwn) {
    struct Case {
        int channel;
        std::int32_t index;
        const char* address;
    };
    // A server holds 500 channels, so the index is (channel - 1) / 500: 500 gives 0, 501 gives 1
    // and 1001 gives 2, past the list of two. The rows depend on their order, as the last two keep
    // the index that 501 set.
    const Case cases[] = {
        {500, 0, "127.0.0.1"},
        {501, 1, "127.0.0.2"},
        // Beyond the list, and no channel: the server in use stays.
        {1001, 1, "127.0.0.2"},
        {0, 1, "127.0.0.2"},
    };
    NetManager* net = MakeManager();
    for (const Case& c : cases) {
        m_Session->SelectChannel = c.channel;
        net->Connect_ChatCommunity();
        EXPECT_EQ(m_Session->m_ConnectServerIndex, c.index) << c.channel;
        EXPECT_EQ(m_Session->m_CommunityServerIP, c.address) << c.channel;
        // No frame runs between connecting and disconnecting. Only the choice of server is
        // checked, and the attempt is dropped before the next row.
        net->Disconnect();
    }
    // Guild 7 on three guild servers meets on server 1; without a guild nothing is tried.
    m_Session->m_ChatGuildServerList = {"g0", "g1", "g2"};
    net->Connect_ChatGuild();
    EXPECT_FALSE(net->IsTryConnect_Guild());
    auto* guild = eng::SceneObject::Create("Guild")->AddComponent<NGuildInven>();
    guild->m_GuildSeq = 7;
    net->Connect_ChatGuild();
    // The guild number modulo the number of servers picks the entry: 7 % 3 is 1, so "g1". The
    // address is chosen as soon as the connect is called, so these names need no server behind
    // them.
    EXPECT_EQ(m_Session->m_ChatGuildServerIP, "g1");
    net->DisconnectGuild();
    // An empty guild list makes no attempt rather than dividing by nothing.
    m_Session->m_ChatGuildServerList.clear();
    eng::testing::LogCapture log;
    net->Connect_ChatGuild();
    EXPECT_TRUE(log.Contains("no guild chat server listed"));
}

TEST_F(NetManagerTest, AnExpulsionFromNoMasterIsRefusedAndChangesNothing) {
    auto* guild = eng::SceneObject::Create("Guild")->AddComponent<NGuildInven>();
    guild->m_GuildSeq = 7;
    m_Chat->SetGuildGradeCheck([](std::uint64_t, std::int64_t guildSeq) {
        return guildSeq == 7 ? static_cast<std::int32_t>(NGuildGrade::Normal) : 0;
    });
    NetManager* net = MakeManager();
    net->Connect_ChatGuild();
    ASSERT_TRUE(InRoom("guild 127.0.0.3 room 7"));
    // The room is seen on the client and the logon is counted on the server. Waiting for both
    // makes sure that the request below comes from a member the server knows.
    ASSERT_TRUE(RunUntil([&] { return m_Chat->LogonCount(m_Chat->GuildServer()) == 1; }));
    net->RequestUserDeportation(44);
    RunUntil([] { return false; }, 30);
    // The client gives up neither its guild nor its connection for having asked, and no tip
    // appears. The 30 frames above leave time for a wrong answer to arrive.
    EXPECT_EQ(guild->m_GuildSeq, 7u);
    EXPECT_TRUE(net->IsConnect_Guild());
    EXPECT_TRUE(m_Store->Tips().empty());
}

TEST_F(NetManagerTest, AnExpulsionIsTakenFromTheGuildsMasterOrSubMasterOnly) {
    auto* guild = eng::SceneObject::Create("Guild")->AddComponent<NGuildInven>();
    guild->m_GuildSeq = 7;
    std::int32_t grade = static_cast<std::int32_t>(NGuildGrade::Normal);
    // The check reads grade by reference. Raising it later changes how the server judges the same
    // member, without a new logon.
    m_Chat->SetGuildGradeCheck(
        [&grade](std::uint64_t, std::int64_t guildSeq) { return guildSeq == 7 ? grade : 0; });
    NetManager* net = MakeManager();
    net->Connect_ChatGuild();
    ASSERT_TRUE(InRoom("guild 127.0.0.3 room 7"));
    ASSERT_TRUE(RunUntil([&] { return m_Chat->LogonCount(m_Chat->GuildServer()) == 1; }));
    net->RequestUserDeportation(44);
    RunUntil([] { return false; }, 30);
    EXPECT_TRUE(m_Chat->Deportations().empty()) << "an ordinary member expels no one";
    grade = static_cast<std::int32_t>(NGuildGrade::SubMaster);
    net->RequestUserDeportation(44);
    ASSERT_TRUE(RunUntil([&] { return !m_Chat->Deportations().empty(); }));
    EXPECT_EQ(m_Chat->Deportations()[0].room, 7);
    // The guild number serves as the room, and the expelled user's number arrives as text.
    EXPECT_EQ(m_Chat->Deportations()[0].userNo, "44");
    RunUntil([] { return false; }, 30);
    EXPECT_EQ(guild->m_GuildSeq, 7u) << "the notice is the expelled member's, not the sub-master's";
    EXPECT_TRUE(net->IsConnect_Guild());
}

// A burst within every bound is handed over a bounded number of calls a frame, every call in its turn.
TEST_F(NetManagerTest, ABurstIsHandedOverABoundedNumberOfCallsAFrame) {
    m_Chat->SetFault(0, ChatFault::Burst);
    std::size_t heard = 0;
    // Adds one for each line whose nickname is "flood", the name the burst's lines carry, so other
    // chat does not count.
    NChatHooks::OnChat.Add([&heard](const tsChatData& line, bool) { heard += line.nick_name == "flood"; });
    NetManager* net = MakeManager();
    net->Connect_ChatCommunity();
    std::size_t most = 0;
    // Ends when the whole burst has been heard or after 2000 frames, so lost lines fail the count
    // below and do not hang the test.
    for (int frame = 0; frame < 2000 && heard < ChatServer::kBurstLines; ++frame) {
        const std::size_t before = heard;
        eng::testing::RunFrames(1);
        most = std::max(most, heard - before);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(heard, static_cast<std::size_t>(ChatServer::kBurstLines));
    // Equal and not merely at most: the busiest frame has to reach the limit, which shows that the
    // burst was large enough to be held back, and no frame may pass it.
    EXPECT_EQ(most, eng::RpcLimits{}.maxCallsPerFrame);
    EXPECT_TRUE(net->IsConnect());
}

// In lock-step, a server that answers nothing holds one frame for its bound and no more: the later frames go
// on without waiting (told once in the log).
TEST_F(NetManagerTest, InLockStepASilentServerHoldsNoLaterFrame) {
    eng::Settings::Main().SetFloat(NetManager::kStallSetting, 0.3f);
    // The switch is static and not a setting of one manager, so it is thrown before the manager
    // exists.
    eng::RpcClient::SetLockStep(true);
    m_Chat->SetFault(0, ChatFault::Silent);
    eng::testing::LogCapture log;
    NetManager* net = MakeManager();
    net->Connect_ChatCommunity();
    // The frames run without the sleep of RunUntil, since in lock-step the client itself waits for
    // the server.
    eng::testing::RunFrames(40);
    std::size_t told = 0;
    for (const auto& line : log.Lines()) {
        // Counts the message instead of only looking for it, because a second one would mean that
        // a later frame had waited as well.
        told += line.text.find("frames no longer wait for it") != std::string::npos;
    }
    EXPECT_EQ(told, 1u);
    EXPECT_TRUE(net->IsConnect());
}

TEST_F(NetManagerTest, NoSecretOfTheLogonReachesTheLog) {
    // The capture starts before the manager is made, so its first frame is covered too. The full
    // server then leads the client through both servers, which puts more of the connection's log
    // lines under the check.
    eng::testing::LogCapture log;
    m_Chat->SetFault(0, ChatFault::Full);
    NetManager* net = MakeManager();
    net->Connect_ChatCommunity();
    ASSERT_TRUE(InRoom("community 127.0.0.2 room 501"));
    const ChatLogonSecrets secrets = ChatLogonSecrets::Test();
    // Four values are looked for in every line: the password, the key, the iv and the secret half
    // of the session key. The user number is left out, as it may be shown.
    for (const auto& line : log.Lines()) {
        for (const std::string& secret :
             {secrets.password, secrets.key, secrets.iv, std::string("0f3c-secret")}) {
            EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
        }
    }
    // Kept in the protected store, whose stored form is enciphered.
    EXPECT_EQ(eng::Settings::Protected().StoredForm(NetManager::kPasswordSetting).find(secrets.password),
              std::string::npos);
}

TEST_F(NetManagerTest, InLockStepAnAnswerComesInTheFrameAfterItsRequest) {
    eng::RpcClient::SetLockStep(true);
    NetManager* net = MakeManager();
    std::vector<std::int64_t> roomFrames;
    // This listener records the frame number of each room. It captures locals of the test, so it
    // is removed again before they go.
    const int listener = NetManager::AddRoomListener(
        [&](bool, const std::string&, std::int64_t) { roomFrames.push_back(eng::Time::FrameCount()); });
    net->Connect_ChatCommunity();
    const std::int64_t connectFrame = eng::Time::FrameCount();
    // The join in the next frame (its logon goes out there), the room in the one after.
    eng::testing::RunFrames(1);
    EXPECT_TRUE(net->IsConnect());
    EXPECT_TRUE(roomFrames.empty());
    eng::testing::RunFrames(1);
    ASSERT_EQ(roomFrames.size(), 1u);
    // If the connect was called in frame 10, the join is done in frame 11 and the room comes in
    // frame 12, neither sooner nor later.
    EXPECT_EQ(roomFrames[0], connectFrame + 2);
    // A line sent now comes back in the very next frame, however fast the server was.
    ASSERT_TRUE(net->Chat("Nova", 0, 0, "step", 0, kKey, 0, ""));
    // The sleep gives the server ample time to answer while no frame runs. The store must still be
    // empty afterwards, because an answer is handed over only within a frame.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(m_Store->ChatDatas().empty());
    eng::testing::RunFrames(1);
    ASSERT_EQ(m_Store->ChatDatas().size(), 1u);
    EXPECT_EQ(m_Store->ChatDatas()[0]->chat, "step");
    NetManager::RemoveRoomListener(listener);
    eng::RpcClient::SetLockStep(false);
}

// Needs no server and no fixture, since the number is cut from the key by a static function.
TEST(NetManagerUserSeqTest, OnlyTheUserNumberOfAKeyLeaves) {
    struct Case {
        const char* given;
        const char* sent;
    };
    // What stands before the colon is sent only if it is a number, and a bare number passes whole.
    // "abc" and ":abc" have none, so nothing is sent and no part of the key slips out in its
    // place.
    const Case cases[] = {{"12:abc", "12"}, {"12", "12"}, {"", ""}, {"abc", ""}, {":abc", ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(NetManager::UserSeqOf(c.given), c.sent) << c.given;
    }
}

}  // namespace
