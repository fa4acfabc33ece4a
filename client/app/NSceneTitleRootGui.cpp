/*
 * Drives the title screen from server choice to login. Start hides the platform groups and,
 * without auto sign-in, lets UpdateAuthLoginBtn pick between the sign-in group and the touch
 * label; UpdateAuthFinishedBtn sets them again from a sign-in's result. Touches and clicks then
 * start a sign-in through NPlatformLoginManager or, for an authenticated player, send the login.
 * The static PlatformType carries the chosen platform between these steps. RegisterTemplate builds
 * the screen in code and binds the parts that the other methods show and hide.
 */
#include "client/app/NSceneTitleRootGui.h"

#include "client/base/NConfigManager.h"
#include "client/app/NGameOptionGui.h"
#include "client/gui/NManagerBase.h"
#include "client/app/NTitleManager.h"
#include "client/base/NUtil.h"
#include "client/data/NConstants.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NPopupMessageBox.h"
#include "client/gui/NTermCaption.h"
#include "client/model/social/NNotifyInven.h"
#include "client/net/login/NNickNameLoginDlg.h"
#include "client/net/login/NPlatformLoginManager.h"
#include "client/net/session/NSession.h"
#include "engine/core/Log.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiToggle.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/text/TextFormat.h"

namespace {

// An unset or dead reference is skipped, so callers may name parts that a template does not have,
// such as the server group in the built-in one.
void Show(const eng::Ref<eng::SceneObject>& object, bool show) {
    if (eng::SceneObject* target = object.Get()) {
        target->SetActive(show);
    }
}

void Show(const eng::Ref<eng::GuiLabel>& label, bool show) {
    if (eng::GuiLabel* target = label.Get()) {
        target->Owner().SetActive(show);
    }
}

eng::RuntimePlatform RunningOn() {
    return eng::Platform::GetDevice().Platform();
}

// The Windows editor counts as a desktop here, although UpdateAuthLoginBtn treats it apart from
// the players.
bool IsDesktop() {
    switch (RunningOn()) {
        case eng::RuntimePlatform::LinuxPlayer:
        case eng::RuntimePlatform::WindowsPlayer:
        case eng::RuntimePlatform::WindowsEditor:
        case eng::RuntimePlatform::OSXPlayer:
            return true;
        default:
            return false;
    }
}

// Without a constants instance the answer is false, which sends a desktop down the developer or
// guest road.
bool IsSteamMarket() {
    NConstants* constants = NConstants::sm_Instance.Get();
    return constants && constants->SLV_market == MarketType::Steam;
}

}  // namespace

void NSceneTitleRootGui::Awake() {
    sm_Instance = eng::Ref<NSceneTitleRootGui>(this);
}

void NSceneTitleRootGui::Start() {
    NSession* session = NSession::sm_Session();
    if (m_objSeverList && session && session->SLVSelecteServer == NSession::SLVServerList::LIVE) {
        Show(m_objSeverList, false);
    }
    if (eng::GuiLabel* version = m_lbVersion.Get()) {
        version->SetText(
            eng::TextFormat::Format("ver : {0}", eng::Platform::GetDevice().ApplicationVersion()));
    }
    Show(m_wgAOSGroup, false);
    Show(m_wgIOSGroup, false);
    Show(m_BtnGuest, false);
    Show(m_wgSeverGroup, false);
    SetLastServer();
    // With auto sign-in the groups hidden above stay hidden until a later call, such as
    // UpdateAuthFinishedBtn, shows one.
    if (!NConfigManager::IsAutoSignIn()) {
        UpdateAuthLoginBtn();
    }
}

void NSceneTitleRootGui::OnDestroy() {
    NGuiBase::OnDestroy();
    // Cleared only while it still points here, so a newer screen that has already registered
    // itself keeps its place.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NSceneTitleRootGui::SetLastServer() {
    if (m_TgSeverSelect.empty()) {
        return;
    }
    // The stored server number counts from 1: 3 selects the toggle at index 2. A stored 0 gives -1
    // and is raised to the first toggle, while a number past the end of the list sets no toggle.
    int index = NConfigManager::LastSelectServer() - 1;
    if (index < 0) {
        index = 0;
    }
    if (index < static_cast<int>(m_TgSeverSelect.size())) {
        if (eng::GuiToggle* toggle = m_TgSeverSelect[static_cast<std::size_t>(index)].Get()) {
            toggle->Set(true);
        }
    }
}

void NSceneTitleRootGui::OnClick_SelectSever(int server) {
    if (NConfigManager::LastSelectServer() != server) {
        NConfigManager::SetLastSelectServer(server);
    }
    // Runs even when the number is unchanged, so the toggle is set again to match the stored
    // choice.
    SetLastServer();
}

