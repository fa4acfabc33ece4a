// The resource host checks a requested path before it opens it: a regular file inside the pack is served;
// a named pipe, a device, a folder or a link out of the pack is refused as missing and holds no worker, so
// that a real bundle is still served after many such requests and a stop ends at once; a bundle that is
// there and cannot be opened now is answered busy (503), never missing.
#include "testing/gameserver/ResourceHost.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <httplib.h>
#undef NO_DATA

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using testing_host::ResourceHost;

class ResourceHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Pack = fs::temp_directory_path() / ("nclient-host-" + std::to_string(::getpid()));
        fs::remove_all(m_Pack);
        fs::create_directories(m_Pack / "Linux" / "folder.abdf");
        std::ofstream(m_Pack / "Linux" / "real.abdf", std::ios::binary) << "bundle bytes";
        std::ofstream(m_Pack / "outside.txt") << "not the host's";
        ASSERT_EQ(::mkfifo((m_Pack / "Linux" / "pipe.abdf").c_str(), 0600), 0);
        fs::create_symlink("/dev/zero", m_Pack / "Linux" / "zero.abdf");
        fs::create_directories(m_Pack / "served");
        fs::create_symlink(m_Pack / "outside.txt", m_Pack / "served" / "link.abdf");
        fs::create_symlink(m_Pack / "Linux" / "real.abdf", m_Pack / "served" / "inside.abdf");
        m_Host = std::make_unique<ResourceHost>((m_Pack / "served").string());
        m_LinuxHost = std::make_unique<ResourceHost>(m_Pack.string());
    }
    void TearDown() override {
        m_Host.reset();
        m_LinuxHost.reset();
        fs::remove_all(m_Pack);
    }
    static int Status(const ResourceHost& host, const std::string& path, std::string* body = nullptr) {
        httplib::Client client(host.BaseUrl());
        client.set_read_timeout(30, 0);
        const httplib::Result answer = client.Get(path);
        if (answer && body) {
            *body = answer->body;
        }
        return answer ? answer->status : -1;
    }

    fs::path m_Pack;
    std::unique_ptr<ResourceHost> m_Host;
    std::unique_ptr<ResourceHost> m_LinuxHost;
};

TEST_F(ResourceHostTest, OnlyARegularFileInsideThePackIsServed) {
    struct Case {
        const ResourceHost* host;
        const char* path;
        int status;
    };
    const Case cases[] = {
        {m_LinuxHost.get(), "/Linux/real.abdf", 200},
        {m_LinuxHost.get(), "/Linux/pipe.abdf", 404},
        {m_LinuxHost.get(), "/Linux/zero.abdf", 404},
        {m_LinuxHost.get(), "/Linux/folder.abdf", 404},
        {m_LinuxHost.get(), "/Linux/../outside.txt", 404},
        {m_Host.get(), "/link.abdf", 404},
        {m_Host.get(), "/inside.abdf", 404},  // a link to a file of the pack above the served folder
        {m_LinuxHost.get(), "/Linux/none.abdf", 404},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Status(*c.host, c.path), c.status) << c.path;
    }
}

TEST_F(ResourceHostTest, RequestsForAPipeHoldNoWorker) {
    // More than the pool has workers: each one opening the pipe waited for a writer that never came.
    for (int i = 0; i < 80; ++i) {
        ASSERT_EQ(Status(*m_LinuxHost, "/Linux/pipe.abdf"), 404) << i;
    }
    std::string body;
    EXPECT_EQ(Status(*m_LinuxHost, "/Linux/real.abdf", &body), 200);
    EXPECT_EQ(body, "bundle bytes");
    EXPECT_EQ(m_LinuxHost->RequestCount("/Linux/pipe.abdf"), 80);
    m_LinuxHost->Stop();
}

