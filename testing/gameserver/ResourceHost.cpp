#include "testing/gameserver/ResourceHost.h"

#include "client/resources/NBundlePath.h"

#include <httplib.h>
// netdb.h (through httplib) defines NO_DATA, the name of a result code that a later source of the same unity
// batch declares.
#undef NO_DATA
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

namespace testing_host {

ResourceHost::ResourceHost(std::string root)
    : m_Root(std::move(root)), m_Server(std::make_unique<httplib::Server>()) {
    m_Server->Get(R"(/(.+))", [this](const httplib::Request& request, httplib::Response& response) {
        Fault fault = Fault::None;
        std::optional<std::string> replaced;
        {
            std::lock_guard lock(m_Mutex);
            ++m_Requests[request.path];
            if (auto it = m_Faults.find(request.path); it != m_Faults.end()) {
                fault = it->second;
            }
            if (auto it = m_Bodies.find(request.path); it != m_Bodies.end()) {
                replaced = it->second;
            }
        }
        std::string relative = request.path.substr(1);
        std::ifstream in(std::filesystem::path(m_Root) / relative, std::ios::binary);
        if (fault == Fault::Missing || !NBundlePath::IsSafe(relative) || (!in && !replaced)) {
            response.status = 404;
            return;
        }
        std::string body;
        if (replaced) {
            body = std::move(*replaced);
        } else {
            std::ostringstream bytes;
            bytes << in.rdbuf();
            body = std::move(bytes).str();
        }
        std::shared_ptr<std::atomic<bool>> stopping = m_Stopping;
        switch (fault) {
            case Fault::Stall:
                response.set_content_provider(body.size(), "application/octet-stream",
                                              [stopping](std::size_t, std::size_t, httplib::DataSink& sink) {
                                                  std::this_thread::sleep_for(std::chrono::milliseconds(20));
                                                  return !*stopping && sink.is_writable();
                                              });
                return;
            case Fault::Endless: {
                auto shared = std::make_shared<std::string>(body.empty() ? std::string(1024, 'x') : body);
                response.set_chunked_content_provider(
                    "application/octet-stream", [shared, stopping](std::size_t, httplib::DataSink& sink) {
                        return !*stopping && sink.write(shared->data(), shared->size());
                    });
                return;
            }
            case Fault::NoAnswer:
                std::this_thread::sleep_for(std::chrono::seconds(3));
                response.status = 504;
                return;
            case Fault::Delay:
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                break;
            case Fault::WrongBytes:
                for (std::size_t i = 0; i < body.size(); i += 7) {
                    body[i] = static_cast<char>(body[i] ^ 0x5a);
                }
                break;
            case Fault::CutHalfway: {
                // Announces the whole length, sends half, then drops the connection.
                std::size_t total = body.size();
                auto shared = std::make_shared<std::string>(std::move(body));
                response.set_content_provider(
                    total, "application/octet-stream",
                    [shared](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                        if (offset >= shared->size() / 2) {
                            return false;
                        }
                        sink.write(shared->data() + offset, shared->size() / 2 - offset);
                        return true;
                    });
                return;
            }
            default:
                break;
        }
        response.set_content(body, "application/octet-stream");
    });
    // One request a connection, so that stopping never waits for an idle keep-alive.
    m_Server->set_keep_alive_max_count(1);
    m_Port = m_Server->bind_to_any_port("127.0.0.1");
    if (m_Port > 0) {
        m_Thread = std::thread([this] { m_Server->listen_after_bind(); });
        while (!m_Server->is_running()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
}

ResourceHost::~ResourceHost() {
    *m_Stopping = true;
    m_Server->stop();
    if (m_Thread.joinable()) {
        m_Thread.join();
    }
}

std::string ResourceHost::BaseUrl() const {
    return m_Port > 0 ? "http://127.0.0.1:" + std::to_string(m_Port) : std::string();
}

void ResourceHost::SetFault(const std::string& path, Fault fault) {
    std::lock_guard lock(m_Mutex);
    m_Faults[path] = fault;
}

void ResourceHost::SetBody(const std::string& path, std::string bytes) {
    std::lock_guard lock(m_Mutex);
    m_Bodies[path] = std::move(bytes);
}

void ResourceHost::ClearFaults() {
    std::lock_guard lock(m_Mutex);
    m_Faults.clear();
    m_Bodies.clear();
}

int ResourceHost::RequestCount(const std::string& path) const {
    std::lock_guard lock(m_Mutex);
    auto it = m_Requests.find(path);
    return it == m_Requests.end() ? 0 : it->second;
}

int ResourceHost::TotalRequests() const {
    std::lock_guard lock(m_Mutex);
    int total = 0;
    for (const auto& [path, count] : m_Requests) {
        total += count;
    }
    return total;
}

}  // namespace testing_host
