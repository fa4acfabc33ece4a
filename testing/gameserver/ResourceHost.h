#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace testing_host {

// The resource host on loopback: serves the files below a folder by path, on a free port, with a fault
// switch per path. Started by tests; runs its own thread.
class ResourceHost {
public:
    enum class Fault { None, NoAnswer, Delay, CutHalfway, WrongBytes, Missing };

    explicit ResourceHost(std::string root);
    ~ResourceHost();
    ResourceHost(const ResourceHost&) = delete;
    ResourceHost& operator=(const ResourceHost&) = delete;

    // "http://127.0.0.1:<port>"; empty when the server could not start.
    std::string BaseUrl() const;
    // The path as the client requests it, e.g. "/Linux/a.abdf".
    void SetFault(const std::string& path, Fault fault);
    void ClearFaults();
    // Requests answered (or cut) per path, faults included.
    int RequestCount(const std::string& path) const;
    int TotalRequests() const;

private:
    std::string m_Root;
    std::unique_ptr<httplib::Server> m_Server;
    std::thread m_Thread;
    int m_Port = -1;
    mutable std::mutex m_Mutex;
    std::map<std::string, Fault> m_Faults;
    std::map<std::string, int> m_Requests;
};

}  // namespace testing_host