// A file's answer serves a few ranges, apart and rising; past that, or overlapping, it is the whole file once
// (1,000 overlapping ranges of a 48 KB bundle made a 48.7 MB answer).
TEST_F(ResourceHostTest, AFileAnswerServesAFewRangesApartOrTheWholeFileOnce) {
    std::string thousand = "bytes=0-";
    for (int i = 1; i < 1000; ++i) {
        thousand += ",0-";
    }
    struct Case {
        std::string range;
        int status;
        const char* holds;  // a part of the answer's body
        std::size_t mostBytes;
    };
    const Case cases[] = {
        {"bytes=0-3", 206, "bund", 4},
        {"bytes=-5", 206, "bytes", 5},
        {"bytes=0-1,7-11", 206, "bytes", 400},
        {"bytes=0-0,2-2,4-4,6-6", 206, "n", 600},
        {"bytes=0-0,2-2,4-4,6-6,8-8", 200, "bundle bytes", 12},
        {"bytes=0-,0-", 200, "bundle bytes", 12},
        {"bytes=7-11,0-1", 200, "bundle bytes", 12},
        {"bytes=0-5,5-8", 200, "bundle bytes", 12},
        {thousand, 200, "bundle bytes", 12},
    };
    httplib::Client client(m_LinuxHost->BaseUrl());
    for (const Case& c : cases) {
        const httplib::Result answer = client.Get("/Linux/real.abdf", {{"Range", c.range}});
        ASSERT_TRUE(answer) << c.range;
        EXPECT_EQ(answer->status, c.status) << c.range;
        EXPECT_NE(answer->body.find(c.holds), std::string::npos) << c.range;
        EXPECT_LE(answer->body.size(), c.mostBytes) << c.range;
    }
}

std::size_t ResidentBytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::stoull(line.substr(6)) * 1024;
        }
    }
    return 0;
}

