#pragma once

#include "client/data/NDataManager.h"
#include "client/net/login/NPlatformLoginManager.h"
#include "client/net/login/NSLVSystemManager.h"
#include "client/net/session/NSession.h"
#include "client/resources/AssetLoader.h"
#include "client/resources/NBundleCache.h"
#include "engine/net/Http.h"
#include "engine/net/HttpClient.h"
#include "engine/prefs/Settings.h"
#include "engine/prefs/SettingsStore.h"
#include "testing/gameserver/LocalPeers.h"
#include "tests/support/ClientTest.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

namespace testsupport {

// The whole client from its first scene against the stand-ins with the sample pack; the settings, the
// bundle cache and the accounts outlive a restart, as on a device.
class LocalRunTest : public ClientTest {
protected:
    void SetUp() override {
        ClientTest::SetUp();
        eng::Settings::Main().DeleteAll();
        // Two runs of one test at once (a repeated or parallel run) each get a folder of their own.
        m_Folder.emplace(std::string("nclient-run-") +
                         ::testing::UnitTest::GetInstance()->current_test_suite()->name() + "-" +
                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        m_Root = m_Folder->Path();
        NBundleCache::SetFolder((m_Root / "bundles").string());
        m_Peers = std::make_unique<testing_gameserver::LocalPeers>();
        ASSERT_TRUE(m_Peers->Start("samples", (m_Root / "accounts.db").string())) << m_Peers->Error();
        // The stand-in's draws (a stage's drops among them) are part of what a battle is a function of.
        m_Peers->Server().SetDrawSeed(kServerSeed);
    }
    void TearDown() override {
        NSession::ClearPacket();
        m_Peers.reset();
        eng::Http::SetClient(nullptr);
        ForgetRun();
        NSLVSystemManager::sm_ServiceHosts.clear();
        ClientTest::TearDown();
        // The bundles of this run are gone with its folder.
        AssetLoader::ResetBundleSystem();
        m_Folder.reset();
    }
    // The class-level state of a run, which a new process starts without.
    static void ForgetRun() {
        NSLVSystemManager::m_SLV.reset();
        NPlatformLoginManager::PlatformType = PlatformCode::None;
        NPlatformLoginManager::LinkedPlatformType = PlatformCode::None;
        NDataManager::sm_LoadedComplete = false;
        AssetLoader::Current = 0;
        AssetLoader::Max = 0;
    }
    // The program ends and starts again on the same device.
    virtual void Restart() {
        NSession::ClearPacket();
        ForgetRun();
        ClientTest::SetUp();
    }

    // New accounts of the stand-in stand just below the stage (the campaign cleared up to the stage before
    // it), as a player who played to it and past the tutorials, so that a test may start a stage past the
    // first.
    void StandBelow(int stage) {
        testing_gameserver::StartAccount start;
        start.stages = {{static_cast<std::uint32_t>(stage - 1), 3}};
        start.allTutorialsCleared = true;
        m_Peers->Server().SetStartAccount(start);
    }

    // New accounts of the stand-in start past the tutorials (the run's skip), for a test about another screen:
    // a new guest's forced chain leads from the lobby onto the adventure map.
    void SkipTutorials() { m_Peers->Server().SetSkipTutorials(true); }

    // The bodies posted for the packet, deciphered, in order.
    std::vector<std::string> Posted(const std::string& packet) const {
        std::vector<std::string> bodies;
        for (const auto& request : m_Peers->Server().Requests()) {
            if (request.packet == packet) {
                bodies.push_back(request.json);
            }
        }
        return bodies;
    }

    // The user id the last login was sent with.
    std::string LoggedInSocialId() const {
        std::string id;
        for (const auto& request : m_Peers->Server().Requests()) {
            const std::string key = "\"social_id\":\"";
            const std::size_t at = request.json.find(key);
            if (request.packet == "UserLogin" && at != std::string::npos) {
                const std::size_t from = at + key.size();
                id = request.json.substr(from, request.json.find('"', from) - from);
            }
        }
        return id;
    }

    std::optional<TempFolder> m_Folder;
    std::filesystem::path m_Root;
    static constexpr std::uint32_t kServerSeed = 1;
    std::unique_ptr<testing_gameserver::LocalPeers> m_Peers;
};

}  // namespace testsupport
