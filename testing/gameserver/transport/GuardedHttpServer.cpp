#include "testing/gameserver/transport/GuardedHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

namespace testing_gameserver {

namespace {

using Clock = std::chrono::steady_clock;

// Set by the checks of the declared body: the peer may be sending a body nobody reads.
thread_local bool tRefused = false;

// Waits until the socket is ready for `events` or the deadline passes. Past the deadline what is ready
// already still counts: a whole request that waited in the queue for a worker is served, an idle or
// dripping peer's connection is not.
bool WaitFor(socket_t sock, short events, Clock::time_point deadline) {
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd entry{sock, events, 0};
        const int ready = ::poll(&entry, 1, static_cast<int>(std::clamp<long long>(left, 0, 1000 * 60)));
        if (ready > 0) {
            return true;
        }
        if ((ready == 0 && left <= 0) || (ready < 0 && errno != EINTR)) {
            return false;
        }
    }
}

void AddressOf(socket_t sock, bool peer, std::string& ip, int& port) {
    sockaddr_storage address{};
    socklen_t length = sizeof(address);
    const int got = peer ? ::getpeername(sock, reinterpret_cast<sockaddr*>(&address), &length)
                         : ::getsockname(sock, reinterpret_cast<sockaddr*>(&address), &length);
    if (got != 0) {
        return;
    }
    std::array<char, INET6_ADDRSTRLEN> text{};
    if (address.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
        ::inet_ntop(AF_INET, &v4.sin_addr, text.data(), text.size());
        port = ntohs(v4.sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
        ::inet_ntop(AF_INET6, &v6.sin6_addr, text.data(), text.size());
        port = ntohs(v6.sin6_port);
    }
    ip = text.data();
}

// After a refusal the peer may still be sending the body: it is read and dropped for a moment, so that the
// close does not reset the connection before the peer reads the answer.
void Linger(socket_t sock) {
    ::shutdown(sock, SHUT_WR);
    const Clock::time_point until = Clock::now() + std::chrono::seconds(1);
    std::array<char, 4096> sink{};
    std::size_t dropped = 0;
    while (dropped < 1024 * 1024 && WaitFor(sock, POLLIN, until)) {
        const ssize_t got = ::recv(sock, sink.data(), sink.size(), MSG_DONTWAIT);
        if (got == 0 || (got < 0 && errno != EINTR && errno != EAGAIN)) {
            return;
        }
        dropped += got > 0 ? static_cast<std::size_t>(got) : 0;
    }
}

// The listeners reuse an address only as a restart after a closed connection may: the library's default
// also shares the port (SO_REUSEPORT), which lets a second stand-in listen on a port the first one holds.
void ExclusivePort(socket_t sock) {
    int yes = 1;
    ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, reinterpret_cast<const void*>(&yes), sizeof(yes));
}

// Whether the descriptor is a listening socket on that port.
bool ListensOn(socket_t sock, int port) {
    int accepting = 0;
    socklen_t size = sizeof accepting;
    sockaddr_storage address{};
    socklen_t addressSize = sizeof address;
    if (::getsockopt(sock, SOL_SOCKET, SO_ACCEPTCONN, &accepting, &size) != 0 || accepting == 0 ||
        ::getsockname(sock, reinterpret_cast<sockaddr*>(&address), &addressSize) != 0) {
        return false;
    }
    if (address.ss_family == AF_INET) {
        return ntohs(reinterpret_cast<const sockaddr_in*>(&address)->sin_port) == port;
    }
    return address.ss_family == AF_INET6 &&
           ntohs(reinterpret_cast<const sockaddr_in6*>(&address)->sin6_port) == port;
}

// A declared length that reads as a number, whole.
std::optional<std::uint64_t> ReadLength(std::string_view declared) {
    std::uint64_t length = 0;
    const auto [end, error] = std::from_chars(declared.data(), declared.data() + declared.size(), length);
    if (declared.empty() || error != std::errc() || end != declared.data() + declared.size()) {
        return std::nullopt;
    }
    return length;
}

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
        text.remove_suffix(1);
    }
    return text;
}

constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
// What a connection shed past a bound is told before it closes: the server is busy, ask again in a moment.
constexpr std::string_view kBusy =
    "HTTP/1.1 503 Service Unavailable\r\nRetry-After: 1\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
// What a request whose headers pass their bound is told at once, rather than read on to its deadline.
constexpr std::string_view kHeadersTooLarge =
    "HTTP/1.1 431 Request Header Fields Too Large\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";

// The peer a connection comes from: its source address (its port is the connection's, not the peer's).
std::string PeerOf(socket_t sock) {
    std::string ip;
    int port = 0;
    AddressOf(sock, true, ip, port);
    return ip;
}

// What the bytes gathered so far make of a request: whole enough for a worker (its headers and the body they
// declare, or as far as a worker refuses it: no length, a length over the bound, more header than the bound),
// or waiting for more; a request that asks before its body is told to go on by the gatherer, not a worker.
enum class Gathered { More, Whole, AsksToContinue };

Gathered Look(std::string_view bytes, std::size_t headerBytes, std::size_t bodyBytes) {
    // A request line ended by a bare LF is no request the library reads: a worker answers 400 at once, where
    // waiting for an end of headers that never comes held it to the deadline.
    if (const std::size_t lineEnd = bytes.find('\n');
        lineEnd != std::string_view::npos && (lineEnd == 0 || bytes[lineEnd - 1] != '\r')) {
        return Gathered::Whole;
    }
    // The library ends the headers at the first empty line ending CR LF (a line ending in LF alone is
    // skipped).
    const std::size_t blank = bytes.find("\n\r\n");
    if (blank == std::string_view::npos) {
        return bytes.size() >= headerBytes ? Gathered::Whole : Gathered::More;
    }
    const std::size_t bodyAt = blank + 3;
    std::optional<std::uint64_t> length;
    bool declared = false;
    bool asks = false;
    std::string_view lines = bytes.substr(0, blank + 1);
    lines.remove_prefix(std::min(lines.size(), lines.find('\n') + 1));
    while (!lines.empty()) {
        const std::size_t end = std::min(lines.size(), lines.find('\n'));
        const std::string_view line = lines.substr(0, end);
        lines.remove_prefix(std::min(lines.size(), end + 1));
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) {
            continue;
        }
        const std::string_view name = Trimmed(line.substr(0, colon));
        const std::string_view value = Trimmed(line.substr(colon + 1));
        if (SameName(name, "Transfer-Encoding")) {
            return Gathered::Whole;
        }
        if (SameName(name, "Content-Length") && !declared) {
            declared = true;
            length = ReadLength(value);
        }
        asks = asks || (SameName(name, "Expect") && SameName(value, "100-continue"));
    }
    if (!declared || !length || *length > bodyBytes || bytes.size() - bodyAt >= *length) {
        return Gathered::Whole;
    }
    return asks && bytes.size() == bodyAt ? Gathered::AsksToContinue : Gathered::More;
}

}  // namespace

bool GuardedHttpServer::RangesServed(const std::string& method, const httplib::Ranges& ranges,
                                     std::size_t most) {
    if (ranges.empty()) {
        return true;
    }
    if ((method != "GET" && method != "HEAD") || ranges.size() > most) {
        return false;
    }
    // One range may be of any form (a suffix, an open end); several rise and stay apart, only the last open.
    for (std::size_t i = 1; i < ranges.size(); ++i) {
        const httplib::Range& before = ranges[i - 1];
        if (before.first < 0 || before.second < 0 || ranges[i].first <= before.second) {
            return false;
        }
    }
    return true;
}

