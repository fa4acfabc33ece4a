#pragma once

#include "client/data/NStageData.h"
#include "client/gui/NGuiBase.h"
#include "client/model/NTroopSlots.h"
#include "client/wire/NFormationType.h"
#include "client/base/TroopType.h"

#include <memory>
#include <string>
#include <vector>

class NInfiniteRewardBlock;
class NStageMonsterFrame;
class NUpdateCardInstInfo;
namespace eng {
class GuiLabel;
class GuiSprite;
class SceneObject;
}  // namespace eng

// The tower start dialog: one floor of one tower, the tower's troop and its power against the enemy estimate;
// the start checks a light key and, in the dragon tower, the pattern's attribute. It reads the floor to
// start from its class-level values when it opens.
class NStartInfiGameDlg : public NGuiBase {
    ENG_CLASS(NStartInfiGameDlg, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/Infinite/NStartInfiGameDlgPreFab.prefab";
    static inline eng::Ref<NStartInfiGameDlg> sm_Instance;
    static inline std::shared_ptr<const NStageData> sm_TryStageData;
    static inline bool sm_IsAngelTower = false;
    static inline int sm_Floor = 0;

    eng::Ref<eng::GuiLabel> m_StageName;
    eng::Ref<eng::GuiLabel> m_TroopName;
    eng::Ref<NStageMonsterFrame> m_StageMonsterFrame;
    // The floor's reward (never marked cleared: only the progress floor is started).
    eng::Ref<NInfiniteRewardBlock> m_RewardBlock;
    NFormationType m_SelectTroopCamp = NFormationType::FormationType_32;
    eng::Ref<eng::GuiLabel> m_lbCampName;
    eng::Ref<eng::GuiLabel> m_lbMyDeckTroopPower;
    eng::Ref<eng::GuiLabel> m_lbDeckTotalPower;
    int m_EnemyTotalPower = 0;
    eng::Ref<eng::GuiSprite> m_spPowerArrow;
    eng::Ref<eng::SceneObject> m_SkillMacro;
    // The tower's troop as shown: its heroes by slot, formation and level.
    NTroopSlots m_Troop;
    // One hero-slot group a formation (FormationType_32 first), the hero widgets of each gathered once, and
    // those of the formation shown.
    std::vector<eng::Ref<eng::SceneObject>> m_CampDecks;
    std::vector<std::vector<eng::Ref<NUpdateCardInstInfo>>> m_CampCardList;
    std::vector<eng::Ref<NUpdateCardInstInfo>> m_CardInfos;

    // Gathers each group's active hero widgets (when the dialog is made).
    void InitCampList();

    // Troop_Tower for the angel tower (also without the tower store), else Troop_Dragon.
    static TroopType GetTroopType();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Shows the tower's troop (also after the troop list's answer).
    void UpdateChangeTroopNo();
    void UpdateDeckPowerInfo();
    void OnClick_ChangeHero();
    void OnClick_StartInfiDungeon();
    void OnClick_SkillMacro();
    void StartInfiDungeon();
    void OnNotifyNoDeckInfinityGame();
    // The dragon tower's rule over the troop: the first hero of another attribute (neither of the two
    // factions that enter every tower) as its attribute text; empty when every hero may enter.
    static std::string DifferentAttributeText();
};

ENG_OPERATIONS(NStartInfiGameDlg, ENG_OP(OnClick_ChangeHero), ENG_OP(OnClick_StartInfiDungeon),
               ENG_OP(OnClick_SkillMacro), ENG_OP(OnNotifyNoDeckInfinityGame))
