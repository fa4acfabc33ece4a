// The operations of NPlatformLoginManager that reach the shell (the application, the title screen, the options
// dialogs): the class is below it (client/net), so they are defined here, where both are known.
#include "client/net/login/NPlatformLoginManager.h"
#include "client/app/NApplication.h"
#include "client/base/NConfigManager.h"
#include "client/gui/NManagerBase.h"
#include "client/app/NSceneTitleRootGui.h"
#include "client/app/NTitleManager.h"
#include "client/base/NUtil.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NPopupMessageBox.h"
#include "client/model/NCardTroopInven.h"
#include "client/net/session/NSession.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/crypto/SecureRandom.h"
#include "engine/platform/GameServicesKit.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SocialKit.h"
#include "engine/platform/StoreKit.h"

#include <array>
#include <string_view>

// Either finishes here and reports success to the title screen, or hands over to a longer road and
// returns without a report. A guest, or a Facebook user with a token who is not linking, finishes
// at once. The other roads are initializing or logging in to a kit and asking for an account link.
// A code without a case is ignored apart from the log line and the link flag.
void NPlatformLoginManager::SignIn(PlatformCode code, bool link, float delay) {
    (void)delay;
    eng::Log::Info("SignIn {} link {}", eng::EnumToString(code), link);
    m_LinkFlag = link;
    switch (code) {
        case PlatformCode::FaceBook: {
            eng::SocialKit& kit = eng::Platform::GetSocialKit();
            if (!kit.IsInitialized()) {
                InitFacebook(link);
                return;
            }
            // Counting as signed in through the linked code gives no token: the login road fetches one.
            if (!authenticated(PlatformCode::FaceBook) || kit.AccessToken().empty()) {
                LoginFacebook(link);
                return;
            }
            m_FaceBookAuth.OathToken = kit.AccessToken();
            // Linking sends a request for the Facebook account and leaves PlatformType alone, so
            // the current sign-in stays what it was.
            if (link) {
                LinkedPlatformType = PlatformCode::FaceBook;
                m_LinkFlag = false;
                StartRequest(sm_StartAccountLink, "AccountLink");
                return;
            }
            PlatformType = PlatformCode::FaceBook;
            break;
        }
        case PlatformCode::Guest:
            PlatformType = PlatformCode::Guest;
            // The identifier is made once and then reused, so a returning guest keeps the same
            // one; replacing it would make the player a different guest.
            if (NConfigManager::UserGuid().empty()) {
                NConfigManager::SetUserGuid(eng::SecureRandom::Uuid());
            }
            break;
        case PlatformCode::AOS:
            InitGooglePlay();
            return;
        default:
            return;
    }
    // Reached only by the cases that break, once PlatformType holds the new platform.
    ReportAuthFinished(true);
    if (NSceneTitleRootGui* title = NSceneTitleRootGui::sm_Instance.Get()) {
        title->UpdateAuthLoginBtn();
    }
}

// Fills in the credentials of the requested platform alone; the others keep their default values.
// For a guest only the system and platform types are set, and Hubkit data goes in only when the
// caller asks for it.
NetPlatformAuthInfo NPlatformLoginManager::AuthInfoOf(PlatformCode code, bool withHubkit) {
    NetPlatformAuthInfo info;
    info.os_type = NApplication::GetOScode();
    info.platform_type = code;
    if (code == PlatformCode::FaceBook) {
        info.faceBookAuth = m_FaceBookAuth;
    } else if (code == PlatformCode::IOS) {
        info.iosAuth = m_GameCenterAuth;
    } else if (code == PlatformCode::AOS) {
        info.aosAuth = m_GoogleAuth;
    } else if (code == PlatformCode::Hubkit && withHubkit) {
        info.hubkitAuth = m_HubkitAuth;
    }
    return info;
}

void NPlatformLoginManager::ReportAuthFinished(bool success) {
    // The result is stored even when no title screen exists to show it.
    m_LastResult = success;
    if (NSceneTitleRootGui* title = NSceneTitleRootGui::sm_Instance.Get()) {
        title->UpdateAuthFinishedBtn(success);
    }
}

// Does nothing unless the title manager exists.
void NPlatformLoginManager::SendTitleLogin() {
    if (NTitleManager* title = NTitleManager::sm_Instance.Get()) {
        title->UserLogin();
    }
}
