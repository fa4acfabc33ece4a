#pragma once

#include "client/gui/NSceneRootGuiBase.h"
#include "engine/core/Hooks.h"

#include <functional>
#include <vector>

class NUpdateUserInfoGui;
namespace eng {
class GuiToggle;
class SceneObject;
}  // namespace eng

// The root screen of the lobby that shows a found opponent's base: the opponent's three troops standing in the
// lobby one at a time, a warning on an empty troop, a paid search for the next opponent, the invasion's start
// after a confirmation, and back.
class NSceneLobbyInvadeRootGui : public NSceneRootGuiBase {
    ENG_CLASS(NSceneLobbyInvadeRootGui, NSceneRootGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/invade/NSceneLobbyInvadeRootGui.prefab";
    // What the next search costs in gold.
    static constexpr int kNextInvadePrice = 250;
    // The texts are looked up by ASCII keys.
    static constexpr const char* kNextCaptionKey = "Label_Invade_NextTarget";
    static constexpr const char* kNextButtonKey = "Label_Invade_FindNext";
    static constexpr const char* kNextContentKey = "Message_Invade_FindNextTarget";
    static constexpr const char* kStartConfirmKey = "Message_Invade_StartConfirm";
    static inline eng::Ref<NSceneLobbyInvadeRootGui> sm_Instance;
    // The lobby under the screen (client/content fills these; unset, no lobby): whether it is there, the
    // opponent's troop the screen shows now (the lobby stands it up), and back.
    static inline std::function<bool()> sm_LobbyOpenQuery;
    static inline eng::Hooks<int> sm_OnTroopShown;
    static inline eng::Hooks<> sm_OnBack;

    // One per troop (index = troop number - 1).
    std::vector<eng::Ref<eng::GuiToggle>> m_InvadeDeckToggles;
    std::vector<eng::Ref<eng::SceneObject>> m_TroopList;
    eng::Ref<eng::SceneObject> m_DeckWarnObj;
    // Left as the scene set it.
    eng::Ref<NUpdateUserInfoGui> m_UserInfoGui;

    void OnClick_ShowTroop1() { SetInvadeDeckToggles(0); }
    void OnClick_ShowTroop2() { SetInvadeDeckToggles(1); }
    void OnClick_ShowTroop3() { SetInvadeDeckToggles(2); }
    // Acts only when that toggle exists and is on: shows the troop and stands its heroes in the lobby.
    void SetInvadeDeckToggles(int index);
    // Shows troop deckNum (clamped to 1..3) and warns when the match's troop holds no hero with a table row.
    void UpdateSceneLobbyInvadeRootGui(int deckNum);
    void OnClick_NextInvade();
    void OnClick_NextInvade_Yes();
    void OnClick_StartInvade();
    void OnClick_StartInvade_Yes();
    void OnClick_ChangePreStage();
    // Reads the match and changes nothing.
    void UpdateInvateUserInfo();

    void Awake() override;
    void OnDestroy() override;

    static void RegisterTemplate();
};

ENG_OPERATIONS(NSceneLobbyInvadeRootGui, ENG_OP(OnClick_ShowTroop1), ENG_OP(OnClick_ShowTroop2),
               ENG_OP(OnClick_ShowTroop3), ENG_OP(OnClick_NextInvade), ENG_OP(OnClick_NextInvade_Yes),
               ENG_OP(OnClick_StartInvade), ENG_OP(OnClick_StartInvade_Yes), ENG_OP(OnClick_ChangePreStage))
