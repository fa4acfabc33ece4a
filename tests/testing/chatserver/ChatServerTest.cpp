// The stand-in chat servers against careless and hostile peers played at the level of the bytes: every bound
// a peer can push on (write queues, history, rate, size, deadlines, guild rooms, gain lines, the accept loop)
// is crossed and holds.
#include "client/model/social/tsChatData.h"
#include "client/net/packets/social/ChatResultCode.h"
#include "client/net/packets/social/NetManager.h"
#include "engine/rpc/RpcFrame.h"
#include "engine/testing/Testing.h"
#include "testing/chatserver/ChatPeer.h"
#include "testing/chatserver/ChatServer.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fcntl.h>
#include <chrono>
#include <climits>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using testing_chatserver::ChatDrop;
using testing_chatserver::ChatLogonSecrets;
using testing_chatserver::ChatPeer;
using testing_chatserver::ChatServer;

constexpr std::int64_t kGuild = 1001;

// Session keys "key-N" belong to account N.
std::optional<std::uint64_t> AccountOfKey(const std::string& key) {
    if (key.rfind("key-", 0) != 0) {
        return std::nullopt;
    }
    return std::stoull(key.substr(4));
}

// Waits on the wall clock for what the server's own thread does.
bool Within(double seconds, const std::function<bool()>& condition) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > until) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

class ChatServerTest : public ::testing::Test {
protected:
    void Start(ChatServer::Limits limits = {}) {
        m_Chat = std::make_unique<ChatServer>(ChatLogonSecrets::Test(), AccountOfKey, limits);
        ASSERT_TRUE(m_Chat->Start({"127.0.0.1"}, "127.0.0.3"));
    }
    void TearDown() override {
        if (m_Chat) {
            m_Chat->Stop();
        }
    }
    // A peer of that account signed on to the community server (or the guild server's room).
    std::unique_ptr<ChatPeer> SignedOn(std::uint64_t account, std::int64_t guildRoom = 0) {
        auto peer = std::make_unique<ChatPeer>();
        EXPECT_TRUE(peer->Connect(guildRoom ? "127.0.0.3" : "127.0.0.1", m_Chat->Port()));
        EXPECT_TRUE(peer->Logon(ChatLogonSecrets::Test(), guildRoom, "key-" + std::to_string(account)));
        peer->Read(5.0);
        return peer;
    }
    static ChatServer::Limits Unpaced() {
        ChatServer::Limits limits;
        limits.linesPerSecond = 1e9;
        limits.lineBurst = 1e9;
        return limits;
    }

    std::unique_ptr<ChatServer> m_Chat;
};

// A member that reads nothing while the room talks: its queue stops at the bound, it is closed and named at
// warning, and the one who talks (and reads) stays. The history keeps its newest lines only.
TEST_F(ChatServerTest, AMemberThatDoesNotReadIsClosedAtItsQueuesBoundAndNamed) {
    ChatServer::Limits limits = Unpaced();
    limits.maxQueuedBytes = 64 * 1024;
    limits.heldLines = 16;
    eng::testing::LogCapture log;
    Start(limits);
    auto deaf = SignedOn(7);
    auto talker = SignedOn(8);
    ASSERT_EQ(deaf->LogonAnswer()->first, ChatResultCode::OK);
    // Far more than the kernel's buffers hold, so that the server's own queue must take the rest; the talker
    // reads its own lines back as a client does.
    for (int i = 0; i < 400'000 && m_Chat->Count(ChatDrop::SlowLink) == 0; ++i) {
        ASSERT_TRUE(talker->Chat(NChatType::Normal, "line " + std::to_string(i)));
        if (i % 16 == 15) {
            ASSERT_TRUE(talker->Read(5.0, static_cast<std::size_t>(i + 1)));
            EXPECT_LE(m_Chat->HeldNow().mostQueuedBytes, limits.maxQueuedBytes);
        }
    }
    ASSERT_TRUE(Within(10.0, [&] { return m_Chat->Count(ChatDrop::SlowLink) == 1; }));
    const ChatServer::Held held = m_Chat->HeldNow();
    EXPECT_LE(held.mostQueuedBytes, limits.maxQueuedBytes);
    EXPECT_EQ(held.lines, limits.heldLines);
    talker->Read(0.5);
    EXPECT_FALSE(talker->Closed());
    EXPECT_EQ(m_Chat->Rooms(0), (std::vector<std::int64_t>{1}));
    m_Chat->Stop();
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "(server 0, account 7) closed"));
    EXPECT_TRUE(log.Contains("(a peer that does not read)"));
}