void NSceneTitleRootGui::UpdateAuthLoginBtn() {
    Show(m_TouchLabel, false);
    Show(m_BtnGuest, false);
    Show(m_wgSeverGroup, false);
    if (m_wgAOSGroup) {
        Show(m_wgAOSGroup, false);
        // Outside the editor exactly one of two states follows: the group with the guest button
        // for a user not logged in, or the touch label for one who is.
        if (RunningOn() != eng::RuntimePlatform::WindowsEditor) {
            if (!NConfigManager::IsUserLogined()) {
                Show(m_wgAOSGroup, true);
                Show(m_BtnGuest, true);
            } else {
                Show(m_TouchLabel, true);
            }
        }
    }
    if (m_wgIOSGroup) {
        Show(m_wgIOSGroup, false);
        if (RunningOn() == eng::RuntimePlatform::WindowsPlayer) {
            Show(m_TouchLabel, true);
        }
    }
}

void NSceneTitleRootGui::UpdateAuthFinishedBtn(bool sucess) {
    if (sucess) {
        Show(m_BtnGuest, false);
        Show(m_wgAOSGroup, false);
        Show(m_TouchLabel, true);
    } else {
        // The guest button keeps its own active state here; only its group is turned back on.
        Show(m_wgAOSGroup, true);
    }
    // An open options dialog has login buttons of its own, which must follow the new state.
    if (NGameOptionGui* option = NGameOptionGui::sm_Instance.Get()) {
        option->UpdatePlatformLoginButtons();
    }
}

// True means the login has been taken over and the caller must stop; false, the answer of builds
// without the developer login, lets it go on to the platform sign-in.
bool NSceneTitleRootGui::DeveloperDesktopLogin() {
#ifdef NCLIENT_DEVELOPER_LOGIN
    NPlatformLoginManager::PlatformType = PlatformCode::Dev;
    if (NConfigManager::UserGuid().empty()) {
        OpenNickNameDialog();
    } else {
        OnClick_ChangeToLobby();
    }
    return true;
#else
    return false;
#endif
}

void NSceneTitleRootGui::TouchScreen() {
    if (IsDesktop()) {
        if (!IsSteamMarket()) {
            // Without the developer login the desktop signs in like a phone: the guest road.
            if (DeveloperDesktopLogin()) {
                return;
            }
        } else {
            // Set before the type is read below, so that the switch takes its Steam case.
            NPlatformLoginManager::PlatformType = PlatformCode::Steam;
        }
    }
    NPlatformLoginManager* login = NPlatformLoginManager::sm_Instance.Get();
    if (!login) {
        return;
    }
    const PlatformCode type = NPlatformLoginManager::PlatformType;
    eng::Log::Info("PlatformType - {}", eng::EnumToString(type));
    switch (type) {
        case PlatformCode::FaceBook:
        case PlatformCode::Guest:
        case PlatformCode::IOS:
        case PlatformCode::AOS:
        case PlatformCode::Steam:
        case PlatformCode::Hubkit:
            // With a platform already chosen, a touch only sends the login, and only once that
            // platform is authenticated; until then it does nothing.
            if (NPlatformLoginManager::authenticated(type)) {
                login->UserLogin();
            }
            break;
        default:
            // With no platform of the list above chosen, a touch starts the phone's own sign-in. A
            // desktop that gets here does nothing.
            if (RunningOn() == eng::RuntimePlatform::Android) {
                login->SignIn(PlatformCode::AOS, false, 0.0f);
            } else if (RunningOn() == eng::RuntimePlatform::IPhonePlayer) {
                login->SignIn(PlatformCode::IOS, false, 0.0f);
            }
            break;
    }
}

void NSceneTitleRootGui::OnClick_LoginNickname(int value) {
    const std::string userId = NConfigManager::UserGuid();
    if (!NSession::sm_Session()) {
        eng::Log::Error("NSceneTitleRootGui::OnClick_LoginNickname NSession is null.");
        return;
    }
    NNotifyInven* notices = NNotifyInven::sm_Instance.Get();
    // With the notice flag down, a click by an authenticated player is dropped; without a notice
    // inventory the click goes on.
    if (notices && !notices->NoticeFlag() && NPlatformLoginManager::authenticated()) {
        return;
    }
    NPlatformLoginManager* login = NPlatformLoginManager::sm_Instance.Get();
    if (IsDesktop()) {
        if (IsSteamMarket()) {
            // On Steam the click only records the platform; the login itself goes out from
            // TouchScreen.
            if (value == 0) {
                NPlatformLoginManager::PlatformType = PlatformCode::Steam;
            }
            return;
        }
        if (DeveloperDesktopLogin()) {
            return;
        }
        // The guest road: the login goes out once the guest is signed in.
        if (NPlatformLoginManager::authenticated()) {
            OnClick_ChangeToLobby();
        }
        return;
    }
    if (value != 0) {
        return;
    }
    NPlatformLoginManager::PlatformType = PlatformCode::AOS;
    // The waiting message goes up before SignIn is called, and only if there is an authentication
    // to wait for.
    if (!NPlatformLoginManager::authenticated()) {
        mStatusText = NUtil::Localize("Authenticating...");
        NPopupMessageBox::OpenPopupMessageBox(NUtil::Localize("SystemMSG_WaitForServer"), true, false);
    }
    if (login) {
        login->SignIn(PlatformCode::AOS, false, 0.0f);
    }
}

