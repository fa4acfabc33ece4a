/*
 * Runs the title scene: Start resets what a returning player may have left stale, then either
 * begins the platform sign-in or shows the user terms, whose OK begins it later. The sign-in also
 * opens the event and notice pages if their lists are already filled; if the lists come
 * afterwards, OnNoticeSReady opens a page instead. Both routes read the SLV reply and the lists
 * kept in NNotifyInven. Once the player's data is in, NSession::ResetByServerData leaves the title
 * through EnterLobby or ChangeEnterRegist.
 */
#include "client/app/NTitleManager.h"

#include "client/base/NConfigManager.h"
#include "client/app/NSceneTitleRootGui.h"
#include "client/app/NShaderConstants.h"
#include "client/data/NDataManager.h"
#include "client/model/shop/NShopInven.h"
#include "client/net/login/NPlatformLoginManager.h"
#include "client/net/login/NSLVSystemManager.h"
#include "client/net/platform/NNotification.h"
#include "client/net/session/NSession.h"
#include "client/app/NLobbyLoading.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Settings.h"
#include "engine/prefs/SettingsStore.h"
#include "engine/text/DateTime.h"

#include <cstdint>

void NTitleManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NTitleManager>(this);
}

void NTitleManager::Start() {
    NManagerBase::Start();
    // The content policy is read again at every title screen, so a changed table takes effect on return.
    if (NDataManager* data = NDataManager::sm_Instance.Get()) {
        data->LoadContentsData();
    }
    // The first lobby after login starts clean.
    NLobbyLoading::SetIsCleanUpUnUsedResource(true);
    NSession* session = NSession::sm_Session();
    if (session) {
        // The publisher dialog paths have no default in the class, so a dialog opens only when the
        // path for this publisher has been filled in; other publishers get none.
        const std::string* path = nullptr;
        switch (session->m_publisher) {
            case NSession::Publisher::Tarn:
                path = &m_Tarn_Path;
                break;
            case NSession::Publisher::Kelvoa:
                path = &m_Kelvoa_Path;
                break;
            case NSession::Publisher::Varento:
                path = &m_Varento_Path;
                break;
            default:
                break;
        }
        if (path && !path->empty()) {
            PushDialog(*path, GameLoad::CachingType::Mortality_LoadStep);
        }
    }
    eng::Time::SetTimeScale(1.0f);
    NShaderConstants::LoadShader();
    // The catalogue may have changed while the player was away: the shop asks for it again.
    NShopInven::Instance().DirtyFlag = true;
    // NSession::GoToLogo marks the key as expired. The mark is reset after the query, so one
    // expiry causes one new query and not one at each later title screen.
    if (session && session->IsSessionKeyExpire()) {
        if (NSLVSystemManager* slv = NSLVSystemManager::sm_Instance.Get()) {
            slv->QuerySLV();
        }
        session->ResetSessionKeyExpire();
    }
    if (session) {
        // From here on a failed session key is judged against the title stage:
        // NSession::OnNotify_SendPacketError offers to quit while the stage is not above it.
        session->SetCurrentStage(NSceneStage::SceneStage_Title);
    }
    if (NNotification::DeviceToken().empty()) {
        NNotification::GetPushToken();
    }
    // Nonzero means the terms were accepted earlier; NUserTermsDlg::OnClick_Ok stores 1. Otherwise
    // sign-in waits, and on Android and iPhone that dialog calls StartPlatformSignIn itself.
    if (NConfigManager::UserTerms() != 0) {
        StartPlatformSignIn();
        return;
    }
    eng::SceneObject* popupCamera = eng::World::Get().Find("UI Camera Popup");
    if (!m_UserTermsDlgPath.empty() && popupCamera) {
        // Created, not pushed: the back key must not close the terms.
        CreateGui(m_UserTermsDlgPath, popupCamera, GameLoad::CachingType::Mortality_LoadStep);
    }
}

void NTitleManager::OnDestroy() {
    NManagerBase::OnDestroy();
    // Another title manager may have published itself before this one is destroyed, and its
    // reference must stay.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NTitleManager::StartPlatformSignIn() {
    // The sign-in task starts before the checks below, so a review server or a missing reply holds
    // back the web pages but not the sign-in.
    StartTask(NPlatformSignIn(), "NPlatformSignIn");
    NSLVSystemManager* slv = NSLVSystemManager::sm_Instance.Get();
    const NSLVSystemManager::SLV_JSON_Data* reply = slv && slv->m_SLV ? &*slv->m_SLV : nullptr;
    if (NSLVSystemManager::IsReviewServer(reply)) {
        eng::Log::Info("NTitleManager: review server, no web pages");
        return;
    }
    NNotifyInven* notices = NNotifyInven::sm_Instance.Get();
    // Pages need a reply with a nonzero versionServer and a notice store. If either is not there
    // yet, nothing is lost: OnNoticeSReady makes its own check when the notices arrive.
    if (!reply || !reply->data || reply->data->versionServer == 0 || !notices) {
        return;
    }
    if (!notices->m_EventUrlList.empty()) {
        StartTask(OpenEventPage(), "OpenEventPage");
    }
    if (!notices->m_NoticeUrlList.empty()) {
        StartTask(OpenGameNoticePage(), "OpenGameNoticePage");
    }
}