// A sender past its burst has its lines dropped (counted, one warning a second), and closed with its reason
// after too many in a row; a line over the size bound is dropped whatever its rate.
TEST_F(ChatServerTest, ASenderPastItsRateIsDroppedThenClosedAndAnOversizedLineIsDropped) {
    ChatServer::Limits limits;
    limits.linesPerSecond = 0.001;
    limits.lineBurst = 5;
    limits.droppedBeforeClose = 20;
    limits.maxLineBytes = 256;
    eng::testing::LogCapture log;
    Start(limits);
    auto peer = SignedOn(7);
    ASSERT_TRUE(peer->Chat(NChatType::Normal, std::string(300, 'a')));
    for (int i = 0; i < 40; ++i) {
        peer->Chat(NChatType::Normal, "line " + std::to_string(i));
    }
    peer->Read(5.0, 100);
    EXPECT_TRUE(peer->Closed());
    EXPECT_EQ(peer->CloseReason(), "too many lines: the sender is over its rate");
    EXPECT_EQ(peer->Heard(), (std::vector<std::string>{"line 0", "line 1", "line 2", "line 3"}))
        << "the oversized line took a place of the burst and was dropped";
    EXPECT_EQ(m_Chat->Count(ChatDrop::OverSize), 1u);
    EXPECT_EQ(m_Chat->Count(ChatDrop::OverRate), 21u) << "20 dropped and the close";
    m_Chat->Stop();
    std::size_t told = 0;
    for (const auto& line : log.Lines()) {
        told += line.text.find("past the sender's rate was dropped") != std::string::npos;
    }
    EXPECT_EQ(told, 1u) << "the rest are counted";
    EXPECT_TRUE(log.Contains("more of \"OverRate\""));
}

// The rate is the account's, over all its links (one per link let an account send 19 lines in 5 s on one link
// and 950 on 50), and signing on anew does not refill it; past its bound of links signed on at once, the
// account's oldest link is released with its reason (3,000 links of one account were all taken). Another
// account keeps its own rate.
TEST_F(ChatServerTest, AnAccountsLinesAndLinksAreBoundedOverAllItsLinks) {
    ChatServer::Limits limits;
    limits.linesPerSecond = 0.001;
    limits.lineBurst = 6;
    limits.droppedBeforeClose = 1000;
    limits.linksPerAccount = 3;
    Start(limits);
    std::vector<std::unique_ptr<ChatPeer>> links;
    for (int i = 0; i < 3; ++i) {
        links.push_back(SignedOn(7));
        ASSERT_EQ(links.back()->LogonAnswer()->first, ChatResultCode::OK) << i;
    }
    auto listener = SignedOn(8);
    for (int round = 0; round < 4; ++round) {
        for (auto& link : links) {
            ASSERT_TRUE(link->Chat(NChatType::Normal, "line"));
        }
    }
    ASSERT_TRUE(listener->Read(5.0, 6));
    listener->Read(0.3);
    EXPECT_EQ(listener->HeardCount(), 6u) << "the burst of one account, whatever its links";
    EXPECT_EQ(m_Chat->Count(ChatDrop::OverRate), 6u);

    // A link made anew sends nothing more: the account's rate stays spent.
    links.erase(links.begin());
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    links.push_back(SignedOn(7));
    ASSERT_TRUE(links.back()->Chat(NChatType::Normal, "after signing on again"));
    ASSERT_TRUE(listener->Chat(NChatType::Normal, "another account's"));
    ASSERT_TRUE(listener->Read(5.0, 7));
    listener->Read(0.3);
    EXPECT_EQ(listener->HeardCount(), 7u);
    EXPECT_EQ(listener->Heard().back(), "another account's");

    // Past three links signed on at once, the oldest goes.
    links.push_back(SignedOn(7));
    links.push_back(SignedOn(7));
    ASSERT_TRUE(Within(5.0, [&] { return m_Chat->Count(ChatDrop::AccountLinks) == 2; }));
    links[0]->Read(2.0);
    links[1]->Read(2.0);
    EXPECT_TRUE(links[0]->Closed());
    EXPECT_EQ(links[0]->CloseReason(), "the account signed on again elsewhere");
    EXPECT_TRUE(links[1]->Closed());
    for (std::size_t i = 2; i < links.size(); ++i) {
        links[i]->Read(0.2);
        EXPECT_FALSE(links[i]->Closed()) << i;
    }
    EXPECT_EQ(m_Chat->Rooms(0).size(), 4u) << "signed on: three of account 7 and the listener";
}

