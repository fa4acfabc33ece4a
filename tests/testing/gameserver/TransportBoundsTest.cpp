// The game stand-in's transport under careless and hostile peers: a body over the limit is refused with 413
// before it is read, the requests kept for tests stay within their ring however many large bodies come, a
// real login is answered while slow peers drip their headers a byte at a time and idle connections wait (they
// hold no worker), a POST's answer takes no range, and a stop lets go of a connection mid-request.
#include "client/data/NSecurityData.h"
#include "engine/crypto/Aes256.h"
#include "testing/gameserver/AccountBudget.h"
#include "testing/gameserver/GameServer.h"
#include "testing/gameserver/transport/GuardedHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <httplib.h>
#undef NO_DATA

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using testing_gameserver::GameServer;
using testing_gameserver::GuardedHttpServer;
using testing_gameserver::RequestRing;

// A loopback connection, from `from` when given: 127.0.0.2, 127.0.0.3, ... are loopback addresses of their
// own on Linux, so that a test makes peers the server tells apart by their source address.
int Connect(int port, const char* from = nullptr) {
    const int sock = ::socket(AF_INET, SOCK_STREAM, 0);
    if (from != nullptr) {
        sockaddr_in source{};
        source.sin_family = AF_INET;
        ::inet_pton(AF_INET, from, &source.sin_addr);
        if (::bind(sock, reinterpret_cast<sockaddr*>(&source), sizeof source) != 0) {
            ::close(sock);
            return -1;
        }
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(sock, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(sock);
        return -1;
    }
    // A generous bound, so that a fault shows as a failed read rather than a hung test.
    timeval wait{30, 0};
    ::setsockopt(sock, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    return sock;
}

// What the server answered on the connection, read until it closes (or the read's bound).
std::string ReadAll(int sock) {
    std::string answer;
    char buffer[4096];
    ssize_t got = 0;
    while ((got = ::recv(sock, buffer, sizeof buffer, 0)) > 0) {
        answer.append(buffer, static_cast<std::size_t>(got));
    }
    return answer;
}

// What the server answers to these bytes, read until it closes.
std::string RawAnswer(int port, const std::string& bytes, const char* from = nullptr) {
    const int sock = Connect(port, from);
    if (sock < 0) {
        return {};
    }
    ::send(sock, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    std::string answer = ReadAll(sock);
    ::close(sock);
    return answer;
}

class TransportBoundsTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::optional<NSecurityData> security =
            NSecurityData::LoadFile("samples/Security/NSecurityData.json");
        ASSERT_TRUE(security);
        m_Security = *security;
        m_Server = std::make_unique<GameServer>(m_Security);
        ASSERT_TRUE(m_Server->Start());
        const std::string base = m_Server->BaseUrl();
        m_Port = std::stoi(base.substr(base.rfind(':') + 1));
    }

    // A real login through the transport: true when its answer carries a session key.
    // `seconds`: how long the answer is waited for (the client's service-info query waits 3 s).
    bool LogsIn(const std::string& socialId, int seconds = 30) const {
        httplib::Client client("127.0.0.1", m_Port);
        client.set_read_timeout(seconds, 0);
        const std::string body =
            *eng::Aes256::EncryptText("{\"social_id\":\"" + socialId + "\"}", m_Security.key, m_Security.iv);
        const httplib::Result answer = client.Post("/api/UserLogin", body, "application/json");
        if (!answer || answer->status != 200) {
            return false;
        }
        const std::size_t from = answer->body.find(":\"") + 2;
        const std::string data = answer->body.substr(from, answer->body.rfind('"') - from);
        const std::string json = eng::Aes256::DecryptText(data, m_Security.key, m_Security.iv).value_or("");
        return json.find("\"session_key\":\"") != std::string::npos;
    }

    // The status line's first 12 bytes of a login sent from `from`.
    std::string LoginStatusFrom(const std::string& socialId, const char* from) const {
        const std::string body =
            *eng::Aes256::EncryptText("{\"social_id\":\"" + socialId + "\"}", m_Security.key, m_Security.iv);
        const std::string answer =
            RawAnswer(m_Port,
                      "POST /api/UserLogin HTTP/1.1\r\nHost: stand-in\r\nContent-Type: application/json\r\n"
                      "Content-Length: " +
                          std::to_string(body.size()) + "\r\n\r\n" + body,
                      from);
        return answer.substr(0, 12);
    }

    NSecurityData m_Security;
    std::unique_ptr<GameServer> m_Server;
    int m_Port = 0;
};

TEST_F(TransportBoundsTest, ABodyOverTheLimitIsRefusedWith413BeforeItIsSent) {
    const std::size_t limit = m_Server->BodyLimit();
    struct Case {
        const char* what;
        std::string headers;
        const char* status;
    };
    const Case cases[] = {
        {"one byte over the limit, announced and never sent",
         "Content-Length: " + std::to_string(limit + 1) + "\r\n", "HTTP/1.1 413"},
        {"300 MB announced", "Content-Length: 300000000\r\n", "HTTP/1.1 413"},
        {"asked with Expect: 100-continue", "Content-Length: 300000000\r\nExpect: 100-continue\r\n",
         "HTTP/1.1 413"},
        {"no declared length", "Transfer-Encoding: chunked\r\n", "HTTP/1.1 411"},
        {"a length that does not read", "Content-Length: 12ab\r\n", "HTTP/1.1 411"},
    };
    for (const Case& c : cases) {
        const std::string answer =
            RawAnswer(m_Port, "POST /api/UserLogin HTTP/1.1\r\nHost: stand-in\r\n" + c.headers + "\r\n");
        EXPECT_EQ(answer.substr(0, 12), c.status) << c.what;
    }
    EXPECT_EQ(m_Server->PostCount("UserLogin"), 0u) << "no refused body reaches a family";
    EXPECT_EQ(m_Server->RefusedBodies(), std::size(cases));

    // A body at the limit is read and answered.
    const std::string atLimit(limit, 'A');
    const std::string answer = RawAnswer(
        m_Port, "POST /api/UserLogin HTTP/1.1\r\nHost: stand-in\r\nContent-Length: " + std::to_string(limit) +
                    "\r\n\r\n" + atLimit);
    EXPECT_EQ(answer.substr(0, 12), "HTTP/1.1 200");
    EXPECT_EQ(m_Server->PostCount("UserLogin"), 1u);
}

TEST_F(TransportBoundsTest, TheRequestsKeptStayInTheirRingAfter500LargeBodies) {
    httplib::Client client("127.0.0.1", m_Port);
    const std::string body(m_Server->BodyLimit() - 16, 'B');
    for (int i = 0; i < 500; ++i) {
        const httplib::Result answer = client.Post("/api/UserLogin", body, "application/json");
        ASSERT_TRUE(answer && answer->status == 200) << i;
    }
    EXPECT_EQ(m_Server->PostCount("UserLogin"), 500u) << "the counts go on past the ring";
    EXPECT_LE(m_Server->RequestBytesKept(), RequestRing::kBytes + body.size() + 256);
    EXPECT_LT(m_Server->Requests().size(), 500u);
    ASSERT_FALSE(m_Server->Requests().empty());
    EXPECT_EQ(m_Server->Requests().back().body, body) << "the newest is kept";

    // A program keeps none.
    m_Server->SetRequestsKept(0);
    EXPECT_TRUE(m_Server->Requests().empty());
    EXPECT_TRUE(LogsIn("after-the-bodies"));
    EXPECT_TRUE(m_Server->Requests().empty());
    EXPECT_EQ(m_Server->PostCount("UserLogin"), 501u);
}

testing_gameserver::ReceivedRequest Posted(std::string packet, std::string body = {}) {
    testing_gameserver::ReceivedRequest request;
    request.packet = std::move(packet);
    request.body = std::move(body);
    return request;
}

TEST(RequestRingTest, KeepsTheNewestWithinItsCountAndBytesAndBoundsTheNamesItCounts) {
    RequestRing ring(3, 100);
    for (int i = 0; i < 10; ++i) {
        ring.Add(Posted("Small", std::string(40, 'x')));
    }
    EXPECT_EQ(ring.Size(), 2u) << "a third would pass the bytes";
    ring.Add(Posted("Large", std::string(500, 'y')));
    ASSERT_EQ(ring.Size(), 1u) << "the newest is kept alone over the bytes";
    EXPECT_EQ(ring.Requests().back().packet, "Large");
    for (std::size_t i = 0; i < RequestRing::kCountedNames + 10; ++i) {
        ring.Add(Posted("Invented" + std::to_string(i)));
    }
    ring.Add(Posted("Small"));
    ring.Add(Posted(std::string(RequestRing::kNameLength + 1, 'L')));
    EXPECT_EQ(ring.PostCount("Small"), 11u) << "a name counted before goes on counting";
    EXPECT_EQ(ring.PostCount("Invented0"), 1u);
    EXPECT_EQ(ring.PostCount("Invented" + std::to_string(RequestRing::kCountedNames)), 0u);
    EXPECT_EQ(ring.PostCount(std::string(RequestRing::kNameLength + 1, 'L')), 0u);
    ring.SetKept(0);
    EXPECT_EQ(ring.Size(), 0u);
    EXPECT_EQ(ring.Bytes(), 0u);
}

// Forty peers send their headers a byte at a time and a hundred connections send nothing: the workers they
// hold are let go at the request's deadline and others serve meanwhile, so a real login is answered (the
// library's read timeout, which starts again at every byte, left it unanswered).
TEST_F(TransportBoundsTest, ALoginIsAnsweredWhileSlowPeersDripAndIdleOnesWait) {
    std::vector<int> slow;
    for (int i = 0; i < 140; ++i) {
        slow.push_back(Connect(m_Port));
        ASSERT_GE(slow.back(), 0);
    }
    std::atomic<bool> dripping{true};
    std::thread drip([&] {
        const std::string header = "POST /api/UserLogin HTTP/1.1\r\nHost: stand-in\r\nX-Slow: ";
        for (std::size_t at = 0; dripping; ++at) {
            for (std::size_t i = 0; i < 40; ++i) {
                const char byte = at < header.size() ? header[at] : 'x';
                ::send(slow[i], &byte, 1, MSG_NOSIGNAL);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_TRUE(LogsIn("among-the-slow"));
    dripping = false;
    drip.join();
    for (int sock : slow) {
        ::close(sock);
    }
}

// A small server of the transport answering "pong" at /ping, listening on its own thread.
struct PingServer {
    // `routes` adds a test's own handlers before the server listens.
    explicit PingServer(GuardedHttpServer::Limits limits,
                        const std::function<void(GuardedHttpServer&)>& routes = {})
        : server("small stand-in", limits) {
        server.Get("/ping", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("pong", "text/plain");
        });
        if (routes) {
            routes(server);
        }
        port = server.Bind("127.0.0.1", 0);
        if (port > 0) {
            listening = std::thread([this] { server.listen_after_bind(); });
        }
    }
    ~PingServer() { Stop(); }
    void Stop() {
        server.Stop();
        if (listening.joinable()) {
            listening.join();
        }
    }

    GuardedHttpServer server;
    int port = -1;
    std::thread listening;
};

// More idle connections than the pool's workers and queue hold: the ones that waited longest are closed
// unread, so the newest, a live request, is served (closing the newest closed it instead).
TEST(GuardedHttpServerTest, PastItsQueueTheServerShedsTheOldestConnection) {
    GuardedHttpServer::Limits limits;
    limits.workers = 2;
    limits.queued = 4;
    PingServer ping(limits);
    GuardedHttpServer& server = ping.server;
    const int port = ping.port;
    ASSERT_GT(port, 0);
    std::vector<int> idle;
    for (int i = 0; i < 20; ++i) {
        idle.push_back(Connect(port));
    }
    const std::string answer = RawAnswer(port, "GET /ping HTTP/1.1\r\nHost: stand-in\r\n\r\n");
    EXPECT_EQ(answer.substr(0, 12), "HTTP/1.1 200");
    EXPECT_GE(server.Shed(), 14u);
    ping.Stop();
    for (int sock : idle) {
        ::close(sock);
    }
}

// A stop that comes before the listening thread runs (a start given up at once, a signal during it) still
// ends that thread as soon as it starts: it used to wait for connections for ever, and its owner's join with
// it.
TEST(GuardedHttpServerTest, AStopBeforeTheListeningThreadRunsEndsThatThread) {
    GuardedHttpServer server("small stand-in");
    ASSERT_GT(server.Bind("127.0.0.1", 0), 0);
    server.Stop();
    std::promise<bool> listened;
    std::future<bool> ended = listened.get_future();
    std::thread listening([&] { listened.set_value(server.listen_after_bind()); });
    const bool endedAtOnce = ended.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    EXPECT_TRUE(endedAtOnce) << "the listening thread still waits for connections";
    if (!endedAtOnce) {
        // Running now: this stop reaches it, so that the case ends.
        server.Stop();
    }
    listening.join();
}

// The descriptors of this process listening on the port.
std::vector<int> ListeningOn(int port) {
    std::vector<int> found;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        const int fd = std::atoi(entry.path().filename().c_str());
        int accepting = 0;
        socklen_t size = sizeof accepting;
        sockaddr_in address{};
        socklen_t addressSize = sizeof address;
        if (::getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &accepting, &size) == 0 && accepting != 0 &&
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &addressSize) == 0 &&
            address.sin_family == AF_INET && ntohs(address.sin_port) == port) {
            found.push_back(fd);
        }
    }
    return found;
}

// An accept error the library does not wait out ends its accept loop and closes the socket: the server binds
// its port again and answers on, where it used to stay up without listening.
TEST(GuardedHttpServerTest, ALostListeningSocketIsBoundAgainOnItsPort) {
    GuardedHttpServer server("small stand-in");
    server.Get("/ping", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("pong", "text/plain");
    });
    const int port = server.Bind("127.0.0.1", 0);
    ASSERT_GT(port, 0);
    std::thread listening([&] { server.Listen(); });
    const auto answers = [port] {
        httplib::Client client("127.0.0.1", port);
        client.set_connection_timeout(std::chrono::seconds(1));
        const httplib::Result answer = client.Get("/ping");
        return answer && answer->status == 200 && answer->body == "pong";
    };
    EXPECT_TRUE(answers());
    const std::vector<int> sockets = ListeningOn(port);
    ASSERT_EQ(sockets.size(), 1u);
    // A shut listening socket fails the accept that waits on it.
    ::shutdown(sockets.front(), SHUT_RDWR);
    bool answered = false;
    for (int tries = 0; tries < 50 && !answered; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        answered = answers();
    }
    EXPECT_TRUE(answered) << "nothing listens on the port any more";
    EXPECT_EQ(server.Relistened(), 1u);
    EXPECT_EQ(ListeningOn(port).size(), 1u) << "one listening socket, the lost one closed";
    server.Stop();
    listening.join();
    EXPECT_TRUE(ListeningOn(port).empty());
}

