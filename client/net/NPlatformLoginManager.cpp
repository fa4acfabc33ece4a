#include "client/net/NPlatformLoginManager.h"

#include "client/app/NConfigManager.h"
#include "client/app/NSceneTitleRootGui.h"
#include "client/app/NTitleManager.h"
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

void NPlatformLoginManager::SignIn(PlatformCode code, bool link, float delay) {
    (void)delay;
    m_Link = link;
    if (code == PlatformCode::Guest) {
        PlatformType = PlatformCode::Guest;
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

bool NPlatformLoginManager::authenticated(PlatformCode code) {
    return code == PlatformCode::Guest || code == PlatformCode::Steam;
}

bool NPlatformLoginManager::authenticated() {
    if (PlatformType == PlatformCode::None || PlatformType == PlatformCode::Dev) {
        return false;
    }
    return authenticated(PlatformType);
}
