// Another peer's requests under one peer's floods: while 127.0.0.2 floods the game stand-in (1,100 idle
// connections re-opened as they close, under a table of 1,024 descriptors; 300 connections of endless
// headers; new accounts as fast as it can make them) or the resource host (100 requests for a 20 MB bundle
// whose answers it never reads), 127.0.0.3 logs in (or fetches a small bundle) 20 times, and the goal is the
// slowest of those answers, within 50 ms. Before the per-peer bounds the idle flood made every login take
// 4.4 to 4.6 s, the endless headers up to 3.65 s, and the unread answers held every worker of the host to
// its 60 s deadline. Loopback addresses other than 127.0.0.1 are peers of their own on Linux.
//
// These figures are wall milliseconds (how long a peer waits has no instruction form): the same in both
// forms, and noisier than the instruction goals on a shared machine.
#include "bench/common/Ratio.h"
#include "client/data/NSecurityData.h"
#include "engine/core/Log.h"
#include "engine/crypto/Aes256.h"
#include "testing/gameserver/GameServer.h"
#include "testing/gameserver/ResourceHost.h"

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using testing_gameserver::GameServer;
using testing_host::ResourceHost;

constexpr const char* kFlooder = "127.0.0.2";
constexpr const char* kOther = "127.0.0.3";

int PortOf(const std::string& base) {
    return std::stoi(base.substr(base.rfind(':') + 1));
}