void NSceneTitleRootGui::OnClick_Auth(int value) {
    NPlatformLoginManager* login = NPlatformLoginManager::sm_Instance.Get();
    if (!login) {
        eng::Log::Info("NSceneTitleRootGui::OnClick_Auth NPlatformLoginManager is null.");
        return;
    }
    static constexpr PlatformCode kCodes[] = {PlatformCode::IOS, PlatformCode::AOS, PlatformCode::FaceBook,
                                              PlatformCode::Guest};
    // Button values count from 1, so 4 reads index 3, the guest code. The range check keeps the
    // index inside the table; 0 or 5 does nothing.
    if (value >= 1 && value <= 4) {
        login->SignIn(kCodes[value - 1], false, 0.0f);
    }
}

void NSceneTitleRootGui::OnClick_ChangeToLobby() {
    if (NTitleManager* title = NTitleManager::sm_Instance.Get()) {
        title->UserLogin();
    }
}

void NSceneTitleRootGui::OpenNickNameDialog() {
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->PushDialog(&Owner(), m_DlgNickNameLoginPrefab);
    }
}

void NSceneTitleRootGui::ShowOptionBtn(bool show) {
    Show(m_BtnOpenOption, show);
}

void NSceneTitleRootGui::OnClick_OpenOption() {
    NTitleManager* title = NTitleManager::sm_Instance.Get();
    // A living options dialog blocks a second one, so repeated clicks do not stack them.
    if (title && !NGameOptionGui::sm_Instance) {
        title->PushDialog(kOptionDlgPath, GameLoad::CachingType::Mortality_LoadStep);
    }
}

void NSceneTitleRootGui::RegisterTemplate() {
    NObjectTemplate::Register(kPrefabPath, "UI", [](eng::SceneObject& root) {
        auto* screen = root.AddComponent<NSceneTitleRootGui>();
        // The whole screen is the touch-to-start area; the buttons lie above it.
        auto* area = root.AddComponent<eng::GuiSprite>();
        area->SetDimensions(1280, 720);
        area->SetCollider(true);
        // The handler is given by name, and the name must stay among the class's ENG_OPERATIONS;
        // renaming the method means changing both. The same holds for OnClick_OpenOption below.
        root.AddComponent<eng::GuiButton>()->onClick.emplace_back(screen, "TouchScreen");
        // Shown once a sign-in stands: it tells the player to touch the screen to go on.
        eng::GuiLabel* touch = NMessageBoxSlots::AddLabel(root, "Label_Touch", -250.0f);
        touch->Owner().AddComponent<NTermCaption>()->Show("Touch_Screen");
        screen->m_TouchLabel = eng::Ref<eng::GuiLabel>(touch);
        screen->m_lbVersion =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "Label_Version", -330.0f));
        eng::GuiButton* option = NMessageBoxSlots::AddButton(root, "Btn_Option", 560.0f, 310.0f, screen,
                                                             "OnClick_OpenOption", "Label_Option");
        screen->m_BtnOpenOption = eng::Ref<eng::SceneObject>(&option->Owner());
        // The sign-in group of a phone without a signed-in account: the guest button signs in as a guest.
        eng::SceneObject* group = eng::SceneObject::Create("wgAOSGroup", &root);
        screen->m_wgAOSGroup = eng::Ref<eng::SceneObject>(group);
        eng::GuiButton* guest =
            NMessageBoxSlots::AddButton(*group, "Btn_Guest", 0.0f, -150.0f, screen, "", "Label_Guest");
        // OnClick_Auth needs a number, so the click list is emptied and a lambda that passes 4 is
        // put in. It holds a Ref and tests it at click time instead of keeping a raw pointer to
        // the screen.
        guest->onClick.clear();
        eng::Ref<NSceneTitleRootGui> target(screen);
        guest->onClick.emplace_back([target] {
            if (NSceneTitleRootGui* title = target.Get()) {
                title->OnClick_Auth(4);
            }
        });
        screen->m_BtnGuest = eng::Ref<eng::SceneObject>(&guest->Owner());
        // Looked up while this builder runs, so the dialog's template must be registered by then
        // for OpenNickNameDialog to have it.
        screen->m_DlgNickNameLoginPrefab = NObjectTemplate::Find(NNickNameLoginDlg::kPrefabPath);
    });
}
