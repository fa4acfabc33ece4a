// The resource host checks a requested path before it opens it: a regular file inside the pack is served;
// a named pipe, a device, a folder or a link out of the pack is refused as missing and holds no worker, so
// that a real bundle is still served after many such requests and a stop ends at once.
#include "testing/gameserver/ResourceHost.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <httplib.h>
#undef NO_DATA

#include <filesystem>
#include <fstream>
#include <string>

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

}  // namespace