TEST_F(TransportBoundsTest, AStopLetsGoOfAConnectionMidRequest) {
    const int sock = Connect(m_Port);
    ASSERT_GE(sock, 0);
    const std::string half = "POST /api/UserLogin HTTP/1.1\r\nContent-Length: 100\r\n\r\nhalf";
    ::send(sock, half.data(), half.size(), MSG_NOSIGNAL);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    m_Server->Stop();
    char byte = 0;
    EXPECT_LE(::recv(sock, &byte, 1, 0), 0) << "the connection is closed, not answered";
    ::close(sock);
}

// A POST's answer is a result of its own and takes no range: the login is answered whole (200), however many
// ranges it asks (1,000 turned a 3 KB request into a 3.87 MB answer).
TEST_F(TransportBoundsTest, APostAnswerTakesNoRange) {
    std::string thousand = "bytes=0-";
    for (int i = 1; i < 1000; ++i) {
        thousand += ",0-";
    }
    for (const std::string& range : {std::string("bytes=0-,0-"), std::string("bytes=0-3"), thousand}) {
        httplib::Client client("127.0.0.1", m_Port);
        const std::string body =
            *eng::Aes256::EncryptText("{\"social_id\":\"ranges\"}", m_Security.key, m_Security.iv);
        const httplib::Result answer =
            client.Post("/api/UserLogin", {{"Range", range}}, body, "application/json");
        ASSERT_TRUE(answer) << range.substr(0, 20);
        EXPECT_EQ(answer->status, 200) << range.substr(0, 20);
        EXPECT_FALSE(answer->has_header("Content-Range")) << range.substr(0, 20);
        EXPECT_LT(answer->body.size(), 8u * 1024) << range.substr(0, 20);
    }
}

