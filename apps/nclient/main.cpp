#include "client/app/NClientContent.h"
#include "client/app/NConfigManager.h"
#include "client/app/NManagerBase.h"
#include "client/app/NSceneTitleRootGui.h"
#include "client/data/NDataManager.h"
#include "client/data/NSecurityData.h"
#include "client/model/NUserInstance.h"
#include "client/net/NPlatformLoginManager.h"
#include "client/net/NSLVSystemManager.h"
#include "client/net/NSession.h"
#include "client/net/NUserTermsDlg.h"
#include "client/resources/AssetLoader.h"
#include "client/resources/NBundleCache.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/gui/GuiToggle.h"
#include "engine/prefs/Settings.h"
#include "testing/gameserver/GameServer.h"
#include "testing/gameserver/ResourceHost.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace {

void Step(const std::string& text) {
    std::printf("frame %lld %s\n", static_cast<long long>(eng::Time::FrameCount()), text.c_str());
    std::fflush(stdout);
}

// The walk from start-up to the login: it plays the player's part (terms, guest sign-in, the touch on the
// title) and prints each step; it ends where the registration scene or the lobby would open.
class LoginWalk {
public:
    explicit LoginWalk(testing_host::ResourceHost& host) : m_Host(host) {}

    void OnFrame() {
        if (m_QuitFrame > 0 && eng::Time::FrameCount() >= m_QuitFrame) {
            eng::Application::Quit(0);
            return;
        }
        if (AssetLoader* loader = AssetLoader::sm_Instance.Get(); loader && !m_BundlesOn) {
            // The client downloads its bundles from the resource host without asking.
            loader->m_TotalPackage = false;
            loader->m_DownloadMessageBox = false;
            m_BundlesOn = true;
        }
        ReportProgress();
        NSession* session = NSession::sm_Session();
        if (NUserTermsDlg* terms = NUserTermsDlg::sm_Instance.Get();
            terms && !m_TermsAccepted && terms->m_TermToggle1 && terms->m_TermToggle2) {
            // The player ticks both agreements, which enables OK, and presses it.
            terms->m_TermToggle1->Set(true);
            terms->m_TermToggle2->Set(true);
            terms->OnClick_Ok();
            m_TermsAccepted = true;
            Step("terms accepted");
        }
        NSceneTitleRootGui* title = NSceneTitleRootGui::sm_Instance.Get();
        if (title && session && session->CurrentStage() == NSceneStage::SceneStage_Title && !m_LoginSent &&
            NConfigManager::UserTerms() != 0) {
            if (!NPlatformLoginManager::authenticated() && !NConfigManager::IsUserLogined()) {
                if (NPlatformLoginManager* login = NPlatformLoginManager::sm_Instance.Get()) {
                    login->SignIn(PlatformCode::Guest, false, 0.0f);
                    Step("guest sign-in");
                }
            }
            if (NPlatformLoginManager::authenticated()) {
                title->TouchScreen();
                m_LoginSent = true;
                Step("login sent");
            }
        }
        if (m_LoginSent && !m_LoggedIn && session && !session->SessoinKey().empty()) {
            m_LoggedIn = true;
            // The key is a secret: only its user number is shown.
            Step("logged in as user " + session->SessoinKey().substr(0, session->SessoinKey().find(':')));
        }
        if (m_LoggedIn && session && !m_Done) {
            NSceneStage to = session->ToSceneStage();
            NUserInstance* user = NUserInstance::sm_Instance.Get();
            if (to == NSceneStage::SceneStage_RegistLoading) {
                Finish("no nickname yet: the nickname registration scene opens next");
            } else if (to == NSceneStage::SceneStage_LobbyLoading) {
                Finish("returning player " + (user ? user->BaseInfo().nick_name : std::string()) +
                       ": the lobby opens next");
            }
        }
    }

private:
    void ReportProgress() {
        if (AssetLoader::Max != m_Max || (AssetLoader::Max > 0 && AssetLoader::Current == AssetLoader::Max &&
                                          m_Current != AssetLoader::Current)) {
            m_Max = AssetLoader::Max;
            m_Current = AssetLoader::Current;
            if (m_Max > 0) {
                Step("progress " + std::to_string(AssetLoader::Current) + "/" + std::to_string(m_Max));
            }
        }
        if (NDataManager::sm_LoadedComplete && !m_TablesLoaded) {
            m_TablesLoaded = true;
            Step("tables loaded");
        }
    }
    void Finish(const std::string& text) {
        m_Done = true;
        Step(text);
        Step("resource host answered " + std::to_string(m_Host.TotalRequests()) + " requests");
        // The scene change it started settles before the run ends.
        m_QuitFrame = eng::Time::FrameCount() + 120;
    }

