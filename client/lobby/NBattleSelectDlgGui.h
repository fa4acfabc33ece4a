#pragma once

#include "client/gui/NGuiBase.h"
#include "engine/core/Task.h"
#include "engine/text/EnumTable.h"

#include <array>
#include <vector>

namespace eng {
class GuiGrid;
class GuiLabel;
class GuiScrollView;
}  // namespace eng

// The lobby's battle dialog: the eight battle modes beside the campaign, each with its lock by adventure
// stage, leading to the mode's screen; it reopens on the lobby scrolled to the mode chosen last.
class NBattleSelectDlgGui : public NGuiBase {
    ENG_CLASS(NBattleSelectDlgGui, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/lobby/NBattleSelectDlgPrefab.prefab";

    ENG_ENUM_IN_CLASS(BattleMode, std::int32_t,
                      (None, -1)(Tower, 0)(Pvp)(Daily)(Raid)(RoadTrial)(Invade)(DeathTemple)(Arena)(Max))

    static inline eng::Ref<NBattleSelectDlgGui> sm_Instance;
    // The mode to scroll to when the dialog next opens; it outlives the dialog and the lobby scene.
    static inline BattleMode sm_BattleMode = BattleMode::None;

    eng::Ref<eng::GuiScrollView> m_Scroll;
    eng::Ref<eng::GuiGrid> m_Grid;
    std::vector<eng::Ref<eng::SceneObject>> m_ModeGos;
    // The lock overlays and their labels, by BattleMode.
    std::array<eng::Ref<eng::SceneObject>, 8> m_Locks;
    std::array<eng::Ref<eng::GuiLabel>, 8> m_LockLevels;
    eng::Ref<eng::SceneObject> m_objNewRaid, m_objNewRoadTrial, m_InvadeNotify;

    bool Init() const { return m_bInit; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void InitBattleMenu();
    void OnClick_Infinity() { OnClickMode(BattleMode::Tower); }
    void OnClick_Pvp() { OnClickMode(BattleMode::Pvp); }
    void OnClick_Daily() { OnClickMode(BattleMode::Daily); }
    void OnClick_Raid() { OnClickMode(BattleMode::Raid); }
    void OnClick_RoadTrial() { OnClickMode(BattleMode::RoadTrial); }
    void OnClick_Invade() { OnClickMode(BattleMode::Invade); }
    void OnClick_Survival() { OnClickMode(BattleMode::DeathTemple); }
    void OnClick_Arena() { OnClickMode(BattleMode::Arena); }
    void RegistPopup();
    void UpdateCOC();

    // The adventure stage that unlocks the mode.
    static int UnlockStageOf(BattleMode mode);
    // Whether the account may enter the mode now; a refusal shows its lock message.
    static bool CheckEntry(BattleMode mode);

    static void RegisterTemplate();

private:
    void OnClickMode(BattleMode mode);
    eng::Task UpdateCOC_Co();

    bool m_bInit = false;
};

ENG_OPERATIONS(NBattleSelectDlgGui, ENG_OP(OnClick_Infinity), ENG_OP(OnClick_Pvp), ENG_OP(OnClick_Daily),
               ENG_OP(OnClick_Raid), ENG_OP(OnClick_RoadTrial), ENG_OP(OnClick_Invade),
               ENG_OP(OnClick_Survival), ENG_OP(OnClick_Arena), ENG_OP(RegistPopup), ENG_OP(UpdateCOC))
