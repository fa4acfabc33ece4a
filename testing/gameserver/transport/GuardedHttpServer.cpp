#include "testing/gameserver/transport/GuardedHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

namespace testing_gameserver {

namespace {

using Clock = std::chrono::steady_clock;

// What the pool tells the connection its worker serves: when it was accepted (its deadline counts from
// there, so that one that waited in the queue past it is let go at once) and whether the queue was full.
struct JobNote {
    Clock::time_point accepted;
    bool shed = false;
};
thread_local JobNote tJob;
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

}  // namespace

// The workers, started as connections come up to the bound; the accept time of each connection rides with
// it into the worker.
class GuardedHttpServer::Pool : public httplib::TaskQueue {
public:
    Pool(std::size_t workers, std::size_t queued) : m_Most(workers), m_Queued(queued) {}
    ~Pool() override { shutdown(); }

    void enqueue(std::function<void()> fn) override {
        Job job{std::move(fn), Clock::now()};
        std::optional<Job> shed;
        {
            std::lock_guard lock(m_Mutex);
            if (m_Stopping) {
                shed = std::move(job);
            } else {
                // Past the bound the connection that waited longest goes: the newest is the likeliest to
                // be a live client, and the oldest the nearest to its deadline.
                if (m_Jobs.size() >= m_Queued) {
                    shed = std::move(m_Jobs.front());
                    m_Jobs.pop_front();
                }
                m_Jobs.push_back(std::move(job));
                if (m_Idle < m_Jobs.size() && m_Threads.size() < m_Most) {
                    m_Threads.emplace_back([this] { Work(); });
                }
                m_Ready.notify_one();
            }
        }
        if (shed) {
            // Closed here, on the accepting thread, without a byte read.
            tJob = {shed->accepted, true};
            shed->fn();
            tJob = {};
        }
    }

    void shutdown() override {
        {
            std::lock_guard lock(m_Mutex);
            m_Stopping = true;
        }
        m_Ready.notify_all();
        for (std::thread& thread : m_Threads) {
            if (thread.joinable()) {
                thread.join();
            }
        }
    }

private:
    struct Job {
        std::function<void()> fn;
        Clock::time_point accepted;
    };

    void Work() {
        for (;;) {
            Job job;
            {
                std::unique_lock lock(m_Mutex);
                ++m_Idle;
                m_Ready.wait(lock, [this] { return m_Stopping || !m_Jobs.empty(); });
                --m_Idle;
                if (m_Jobs.empty()) {
                    return;
                }
                job = std::move(m_Jobs.front());
                m_Jobs.pop_front();
            }
            tJob = {job.accepted, false};
            job.fn();
        }
    }

    const std::size_t m_Most;
    const std::size_t m_Queued;
    std::mutex m_Mutex;
    std::condition_variable m_Ready;
    std::deque<Job> m_Jobs;
    std::vector<std::thread> m_Threads;
    std::size_t m_Idle = 0;
    bool m_Stopping = false;
};

// One connection's bytes under its deadlines: reading ends at the request's deadline or past the byte
// bound, writing at the answer's deadline, whatever the peer's pace.
class GuardedHttpServer::DeadlineStream : public httplib::Stream {
public:
    DeadlineStream(socket_t sock, Clock::time_point readDeadline, std::size_t readBound,
                   std::chrono::milliseconds answerTime)
        : m_Sock(sock), m_ReadDeadline(readDeadline), m_ReadBound(readBound), m_AnswerTime(answerTime) {}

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
    std::array<char, 4096> m_Buffer{};
    std::size_t m_At = 0;
    std::size_t m_Filled = 0;
    std::size_t m_Read = 0;
    bool m_Expired = false;
};

GuardedHttpServer::GuardedHttpServer(const std::string& name, Limits limits)
    : m_Limits(limits),
      m_TooLarge("a request body over the limit of " + std::to_string(limits.bodyBytes) +
                 " bytes (or of no declared length) refused before it was read"),
      m_Slow("a connection that did not send its request within " +
             std::to_string(limits.requestDeadline.count()) + " ms closed"),
      m_Shed("a connection closed unread, " + std::to_string(limits.queued) +
             " connections waiting for a worker"),
      m_Warnings(name) {
    const std::size_t workers = m_Limits.workers;
    const std::size_t queued = m_Limits.queued;
    new_task_queue = [workers, queued] { return new Pool(workers, queued); };
    set_socket_options(ExclusivePort);
    // The library's own bound, behind the checks of the declared length below.
    set_payload_max_length(m_Limits.bodyBytes);
    // A peer that asks before sending its body is refused before it sends it.
    set_expect_100_continue_handler([this](const httplib::Request& request, httplib::Response& response) {
        return CheckDeclaredBody(request, response) == HandlerResponse::Handled ? response.status : 100;
    });
    set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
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
    }
    return bound > 0 ? bound : -1;
}

void GuardedHttpServer::Stop() {
    m_Stopping = true;
    {
        std::lock_guard lock(m_Mutex);
        for (socket_t sock : m_Serving) {
            ::shutdown(sock, SHUT_RDWR);
        }
    }
    stop();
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

std::uint64_t GuardedHttpServer::Counted(const std::string& kind) const {
    std::lock_guard lock(m_WarningsMutex);
    return m_Warnings.Total(kind);
}

httplib::Server::HandlerResponse GuardedHttpServer::CheckDeclaredBody(const httplib::Request& request,
                                                                      httplib::Response& response) {
    const bool takesBody = request.method == "POST" || request.method == "PUT" || request.method == "PATCH";
    const std::string declared = request.get_header_value("Content-Length");
    std::uint64_t length = 0;
    const auto [end, error] = std::from_chars(declared.data(), declared.data() + declared.size(), length);
    const bool lengthReads =
        !declared.empty() && error == std::errc() && end == declared.data() + declared.size();
    if (request.has_header("Transfer-Encoding") || (takesBody && !lengthReads)) {
        response.status = 411;
    } else if (lengthReads && length > m_Limits.bodyBytes) {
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
    const JobNote job = tJob;
    bool served = false;
    if (job.shed) {
        Note(m_Shed);
    } else {
        {
            std::lock_guard lock(m_Mutex);
            m_Serving.insert(sock);
        }
        // Checked after the entry: a stop either sees the socket or is seen here.
        if (!m_Stopping) {
            DeadlineStream stream(sock, job.accepted + m_Limits.requestDeadline,
                                  m_Limits.headerBytes + m_Limits.bodyBytes, m_Limits.answerDeadline);
            tRefused = false;
            bool closed = false;
            served = process_request(stream, true, closed, nullptr);
            if (stream.Expired()) {
                Note(m_Slow);
            } else if (tRefused) {
                Linger(sock);
            }
        }
        std::lock_guard lock(m_Mutex);
        m_Serving.erase(sock);
    }
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return served;
}

}  // namespace testing_gameserver
