#pragma once

#include "client/data/NStageData.h"
#include "client/gui/NGuiBase.h"
#include "client/model/NTroopSlots.h"
#include "client/wire/NFormationType.h"
#include "client/base/NTroopsNo.h"

#include <memory>
#include <vector>

class NStageMonsterFrame;
class NStageRewadFrame;
namespace eng {
class GuiLabel;
class GuiSprite;
class GuiToggle;
class SceneObject;
}  // namespace eng

// The daily-dungeon start dialog: the chosen dungeon and difficulty, how the run is paid (today's free run,
// else a ticket or rubies), the troop and its power against the enemy estimate. It reads the stage to start
// from its class-level value when it opens.
class NStartDailyGameDlg : public NGuiBase {
    ENG_CLASS(NStartDailyGameDlg, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/daily/NStartDailyGameDlgPreFab.prefab";
    static inline eng::Ref<NStartDailyGameDlg> sm_Instance;
    static inline std::shared_ptr<const NStageData> sm_TryStageData;

    eng::Ref<eng::GuiLabel> m_StageName;
    std::vector<eng::Ref<eng::GuiToggle>> m_TogglesDeckSelect;
    eng::Ref<NStageMonsterFrame> m_StageMonsterFrame;
    eng::Ref<NStageRewadFrame> m_StageReward;
    eng::Ref<eng::GuiSprite> m_spRuby;
    eng::Ref<eng::GuiSprite> m_spDaily;
    eng::Ref<eng::GuiLabel> m_lbWealCnt;
    // The template's gold reward widgets and its wait mark; the dialog does not write them.
    std::vector<eng::Ref<eng::GuiSprite>> m_spRewardGolds;
    eng::Ref<eng::GuiLabel> m_lbRewardGold;
    eng::Ref<eng::SceneObject> m_WaitForServer;
    int m_needRubyCnt = 0;
    NTroopsNo m_SelectTroop = NTroopsNo::TroopsNo_1;
    NFormationType m_SelectTroopCamp = NFormationType::FormationType_32;
    eng::Ref<eng::GuiLabel> m_lbCampName;
    eng::Ref<eng::GuiLabel> m_lbMyDeckTroopPower;
    eng::Ref<eng::GuiLabel> m_lbDeckTotalPower;
    int m_EnemyTotalPower = 0;
    eng::Ref<eng::GuiSprite> m_spPowerArrow;
    eng::Ref<eng::GuiLabel> m_EnterLabel;
    eng::Ref<eng::SceneObject> m_SkillMacro;
    // The troop shown: its heroes by slot, formation and level.
    NTroopSlots m_Troop;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // A troop toggle switched on; troops from TroopsNo_Max up are refused.
    void OnChange_Troop(int TroopNo);
    void OnClick_StartDailyDungeon();
    void OnClick_ChangeHero();
    void OnClick_ChangeHeroDetail();
    void OnClick_SkillMacro();
    // Shows the troop in use after the player chose another troop number.
    void UpdateChangeTroopNo();
    void UpdateDeckPowerInfo();
    void Init_Troop();
    // Hands the stage of the current attempt to the dialog; false without the manager, a choice or an
    // attempt.
    bool SetGameStage();
    // Today's free run.
    void StartDailyDungeon();

    // The toggles' operations by troop number.
    void OnChange_Troop1() { OnChange_Troop(1); }
    void OnChange_Troop2() { OnChange_Troop(2); }
    void OnChange_Troop3() { OnChange_Troop(3); }
    void OnChange_Troop4() { OnChange_Troop(4); }

};

ENG_OPERATIONS(NStartDailyGameDlg, ENG_OP(OnClick_StartDailyDungeon), ENG_OP(OnClick_ChangeHero),
               ENG_OP(OnClick_ChangeHeroDetail), ENG_OP(OnClick_SkillMacro), ENG_OP(OnChange_Troop1),
               ENG_OP(OnChange_Troop2), ENG_OP(OnChange_Troop3), ENG_OP(OnChange_Troop4))
