#pragma once

#include "client/lobby/NLobbyManager.h"
#include "engine/core/Task.h"
#include "engine/text/DateTime.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class NMainCamera;
class NPlayerDetailShortCutGui;

// The manager of the lobby scenes: the start-up sequence of the player's own, an invasion target's and a
// visited player's lobby, the popups queued on entry, the invasion notice, the periodic chat jobs, the
// camera and the tap on a lobby hero.
namespace eng {
class CutScene;
}

class NRtLobbyManager : public NLobbyManager {
    ENG_CLASS(NRtLobbyManager, NLobbyManager)
public:
    static constexpr const char* kInvadeNotifyPath = "bundle/gui/invade/NPanelInvadeNotifyPopup.prefab";
    static constexpr const char* kInvadeBurnPath = "bundle/shape/effect/sceneEff/fx_bg_lobbylv1.prefab";
    static constexpr const char* kShortCutPath = "bundle/gui/etc/NPlayerDetailHeadUpGuiPrefab.prefab";
    static constexpr const char* kAttendancePath = "bundle/gui/achievement/NAttendanceDlgPrefab.prefab";
    static constexpr const char* kEventAttendancePath =
        "bundle/gui/achievement/NEventAttendanceDlgPrefab.prefab";
    static constexpr float kPeriodSeconds = 30.0f;
    // A tutorial is playing (set by client/content; unset, none): the lobby's boards and popups wait.
    static inline std::function<bool()> sm_TutorialPlayingQuery;
    // Seconds after the server's midnight before the day's display information is asked for again.
    static constexpr double kDisplayDayWaitSeconds = 5.0;

    static inline eng::Ref<NRtLobbyManager> sm_RtInstance;

    std::string m_LobbyInvadeRootGuiPath;
    std::string m_LobbyVisitRootGuiPath;
    eng::Ref<NMainCamera> m_MainCamera;
    std::vector<eng::Ref<eng::SceneObject>> m_DeckCamPosList;
    // The intro played when the scene starts, when the scene has one; the camera waits for its end.
    eng::Ref<eng::CutScene> m_StartUpCutScene;
    // The intro is playing.
    bool IsStartUpCutScenePlaying() const;
    eng::Ref<eng::SceneObject> m_InvadeBurnGroup;
    bool m_ReturnMainCam = false;
    float m_ReturnMainCamTime = 0.0f;
    float fServerConnectTime = 0.0f;
    float fChatTooltipTime = 0.0f;
    eng::TaskHandle m_CamFocus;
    eng::Ref<NPlayerDetailShortCutGui> m_NPlayerDetailShortCutGui;

    const std::optional<std::vector<eng::Ref<eng::SceneObject>>>& InvadeBurnList() const {
        return m_InvadeBurnList;
    }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnProcess_ItemListAll() override;
    void OnNotify_SimpleTap(eng::SceneObject* pickedObject) override;
    void InitLobby() override;
    void OnTouch_Player(NPlayer* player) override;

    void ReturnMainCameraPosition(float waitTime);
    void SendDisplay();
    void TryConnectChatServer();
    void TryChatTooltip();
    void RegistPopup();
    void RegistAttendence(bool bForcePush);
    void SetInvadeNotifyPopup();
    void SetInvadeBurn(bool show);
    void InitMainCameraPosition();

    // Whether the day's display information is due again: the server's date moved past the last display's,
    // and the new day is a few seconds old.
    static bool IsDisplayDayChanged(eng::DateTime lastDisplay, eng::DateTime serverNow);
    // The chat tip's key for the player level and the draws (a, b in 1..9, c in 1..26, extra in 1..9).
    static std::string ChatTipKey(int level, int a, int b, int c, int extra);

private:
    eng::Task OnTouch_PlayerCo(eng::Ref<NPlayer> player);
    // Every frame while a tutorial plays, the dialogs it would be hidden behind are closed.
    eng::Task CleanUpDialogForTutorial();
    // The forced tutorial is unfinished or a tutorial plays: entry popups wait.
    static bool IsTutorialBlocking();

    std::optional<std::vector<eng::Ref<eng::SceneObject>>> m_InvadeBurnList;
};

ENG_OPERATIONS(NRtLobbyManager, ENG_OP(InitLobby), ENG_OP(SendDisplay), ENG_OP(RegistPopup),
               ENG_OP(InitMainCameraPosition))
