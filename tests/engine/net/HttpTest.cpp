/*
 * Runs the curl client against a real HTTP server on the loopback address, which lives in its own
 * thread and has routes that echo, trickle, stall, fail or never end. Transfers move on as frames
 * run, so a test starts one and then pumps frames, with a short real sleep in each, until it is
 * done. Replies go to memory or through a ".part" file into a temporary folder made for each test.
 * Limits come from the request or from shared settings, which a test that changes them clears
 * again.
 */
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/net/CurlHttpClient.h"
#include "engine/net/Http.h"
#include "engine/net/HttpForm.h"
#include "engine/prefs/Settings.h"
#include "engine/prefs/SettingsStore.h"
#include "tests/support/FrameTest.h"

#include <httplib.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// Repeats a to z, so a body can be checked for content and order and not just for length: size 5
// gives "abcde". A slice of 8192 bytes is 315 alphabets and 2 letters, so slices that were swapped
// or sent twice would show.
std::string Pattern(std::size_t size) {
    std::string out(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        out[i] = static_cast<char>('a' + i % 26);
    }
    return out;
}

// A loopback server on an ephemeral port, in its own thread.
class TestServer {
public:
    TestServer() {
        // Sends the body back and puts the request headers it saw into reply headers, where the
        // test can read them.
        m_Server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            response.set_header("X-Seen-Type", request.get_header_value("Content-Type"));
            response.set_header("X-Seen-Token", request.get_header_value("X-Token"));
            response.set_content(request.body, "text/plain");
        });
        m_Server.Get("/data", [](const httplib::Request& request, httplib::Response& response) {
            std::size_t size = std::stoul(request.get_param_value("size"));
            response.set_content(Pattern(size), "application/octet-stream");
        });
        // Sent in slices so that a transfer is seen part way.
        m_Server.Get("/slices", [this](const httplib::Request&, httplib::Response& response) {
            // The length is given up front, so the client knows the total. 64 KiB in slices of 8
            // KiB are 8 pieces with 20 ms before each, about 160 ms in all.
            response.set_content_provider(kSliced, "application/octet-stream",
                                          [this](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                              std::this_thread::sleep_for(20ms);
                                              std::size_t length =
                                                  std::min<std::size_t>(kSlice, kSliced - offset);
                                              // Cut from the whole pattern at the offset, so the
                                              // letters run on across slices.
                                              std::string bytes = Pattern(kSliced).substr(offset, length);
                                              return !m_Stopping && sink.write(bytes.data(), bytes.size());
                                          });
        });
        // A body without end, and headers followed by nothing: a broken or hostile peer.
        m_Server.Get("/endless", [this](const httplib::Request&, httplib::Response& response) {
            // Chunked, so no length is announced and the client can only find the size by counting
            // what arrives.
            response.set_chunked_content_provider(
                "application/octet-stream", [this](std::size_t, httplib::DataSink& sink) {
                    std::string bytes(kSlice, 'e');
                    return !m_Stopping && sink.write(bytes.data(), bytes.size());
                });
        });
        m_Server.Get("/stall", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content_provider(kSliced, "application/octet-stream",
                                          [this](std::size_t, std::size_t, httplib::DataSink& sink) {
                                              std::this_thread::sleep_for(20ms);
                                              // Announces 64 KiB and writes none of it; returning
                                              // true keeps the connection open until the client
                                              // leaves or the server stops.
                                              return !m_Stopping && sink.is_writable();
                                          });
        });
        m_Server.Get("/status/500", [](const httplib::Request&, httplib::Response& response) {
            response.status = 500;
            response.set_content("broken", "text/plain");
        });
        m_Server.Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
            // Up to 3 s in steps of 10 ms, so that the destructor need not wait for the whole
            // delay.
            for (int i = 0; i < 300 && !m_Stopping; ++i) {
                std::this_thread::sleep_for(10ms);
            }
            response.set_content("late", "text/plain");
        });
        m_Port = m_Server.bind_to_any_port("127.0.0.1");
        m_Thread = std::thread([this] { m_Server.listen_after_bind(); });
        // Returns only once the server runs, so that tests can send at once and the destructor has
        // a running server to stop.
        while (!m_Server.is_running()) {
            std::this_thread::sleep_for(1ms);
        }
    }
    ~TestServer() {
        // Set before the stop, since the endless and slow handlers look at it to finish; without
        // it the join could wait on them for long.
        m_Stopping = true;
        m_Server.stop();
        m_Thread.join();
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(m_Port) + path;
    }

    static constexpr std::size_t kSliced = 64 * 1024;
    static constexpr std::size_t kSlice = 8 * 1024;