// A link that keeps a deadline waiting is released: no hello, half a hello, no logon, half a frame, silence.
TEST_F(ChatServerTest, ALinkPastItsHelloLogonReadOrIdleDeadlineIsReleased) {
    ChatServer::Limits limits;
    limits.helloSeconds = 0.3;
    limits.readSeconds = 0.3;
    limits.idleSeconds = 0.6;
    Start(limits);
    const std::vector<std::uint8_t> hello =
        eng::RpcFrame::Hello(*eng::RpcGuid::Parse(NetManager::kVersionText));
    struct Case {
        const char* name;
        std::function<void(ChatPeer&)> act;
    };
    const std::uint8_t halfFrame[] = {0x40, 0x00, 0x00, 0x00, 0x01};
    const Case cases[] = {
        {"no hello", [](ChatPeer&) {}},
        {"half a hello", [&](ChatPeer& peer) { peer.SendRaw(std::span(hello).first(6)); }},
        {"no logon", [&](ChatPeer& peer) { peer.SendRaw(hello); }},
        {"half a frame",
         [&](ChatPeer& peer) {
             peer.SendRaw(hello);
             peer.Logon(ChatLogonSecrets::Test(), 0, "key-7");
             peer.SendRaw(halfFrame);
         }},
        {"silent after the logon",
         [&](ChatPeer& peer) {
             peer.SendRaw(hello);
             peer.Logon(ChatLogonSecrets::Test(), 0, "key-7");
         }},
    };
    std::uint64_t timedOut = 0;
    for (const Case& c : cases) {
        ChatPeer peer;
        ASSERT_TRUE(peer.Connect("127.0.0.1", m_Chat->Port(), false)) << c.name;
        c.act(peer);
        for (int i = 0; i < 3 && peer.Read(5.0); ++i) {
        }
        EXPECT_TRUE(peer.Closed()) << c.name;
        EXPECT_EQ(m_Chat->Count(ChatDrop::TimedOut), ++timedOut) << c.name;
        EXPECT_TRUE(Within(1.0, [&] { return m_Chat->HeldNow().links == 0; })) << c.name;
    }
}

// A guild's room takes its members only, checked at the logon; a member signs on.
TEST_F(ChatServerTest, AGuildRoomAdmitsItsMembersOnly) {
    Start();
    struct Case {
        const char* name;
        std::uint64_t account;
        bool withCheck;
        ChatResultCode result;
    };
    const Case cases[] = {
        {"a member", 7, true, ChatResultCode::OK},
        {"no member", 8, true, ChatResultCode::ERROR_ROOM_ID_INVALID},
        {"no check to ask", 7, false, ChatResultCode::ERROR_ROOM_ID_INVALID},
    };
    for (const Case& c : cases) {
        m_Chat->SetGuildGradeCheck(
            c.withCheck ? ChatServer::GuildGradeCheck([](std::uint64_t userNo, std::int64_t guildSeq) {
                return userNo == 7 && guildSeq == kGuild ? 5 : 0;
            })
                        : ChatServer::GuildGradeCheck());
        auto peer = SignedOn(c.account, kGuild);
        ASSERT_TRUE(peer->LogonAnswer()) << c.name;
        EXPECT_EQ(peer->LogonAnswer()->first, c.result) << c.name;
        const bool admitted = c.result == ChatResultCode::OK;
        EXPECT_EQ(m_Chat->Rooms(m_Chat->GuildServer()).size(), admitted ? 1u : 0u) << c.name;
        // A refused peer's line reaches no one.
        peer->Chat(NChatType::Guild, "hello");
        peer->Read(0.3, 1);
        EXPECT_EQ(peer->Heard().size(), admitted ? 1u : 0u) << c.name;
        peer.reset();
        Within(1.0, [&] { return m_Chat->Rooms(m_Chat->GuildServer()).empty(); });
    }
    EXPECT_EQ(m_Chat->Count(ChatDrop::NotMember), 2u);
}

