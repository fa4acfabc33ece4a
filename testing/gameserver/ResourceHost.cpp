#include "testing/gameserver/ResourceHost.h"

#include "client/resources/NBundlePath.h"
#include "testing/gameserver/transport/GuardedHttpServer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>

namespace testing_host {

namespace {

namespace fs = std::filesystem;

// The bytes of a regular file below the root, if the path names one. The path is checked before the file is
// opened, and the opened file again (opened without waiting, so that a pipe put in its place between the two
// looks does not hold the worker).
std::optional<std::string> ReadPackFile(const fs::path& root, const std::string& relative) {
    if (!NBundlePath::IsSafe(relative)) {
        return std::nullopt;
    }
    std::error_code error;
    const fs::path real = fs::canonical(root / relative, error);
    if (error || !fs::is_regular_file(fs::status(real, error)) || error) {
        return std::nullopt;
    }
    const auto [rootEnd, realAt] = std::mismatch(root.begin(), root.end(), real.begin(), real.end());
    if (rootEnd != root.end()) {
        return std::nullopt;
    }
    const int fd = ::open(real.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        return std::nullopt;
    }
    struct stat info {};
    std::optional<std::string> bytes;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        bytes.emplace();
        char buffer[64 * 1024];
        ssize_t got = 0;
        while ((got = ::read(fd, buffer, sizeof buffer)) > 0) {
            bytes->append(buffer, static_cast<std::size_t>(got));
        }
        if (got < 0) {
            bytes.reset();
        }
    }
    ::close(fd);
    return bytes;
}

}  // namespace

ResourceHost::ResourceHost(std::string root)
    : m_Root(std::move(root)),
      m_Server(std::make_unique<testing_gameserver::GuardedHttpServer>("resource host")) {
    std::error_code error;
    const fs::path canonicalRoot = fs::weakly_canonical(m_Root, error);
    m_Server->Get(R"(/(.+))", [this, canonicalRoot](const httplib::Request& request,
                                                    httplib::Response& response) {
        Fault fault = Fault::None;
        std::optional<std::string> replaced;
        {
            std::lock_guard lock(m_Mutex);
            ++m_Total;
            if (m_Requests.size() < kCountedPaths || m_Requests.contains(request.path)) {
                ++m_Requests[request.path];
            }
            if (auto it = m_Faults.find(request.path); it != m_Faults.end()) {
                fault = it->second;
            }
            if (auto it = m_Bodies.find(request.path); it != m_Bodies.end()) {
                replaced = it->second;
            }
        }
        const std::string relative = request.path.substr(1);
        std::optional<std::string> file =
            fault == Fault::Missing || replaced ? std::nullopt : ReadPackFile(canonicalRoot, relative);
        if (fault == Fault::Missing || !NBundlePath::IsSafe(relative) || (!file && !replaced)) {
            response.status = 404;
            return;
        }
        std::string body = replaced ? std::move(*replaced) : std::move(*file);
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
    m_Port = m_Server->Bind("127.0.0.1", 0);
    if (m_Port > 0) {
        m_Thread = std::thread([this] { m_Server->listen_after_bind(); });
        while (!m_Server->is_running()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
}

ResourceHost::~ResourceHost() {
    Stop();
}

void ResourceHost::Stop() {
    *m_Stopping = true;
    m_Server->Stop();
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
    return m_Total;
}

}  // namespace testing_host