eng::Task NTitleManager::NPlatformSignIn() {
    // The login manager is looked up after the wait, not before, so the pointer is not held across
    // three seconds in which the object could go away.
    co_await eng::Seconds(3.0f);
    NPlatformLoginManager* login = NPlatformLoginManager::sm_Instance.Get();
    if (!login) {
        co_return;
    }
    // A player who signed in before is signed in again with the saved platform; a saved code
    // outside these four does nothing. The automatic attempt below is for players with no saved
    // login, and on Android alone.
    if (NConfigManager::IsUserLogined()) {
        auto code = static_cast<PlatformCode>(NConfigManager::LoginPlatformCode());
        if (code == PlatformCode::FaceBook || code == PlatformCode::Guest || code == PlatformCode::IOS ||
            code == PlatformCode::AOS) {
            login->SignIn(code, false, 0.0f);
        }
    } else if (NConfigManager::IsAutoSignIn() &&
               eng::Platform::GetDevice().Platform() == eng::RuntimePlatform::Android) {
        login->SignIn(PlatformCode::AOS, false, 0.0f);
    }
}

eng::Task NTitleManager::OpenEventPage() {
    // The list is tested again after the wait, because OnNoticeSReady may have cleared and
    // refilled it since the task was started.
    co_await eng::EndOfFrame{};
    NNotifyInven* notices = NNotifyInven::sm_Instance.Get();
    if (notices && !notices->m_EventUrlList.empty() && !m_EventDlgPath.empty()) {
        // The page fills itself on its first frame from the store's current event.
        PushDialog(m_EventDlgPath, GameLoad::CachingType::Mortality_LoadStep);
    }
}

eng::Task NTitleManager::OpenGameNoticePage() {
    co_await eng::EndOfFrame{};
    NNotifyInven* notices = NNotifyInven::sm_Instance.Get();
    if (notices && !notices->m_NoticeUrlList.empty() && !m_GameNoticePath.empty()) {
        PushDialog(m_GameNoticePath, GameLoad::CachingType::Mortality_LoadStep);
    }
}

void NTitleManager::UserLogin() {
    NSession* session = NSession::sm_Session();
    if (!session) {
        eng::Log::Error("NTitleManager::UserLogin NSession is null.");
        return;
    }
    // The session's old state and packets are cleared before the login begins; clearing them after
    // StartTask could wipe what the login has just set up.
    session->Clear();
    session->ClearPacket();
    session->StartTask(session->Process_UserLogin(NConfigManager::UserGuid(), nullptr), "Process_UserLogin");
}

void NTitleManager::OpenNickNameDialog() {
    if (NSceneTitleRootGui* title = NSceneTitleRootGui::sm_Instance.Get()) {
        title->OpenNickNameDialog();
    }
}

// Sets the loading scene as the stage to go to and the lobby as the sub stage behind it. Both must
// be set before LoadToSceneStage starts the change. ResetByServerData picks this route when the
// player has a nickname.
void NTitleManager::EnterLobby() {
    if (NSession* session = NSession::sm_Session()) {
        session->SetToSceneStage(NSceneStage::SceneStage_LobbyLoading);
        session->SetToSubSceneStage(NSceneStage::SceneStage_Lobby);
    }
    LoadToSceneStage();
}

// The counterpart of EnterLobby for a player whose nickname is still empty: the same two steps,
// with the registration scenes.
void NTitleManager::ChangeEnterRegist() {
    if (NSession* session = NSession::sm_Session()) {
        session->SetToSceneStage(NSceneStage::SceneStage_RegistLoading);
        session->SetToSubSceneStage(NSceneStage::SceneStage_Regist);
    }
    LoadToSceneStage();
}

// The notice store's key, so that the title screen and the store read the same marks.
std::string NTitleManager::EventPageKey(std::string_view url) {
    return NNotifyInven::PageKey(url);
}

// Refills both page lists from a new reply, then opens at most one page. Events go first, and the
// notice page is opened only if no event is left to show.
void NTitleManager::OnNoticeSReady(const NNotifyInven::NOTICE_JSON_Data& data) {
    NNotifyInven* notices = NNotifyInven::sm_Instance.Get();
    if (!notices) {
        return;
    }
    notices->m_EventUrlList.clear();
    notices->m_NoticeUrlList.clear();
    eng::SettingsStore& settings = eng::Settings::Main();
    // The text holds the date without a time of day, so a page marked with it stays hidden until
    // the date changes.
    const std::string today = eng::DateTime::Now().ToString(kLongDateFormat);
    if (data.Event) {
        for (const auto& entry : data.Event->List) {
            const std::string key = EventPageKey(entry.URL);
            // A page seen for the first time gets its key stored and is listed. A known page is
            // left out only if its saved text equals today's, so a mark from yesterday lets it
            // through again.
            if (!settings.HasKey(key)) {
                settings.SetString(key, "");
                notices->m_EventUrlList.push_back(entry);
            } else if (settings.GetString(key, "") != today) {
                notices->m_EventUrlList.push_back(entry);
            }
        }
    }
    if (data.Notice) {
        // Notices carry no not-today mark, so the whole list is taken over.
        for (const auto& entry : data.Notice->List) {
            notices->m_NoticeUrlList.push_back(entry);
        }
    }
    // Set before the review check, so the store is flagged even when no page is opened.
    notices->SetNoticeFlag(true);
    NSLVSystemManager* slv = NSLVSystemManager::sm_Instance.Get();
    const NSLVSystemManager::SLV_JSON_Data* reply = slv && slv->m_SLV ? &*slv->m_SLV : nullptr;
    if (NSLVSystemManager::IsReviewServer(reply)) {
        eng::Log::Info("NTitleManager: review server, no web pages");
        return;
    }
    if (reply && reply->data && reply->data->versionServer != 0) {
        if (!notices->m_EventUrlList.empty()) {
            StartTask(OpenEventPage(), "OpenEventPage");
        } else if (!notices->m_NoticeUrlList.empty()) {
            StartTask(OpenGameNoticePage(), "OpenGameNoticePage");
        }
    }
}
