/*
 * Keeps the platform chosen for the login and carries sign-in, login and logout between the saved
 * settings, the session and the scenes. SignIn sets the platform, UserLogin passes on to the title
 * manager, and the auth-info getters read the platform codes for requests. UserLogout puts these
 * codes back to None.
 */
#include "client/net/NPlatformLoginManager.h"

#include "client/app/NApplication.h"
#include "client/app/NConfigManager.h"
#include "client/app/NManagerBase.h"
#include "client/app/NSceneTitleRootGui.h"
#include "client/app/NTitleManager.h"
#include "client/model/NCardTroopInven.h"
#include "client/net/NSession.h"
#include "engine/core/Log.h"
#include "engine/crypto/SecureRandom.h"

void NPlatformLoginManager::Awake() {
    sm_Instance = eng::Ref<NPlatformLoginManager>(this);
}

void NPlatformLoginManager::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

// Any code but Guest leaves PlatformType as it was, though the link flag is still taken over and
// the login buttons are still refreshed.
void NPlatformLoginManager::SignIn(PlatformCode code, bool link, float delay) {
    (void)delay;
    m_Link = link;
    if (code == PlatformCode::Guest) {
        PlatformType = PlatformCode::Guest;
        // An id is made only when none is saved, so a repeated guest sign-in keeps the same one.
        if (NConfigManager::UserGuid().empty()) {
            NConfigManager::SetUserGuid(eng::SecureRandom::Uuid());
        }
        if (NSceneTitleRootGui* title = NSceneTitleRootGui::sm_Instance.Get()) {
            title->UpdateAuthFinishedBtn(true);
        }
    } else {
        // The social network and the phones' game services are not on this machine.
        eng::Log::Info("NPlatformLoginManager::SignIn {} not available here", eng::EnumToString(code));
    }
    if (NSceneTitleRootGui* title = NSceneTitleRootGui::sm_Instance.Get()) {
        title->UpdateAuthLoginBtn();
    }
}

void NPlatformLoginManager::UserLogin() {
    if (NTitleManager* title = NTitleManager::sm_Instance.Get()) {
        title->UserLogin();
    }
}

void NPlatformLoginManager::UserLogout() {
    NConfigManager::Clear();
    NSession* session = NSession::sm_Session();
    if (session) {
        session->Reset(true);
    }
    NCardTroopInven::SetSelectedTroopsNo(1);
    // LoadToSceneStage takes no target, so the patch stage is set on the session before it is
    // called.
    if (session) {
        session->SetToSceneStage(NSceneStage::SceneStage_Patch);
    }
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->LoadToSceneStage();
    }
    m_Link = false;
    PlatformType = PlatformCode::None;
    LinkedPlatformType = PlatformCode::None;
}

// Guest and Steam count as signed in without a further check; a code not named here gives false.
bool NPlatformLoginManager::authenticated(PlatformCode code) {
    // The social network counts as signed in while it is the linked platform (no token kept here).
    if (code == PlatformCode::FaceBook) {
        return LinkedPlatformType == PlatformCode::FaceBook;
    }
    return code == PlatformCode::Guest || code == PlatformCode::Steam;
}

bool NPlatformLoginManager::authenticated() {
    if (PlatformType == PlatformCode::None || PlatformType == PlatformCode::Dev) {
        return false;
    }
    return authenticated(PlatformType);
}

// The saved login code and the sign-in state must both agree. For FaceBook a matching saved code
// is not enough: LinkedPlatformType must be FaceBook as well.
bool NPlatformLoginManager::IsLoginAtPlatformCode(PlatformCode code) {
    return static_cast<int>(code) == NConfigManager::LoginPlatformCode() && authenticated(code);
}

// Compares the saved linked code, while authenticated may read the one held in memory, so both
// have to be kept in step.
bool NPlatformLoginManager::IsLinkedAtPlatformCode(PlatformCode code) {
    return static_cast<int>(code) == NConfigManager::LinkedPlatformCode() && authenticated(code);
}

NetPlatformAuthInfo NPlatformLoginManager::GetPlatformAuthInfo() {
    NetPlatformAuthInfo info;
    info.os_type = NApplication::GetOScode();
    info.platform_type = PlatformType;
    return info;
}

NetPlatformAuthInfo NPlatformLoginManager::GetLinkedPlatformAuthInfo() {
    NetPlatformAuthInfo info;
    info.os_type = NApplication::GetOScode();
    info.platform_type = LinkedPlatformType;
    return info;
}
