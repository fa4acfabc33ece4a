/*
 * Drives the patch scene as a chain of callbacks. Start sends the service query, the handler
 * registered in Awake brings the answer to OnSLVReady, and a finished download enters
 * RegistLoadCo, which waits for the tables and hands over to the title. Message boxes receive
 * their follow-up as a method name in text, so renaming RetryLoadData or CallOpenShop also means
 * changing those strings and the operations listed with the class. m_LastSLV carries the service's
 * answer from OnSLVReady to the end of the load, where it decides between the title and the
 * maintenance message.
 */
#include "client/app/NPacthManager.h"

#include "client/app/NGameOptionGui.h"
#include "client/app/NSceneTitleRootGui.h"
#include "client/app/NSoundClips.h"
#include "client/app/NTitleManager.h"
#include "client/app/NUserTermsDlg.h"
#include "client/base/NClientPaths.h"
#include "client/base/NUtil.h"
#include "client/base/NVideo.h"
#include "client/data/NDataManager.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NYNMessageBox.h"
#include "client/net/login/NOkSLVBox.h"
#include "client/net/login/NSceneLoadingRootGui.h"
#include "client/net/session/NSession.h"
#include "client/resources/AssetLoader.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/audio/AudioClip.h"
#include "engine/cinema/CutScene.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/gui/GuiTools.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/text/TextFormat.h"
#include "engine/video/VideoPlayer.h"

namespace {

using State = NSLVSystemManager::SLV_Code_State;

bool IsWebAddress(std::string_view url) {
    return url.starts_with("https://") || url.starts_with("http://");
}

}  // namespace

void NPacthManager::Awake() {
    NLoadingBase::Awake();
    sm_Instance = eng::Ref<NPacthManager>(this);
    // The handler holds a reference that it checks on each call, not a bare pointer, so an answer
    // arriving after this manager has gone is dropped. The handle is kept for OnDestroy to
    // unregister it.
    m_SLVHandle = NSLVSystemManager::AddDidOnSLVReady(
        [self = eng::Ref<NPacthManager>(this)](const NSLVSystemManager::SLV_JSON_Data& reply) {
            if (NPacthManager* patch = self.Get()) {
                patch->OnSLVReady(reply);
            }
        });
    // The manifest and bundle information are fetched again on every pass through the patch.
    AssetLoader::InitBundleInfomations = false;
    AssetLoader::InitManifest = false;
    m_DownLoadBundleTag = {"all"};
    // The game data tables and the title screen's dialogs are read from their bundles from here on.
    m_LoadBundleTag = {"xml", "gui"};
}

void NPacthManager::Start() {
    NLoadingBase::Start();
    SetCurrentStage(NSceneStage::SceneStage_Patch);
    QuerySLV();
}

void NPacthManager::OnDestroy() {
    NLoadingBase::OnDestroy();
    NSLVSystemManager::RemoveDidOnSLVReady(m_SLVHandle);
    // Another manager may have put itself here in its own Awake; only the one still registered
    // clears the entry.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPacthManager::QuerySLV() {
    AssetLoader::SetCurrentStep(GameLoad::LoadAndDownloadStep::SLV);
    NSLVSystemManager* slv = NSLVSystemManager::sm_Instance.Get();
    if (!slv) {
        eng::Log::Error("Failed DownloadAndLoadProcess");
        return;
    }
    // The old record is cleared before a new query goes out. The answer comes back through the
    // registered handler, not from this call, whose result only tells whether the query could be
    // started.
    slv->ResetSLV();
    if (!slv->QuerySLV()) {
        eng::Log::Error("Failed DownloadAndLoadProcess");
    }
}