// A connection holds no worker before its request is whole: one gathering thread reads every new connection's
// bytes as they come (epoll), under the request's deadline, and hands the whole request to the pool of
// workers, started as requests come up to the bound. The connections not yet served, gathering or waiting
// for a worker, are bounded in count and in the bytes they hold; past either the one that waited longest is
// closed unread (the newest is the likeliest to be a live client, and the oldest the nearest to its
// deadline). So idle or dripping peers, however many, cost a socket and a few bytes each, never a worker.
class GuardedHttpServer::Pool : public httplib::TaskQueue {
public:
    explicit Pool(GuardedHttpServer& server) : m_Server(server), m_Limits(server.m_Limits) {
        m_Poll = ::epoll_create1(EPOLL_CLOEXEC);
        m_Wake = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        epoll_event wake{};
        wake.events = EPOLLIN;
        wake.data.u64 = 0;
        ::epoll_ctl(m_Poll, EPOLL_CTL_ADD, m_Wake, &wake);
        m_Gatherer = std::thread([this] { Gather(); });
    }
    ~Pool() override {
        shutdown();
        ::close(m_Poll);
        ::close(m_Wake);
    }

    // The accepting thread's job names its socket only to the server's own call: run here, it comes back
    // through Take.
    void enqueue(std::function<void()> fn) override {
        tAccepting = this;
        fn();
        tAccepting = nullptr;
    }

    void Take(socket_t sock) {
        std::lock_guard lock(m_Mutex);
        if (m_Stopping) {
            Close(sock);
            return;
        }
        if (m_Gathering.empty()) {
            // The gatherer waits without a deadline while it has no connection: this one's starts it.
            Wake();
        }
        const std::uint64_t key = ++m_Next;
        std::string peer = PeerOf(sock);
        ++m_PeerWaiting[peer];
        m_Gathering.emplace(key, Connection{sock, Clock::now(), {}, false, peer});
        epoll_event event{};
        event.events = EPOLLIN | EPOLLRDHUP;
        event.data.u64 = key;
        ::epoll_ctl(m_Poll, EPOLL_CTL_ADD, sock, &event);
        BoundPeer(peer);
        Bound();
    }

    void shutdown() override {
        {
            std::lock_guard lock(m_Mutex);
            if (m_Stopping) {
                return;
            }
            m_Stopping = true;
        }
        Wake();
        m_Ready.notify_all();
        m_Gatherer.join();
        for (std::thread& thread : m_Threads) {
            thread.join();
        }
    }

    static thread_local Pool* tAccepting;

private:
    void Wake() {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t woke = ::write(m_Wake, &one, sizeof one);
    }

    struct Connection {
        socket_t sock;
        Clock::time_point accepted;
        std::string bytes;
        bool continued;
        std::string peer;
    };

    static void Close(socket_t sock) {
        ::shutdown(sock, SHUT_RDWR);
        ::close(sock);
    }

    // A connection no longer waiting (under the lock): its peer's count goes down.
    void Left(const std::string& peer) {
        if (const auto it = m_PeerWaiting.find(peer); it != m_PeerWaiting.end() && --it->second == 0) {
            m_PeerWaiting.erase(it);
        }
    }