// A connection from `from`, non-blocking when asked.
int Connect(int port, const char* from, bool nonBlocking = false) {
    const int sock = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (sock < 0) {
        return -1;
    }
    sockaddr_in source{};
    source.sin_family = AF_INET;
    ::inet_pton(AF_INET, from, &source.sin_addr);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(sock, reinterpret_cast<sockaddr*>(&source), sizeof source) != 0 ||
        ::connect(sock, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(sock);
        return -1;
    }
    if (nonBlocking) {
        ::fcntl(sock, F_SETFL, ::fcntl(sock, F_GETFL) | O_NONBLOCK);
    }
    timeval wait{10, 0};
    ::setsockopt(sock, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    return sock;
}

// Sends the bytes from `from` and reads the answer to its end: true when it began with a 200.
bool Ask(int port, const char* from, const std::string& bytes) {
    const int sock = Connect(port, from);
    if (sock < 0) {
        return false;
    }
    ::send(sock, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    std::string answer;
    char buffer[16 * 1024];
    for (ssize_t got = 0; (got = ::recv(sock, buffer, sizeof buffer, 0)) > 0;) {
        answer.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(sock);
    return answer.rfind("HTTP/1.1 200", 0) == 0;
}

struct Standin {
    Standin() {
        const std::optional<NSecurityData> loaded =
            NSecurityData::LoadFile("samples/Security/NSecurityData.json");
        if (loaded) {
            security = *loaded;
            server = std::make_unique<GameServer>(security);
            port = server->Start() ? PortOf(server->BaseUrl()) : 0;
        }
    }
    std::string Login(const std::string& socialId) const {
        const std::string body =
            *eng::Aes256::EncryptText("{\"social_id\":\"" + socialId + "\"}", security.key, security.iv);
        return "POST /api/UserLogin HTTP/1.1\r\nHost: stand-in\r\nContent-Type: application/json\r\n"
               "Content-Length: " +
               std::to_string(body.size()) + "\r\n\r\n" + body;
    }

    NSecurityData security;
    std::unique_ptr<GameServer> server;
    int port = 0;
};

// The slowest of 20 answers to `ask` while the flood runs (started, then given a second to build up). A
// request not answered 200 (its read gives up after 10 s) ends the rounds and counts what it waited.
template <class AskOnce>
std::optional<double> WorstWhile(std::atomic<bool>& flooding, AskOnce ask) {
    std::this_thread::sleep_for(std::chrono::seconds(1));
    double worst = 0.0;
    bool answered = true;
    for (int i = 0; i < 20 && answered; ++i) {
        const auto from = Clock::now();
        answered = ask(i);
        worst = std::max(worst, std::chrono::duration<double, std::milli>(Clock::now() - from).count());
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    flooding = false;
    if (!answered) {
        std::printf("a request of the other peer was not answered 200 under the flood (%.0f ms)\n", worst);
    }
    return std::max(worst, 0.001);
}

// 1,100 idle connections from the flooder, each opened again as the server closes it, in a process of its
// own (its descriptors are its own), while this one serves under a table of 1,024.
std::optional<double> LoginUnderIdleFlood() {
    rlimit limit{};
    ::getrlimit(RLIMIT_NOFILE, &limit);
    const rlimit table{std::min<rlim_t>(1024, limit.rlim_max), limit.rlim_max};
    ::setrlimit(RLIMIT_NOFILE, &table);
    std::optional<double> worst;
    {
        Standin standin;
        if (standin.port == 0) {
            return std::nullopt;
        }
        const pid_t flooder = ::fork();
        if (flooder == 0) {
            const rlimit wide{std::min<rlim_t>(4096, limit.rlim_max), limit.rlim_max};
            ::setrlimit(RLIMIT_NOFILE, &wide);
            std::vector<pollfd> idle;
            for (int i = 0; i < 1100; ++i) {
                idle.push_back({Connect(standin.port, kFlooder), POLLIN, 0});
            }
            for (;;) {
                ::poll(idle.data(), idle.size(), 100);
                for (pollfd& entry : idle) {
                    if (entry.fd < 0 || entry.revents != 0) {
                        ::close(entry.fd);
                        entry = {Connect(standin.port, kFlooder), POLLIN, 0};
                    }
                }
            }
        }
        std::atomic<bool> flooding{true};
        worst = WorstWhile(flooding, [&](int i) {
            return Ask(standin.port, kOther, standin.Login("other-" + std::to_string(i)));
        });
        ::kill(flooder, SIGKILL);
        ::waitpid(flooder, nullptr, 0);
    }
    ::setrlimit(RLIMIT_NOFILE, &limit);
    return worst;
}

// 300 connections from the flooder sending header lines without end, each opened again when closed.
std::optional<double> LoginUnderEndlessHeaders() {
    Standin standin;
    if (standin.port == 0) {
        return std::nullopt;
    }
    std::atomic<bool> flooding{true};
    std::thread flood([&] {
        std::vector<int> socks;
        for (int i = 0; i < 300; ++i) {
            socks.push_back(Connect(standin.port, kFlooder, true));
            ::send(socks.back(), "GET /api/x HTTP/1.1\r\n", 21, MSG_NOSIGNAL);
        }
        const std::string line = "X-Endless: " + std::string(1000, 'a') + "\r\n";
        while (flooding) {
            for (int& sock : socks) {
                if (::send(sock, line.data(), line.size(), MSG_NOSIGNAL | MSG_DONTWAIT) < 0 &&
                    errno != EAGAIN) {
                    ::close(sock);
                    sock = Connect(standin.port, kFlooder, true);
                    ::send(sock, "GET /api/x HTTP/1.1\r\n", 21, MSG_NOSIGNAL);
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        for (int sock : socks) {
            ::close(sock);
        }
    });
    const std::optional<double> worst = WorstWhile(flooding, [&](int i) {
        return Ask(standin.port, kOther, standin.Login("other-" + std::to_string(i)));
    });
    flood.join();
    return worst;
}

// Eight connections at a time from the flooder, each a login that makes a new account.
std::optional<double> LoginUnderAccountFlood() {
    Standin standin;
    if (standin.port == 0) {
        return std::nullopt;
    }
    std::atomic<bool> flooding{true};
    std::atomic<int> made{0};
    std::vector<std::thread> flood;
    for (int t = 0; t < 8; ++t) {
        flood.emplace_back([&, t] {
            for (int i = 0; flooding; ++i) {
                Ask(standin.port, kFlooder,
                    standin.Login("flood-" + std::to_string(t) + "-" + std::to_string(i)));
                ++made;
            }
        });
    }
    const std::optional<double> worst = WorstWhile(flooding, [&](int i) {
        return Ask(standin.port, kOther, standin.Login("other-" + std::to_string(i)));
    });
    for (std::thread& thread : flood) {
        thread.join();
    }
    return worst;
}

// 100 requests from the flooder for a 20 MB bundle, their answers never read, while the other peer fetches a
// small one.
std::optional<double> BundleUnderUnreadAnswers() {
    const fs::path pack = fs::temp_directory_path() / ("flood-bench-" + std::to_string(::getpid()));
    std::error_code ignored;
    fs::create_directories(pack / "Linux", ignored);
    {
        std::ofstream(pack / "Linux" / "large.abdf");
        fs::resize_file(pack / "Linux" / "large.abdf", 20u * 1024 * 1024, ignored);
        std::ofstream(pack / "Linux" / "small.abdf", std::ios::binary) << std::string(4096, 'b');
    }
    std::optional<double> worst;
    {
        ResourceHost host(pack.string());
        const int port = PortOf(host.BaseUrl());
        std::vector<int> unread;
        const std::string large = "GET /Linux/large.abdf HTTP/1.1\r\nHost: host\r\n\r\n";
        for (int i = 0; i < 100; ++i) {
            unread.push_back(Connect(port, kFlooder));
            // A small receive window, so that the answer stops at once.
            const int small = 4096;
            ::setsockopt(unread.back(), SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
            ::send(unread.back(), large.data(), large.size(), MSG_NOSIGNAL);
        }
        std::atomic<bool> flooding{true};
        worst = WorstWhile(flooding, [&](int) {
            return Ask(port, kOther, "GET /Linux/small.abdf HTTP/1.1\r\nHost: host\r\n\r\n");
        });
        for (int sock : unread) {
            ::close(sock);
        }
        host.Stop();
    }
    fs::remove_all(pack, ignored);
    return worst;
}

// A login on a quiet stand-in, for scale.
void BM_LoginAlone(benchmark::State& state) {
    Standin standin;
    if (standin.port == 0) {
        state.SkipWithError("the stand-in did not start (run from the project root)");
        return;
    }
    // One returning player: a new account each time would spend the peer's budget of new accounts.
    const std::string login = standin.Login("alone");
    for (auto _ : state) {
        benchmark::DoNotOptimize(Ask(standin.port, kOther, login));
    }
}
BENCHMARK(BM_LoginAlone)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    eng::Log::SetConsoleLevel(eng::LogLevel::Error);
    ::signal(SIGPIPE, SIG_IGN);
    using benchsupport::GoalForm;
    return benchsupport::RunWithRatios(argc, argv,
                                       {
                                           {.name = "standin_login_worst_ms_under_idle_flood",
                                            .limit = 50.0,
                                            .form = GoalForm::Figure,
                                            .figure = LoginUnderIdleFlood},
                                           {.name = "standin_login_worst_ms_under_endless_headers",
                                            .limit = 50.0,
                                            .form = GoalForm::Figure,
                                            .figure = LoginUnderEndlessHeaders},
                                           {.name = "standin_login_worst_ms_under_account_flood",
                                            .limit = 50.0,
                                            .form = GoalForm::Figure,
                                            .figure = LoginUnderAccountFlood},
                                           {.name = "host_bundle_worst_ms_under_unread_answers",
                                            .limit = 50.0,
                                            .form = GoalForm::Figure,
                                            .figure = BundleUnderUnreadAnswers},
                                       });
}