void NPacthManager::OnSLVReady(const NSLVSystemManager::SLV_JSON_Data& reply) {
    // Stored before the state is examined, because RegistLoadCo reads it once the download is
    // over.
    m_LastSLV = reply;
    const std::string caption = NUtil::Localize("Label_Common_Notify");
    AssetLoader* loader = AssetLoader::sm_Instance.Get();
    switch (NSLVSystemManager::ConvertCodeState(reply.Code)) {
        case State::Ok: {
            // Without an address there is no game server to talk to: the player is told and the
            // application ends, instead of a title that can never log in.
            NSession* session = NSession::sm_Session();
            // The tests run left to right: the session is touched only if it exists and the
            // address is not empty. An address the session rejects ends in the same box as a
            // missing one.
            if (reply.Url.empty() || !session || !session->Set_SLV_Gameserver(reply.Url)) {
                eng::Log::Error("SLV.Url is null");
                NOkSLVBox::OpenSLVBox(
                    caption, eng::TextFormat::Format(NUtil::Localize("SLV_ReconfirmParam"), reply.Code), this,
                    "AppQuit");
                return;
            }
            // The resource host must be set before the download starts. An empty value leaves the
            // loader's host as it is.
            if (!reply.ext.empty() && loader) {
                loader->SLV_CDN_PATH(reply.ext);
            }
            StartDownloadAndLoad();
            return;
        }
        case State::Check:
            // Both the flag and a resource host are needed; with either missing the maintenance
            // message shows at once and nothing is downloaded.
            if (reply.is_pre_download != 0 && !reply.ext.empty()) {
                // Bundles may come down during maintenance; the message shows once they are in.
                if (loader) {
                    loader->SLV_CDN_PATH(reply.ext);
                }
                StartTask(DownloadAndLoadProcess(reply), "DownloadAndLoadProcess");
                return;
            }
            NOkMessageBox::OpenMessageBox(caption, reply.Msg, this, "AppQuit");
            return;
        case State::Market:
            // Yes leads to the store through CallOpenShop, No ends the application.
            NYNMessageBox::OpenMessageBox(caption, reply.Msg, this, "CallOpenShop", this, "AppQuit");
            return;
        case State::DB_Error:
        case State::ServerList_Error:
            NOkSLVBox::OpenSLVBox(caption,
                                  eng::TextFormat::Format(NUtil::Localize("SLV_ReconfirmParam"), reply.Code),
                                  this, "AppQuit");
            return;
        default:
            NOkMessageBox::OpenMessageBox(caption,
                                          eng::TextFormat::Format(NUtil::Localize("SLV_Unknown"), reply.Code),
                                          this, "AppQuit");
            return;
    }
}

void NPacthManager::CallOpenShop() {
    StartTask(OpenShopURL(), "OpenShopURL");
}

eng::Task NPacthManager::OpenShopURL() {
    co_await eng::EndOfFrame{};
    if (!NSLVSystemManager::sm_Instance || !NSLVSystemManager::m_SLV) {
        co_return;
    }
    // Copied, so the rest of the coroutine works on its own record even if the shared one is reset
    // or replaced.
    const NSLVSystemManager::SLV_JSON_Data reply = *NSLVSystemManager::m_SLV;
    // The address comes from the network: only a web page is opened.
    if (IsWebAddress(reply.Url)) {
        eng::Platform::GetDevice().OpenUrl(reply.Url);
    } else {
        eng::Log::Warning("OpenShopURL: store address refused: {}", reply.Url);
    }
    // Runs for a refused address too, so the player always gets back to the box and is never left
    // on a screen without a choice.
    OnSLVReady(reply);
}

void NPacthManager::StartVideo() {
    NSceneLoadingRootGui* screen = NSceneLoadingRootGui::sm_Instance.Get();
    if (screen && screen->m_MoviePanelObj) {
        screen->m_MoviePanelObj->SetActive(true);
    }
    VideoShowUp(false);
}

void NPacthManager::StopVideo() {
    if (eng::VideoPlayer* player = m_VideoPlayer.Get()) {
        player->Stop();
    }
    NSceneLoadingRootGui* screen = NSceneLoadingRootGui::sm_Instance.Get();
    if (screen && screen->m_MoviePanelObj) {
        screen->m_MoviePanelObj->SetActive(false);
    }
}

void NPacthManager::VideoShowUp(bool play) {
    NSceneLoadingRootGui* screen = NSceneLoadingRootGui::sm_Instance.Get();
    // Looked up once and reused while the player exists; if it has gone, the next call searches
    // the current loading screen again.
    if (!m_VideoPlayer && screen) {
        m_VideoPlayer = eng::Ref<eng::VideoPlayer>(screen->Owner().GetComponentInChildren<eng::VideoPlayer>(true));
    }
    eng::VideoPlayer* player = m_VideoPlayer.Get();
    if (!player) {
        return;
    }
    eng::SceneObject* container = screen ? screen->m_MoviePanelContainer.Get() : nullptr;
    if (play) {
        // A second request to play leaves the running video alone instead of starting it over.
        if (player->IsPlaying()) {
            return;
        }
        if (container) {
            container->SetActive(true);
        }
        NVideo::PlayOnCamera(*player, m_VideoCam.Get());
        m_VideoFlag = true;
        return;
    }
    m_VideoFlag = false;
    player->Stop();
    if (container) {
        container->SetActive(false);
    }
}

void NPacthManager::OnNotify_OnDownLoadBundle() {
    StartTask(RegistLoadCo(false), "RegistLoadCo");
}

void NPacthManager::RetryLoadData() {
    StartTask(RegistLoadCo(true), "RegistLoadCo");
}