// A connection holds a worker only once its request is whole: idle connections past the workers' number wait
// without one, and a request sent after them is answered (each used to hold a worker until its deadline).
TEST(GuardedHttpServerTest, IdleConnectionsHoldNoWorker) {
    GuardedHttpServer::Limits limits;
    limits.workers = 2;
    limits.requestDeadline = std::chrono::seconds(60);
    PingServer ping(limits);
    const int port = ping.port;
    ASSERT_GT(port, 0);
    std::vector<int> idle;
    for (int i = 0; i < 20; ++i) {
        idle.push_back(Connect(port));
        // Half of them send a part of their request.
        if (i % 2 == 1) {
            ::send(idle.back(), "GET /ping HT", 12, MSG_NOSIGNAL);
        }
    }
    httplib::Client client("127.0.0.1", port);
    client.set_read_timeout(10, 0);
    const httplib::Result answer = client.Get("/ping");
    EXPECT_TRUE(answer && answer->body == "pong");
    // A request that asks before its body is told to go on without a worker, once, and then answered.
    const int asking = Connect(port);
    const std::string head = "GET /ping HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 3\r\n\r\n";
    ::send(asking, head.data(), head.size(), MSG_NOSIGNAL);
    char buffer[4096];
    const ssize_t told = ::recv(asking, buffer, sizeof buffer, 0);
    EXPECT_EQ(std::string(buffer, static_cast<std::size_t>(std::max<ssize_t>(told, 0))),
              "HTTP/1.1 100 Continue\r\n\r\n");
    ::send(asking, "abc", 3, MSG_NOSIGNAL);
    std::string rest;
    for (ssize_t got = 0; (got = ::recv(asking, buffer, sizeof buffer, 0)) > 0;) {
        rest.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(asking);
    EXPECT_EQ(rest.substr(0, 12), "HTTP/1.1 200");
    EXPECT_EQ(rest.find("100 Continue"), std::string::npos);
    ping.Stop();
    for (int sock : idle) {
        ::close(sock);
    }
}

// Fifty idle connections a second (opened, nothing sent) for three seconds, more than the workers of the game
// stand-in: new clients' logins are answered meanwhile (15 a second kept every new client out).
TEST_F(TransportBoundsTest, LoginsAreAnsweredWhile50IdleConnectionsASecondArrive) {
    std::atomic<bool> opening{true};
    std::vector<int> idle;
    std::thread opener([&] {
        for (int i = 0; i < 150 && opening; ++i) {
            idle.push_back(Connect(m_Port));
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(LogsIn("among-the-idle-" + std::to_string(i), 3)) << i;
    }
    opening = false;
    opener.join();
    for (int sock : idle) {
        ::close(sock);
    }
}

// A request line ended by a bare LF is answered 400 at once (the gatherer waited for an end of headers that
// never came, and the connection went unanswered at its deadline); one whose headers pass their bound is
// answered 431 at once rather than read on.
TEST(GuardedHttpServerTest, ARequestTheLibraryCannotReadIsAnsweredAtOnce) {
    GuardedHttpServer::Limits limits;
    limits.requestDeadline = std::chrono::seconds(60);
    limits.headerBytes = 1024;
    PingServer ping(limits);
    ASSERT_GT(ping.port, 0);
    struct Case {
        const char* what;
        std::string bytes;
        const char* status;
    };
    const Case cases[] = {
        {"a bare LF after the request line", "GET /ping HTTP/1.1\nHost: stand-in\n\n", "HTTP/1.1 400"},
        {"a bare LF and nothing after it", "GET /ping HTTP/1.1\n", "HTTP/1.1 400"},
        {"headers past their bound", "GET /ping HTTP/1.1\r\nX-Long: " + std::string(2000, 'a'),
         "HTTP/1.1 431"},
        {"a request line ended by CR LF", "GET /ping HTTP/1.1\r\nHost: stand-in\r\n\r\n", "HTTP/1.1 200"},
    };
    for (const Case& c : cases) {
        const int sock = Connect(ping.port);
        ASSERT_GE(sock, 0);
        timeval wait{10, 0};
        ::setsockopt(sock, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        ::send(sock, c.bytes.data(), c.bytes.size(), MSG_NOSIGNAL);
        // The peer keeps its side open: only an answer ends the read before its bound.
        char head[12] = {};
        const ssize_t got = ::recv(sock, head, sizeof head, MSG_WAITALL);
        ::close(sock);
        EXPECT_EQ(std::string(head, static_cast<std::size_t>(std::max<ssize_t>(got, 0))), c.status) << c.what;
    }
}

// One peer's idle connections past its own bound: its oldest are answered busy (503) and closed, while
// another peer's request, and the same peer's newest, are served. Before, the bound was the server's alone,
// and one peer holding 1,100 idle connections took every descriptor and held every other peer's login.
TEST(GuardedHttpServerTest, PastItsOwnBoundAPeersOldestConnectionsAreAnsweredBusy) {
    GuardedHttpServer::Limits limits;
    limits.peerQueued = 8;
    limits.requestDeadline = std::chrono::seconds(60);
    PingServer ping(limits);
    ASSERT_GT(ping.port, 0);
    std::vector<int> idle;
    for (int i = 0; i < 20; ++i) {
        idle.push_back(Connect(ping.port, "127.0.0.2"));
        ASSERT_GE(idle.back(), 0) << "127.0.0.2 is a loopback address";
    }
    const std::string ping200 = "GET /ping HTTP/1.1\r\nHost: stand-in\r\n\r\n";
    EXPECT_EQ(RawAnswer(ping.port, ping200, "127.0.0.3").substr(0, 12), "HTTP/1.1 200");
    EXPECT_EQ(RawAnswer(ping.port, ping200, "127.0.0.2").substr(0, 12), "HTTP/1.1 200");
    // The 12 oldest went at the 20th connection, and one more for the request of the same peer.
    for (std::size_t i = 0; i < idle.size(); ++i) {
        if (i < 13) {
            EXPECT_EQ(ReadAll(idle[i]).substr(0, 12), "HTTP/1.1 503") << i;
        }
        ::close(idle[i]);
    }
    EXPECT_EQ(ping.server.ShedOfPeer(), 13u);
    EXPECT_EQ(ping.server.Shed(), 13u);
}

// A route "/hold" that counts the requests it holds and answers each once `released` is set.
std::function<void(GuardedHttpServer&)> HoldRoute(std::atomic<bool>& released, std::atomic<int>& held) {
    return [&released, &held](GuardedHttpServer& server) {
        server.Get("/hold", [&released, &held](const httplib::Request&, httplib::Response& response) {
            ++held;
            while (!released) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            response.set_content("held", "text/plain");
        });
    };
}

// One peer's requests that hold their workers (answers nobody reads, here a handler that waits) hold at most
// its share of them: another peer's request is served meanwhile. 100 peers that never read a 20 MB bundle
// held every worker of the resource host to the answer's deadline.
TEST(GuardedHttpServerTest, APeerHoldsNoMoreThanItsShareOfTheWorkers) {
    GuardedHttpServer::Limits limits;
    limits.workers = 4;
    limits.peerWorkers = 2;
    std::atomic<bool> released{false};
    std::atomic<int> held{0};
    PingServer ping(limits, HoldRoute(released, held));
    ASSERT_GT(ping.port, 0);
    std::vector<int> holders;
    const std::string hold = "GET /hold HTTP/1.1\r\nHost: stand-in\r\n\r\n";
    for (int i = 0; i < 6; ++i) {
        holders.push_back(Connect(ping.port, "127.0.0.2"));
        ::send(holders.back(), hold.data(), hold.size(), MSG_NOSIGNAL);
    }
    while (held < 2) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    const int other = Connect(ping.port, "127.0.0.3");
    timeval wait{5, 0};
    ::setsockopt(other, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    const std::string ping200 = "GET /ping HTTP/1.1\r\nHost: stand-in\r\n\r\n";
    ::send(other, ping200.data(), ping200.size(), MSG_NOSIGNAL);
    char head[12] = {};
    const ssize_t got = ::recv(other, head, sizeof head, MSG_WAITALL);
    EXPECT_EQ(std::string(head, static_cast<std::size_t>(std::max<ssize_t>(got, 0))), "HTTP/1.1 200");
    EXPECT_EQ(held.load(), 2) << "the peer's other requests wait for its share";
    released = true;
    ::close(other);
    for (int sock : holders) {
        EXPECT_EQ(ReadAll(sock).substr(0, 12), "HTTP/1.1 200") << "each is served in its turn";
        ::close(sock);
    }
}

// A peer's budget of new accounts: a burst at once, then the refill, each peer on its own.
TEST(AccountBudgetTest, APeerMakesItsBurstThenItsRefillAndOthersTheirOwn) {
    testing_gameserver::AccountBudget budget(3.0, 0.5);
    struct Case {
        const char* peer;
        std::size_t count;
        double now;
        bool taken;
    };
    const Case cases[] = {
        {"127.0.0.2", 2, 0.0, true},    {"127.0.0.2", 1, 0.0, true},   {"127.0.0.2", 1, 0.0, false},
        {"127.0.0.3", 3, 0.0, true},    {"127.0.0.2", 1, 1.0, false},  {"127.0.0.2", 1, 2.0, true},
        {"127.0.0.2", 4, 100.0, false}, {"127.0.0.2", 3, 100.0, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(budget.Take(c.peer, c.count, c.now), c.taken)
            << c.peer << " " << c.count << " at " << c.now;
    }
}

// Past its budget of new accounts a peer's login that would make one is answered busy (503) and undone,
// while its known accounts still log in and another peer makes its own: one peer made 10,000 accounts in
// under 5 s, kept for good.
TEST_F(TransportBoundsTest, APeerPastItsBudgetOfNewAccountsIsAnsweredBusyAndNothingIsKept) {
    m_Server->SetAccountBudget(3.0, 0.0);
    const std::size_t before = m_Server->AccountCount();
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(LoginStatusFrom("flood-" + std::to_string(i), "127.0.0.2"),
                  i < 3 ? "HTTP/1.1 200" : "HTTP/1.1 503")
            << i;
    }
    EXPECT_EQ(LoginStatusFrom("flood-0", "127.0.0.2"), "HTTP/1.1 200") << "a known account makes none";
    EXPECT_EQ(LoginStatusFrom("another-peer", "127.0.0.3"), "HTTP/1.1 200");
    EXPECT_EQ(m_Server->AccountCount(), before + 4);
    EXPECT_FALSE(m_Server->FindAccount("flood-4"));
    EXPECT_EQ(m_Server->RefusedPastAccountBudget(), 2u);
}

// The connections not yet served stay within a quarter of the descriptor table, so that peers, however many
// addresses they come from, never take its last descriptors.
TEST(GuardedHttpServerTest, TheConnectionsNotYetServedStayWithinAQuarterOfTheDescriptors) {
    rlimit table{};
    ::getrlimit(RLIMIT_NOFILE, &table);
    const rlimit small{400, table.rlim_max};
    ::setrlimit(RLIMIT_NOFILE, &small);
    const GuardedHttpServer server("small stand-in");
    ::setrlimit(RLIMIT_NOFILE, &table);
    EXPECT_EQ(server.GetLimits().queued, 100u);
    EXPECT_EQ(server.GetLimits().peerQueued, 100u);
    const GuardedHttpServer roomy("roomy stand-in");
    EXPECT_EQ(roomy.GetLimits().queued, std::min<std::size_t>(1024, table.rlim_cur / 4));
}

// Past the server's own bound the peer holding the most pays: another peer's whole request waiting for a
// worker stays, where the oldest of all went (a flood re-opening its connections made that request the
// oldest, answered busy).
TEST(GuardedHttpServerTest, PastTheServersBoundThePeerHoldingTheMostPays) {
    GuardedHttpServer::Limits limits;
    limits.workers = 1;
    limits.queued = 6;
    limits.requestDeadline = std::chrono::seconds(60);
    std::atomic<bool> released{false};
    std::atomic<int> held{0};
    PingServer ping(limits, HoldRoute(released, held));
    ASSERT_GT(ping.port, 0);
    const std::string hold = "GET /hold HTTP/1.1\r\nHost: stand-in\r\n\r\n";
    const int holder = Connect(ping.port, "127.0.0.4");
    ::send(holder, hold.data(), hold.size(), MSG_NOSIGNAL);
    while (held < 1) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // The one worker is held: this request waits, whole, the oldest of those not yet served.
    const int waiting = Connect(ping.port, "127.0.0.3");
    const std::string ping200 = "GET /ping HTTP/1.1\r\nHost: stand-in\r\n\r\n";
    ::send(waiting, ping200.data(), ping200.size(), MSG_NOSIGNAL);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    std::vector<int> flood;
    for (int i = 0; i < 12; ++i) {
        flood.push_back(Connect(ping.port, "127.0.0.2"));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    released = true;
    EXPECT_EQ(ReadAll(waiting).substr(0, 12), "HTTP/1.1 200");
    EXPECT_EQ(ReadAll(holder).substr(0, 12), "HTTP/1.1 200");
    EXPECT_EQ(ping.server.Shed(), 7u) << "the flood's 7 oldest";
    for (int sock : flood) {
        ::close(sock);
    }
    ::close(waiting);
    ::close(holder);
}

}  // namespace
