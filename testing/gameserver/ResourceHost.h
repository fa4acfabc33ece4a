#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace testing_gameserver {
class GuardedHttpServer;
}

namespace testing_host {

// The resource host on loopback: serves the regular files below a folder by path, on a free port, with a
// fault switch per path. A path is checked before it is opened: a plain relative path, inside the folder once
// links are followed, naming a regular file (a named pipe or a device would hold the worker that opened it).
// A file is streamed from its opened descriptor, one chunk in flight a connection, never read whole.
// Started by tests and the stand-in programs; runs its own thread.
class ResourceHost {
public:
    // Stall sends the headers and then nothing; Endless sends the file's bytes over and over without end
    // (no length announced), until the client hangs up; Busy answers as for a file that cannot be opened now
    // (503 with a retry hint).
    enum class Fault { None, NoAnswer, Delay, CutHalfway, WrongBytes, Missing, Stall, Endless, Busy };

    explicit ResourceHost(std::string root);
    ~ResourceHost();
    ResourceHost(const ResourceHost&) = delete;
    ResourceHost& operator=(const ResourceHost&) = delete;

    // "http://127.0.0.1:<port>"; empty when the server could not start.
    std::string BaseUrl() const;
    // The path as the client requests it, e.g. "/Linux/a.abdf".
    void SetFault(const std::string& path, Fault fault);
    // Serves these bytes at the path instead of the file (a hostile or broken file); cleared with the faults.
    void SetBody(const std::string& path, std::string bytes);
    void ClearFaults();
    // Requests answered (or cut) per path, faults included; the paths counted one by one are bounded
    // (kCountedPaths), the total counts every request.
    int RequestCount(const std::string& path) const;
    int TotalRequests() const;
    // Requests for a file that is there and could not be opened (no descriptor left, its rights, an I/O
    // error), answered 503 with a retry hint and warned of once a second at most with the cause.
    std::uint64_t Unavailable() const;
    // Closes every connection being served and stops: a stop ends whatever the peers do.
    void Stop();

    static constexpr std::size_t kCountedPaths = 4096;

private:
    std::string m_Root;
    std::unique_ptr<testing_gameserver::GuardedHttpServer> m_Server;
    std::thread m_Thread;
    int m_Port = -1;
    mutable std::mutex m_Mutex;
    std::map<std::string, Fault> m_Faults;
    std::map<std::string, std::string> m_Bodies;
    // Set when the host stops, so that a stalled or endless answer lets go of its thread.
    std::shared_ptr<std::atomic<bool>> m_Stopping = std::make_shared<std::atomic<bool>>(false);
    std::map<std::string, int> m_Requests;
    int m_Total = 0;
};

}  // namespace testing_host