private:
    httplib::Server m_Server;
    std::thread m_Thread;
    int m_Port = 0;
    // Written by the test's thread and read by the server's threads, hence atomic.
    std::atomic<bool> m_Stopping = false;
};

// A port where nothing listens: bound once and let go.
int FreePort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays 0 from the zeroed struct, so the system picks a free one, and getsockname
    // reads back which. It comes in network byte order and is turned round on return.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    socklen_t length = sizeof(address);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

class HttpTest : public testsupport::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        eng::Http::SetClient(std::make_unique<eng::CurlHttpClient>());
        // mkdtemp writes the name it chose over the six X in place, so the string has to be
        // writable and holds the real folder afterwards.
        std::string pattern = (fs::temp_directory_path() / "http-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_Folder = pattern;
    }
    void TearDown() override {
        // The client goes before the folder, so that no transfer is left with a file open in it.
        // The removal takes an error code and so doesn't throw if it fails.
        eng::Http::SetClient(nullptr);
        std::error_code error;
        fs::remove_all(m_Folder, error);
        FrameTest::TearDown();
    }
    // Frames with a short real pause each, since the server answers on the real clock.
    static bool Pump(const std::function<bool()>& done, std::int64_t frames = 3000) {
        return eng::testing::RunUntil(
            [&] {
                std::this_thread::sleep_for(1ms);
                return done();
            },
            frames);
    }
    // A file that can't be opened reads as an empty string, so a missing download fails the
    // comparison with its pattern.
    static std::string ReadAll(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    eng::HttpClient& Client() { return eng::Http::Client(); }

    // Made with the fixture object, before SetUp, and destroyed after TearDown, so it outlives the
    // client that talks to it.
    TestServer m_Server;
    fs::path m_Folder;
};

TEST_F(HttpTest, PostSendsBodyAndHeadersAndReadsTheReply) {
    // The caller gives Content-Length itself, and 11 is the true length of "hello world".
    eng::HttpHeaders headers{{"Content-Type", "application/x-www-form-urlencoded;charset=utf-8"},
                             {"Content-Length", "11"},
                             {"X-Token", "t1"}};
    auto transfer = Client().Post(m_Server.Url("/echo"), "hello world", headers);
    // Not done straight after the call, since no frame has run yet.
    EXPECT_FALSE(transfer->IsDone());
    ASSERT_TRUE(Pump([&] { return transfer->IsDone(); }));
    EXPECT_EQ(transfer->Error(), "");
    EXPECT_EQ(transfer->StatusCode(), 200);
    EXPECT_EQ(transfer->Reply(), "hello world");
    // Asked in lower case although the server set it in mixed case: header names are matched
    // without regard to case.
    EXPECT_EQ(transfer->ReplyHeader("x-seen-type"), "application/x-www-form-urlencoded;charset=utf-8");
    EXPECT_EQ(transfer->ReplyHeader("X-Seen-Token"), "t1");
    EXPECT_EQ(transfer->ReplyHeader("Content-Length"), "11");
}