    // A connection shed past a bound is told the server is busy (a few bytes, into the socket's buffer
    // without waiting), then closed.
    void Shed(Connection& shed, const std::string& kind) {
        Left(shed.peer);
        m_HeldBytes -= shed.bytes.size();
        [[maybe_unused]] const ssize_t sent =
            ::send(shed.sock, kBusy.data(), kBusy.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        Close(shed.sock);
        m_Server.Note(kind);
    }

    // The peer's oldest connection not yet served goes (under the lock), gathering or whole.
    void ShedOldestOf(const std::string& peer, const std::string& kind) {
        const auto gathering = std::find_if(m_Gathering.begin(), m_Gathering.end(),
                                            [&](const auto& entry) { return entry.second.peer == peer; });
        const auto job = std::find_if(m_Jobs.begin(), m_Jobs.end(),
                                      [&](const auto& entry) { return entry.second.peer == peer; });
        Connection shed;
        if (job == m_Jobs.end() || (gathering != m_Gathering.end() && gathering->first < job->first)) {
            shed = std::move(gathering->second);
            m_Gathering.erase(gathering);
            ::epoll_ctl(m_Poll, EPOLL_CTL_DEL, shed.sock, nullptr);
        } else {
            shed = std::move(job->second);
            m_Jobs.erase(job);
        }
        Shed(shed, kind);
    }

    // Past its own bound, the peer's oldest connection not yet served goes (under the lock).
    void BoundPeer(const std::string& peer) {
        for (auto count = m_PeerWaiting.find(peer);
             count != m_PeerWaiting.end() && count->second > m_Limits.peerQueued;
             count = m_PeerWaiting.find(peer)) {
            ShedOldestOf(peer, m_Server.m_PeerShed);
        }
    }

    // Past the bounds, the oldest connection of the peer that holds the most goes (under the lock): the
    // flood pays, where the oldest of all could be another peer's whole request among a flood that
    // re-opens its connections faster than a worker takes it.
    void Bound() {
        while (!m_PeerWaiting.empty() &&
               (m_Gathering.size() + m_Jobs.size() > m_Limits.queued || m_HeldBytes > m_Limits.heldBytes)) {
            const auto most =
                std::max_element(m_PeerWaiting.begin(), m_PeerWaiting.end(),
                                 [](const auto& a, const auto& b) { return a.second < b.second; });
            ShedOldestOf(std::string(most->first), m_Server.m_Shed);
        }
    }

    void Gather() {
        std::array<epoll_event, 64> events{};
        std::array<char, 16 * 1024> chunk{};
        for (;;) {
            int wait = -1;
            {
                std::lock_guard lock(m_Mutex);
                if (m_Stopping) {
                    break;
                }
                // Connections come in the order of their deadlines: the oldest first.
                while (!m_Gathering.empty()) {
                    const auto oldest = m_Gathering.begin();
                    const auto left = std::chrono::ceil<std::chrono::milliseconds>(
                        oldest->second.accepted + m_Limits.requestDeadline - Clock::now());
                    if (left.count() > 0) {
                        wait = static_cast<int>(std::min<long long>(left.count(), 60 * 1000));
                        break;
                    }
                    ::epoll_ctl(m_Poll, EPOLL_CTL_DEL, oldest->second.sock, nullptr);
                    m_HeldBytes -= oldest->second.bytes.size();
                    Left(oldest->second.peer);
                    Close(oldest->second.sock);
                    m_Gathering.erase(oldest);
                    m_Server.Note(m_Server.m_Slow);
                }
            }
            const int ready = ::epoll_wait(m_Poll, events.data(), static_cast<int>(events.size()), wait);
            std::lock_guard lock(m_Mutex);
            for (int i = 0; i < ready && !m_Stopping; ++i) {
                const std::uint64_t key = events[static_cast<std::size_t>(i)].data.u64;
                std::uint64_t woken = 0;
                if (key == 0 && ::read(m_Wake, &woken, sizeof woken) >= 0) {
                    continue;
                }
                const auto it = m_Gathering.find(key);
                if (it != m_Gathering.end()) {
                    Read(it, chunk);
                }
            }
            Bound();
        }
        std::lock_guard lock(m_Mutex);
        for (auto& [key, connection] : m_Gathering) {
            Close(connection.sock);
        }
        m_Gathering.clear();
    }

    // One read of a gathering connection (under the lock); a whole request goes to a worker.
    void Read(std::map<std::uint64_t, Connection>::iterator it, std::array<char, 16 * 1024>& chunk) {
        Connection& connection = it->second;
        const std::size_t bound = m_Limits.headerBytes + m_Limits.bodyBytes;
        const ssize_t got = ::recv(connection.sock, chunk.data(),
                                   std::min(chunk.size(), bound - connection.bytes.size()), MSG_DONTWAIT);
        if (got < 0 && (errno == EINTR || errno == EAGAIN)) {
            return;
        }
        Gathered look = Gathered::Whole;
        if (got > 0) {
            connection.bytes.append(chunk.data(), static_cast<std::size_t>(got));
            m_HeldBytes += static_cast<std::size_t>(got);
            look = connection.bytes.size() >= bound
                       ? Gathered::Whole
                       : Look(connection.bytes, m_Limits.headerBytes, m_Limits.bodyBytes);
        }
        if (look == Gathered::AsksToContinue && !connection.continued) {
            // The line is a few bytes on a connection that has written nothing: it fits the socket's buffer.
            connection.continued =
                ::send(connection.sock, kContinue.data(), kContinue.size(), MSG_NOSIGNAL | MSG_DONTWAIT) ==
                static_cast<ssize_t>(kContinue.size());
        }
        if (look != Gathered::Whole) {
            return;
        }
        // A closed or failed connection goes on too, as far as it came: the worker answers what it can.
        ::epoll_ctl(m_Poll, EPOLL_CTL_DEL, connection.sock, nullptr);
        m_Jobs.emplace_back(it->first, std::move(connection));
        m_Gathering.erase(it);
        if (m_Idle < m_Jobs.size() && m_Threads.size() < m_Limits.workers) {
            m_Threads.emplace_back([this] { Work(); });
        }
        m_Ready.notify_one();
    }

    // The oldest whole request whose peer holds fewer workers than its bound (under the lock).
    std::deque<std::pair<std::uint64_t, Connection>>::iterator Eligible() {
        return std::find_if(m_Jobs.begin(), m_Jobs.end(), [this](const auto& entry) {
            const auto serving = m_PeerServing.find(entry.second.peer);
            return serving == m_PeerServing.end() || serving->second < m_Limits.peerWorkers;
        });
    }

    void Work() {
        for (;;) {
            Connection job;
            {
                std::unique_lock lock(m_Mutex);
                ++m_Idle;
                auto next = m_Jobs.end();
                m_Ready.wait(lock, [&] { return m_Stopping || (next = Eligible()) != m_Jobs.end(); });
                --m_Idle;
                if (m_Stopping) {
                    // Every job left is closed unserved (Serve sees the stop).
                    if (m_Jobs.empty()) {
                        return;
                    }
                    next = m_Jobs.begin();
                }
                job = std::move(next->second);
                m_Jobs.erase(next);
                m_HeldBytes -= job.bytes.size();
                Left(job.peer);
                ++m_PeerServing[job.peer];
            }
            m_Server.Serve(job.sock, job.accepted, std::move(job.bytes), job.continued);
            std::lock_guard lock(m_Mutex);
            if (const auto it = m_PeerServing.find(job.peer);
                it != m_PeerServing.end() && --it->second == 0) {
                m_PeerServing.erase(it);
            }
            // A request of this peer held back by its bound may go now.
            m_Ready.notify_one();
        }
    }

    GuardedHttpServer& m_Server;
    const Limits m_Limits;
    int m_Poll = -1;
    int m_Wake = -1;
    mutable std::mutex m_Mutex;
    std::condition_variable m_Ready;
    // Keyed by the order of their accept.
    std::map<std::uint64_t, Connection> m_Gathering;
    std::deque<std::pair<std::uint64_t, Connection>> m_Jobs;
    std::uint64_t m_Next = 0;
    std::size_t m_HeldBytes = 0;
    // Each peer's connections not yet served, and the workers its requests hold.
    std::map<std::string, std::size_t> m_PeerWaiting;
    std::map<std::string, std::size_t> m_PeerServing;
    std::thread m_Gatherer;
    std::vector<std::thread> m_Threads;
    std::size_t m_Idle = 0;
    bool m_Stopping = false;
};

thread_local GuardedHttpServer::Pool* GuardedHttpServer::Pool::tAccepting = nullptr;

// One connection's bytes under its deadlines: reading ends at the request's deadline or past the byte
// bound, writing at the answer's deadline, whatever the peer's pace.
class GuardedHttpServer::DeadlineStream : public httplib::Stream {
public:
    // `gathered`: the request's bytes read before a worker took it; `continued`: the peer was told to go on
    // with its body already, so the library's own word to go on is not sent again.
    DeadlineStream(socket_t sock, Clock::time_point readDeadline, std::size_t readBound,
                   std::chrono::milliseconds answerTime, std::string gathered, bool continued)
        : m_Sock(sock),
          m_ReadDeadline(readDeadline),
          m_ReadBound(readBound),
          m_AnswerTime(answerTime),
          m_Buffer(std::move(gathered)),
          m_Filled(m_Buffer.size()),
          m_Read(m_Buffer.size()),
          m_Continued(continued) {
        m_Buffer.resize(std::max<std::size_t>(m_Buffer.size(), 4096));
    }

