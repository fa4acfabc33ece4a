#include "testing/gameserver/ResourceHost.h"

#include "client/resources/NBundlePath.h"
#include "testing/gameserver/transport/GuardedHttpServer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string_view>

namespace testing_host {

namespace {

namespace fs = std::filesystem;

constexpr const char* kUnavailable = "a file that is there and cannot be opened now answered 503";

// Why a path names no file to serve: gone (or never there), or not the host's to serve (unsafe, outside the
// pack, no regular file): 404 either way. A file that is there and cannot be opened now (no descriptor
// left, its rights, an I/O error) is no missing file: 503, so that a client asks again rather than giving up
// on a bundle that exists.
struct PackFile {
    int fd = -1;
    // The cause when the file is there and cannot be opened now; 0 when it is missing or not to be served.
    int unavailable = 0;
};

// Causes that say the path names nothing: the file, a folder on its way, or a link that is not followed.
bool NamesNothing(int cause) {
    return cause == ENOENT || cause == ENOTDIR || cause == ELOOP || cause == ENAMETOOLONG;
}

// The descriptor of a regular file below the root, if the path names one. The path is checked before the file
// is opened, and the opened file again (opened without waiting, so that a pipe put in its place between the
// two looks does not hold the worker).
PackFile OpenPackFile(const fs::path& root, const std::string& relative) {
    if (!NBundlePath::IsSafe(relative)) {
        return {};
    }
    const auto failed = [](int cause) { return PackFile{-1, NamesNothing(cause) ? 0 : cause}; };
    std::error_code error;
    const fs::path real = fs::canonical(root / relative, error);
    if (error) {
        return failed(error.value());
    }
    const fs::file_status status = fs::status(real, error);
    if (error) {
        return failed(error.value());
    }
    if (!fs::is_regular_file(status)) {
        return {};
    }
    const auto [rootEnd, realAt] = std::mismatch(root.begin(), root.end(), real.begin(), real.end());
    if (rootEnd != root.end()) {
        return {};
    }
    const int fd = ::open(real.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        return failed(errno);
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const int cause = errno;
        ::close(fd);
        return {-1, cause};
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return {};
    }
    return {fd, 0};
}

// What one answer streams: the opened file, read at each offset as the peer takes it, or the bytes a test set
// in its place. An answer holds one chunk of it at a time (kChunkBytes), however large the file or slow the
// peer.
class Source {
public:
    explicit Source(int fd) : m_Fd(fd) {
        struct stat info {};
        m_Size = ::fstat(fd, &info) == 0 ? static_cast<std::size_t>(info.st_size) : 0;
    }
    explicit Source(std::string bytes) : m_Bytes(std::move(bytes)), m_Size(m_Bytes.size()) {}
    ~Source() {
        if (m_Fd >= 0) {
            ::close(m_Fd);
        }
    }
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;

    std::size_t Size() const { return m_Size; }
    // Up to a chunk of the bytes at the offset: none past the end or when the file cannot be read (the
    // answer is then cut, never padded).
    std::string_view Read(std::size_t offset, std::size_t most) {
        most = std::min({most, kChunkBytes, m_Size - std::min(offset, m_Size)});
        if (m_Fd < 0) {
            return std::string_view(m_Bytes).substr(std::min(offset, m_Size), most);
        }
        m_Chunk.resize(kChunkBytes);
        const ssize_t got = ::pread(m_Fd, m_Chunk.data(), most, static_cast<off_t>(offset));
        return got > 0 ? std::string_view(m_Chunk.data(), static_cast<std::size_t>(got)) : std::string_view();
    }

    static constexpr std::size_t kChunkBytes = 64 * 1024;

private:
    int m_Fd = -1;
    std::string m_Bytes;
    std::size_t m_Size = 0;
    std::string m_Chunk;
};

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
        const PackFile opened = fault == Fault::Missing || fault == Fault::Busy || replaced
                                    ? PackFile{}
                                    : OpenPackFile(canonicalRoot, relative);
        const int fd = opened.fd;
        if (opened.unavailable != 0 || fault == Fault::Busy) {
            if (opened.unavailable != 0) {
                m_Server->Warn(kUnavailable,
                               std::string(kUnavailable) + " (" + std::strerror(opened.unavailable) + ")");
            }
            response.status = 503;
            response.set_header("Retry-After", "1");
            response.set_content("the file cannot be opened now; try again in a moment", "text/plain");
            return;
        }
        if (fault == Fault::Missing || !NBundlePath::IsSafe(relative) || (fd < 0 && !replaced)) {
            response.status = 404;
            return;
        }
        auto source =
            replaced ? std::make_shared<Source>(std::move(*replaced)) : std::make_shared<Source>(fd);
        const std::size_t size = source->Size();
        std::shared_ptr<std::atomic<bool>> stopping = m_Stopping;
        constexpr const char* kType = "application/octet-stream";
        switch (fault) {
            case Fault::Stall:
                response.set_content_provider(size, kType,
                                              [stopping](std::size_t, std::size_t, httplib::DataSink& sink) {
                                                  std::this_thread::sleep_for(std::chrono::milliseconds(20));
                                                  return !*stopping && sink.is_writable();
                                              });
                return;
            case Fault::Endless: {
                // The file over and over (a kilobyte of filler for an empty one).
                auto filler = size == 0 ? std::make_shared<Source>(std::string(1024, 'x')) : source;
                response.set_chunked_content_provider(kType, [filler, stopping](std::size_t offset,
                                                                                httplib::DataSink& sink) {
                    const std::string_view bytes = filler->Read(offset % filler->Size(), Source::kChunkBytes);
                    return !*stopping && !bytes.empty() && sink.write(bytes.data(), bytes.size());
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
            default:
                break;
        }
        // Cut halfway announces the whole length, sends half, then drops the connection; wrong bytes
        // flips every seventh byte of the file.
        const std::size_t sent = fault == Fault::CutHalfway ? size / 2 : size;
        const bool wrong = fault == Fault::WrongBytes;
        response.set_content_provider(
            size, kType,
            [source, sent, wrong](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                const std::string_view bytes =
                    source->Read(offset, std::min(length, sent - std::min(offset, sent)));
                if (bytes.empty()) {
                    return false;
                }
                if (!wrong) {
                    return sink.write(bytes.data(), bytes.size());
                }
                std::string flipped(bytes);
                for (std::size_t i = (7 - offset % 7) % 7; i < flipped.size(); i += 7) {
                    flipped[i] = static_cast<char>(flipped[i] ^ 0x5a);
                }
                return sink.write(flipped.data(), flipped.size());
            });
    });
    m_Port = m_Server->Bind("127.0.0.1", 0);
    if (m_Port > 0) {
        m_Thread = std::thread([this] { m_Server->Listen(); });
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

std::uint64_t ResourceHost::Unavailable() const {
    return m_Server->WarningCount(kUnavailable);
}

int ResourceHost::TotalRequests() const {
    std::lock_guard lock(m_Mutex);
    return m_Total;
}

}  // namespace testing_host