// Five failures give the localized message, three names on lines of their own and then "(+2)";
// with three or fewer the count line is left out.
std::string NPacthManager::LoadFailureText(const std::vector<std::string>& failures) {
    // A broken bundle can fail every table: the box names a few and counts the rest.
    constexpr std::size_t kShown = 3;
    std::string text = NUtil::Localize("Message_Table_Load_Failed");
    for (std::size_t i = 0; i < failures.size() && i < kShown; ++i) {
        text += "\n" + failures[i];
    }
    if (failures.size() > kShown) {
        text += "\n(+" + std::to_string(failures.size() - kShown) + ")";
    }
    return text;
}

// Each registration is guarded by its own check, so a further pass through the patch adds only
// what is not yet known.
void NPacthManager::RegistTitleScene() {
    if (!eng::Templates::Has(NUserTermsDlg::kPrefabPath)) {
        NUserTermsDlg::RegisterTemplate();
    }
    if (!eng::Templates::Has(NSceneTitleRootGui::kPrefabPath)) {
        NSceneTitleRootGui::RegisterTemplate();
    }
    if (!eng::Templates::Has(NGameOptionGui::kPrefabPath)) {
        NGameOptionGui::RegisterTemplate();
    }
    if (eng::SceneManager::Has(kTitleScenePath)) {
        return;
    }
    // The builder runs when the title scene is opened, not here. It captures nothing, so it does
    // not depend on the patch manager still being alive.
    eng::SceneManager::Register(kTitleScenePath, [](eng::Scene&) {
        eng::SceneObject* uiRoot = nullptr;
        if (auto root = NObjectTemplate::Find(NClientPaths::kUiRootPath)) {
            uiRoot = root->Instantiate();
        }
        auto* manager = eng::SceneObject::Create("NTitleManager")->AddComponent<NTitleManager>();
        manager->m_SessionPath = NClientPaths::kSessionPath;
        if (auto music = eng::AudioClip::Find(NSoundClips::kTitleMusic)) {
            manager->m_BgmList.push_back(std::move(music));
        }
        // The screen stands under the GUI camera, which hit-tests its touch area and buttons.
        eng::SceneObject* camera = uiRoot ? uiRoot->FindChild("UI Camera") : nullptr;
        // Without a UI root or its camera the screen is created on its own instead of as a child.
        if (auto screen = NObjectTemplate::Find(NSceneTitleRootGui::kPrefabPath)) {
            if (camera) {
                eng::GuiTools::AddChild(camera, NSceneTitleRootGui::kPrefabPath);
            } else {
                screen->Instantiate();
            }
        }
    });
}

// The checks after the wait go in a fixed order: load failures first, then maintenance, then the
// title. The first two return early, and only their box's button leads on.
eng::Task NPacthManager::RegistLoadCo(bool reload) {
    StopVideo();
    if (eng::CutScene* cutScene = m_OptimizeObject.Get()) {
        cutScene->Optimize();
    }
    if (NDataManager* data = NDataManager::sm_Instance.Get()) {
        // On a normal pass with the tables already loaded nothing is started, and the wait below
        // ends at once.
        if (reload || !NDataManager::sm_LoadedComplete) {
            // The load runs on the table manager, which outlives this scene.
            data->StartTask(data->LoadDataCo());
        }
    }
    // The load is a separate task on another object, so its flag is polled once per frame.
    while (!NDataManager::sm_LoadedComplete) {
        co_await eng::EndOfFrame{};
    }
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (data && data->HasLoadFailures()) {
        // The title would run on empty tables: the player sees what failed and loads again.
        std::string text = LoadFailureText(data->LoadFailures());
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"), text,
                                      NUtil::Localize("Label_Retry"), this, "RetryLoadData");
        co_return;
    }
    // The Check state gets this far only by way of the pre-download; the Ok state falls through to
    // the title.
    if (m_LastSLV && NSLVSystemManager::ConvertCodeState(m_LastSLV->Code) == State::Check) {
        // The pre-download during maintenance ends here.
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"), m_LastSLV->Msg, this,
                                      "AppQuit");
        co_return;
    }
    // Cleared only after the test above, which needs the stored state.
    m_LastSLV.reset();
    // The title scene must be registered before either road below changes to it.
    RegistTitleScene();
    if (NSession* session = NSession::sm_Session()) {
        session->SetToSceneStage(NSceneStage::SceneStage_Title);
    }
    // With a loader, its own pre-load task for the title stage takes over, again on an object
    // other than this manager; without one the scene changes directly.
    if (AssetLoader* loader = AssetLoader::sm_Instance.Get()) {
        loader->StartTask(loader->OnPre_Load(NSceneStage::SceneStage_Title, std::string()));
    } else {
        LoadToSceneStage();
    }
}