TEST_F(HttpTest, FormPostEscapesNamesAndValues) {
    // A space becomes a plus, so a real plus has to be written %2B. Characters outside ASCII go
    // byte by byte as UTF-8, here three bytes for one letter, and an empty value keeps its name
    // and equals sign.
    EXPECT_EQ(eng::HttpForm::Encode({{"a b", "x&y=z"}, {"k", "\xed\x95\x9c+/~"}, {"empty", ""}}),
              "a+b=x%26y%3Dz&k=%ED%95%9C%2B%2F%7E&empty=");
    auto transfer = Client().PostForm(m_Server.Url("/echo"), {{"name", "N S"}, {"id", "7"}});
    ASSERT_TRUE(Pump([&] { return transfer->IsDone(); }));
    EXPECT_EQ(transfer->Reply(), "name=N+S&id=7");
    EXPECT_EQ(transfer->ReplyHeader("X-Seen-Type"), "application/x-www-form-urlencoded");
}

TEST_F(HttpTest, GetToMemoryReportsSizeAndBytes) {
    auto transfer = Client().Get(m_Server.Url("/data?size=100000"));
    ASSERT_TRUE(Pump([&] { return transfer->IsDone(); }));
    EXPECT_TRUE(transfer->Succeeded());
    EXPECT_EQ(transfer->Reply(), Pattern(100000));
    EXPECT_EQ(transfer->BytesDone(), 100000);
    EXPECT_EQ(transfer->BytesTotal(), 100000);
    EXPECT_FLOAT_EQ(transfer->Progress(), 1.0f);
}

TEST_F(HttpTest, DownloadWritesThroughAPartFileWithProgress) {
    const fs::path target = m_Folder / "a.bundle";
    // A leftover that must be overwritten and not appended to; the comparison with the pattern at
    // the end would show any of it.
    std::ofstream(target.string() + ".part", std::ios::binary) << "stale part of an earlier run";
    auto transfer = Client().Download(m_Server.Url("/slices"), target.string());
    bool sawPartial = false;
    bool sawPart = false;
    ASSERT_TRUE(Pump([&] {
        // Looks only while some but not all bytes are there. The flags record that this happened,
        // because the checks inside would pass unseen if it never did.
        if (!transfer->IsDone() && transfer->BytesDone() > 0 &&
            transfer->BytesDone() < static_cast<std::int64_t>(TestServer::kSliced)) {
            sawPartial = true;
            EXPECT_EQ(transfer->BytesTotal(), static_cast<std::int64_t>(TestServer::kSliced));
            EXPECT_GT(transfer->Progress(), 0.0f);
            EXPECT_LT(transfer->Progress(), 1.0f);
            // Until the download is complete the bytes are in the part file and the target's name
            // doesn't exist, so a reader never finds half a file under it.
            sawPart = sawPart || (fs::exists(target.string() + ".part") && !fs::exists(target));
        }
        return transfer->IsDone();
    }));
    EXPECT_TRUE(transfer->Succeeded()) << transfer->Error();
    EXPECT_TRUE(sawPartial);
    EXPECT_TRUE(sawPart);
    EXPECT_TRUE(transfer->Reply().empty());
    EXPECT_EQ(ReadAll(target), Pattern(TestServer::kSliced));
    EXPECT_FALSE(fs::exists(target.string() + ".part"));
}

TEST_F(HttpTest, ErrorStatusFailsAndLeavesNoFile) {
    auto inMemory = Client().Get(m_Server.Url("/status/500"));
    const fs::path target = m_Folder / "x.bin";
    auto toFile = Client().Download(m_Server.Url("/status/500"), target.string());
    ASSERT_TRUE(Pump([&] { return inMemory->IsDone() && toFile->IsDone(); }));
    EXPECT_EQ(inMemory->StatusCode(), 500);
    EXPECT_EQ(inMemory->Error(), "500 Internal Server Error");
    // In memory the body of an error reply is kept for the caller to read; a download with the
    // same status leaves neither the target nor its part file.
    EXPECT_EQ(inMemory->Reply(), "broken");
    EXPECT_EQ(toFile->Error(), "500 Internal Server Error");
    EXPECT_FALSE(fs::exists(target));
    EXPECT_FALSE(fs::exists(target.string() + ".part"));
}