int Connect(const std::string& baseUrl) {
    const int sock = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(std::stoi(baseUrl.substr(baseUrl.rfind(':') + 1))));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    timeval wait{30, 0};
    ::setsockopt(sock, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    return ::connect(sock, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 ? sock : -1;
}

// Eight peers ask for a 200 MB pack file and read its first bytes only, and 32 more ask for a bundle with
// 1,000 overlapping ranges each: the host holds a chunk of each answer, not the file (read whole, eight such
// peers took it from 35 MB to 2,900 MB), and what this process holds stays within 100 MB of idle.
TEST_F(ResourceHostTest, HostilePeersKeepTheHostWithin100MBOfIdle) {
    constexpr std::size_t kLarge = 200u * 1024 * 1024;
    {
        std::ofstream(m_Pack / "Linux" / "large.abdf");
        fs::resize_file(m_Pack / "Linux" / "large.abdf", kLarge);
        std::ofstream bundle(m_Pack / "Linux" / "xml.abdf", std::ios::binary);
        bundle << std::string(48 * 1024, 'b');
    }
    const std::size_t idle = ResidentBytes();
    std::vector<int> peers;
    for (int i = 0; i < 8; ++i) {
        peers.push_back(Connect(m_LinuxHost->BaseUrl()));
        ASSERT_GE(peers.back(), 0);
        const std::string request = "GET /Linux/large.abdf HTTP/1.1\r\nHost: host\r\n\r\n";
        ::send(peers.back(), request.data(), request.size(), MSG_NOSIGNAL);
        char first[1024];
        ASSERT_GT(::recv(peers.back(), first, sizeof first, 0), 0) << "the answer has begun";
    }
    std::string ranges = "Range: bytes=0-";
    for (int i = 1; i < 1000; ++i) {
        ranges += ",0-";
    }
    std::vector<std::size_t> answered(32, 0);
    std::vector<std::thread> askers;
    for (std::size_t i = 0; i < answered.size(); ++i) {
        askers.emplace_back([&, i] {
            const int sock = Connect(m_LinuxHost->BaseUrl());
            const std::string request =
                "GET /Linux/xml.abdf HTTP/1.1\r\nHost: host\r\n" + ranges + "\r\n\r\n";
            ::send(sock, request.data(), request.size(), MSG_NOSIGNAL);
            char buffer[16 * 1024];
            ssize_t got = 0;
            while ((got = ::recv(sock, buffer, sizeof buffer, 0)) > 0) {
                answered[i] += static_cast<std::size_t>(got);
            }
            ::close(sock);
        });
    }
    for (std::thread& asker : askers) {
        asker.join();
    }
    const std::size_t held = ResidentBytes();
    for (std::size_t bytes : answered) {
        EXPECT_GT(bytes, 48u * 1024);
        EXPECT_LT(bytes, 49u * 1024) << "the bundle once, with its headers";
    }
    EXPECT_LT(held, idle + 100u * 1024 * 1024) << "idle " << idle << " bytes, under the peers " << held;
    std::printf("resident: idle %zu MB, under the peers %zu MB\n", idle >> 20, held >> 20);
    for (int sock : peers) {
        ::close(sock);
    }
}

// Every descriptor the process may have taken, while it lives: opening a file then fails with EMFILE. The
// soft limit is lowered to a little above the descriptors open first, so that filling it stays cheap.
class NoDescriptorsLeft {
public:
    NoDescriptorsLeft() {
        ::getrlimit(RLIMIT_NOFILE, &m_Limit);
        const int lowestFree = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        ::close(lowestFree);
        rlimit lowered = m_Limit;
        lowered.rlim_cur = std::min<rlim_t>(m_Limit.rlim_cur, static_cast<rlim_t>(lowestFree + 64));
        ::setrlimit(RLIMIT_NOFILE, &lowered);
        for (int fd = 0; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) {
            m_Held.push_back(fd);
        }
    }
    ~NoDescriptorsLeft() {
        for (int fd : m_Held) {
            ::close(fd);
        }
        ::setrlimit(RLIMIT_NOFILE, &m_Limit);
    }

private:
    rlimit m_Limit{};
    std::vector<int> m_Held;
};

// With no descriptor left, a bundle that is there cannot be opened: it is answered 503 with a retry hint (it
// was 404, and a real walk gave up on a bundle that existed: "The download failed. Try again?\n404 Not
// Found"), and once descriptors are free again it is served.
TEST_F(ResourceHostTest, ABundleThatCannotBeOpenedNowIsAnsweredBusyNotMissing) {
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer build checks a virtual call's object by reading it through a pipe, which a full
    // descriptor table denies: the host's warning would be reported as a broken object and end the program.
    GTEST_SKIP() << "needs a descriptor table the sanitizers leave alone: run in the optimised build";
#endif
    const int sock = Connect(m_LinuxHost->BaseUrl());
    ASSERT_GE(sock, 0);
    // The host says to go on with the body once it has the connection: the descriptors run out only after.
    const std::string head =
        "GET /Linux/real.abdf HTTP/1.1\r\nHost: host\r\nContent-Length: 1\r\nExpect: 100-continue\r\n\r\n";
    ::send(sock, head.data(), head.size(), MSG_NOSIGNAL);
    char word[64] = {};
    ASSERT_GT(::recv(sock, word, sizeof word - 1, 0), 0);
    ASSERT_EQ(std::string(word).substr(0, 12), "HTTP/1.1 100");
    std::string answer;
    {
        NoDescriptorsLeft full;
        ::send(sock, "x", 1, MSG_NOSIGNAL);
        char buffer[4096];
        ssize_t got = 0;
        while ((got = ::recv(sock, buffer, sizeof buffer, 0)) > 0) {
            answer.append(buffer, static_cast<std::size_t>(got));
        }
    }
    ::close(sock);
    EXPECT_EQ(answer.substr(0, 12), "HTTP/1.1 503") << answer;
    EXPECT_NE(answer.find("Retry-After: 1"), std::string::npos) << answer;
    EXPECT_EQ(m_LinuxHost->Unavailable(), 1u);
    std::string body;
    EXPECT_EQ(Status(*m_LinuxHost, "/Linux/real.abdf", &body), 200);
    EXPECT_EQ(body, "bundle bytes");
    EXPECT_EQ(Status(*m_LinuxHost, "/Linux/none.abdf"), 404);
}

}  // namespace