    bool is_readable() const override { return m_At < m_Filled || WaitFor(m_Sock, POLLIN, m_ReadDeadline); }
    bool is_writable() const override { return WaitFor(m_Sock, POLLOUT, WriteDeadline()); }

    ssize_t read(char* ptr, size_t size) override {
        while (m_At == m_Filled) {
            if (m_Read >= m_ReadBound) {
                return -1;
            }
            if (!WaitFor(m_Sock, POLLIN, m_ReadDeadline)) {
                m_Expired = Clock::now() >= m_ReadDeadline;
                return -1;
            }
            const ssize_t got = ::recv(m_Sock, m_Buffer.data(),
                                       std::min(m_Buffer.size(), m_ReadBound - m_Read), MSG_DONTWAIT);
            if (got < 0 && (errno == EINTR || errno == EAGAIN)) {
                continue;
            }
            if (got <= 0) {
                return got;
            }
            m_At = 0;
            m_Filled = static_cast<std::size_t>(got);
            m_Read += m_Filled;
        }
        const std::size_t taken = std::min(size, m_Filled - m_At);
        std::memcpy(ptr, m_Buffer.data() + m_At, taken);
        m_At += taken;
        return static_cast<ssize_t>(taken);
    }

    ssize_t write(const char* ptr, size_t size) override {
        if (m_Continued && std::string_view(ptr, size) == kContinue) {
            m_Continued = false;
            return static_cast<ssize_t>(size);
        }
        for (;;) {
            if (!WaitFor(m_Sock, POLLOUT, WriteDeadline())) {
                return -1;
            }
            const ssize_t sent = ::send(m_Sock, ptr, size, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (sent < 0 && (errno == EINTR || errno == EAGAIN)) {
                continue;
            }
            return sent;
        }
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        AddressOf(m_Sock, true, ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        AddressOf(m_Sock, false, ip, port);
    }
    socket_t socket() const override { return m_Sock; }

    bool Expired() const { return m_Expired; }

private:
    // The answer's time starts at its first byte.
    Clock::time_point WriteDeadline() const {
        if (!m_WriteDeadline) {
            m_WriteDeadline = Clock::now() + m_AnswerTime;
        }
        return *m_WriteDeadline;
    }

    socket_t m_Sock;
    Clock::time_point m_ReadDeadline;
    std::size_t m_ReadBound;
    std::chrono::milliseconds m_AnswerTime;
    mutable std::optional<Clock::time_point> m_WriteDeadline;
    std::string m_Buffer;
    std::size_t m_At = 0;
    std::size_t m_Filled = 0;
    std::size_t m_Read = 0;
    bool m_Continued = false;
    bool m_Expired = false;
};

namespace {

// The connections not yet served take a descriptor each: their bound stays within a quarter of the process's
// table (a stand-in program runs three such servers beside its workers' files and its database), so that
// peers, however many, never take the last descriptors (a full table made every login wait, a bundle that
// exists read as missing, and in the sanitizer build aborted the process: UBSan's check of a vptr reads the
// object's memory through a pipe, and with no descriptor left it takes a sound object for a broken one).
GuardedHttpServer::Limits WithinDescriptors(GuardedHttpServer::Limits limits) {
    rlimit table{};
    if (::getrlimit(RLIMIT_NOFILE, &table) == 0 && table.rlim_cur != RLIM_INFINITY) {
        const auto quarter = static_cast<std::size_t>(table.rlim_cur / 4);
        limits.queued = std::min(limits.queued, std::max<std::size_t>(quarter, 16));
        limits.peerQueued = std::min(limits.peerQueued, limits.queued);
    }
    return limits;
}

}  // namespace

GuardedHttpServer::GuardedHttpServer(const std::string& name, Limits limits)
    : m_Limits(WithinDescriptors(limits)),
      m_TooLarge("a request body over the limit of " + std::to_string(limits.bodyBytes) +
                 " bytes (or of no declared length) refused before it was read"),
      m_Slow("a connection that did not send its request within " +
             std::to_string(limits.requestDeadline.count()) + " ms closed"),
      m_Shed("a connection answered busy (503) and closed unread, " + std::to_string(m_Limits.queued) +
             " connections waiting for a worker"),
      m_PeerShed("a connection answered busy (503) and closed unread, its peer holding " +
                 std::to_string(m_Limits.peerQueued) + " connections not yet served"),
      m_Relisten("the listening socket failed and was bound again"),
      m_Warnings(name) {
    new_task_queue = [this] { return new Pool(*this); };
    set_socket_options(ExclusivePort);
    // The library's own bound, behind the checks of the declared length below.
    set_payload_max_length(m_Limits.bodyBytes);
    // A peer that asks before sending its body is refused before it sends it.
    set_expect_100_continue_handler([this](const httplib::Request& request, httplib::Response& response) {
        return CheckDeclaredBody(request, response) == HandlerResponse::Handled ? response.status : 100;
    });
    set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        // The library reads the ranges into the request before any handler and answers from them after the
        // last: this is the one place to let go of those that would multiply the answer. The request is the
        // library's own, not a constant one.
        if (!RangesServed(request.method, request.ranges, m_Limits.ranges)) {
            const_cast<httplib::Request&>(request).ranges.clear();
        }
        return CheckDeclaredBody(request, response);
    });
}

GuardedHttpServer::~GuardedHttpServer() {
    Stop();
}

int GuardedHttpServer::Bind(const std::string& host, int port) {
    const int bound = port == 0 ? bind_to_any_port(host) : (bind_to_port(host, port) ? port : -1);
    if (bound > 0) {
        ::listen(svr_sock_, 1024);
        m_Host = host;
        m_Port = bound;
    }
    return bound > 0 ? bound : -1;
}

void GuardedHttpServer::Listen() {
    while (true) {
        listen_after_bind();
        if (m_Stopping || m_Port <= 0) {
            return;
        }
        Note(m_Relisten);
        {
            // The library closes the socket it lost but keeps its number, which a later descriptor may take:
            // the number goes, and the socket is closed here only while it is still this listener.
            std::lock_guard lock(m_ListenMutex);
            const socket_t lost = svr_sock_.exchange(INVALID_SOCKET);
            if (lost != INVALID_SOCKET && ListensOn(lost, m_Port)) {
                ::close(lost);
            }
        }
        auto wait = std::chrono::milliseconds(10);
        for (bool bound = false; !bound;) {
            // In slices, so that a stop meanwhile ends the wait at once.
            for (auto waited = std::chrono::milliseconds(0); waited < wait && !m_Stopping;
                 waited += std::chrono::milliseconds(10)) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            std::lock_guard lock(m_ListenMutex);
            if (m_Stopping) {
                return;
            }
            bound = Bind(m_Host, m_Port) > 0;
            wait = std::min(wait * 2, std::chrono::milliseconds(1000));
        }
    }
}

void GuardedHttpServer::Stop() {
    m_Stopping = true;
    {
        std::lock_guard lock(m_Mutex);
        for (socket_t sock : m_Serving) {
            ::shutdown(sock, SHUT_RDWR);
        }
    }
    // The library's own stop acts on a running loop alone: a stop before the listening thread ran left the
    // socket listening, and the thread, once started, waited for connections for ever. The socket goes either
    // way, and the loop ends at its first look at it.
    {
        // Under the lock a bind again takes, so that no socket bound after this look outlives the stop.
        std::lock_guard lock(m_ListenMutex);
        const socket_t listening = svr_sock_.exchange(INVALID_SOCKET);
        if (listening != INVALID_SOCKET) {
            ::shutdown(listening, SHUT_RDWR);
            ::close(listening);
        }
    }
    // The listening thread ends once its workers have: what they counted is written before the caller's
    // last line.
    while (is_running()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::lock_guard lock(m_WarningsMutex);
    m_Warnings.FlushAll();
}

void GuardedHttpServer::Note(const std::string& kind) {
    std::lock_guard lock(m_WarningsMutex);
    m_Warnings.Warn(kind, kind);
}

void GuardedHttpServer::Warn(const std::string& kind, const std::string& text) {
    std::lock_guard lock(m_WarningsMutex);
    m_Warnings.Warn(kind, text);
}

std::uint64_t GuardedHttpServer::Counted(const std::string& kind) const {
    std::lock_guard lock(m_WarningsMutex);
    return m_Warnings.Total(kind);
}

httplib::Server::HandlerResponse GuardedHttpServer::CheckDeclaredBody(const httplib::Request& request,
                                                                      httplib::Response& response) {
    const bool takesBody = request.method == "POST" || request.method == "PUT" || request.method == "PATCH";
    const std::optional<std::uint64_t> length = ReadLength(request.get_header_value("Content-Length"));
    if (request.has_header("Transfer-Encoding") || (takesBody && !length)) {
        response.status = 411;
    } else if (length && *length > m_Limits.bodyBytes) {
        response.status = 413;
    } else {
        return HandlerResponse::Unhandled;
    }
    tRefused = true;
    Note(m_TooLarge);
    response.set_content(response.status == 413 ? "the body is over the limit of " +
                                                      std::to_string(m_Limits.bodyBytes) + " bytes"
                                                : std::string("a body needs its declared length"),
                         "text/plain");
    return HandlerResponse::Handled;
}

bool GuardedHttpServer::process_and_close_socket(socket_t sock) {
    if (Pool::tAccepting != nullptr) {
        Pool::tAccepting->Take(sock);
        return true;
    }
    // Not through the pool (no other caller in this server): served at once.
    Serve(sock, Clock::now(), {}, false);
    return true;
}

void GuardedHttpServer::Serve(socket_t sock, Clock::time_point accepted, std::string gathered,
                              bool continued) {
    {
        std::lock_guard lock(m_Mutex);
        m_Serving.insert(sock);
    }
    // Checked after the entry: a stop either sees the socket or is seen here.
    if (!m_Stopping && gathered.size() >= m_Limits.headerBytes &&
        gathered.find("\n\r\n") == std::string::npos) {
        // Headers past their bound are answered at once: the library would read on to the deadline.
        [[maybe_unused]] const ssize_t sent =
            ::send(sock, kHeadersTooLarge.data(), kHeadersTooLarge.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        Note(m_TooLarge);
    } else if (!m_Stopping) {
        DeadlineStream stream(sock, accepted + m_Limits.requestDeadline,
                              m_Limits.headerBytes + m_Limits.bodyBytes, m_Limits.answerDeadline,
                              std::move(gathered), continued);
        tRefused = false;
        bool closed = false;
        process_request(stream, true, closed, nullptr);
        if (stream.Expired()) {
            Note(m_Slow);
        } else if (tRefused) {
            Linger(sock);
        }
    }
    {
        std::lock_guard lock(m_Mutex);
        m_Serving.erase(sock);
    }
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
}

}  // namespace testing_gameserver