TEST_F(HttpTest, CancelStopsAtOnceAndRemovesThePartFile) {
    const fs::path target = m_Folder / "slow.bin";
    auto transfer = Client().Download(m_Server.Url("/slow"), target.string());
    // The server sends nothing for up to 3 s, so the part file seen here was opened before any
    // byte came.
    eng::testing::RunFrames(3);
    EXPECT_TRUE(fs::exists(target.string() + ".part"));
    transfer->Cancel();
    // No frame runs between the cancel and these checks: the state, the count of active transfers
    // and the file are all settled when Cancel returns. A second Cancel changes nothing.
    EXPECT_TRUE(transfer->IsDone());
    EXPECT_EQ(transfer->Error(), "Cancelled");
    EXPECT_EQ(Client().ActiveCount(), 0u);
    EXPECT_FALSE(fs::exists(target.string() + ".part"));
    transfer->Cancel();
    EXPECT_EQ(transfer->Error(), "Cancelled");
}

TEST_F(HttpTest, TimeOutAndRefusedConnectionGiveCurlsErrorTexts) {
    // 0.2 s against a handler that waits up to 3 s, so the limit is what ends it.
    auto slow = Client().Get(m_Server.Url("/slow"), 0.2f);
    auto refused = Client().Get("http://127.0.0.1:" + std::to_string(FreePort()) + "/x");
    ASSERT_TRUE(Pump([&] { return slow->IsDone() && refused->IsDone(); }));
    EXPECT_EQ(slow->Error(), "Timeout was reached");
    EXPECT_EQ(refused->Error(), "Couldn't connect to server");
    EXPECT_EQ(refused->StatusCode(), 0);
}

TEST_F(HttpTest, AStallAfterTheHeadersIsCutByTheLowSpeedLimit) {
    eng::SettingsStore& settings = eng::Settings::Main();
    // Set before the request is sent. With the limit at 1 s, a transfer without data is dropped
    // instead of waiting for a server that never goes on.
    settings.SetInt(eng::Http::kLowSpeedSecondsKey, 1);
    auto transfer = Client().Get(m_Server.Url("/stall"));
    ASSERT_TRUE(Pump([&] { return transfer->IsDone(); }, 20000));
    EXPECT_EQ(transfer->Error(), "Timeout was reached");
    settings.DeleteKey(eng::Http::kLowSpeedSecondsKey);
}

