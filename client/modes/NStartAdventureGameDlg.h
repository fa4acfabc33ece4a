#pragma once

#include "client/data/NWavePurpose.h"
#include "client/gui/NGuiBase.h"
#include "client/model/NTroopSlots.h"
#include "client/wire/NFormationType.h"
#include "client/base/NTroopsNo.h"

#include <cstdint>
#include <memory>
#include <vector>

class NStageMonsterFrame;
class NStageRewadFrame;
class NUpdateCardInstInfo;
struct NSpawnTroopData;
struct NStageData;
namespace eng {
class GuiLabel;
class GuiProgressBar;
class GuiSprite;
class GuiToggle;
}  // namespace eng

// The adventure stage dialog over the world map: the tried stage's title, enemies, rewards and stamina cost,
// troops 1 to 3 with their deck power against an estimate of the stage's enemy power, previous and next
// stage, and the start. Its waiting state holds the start button and the troop choice while a start is
// being checked and sent.
class NStartAdventureGameDlg : public NGuiBase {
    ENG_CLASS(NStartAdventureGameDlg, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/adventure/NStartAdventureGameDlgPreFab.prefab";
    static constexpr const char* kContinuePath =
        "bundle/gui/adventure/NAdventureGameContinueDlgPreFab.prefab";
    static constexpr const char* kMercenaryPath = "bundle/gui/mercenary/NPanelMercenaryDlg";
    // The groups of hero cards, one per formation, and the cards and event marks of a troop.
    static constexpr int kFormationGroups = 4;
    static constexpr int kDeckSlots = 5;
    static inline eng::Ref<NStartAdventureGameDlg> sm_Instance;

    eng::Ref<eng::GuiLabel> m_StageName;
    std::vector<eng::Ref<eng::GuiToggle>> m_TogglesDeckSelect;
    std::vector<eng::Ref<eng::SceneObject>> m_CampDecks;
    std::vector<eng::Ref<eng::SceneObject>> m_EventHeroMark;
    eng::Ref<eng::GuiLabel> m_CrystalCharge;
    eng::Ref<eng::GuiProgressBar> m_CrystalChargeSlider;
    eng::Ref<NStageMonsterFrame> m_StageMonsterFrame;
    eng::Ref<NStageRewadFrame> m_StageRewardFrameInFirstClear;
    eng::Ref<NStageRewadFrame> m_StageRewardFrame;
    NTroopsNo m_SelectTroop = NTroopsNo::TroopsNo_1;
    NFormationType m_SelectTroopCamp = NFormationType::FormationType_32;
    std::vector<eng::Ref<NUpdateCardInstInfo>> m_CardInfos;
    eng::Ref<eng::GuiLabel> m_lbCampName;
    eng::Ref<eng::GuiLabel> m_lbMyDeckTroopPower;
    eng::Ref<eng::GuiLabel> m_lbDeckTotalPower_Adv;
    eng::Ref<eng::GuiLabel> m_lbDeckTotalPower_Epic;
    int m_EnemyTotalPower = 0;
    eng::Ref<eng::SceneObject> m_objEpicMode;
    eng::Ref<eng::SceneObject> m_objNoEpicMode;
    eng::Ref<eng::GuiSprite> m_spPowerArrow;
    std::vector<eng::Ref<eng::GuiLabel>> m_StaminaCnts;
    eng::Ref<eng::GuiLabel> m_EpicStaminaCnt;
    eng::Ref<eng::GuiToggle> m_TgShowStory;
    eng::Ref<eng::SceneObject> m_AdventureMode;
    eng::Ref<eng::SceneObject> m_EpicMode;
    std::vector<std::vector<eng::Ref<NUpdateCardInstInfo>>> m_CampCardList;
    bool m_WaitForServer = false;
    eng::Ref<eng::SceneObject> m_btnBeforeStage;
    eng::Ref<eng::SceneObject> m_btnAfterStage;
    eng::Ref<eng::GuiLabel> m_DebugEnemyCombat;
    eng::Ref<eng::GuiLabel> m_DebugDeckCombat;
    eng::Ref<eng::SceneObject> m_SkillMacro;
    eng::Ref<eng::SceneObject> m_BtnAdvClear;
    eng::Ref<eng::SceneObject> m_BtnAdvStartShort;
    eng::Ref<eng::SceneObject> m_BtnAdvStartLong;
    int m_CurrentStageIndex = 0;

    // The troop shown, as the troop replies and the mode screens' tests read it.
    NTroopSlots m_Troop;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    bool WaitForServer() const { return m_WaitForServer; }
    void SetWaitForServer(bool wait) { m_WaitForServer = wait; }

    void UpdateGui();
    void InitCampList();
    void Init_Troop();
    void OnChange_Troop(NTroopsNo troopNo);
    // Shows the chosen troop's heroes; the troop replies call it when the troop's data changed.
    void UpdateChangeTroopNo();
    void UpdateDeckPowerInfo();
    int GetMyDeckPower() const;
    // The tried stage's enemy estimate, worked out once per stage row and kept.
    int GetEnemyDeckPower();
    NTroopsNo GetSelectTroopNum() const { return m_SelectTroop; }

    void OnClick_StartAdventureGame();
    void OnStartAdventureGame();
    void OnClick_BeforeStage();
    void OnClick_AfterStage();
    void OnClick_Continue();
    void OnClick_AdvTicket();
    void OnClick_ChangeHero();
    void OnClick_ChangeHeroDetail();
    void OnClick_DropItemDlg();
    void OnClick_SkillMacro();
    void OnClick_Mecenary();
    void OnToggle_ShowStory();

    // ---- The enemy estimate ----

    // One wave's part of the estimate: its troops' summed power, how many troops counted, and its goal.
    struct WavePower {
        std::int64_t sum = 0;
        int troops = 0;
        NWavePurpose purpose = NWavePurpose::Eliminate;
        int purposeValue = 0;
    };
    // A survival wave of n rounds (n at least 2) counts its troop average n times; the waves' average gains
    // 2 % a wave. Wave values are summed wide; the result is held in the int range.
    static int CombineWavePowers(const std::vector<WavePower>& waves);
    // Builds, equips and sums the temporary heroes of each troop of the wave at the stage's level.
    static WavePower MeasureWave(const NSpawnTroopData& wave, int stageLevel);
    static int EstimateEnemyPower(const NStageData& stage);
    // The daily and tower dialogs' estimate: the first wave's troop average alone, gaining 2 % for every wave
    // of the stage (single precision).
    static int EstimateFirstWavePower(const NStageData& stage);

    // Which formation group shows a formation: its number − 1, held inside the groups there are (a
    // formation past the last group shows the last one).
    static int FormationGroupIndex(NFormationType formation, std::size_t groupCount);

    static void RegisterTemplate();

private:
    // The stage the enemy estimate was worked out for.
    std::shared_ptr<const NStageData> m_EnemyPowerStage;
    // The chosen troop's deck power as last worked out, and for which troop (none: to be worked out).
    int m_MyDeckPower = 0;
    int m_MyDeckPowerTroop = 0;
    bool m_ShowDebugPower = false;
    // The mercenary dialog this dialog opened, so that a second tap opens no second one.
    eng::Ref<eng::SceneObject> m_MercenaryDlg;

    std::shared_ptr<const NStageData> TriedStage() const;
    void ShowTroop();
    // The cards of a formation group, made in it on first use.
    const std::vector<eng::Ref<NUpdateCardInstInfo>>& CampCards(std::size_t group);
    // As UpdateDeckPowerInfo; the troop's heroes when the caller already holds them.
    void UpdateDeckPowerInfo(const NTroopDic::CardList* shownDeck);
    static int DeckPower(const NTroopDic::CardList& deck);
    void StepStage(int step);
};

ENG_OPERATIONS(NStartAdventureGameDlg, ENG_OP(UpdateGui), ENG_OP(UpdateChangeTroopNo),
               ENG_OP(OnClick_StartAdventureGame), ENG_OP(OnClick_BeforeStage), ENG_OP(OnClick_AfterStage),
               ENG_OP(OnClick_Continue), ENG_OP(OnClick_AdvTicket), ENG_OP(OnClick_ChangeHero),
               ENG_OP(OnClick_ChangeHeroDetail), ENG_OP(OnClick_DropItemDlg), ENG_OP(OnClick_SkillMacro),
               ENG_OP(OnClick_Mecenary), ENG_OP(OnToggle_ShowStory))
