#pragma once

#include "client/gui/NGuiBase.h"
#include "client/resources/NObjectTemplate.h"

#include <optional>
#include <string>
#include <vector>

namespace eng {
class GuiLabel;
class GuiToggle;
}  // namespace eng

// The title screen: server choice (off the live hosts), the platform and guest login buttons, the
// touch-to-start area, the version and the options button.
class NSceneTitleRootGui : public NGuiBase {
    ENG_CLASS(NSceneTitleRootGui, NGuiBase)
public:
    static constexpr const char* kOptionDlgPath = "bundle/gui/etc/NGameOptionDlgPreFab.prefab";
    static constexpr const char* kPrefabPath = "Resources/Prefabs/UI/Title/NSceneTitleRootGuiPreFab.prefab";

    static inline eng::Ref<NSceneTitleRootGui> sm_Instance;

    eng::Ref<eng::GuiToggle> m_ToggleOffline;
    std::optional<NObjectTemplate> m_DlgNickNameLoginPrefab;
    eng::Ref<eng::SceneObject> m_BtnOpenOption;
    eng::Ref<eng::SceneObject> m_BtnGuest;
    eng::Ref<eng::SceneObject> m_objSeverList;
    eng::Ref<eng::GuiLabel> m_TouchLabel;
    eng::Ref<eng::SceneObject> m_wgIOSGroup;
    eng::Ref<eng::SceneObject> m_wgAOSGroup;
    eng::Ref<eng::SceneObject> m_wgSeverGroup;
    std::vector<eng::Ref<eng::GuiToggle>> m_TgSeverSelect;
    std::string mStatusText = "Ready.";
    eng::Ref<eng::GuiLabel> m_lbVersion;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SetLastServer();
    void OnClick_SelectSever(int server);
    void UpdateAuthLoginBtn();
    void UpdateAuthFinishedBtn(bool sucess);
    void TouchScreen();
    void OnClick_LoginNickname(int value);
    void OnClick_Auth(int value);
    void OnClick_ChangeToLobby();
    void OpenNickNameDialog();
    void ShowOptionBtn(bool show);
    void OnClick_OpenOption();

    // The screen's built-in template: the touch-to-start area and label, the version label and the options
    // button.
    static void RegisterTemplate();

private:
    // The developer build's desktop road: no sign-in, straight to the nickname dialog or the login.
    bool DeveloperDesktopLogin();
};

ENG_OPERATIONS(NSceneTitleRootGui, ENG_OP(TouchScreen), ENG_OP(OnClick_ChangeToLobby),
               ENG_OP(OpenNickNameDialog), ENG_OP(OnClick_OpenOption))