TEST_F(HttpTest, EndlessOrOverlongRepliesAreCutAtTheirLimit) {
    eng::SettingsStore& settings = eng::Settings::Main();
    settings.SetInt(eng::Http::kMaxReplyBytesKey, 1024 * 1024);
    struct Case {
        const char* what;
        const char* path;
        bool toFile;
        std::int64_t maxBytes;
        const char* error;
    } cases[] = {
        {"endless reply in memory", "/endless", false, 0, "Reply larger than 1048576 bytes"},
        {"endless download", "/endless", true, 20000, "Reply larger than 20000 bytes"},
        {"download longer than expected", "/data?size=100000", true, 99999, "Reply larger than 99999 bytes"},
        {"download of the expected size", "/data?size=100000", true, 100000, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path target = m_Folder / "file.bin";
        eng::HttpRequest request;
        request.url = m_Server.Url(c.path);
        request.filePath = c.toFile ? target.string() : std::string();
        // With 0 the request sets no limit of its own, and the reply in memory falls under the
        // setting above: 1024 * 1024 is the 1048576 of the message.
        request.maxBytes = c.maxBytes;
        auto transfer = Client().Send(request);
        ASSERT_TRUE(Pump([&] { return transfer->IsDone(); }, 20000));
        EXPECT_EQ(transfer->Error(), c.error);
        EXPECT_LE(transfer->Reply().size(), 1024u * 1024u);
        // Only the row without an error leaves a file. It is deleted at the end of the turn, so
        // that the next row doesn't find it.
        EXPECT_EQ(fs::exists(target), c.toFile && std::string(c.error).empty());
        EXPECT_FALSE(fs::exists(target.string() + ".part"));
        fs::remove(target);
    }
    settings.DeleteKey(eng::Http::kMaxReplyBytesKey);
}

// A game reply is kept in memory up to 16 MiB unless the setting says otherwise: one byte more is cut.
TEST_F(HttpTest, AReplyInMemoryIsTakenUpToItsDefaultBound) {
    // Cleared first so that the default is what gets measured: 16 * 1024 * 1024 is 16777216 bytes,
    // and the second size is one more.
    eng::Settings::Main().DeleteKey(eng::Http::kMaxReplyBytesKey);
    ASSERT_EQ(eng::Http::TransferLimits().maxReplyBytes, 16 * 1024 * 1024);
    for (const std::int64_t size : {std::int64_t{16 * 1024 * 1024}, std::int64_t{16 * 1024 * 1024 + 1}}) {
        eng::HttpRequest request;
        request.url = m_Server.Url("/data?size=" + std::to_string(size));
        auto transfer = Client().Send(request);
        ASSERT_TRUE(Pump([&] { return transfer->IsDone(); }, 20000));
        const bool atBound = size == 16 * 1024 * 1024;
        EXPECT_EQ(transfer->Error(), atBound ? "" : "Reply larger than 16777216 bytes") << size;
        if (atBound) {
            EXPECT_EQ(transfer->Reply().size(), static_cast<std::size_t>(size));
        }
        // Moves the bytes out, so the transfer holds none afterwards and a large reply isn't kept
        // twice.
        const std::string taken = transfer->TakeReply();
        EXPECT_TRUE(transfer->Reply().empty()) << "the reader holds the only copy";
    }
}

TEST_F(HttpTest, OnlyHttpAndHttpsAreSpoken) {
    // libcurl can read local files through this scheme, so the client has to limit the protocols
    // itself; the empty reply shows that nothing was read.
    auto transfer = Client().Get("file:///etc/passwd");
    ASSERT_TRUE(Pump([&] { return transfer->IsDone(); }));
    EXPECT_EQ(transfer->Error(), "Unsupported protocol");
    EXPECT_TRUE(transfer->Reply().empty());
}

TEST_F(HttpTest, FramesGoOnWhileATransferWaits) {
    auto transfer = Client().Get(m_Server.Url("/slow"));
    auto start = std::chrono::steady_clock::now();
    // The server holds its answer for up to 3 s, so 30 frames within 1 s show that no frame waits
    // for it. The transfer is cancelled afterwards because the test has no use for the reply.
    eng::testing::RunFrames(30);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
    EXPECT_FALSE(transfer->IsDone());
    transfer->Cancel();
}

class Fetcher : public eng::Component {
public:
    // The URL is taken by value, since the coroutine can outlive the caller's string while it is
    // suspended. The lines after the await run once the transfer is done, and the transfer lives
    // in the coroutine until then.
    eng::Task Fetch(std::string url) {
        auto transfer = eng::Http::Client().Get(url);
        co_await transfer->Wait();
        m_Reply = transfer->Reply();
        m_Frames = eng::Time::FrameCount();
    }
    std::string m_Reply;
    // Stays -1 until the task has run to its end, so a value above 0 shows that it resumed in a
    // later frame.
    std::int64_t m_Frames = -1;
};

TEST_F(HttpTest, ATaskAwaitsATransferThroughTheFrameLoop) {
    auto* fetcher = eng::SceneObject::Create("fetcher")->AddComponent<Fetcher>();
    auto handle = fetcher->StartTask(fetcher->Fetch(m_Server.Url("/data?size=5")));
    EXPECT_TRUE(handle.IsRunning());
    ASSERT_TRUE(Pump([&] { return !handle.IsRunning(); }));
    EXPECT_EQ(fetcher->m_Reply, "abcde");
    EXPECT_GT(fetcher->m_Frames, 0);
}

}  // namespace