// A gain line is relayed once for each gain the game server holds for the account, and dropped (counted)
// for any row, kind or count the account did not gain.
TEST_F(ChatServerTest, AGainLineIsRelayedOnlyForAGainTheAccountHolds) {
    Start();
    int held = 1;
    m_Chat->SetGainCheck([&held](std::uint64_t userNo, NChatType kind, std::uint32_t index) {
        const bool gained = userNo == 7 && kind == NChatType::GainCard && index == 100001 && held > 0;
        held -= gained ? 1 : 0;
        return gained;
    });
    auto peer = SignedOn(7);
    struct Line {
        NChatType kind;
        std::int32_t index;
    };
    const Line lines[] = {
        {NChatType::GainCard, 100001},      // the gain held: relayed
        {NChatType::GainCard, 100001},      // the same again: taken already
        {NChatType::GainItem, 100001},      // another kind
        {NChatType::GainCard, 2147483647},  // a row never gained
        {NChatType::GainCard, INT32_MIN},   // no row at all
        {NChatType::Normal, 0},             // not a gain: relayed
    };
    for (const Line& line : lines) {
        ASSERT_TRUE(peer->Chat(line.kind, "Shop", line.index));
    }
    peer->Read(5.0, 2);
    EXPECT_EQ(peer->Heard(), (std::vector<std::string>{"Shop", "Shop"}));
    ASSERT_EQ(m_Chat->Lines().size(), 2u);
    EXPECT_EQ(m_Chat->Lines()[0].chat_type, static_cast<std::uint8_t>(NChatType::GainCard));
    EXPECT_EQ(m_Chat->Lines()[1].chat_type, static_cast<std::uint8_t>(NChatType::Normal));
    EXPECT_EQ(m_Chat->Count(ChatDrop::UnheldGain), 4u);
}

std::size_t OpenDescriptors() {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        ++count;
    }
    return count;
}

// Out of descriptors, the accept fails; the listener tries again, and once descriptors are free a client is
// taken and signed on.
TEST_F(ChatServerTest, AnAcceptThatFailedForWantOfDescriptorsIsTriedAgain) {
    Start();
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &before), 0);
    rlimit low = before;
    low.rlim_cur = OpenDescriptors() + 6;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &low), 0);
    // Every descriptor taken, then one given to a client's socket: the server has none to accept it with.
    std::vector<int> taken;
    for (int i = 0; i < 64; ++i) {
        const int fd = ::open("/dev/null", O_RDONLY);
        if (fd < 0) {
            break;
        }
        taken.push_back(fd);
    }
    ASSERT_FALSE(taken.empty());
    ::close(taken.back());
    taken.back() = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(m_Chat->Port());
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(::connect(taken.back(), reinterpret_cast<const sockaddr*>(&to), sizeof to), 0);
    const bool failed = Within(5.0, [&] { return m_Chat->Count(ChatDrop::AcceptFailed) > 0; });
    for (const int fd : taken) {
        ::close(fd);
    }
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &before), 0);
    ASSERT_TRUE(failed);
    auto peer = SignedOn(7);
    ASSERT_TRUE(peer->LogonAnswer());
    EXPECT_EQ(peer->LogonAnswer()->first, ChatResultCode::OK);
}

}  // namespace