    testing_host::ResourceHost& m_Host;
    bool m_BundlesOn = false;
    bool m_TermsAccepted = false;
    bool m_LoginSent = false;
    bool m_LoggedIn = false;
    bool m_TablesLoaded = false;
    bool m_Done = false;
    int m_Max = -1;
    int m_Current = -1;
    std::int64_t m_QuitFrame = 0;
};

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"nclient: the game client, run headless on a fixed step against the local stand-in servers"};
    std::int64_t frames = 7200;
    float step = 1.0f / 60.0f;
    bool frameLines = false;
    std::string dataFolder = "nclient-data";
    std::string samples = "samples";
    app.add_option("--frames", frames, "Most frames to run")->check(CLI::NonNegativeNumber);
    app.add_option("--step", step, "Seconds of game time per frame")->check(CLI::PositiveNumber);
    app.add_flag("--frame-lines", frameLines, "Also print one line per frame");
    app.add_option("--data", dataFolder,
                   "Folder of the settings, the bundle cache and the stand-in's accounts");
    app.add_option("--samples", samples, "The sample folder (packed bundles and the test security data)");
    CLI11_PARSE(app, argc, argv);

    namespace fs = std::filesystem;
    fs::create_directories(dataFolder);
    eng::Settings::SetPath((fs::path(dataFolder) / "settings").string());
    NBundleCache::SetFolder((fs::path(dataFolder) / "bundles").string());

    // The stand-ins on loopback: the game server (also the service-info host) and the resource host.
    std::optional<NSecurityData> security =
        NSecurityData::LoadFile((fs::path(samples) / "Security/NSecurityData.json").string());
    if (!security) {
        std::fprintf(stderr, "nclient: no security data in %s\n", samples.c_str());
        return 1;
    }
    testing_gameserver::GameServer server(*security);
    testing_host::ResourceHost host((fs::path(samples) / "packed").string());
    server.SetAccountFile((fs::path(dataFolder) / "accounts.json").string());
    if (!server.Start() || host.BaseUrl().empty()) {
        std::fprintf(stderr, "nclient: the stand-in servers did not start\n");
        return 1;
    }
    testing_gameserver::GameServer::ServiceInfo info;
    info.ext = host.BaseUrl();
    server.SetServiceInfo(info);
    NSLVSystemManager::sm_ServiceHosts[NSession::SLVServerList::TEST] = {server.BaseUrl()};

    // The transcript: one line per scene change, dialog opened and step of the walk.
    NClientContent::Register();
    eng::SceneManager::AddSceneLoadedListener([](eng::Scene& scene) { Step("scene " + scene.Name()); });
    NManagerBase::sm_OnDialogPushed = [](const NObjectTemplate& dialog) { Step("dialog " + dialog.path); };
    NSLVSystemManager::AddDidOnSLVReady([](const NSLVSystemManager::SLV_JSON_Data& reply) {
        Step("service info: state " + reply.Code + ", game server " + reply.Url + ", resource host " +
             reply.ext);
    });
    LoginWalk walk(host);
    eng::Application::AddFrameHook(eng::FramePhase::PostLateUpdate, [&walk, frameLines] {
        walk.OnFrame();
        // Loopback answers take real time: a few milliseconds a frame keep the fixed-step clock from
        // running past them.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        if (frameLines) {
            std::printf("frame %lld time %.3f\n", static_cast<long long>(eng::Time::FrameCount()),
                        eng::Time::TimeSinceStart());
        }
    });
    eng::SceneManager::LoadScene(NClientContent::kFirstScenePath);

    eng::RunOptions options;
    options.fixedStep = true;
    options.step = step;
    options.frames = frames;
    int code = eng::Application::Run(options);
    eng::Application::Shutdown();
    server.Stop();
    std::fflush(stdout);
    return code;
}
