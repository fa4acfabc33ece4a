#pragma once

#include "client/wire/NLevelOfDifficulty.h"
#include "client/gui/NGuiBase.h"
#include "client/base/NTroopsNo.h"
#include "engine/text/DateTime.h"

#include <vector>

namespace eng {
class GuiLabel;
class GuiProgressBar;
class GuiToggle;
}  // namespace eng
class NStageRewadFrame;

// The crystal dungeon's step choice: a closed dungeon is entered with charge points (20 + 25 per step), an
// open one for free; the chosen step's stage then goes to the stage start dialog, which starts the game.
class NStartCrystalDungeonDlg : public NGuiBase {
    ENG_CLASS(NStartCrystalDungeonDlg, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/adventure/NStartCrystalDungeonDlg.prefab";
    static constexpr const char* kStartDialogPath =
        "bundle/gui/adventure/NStartAdventureGameDlgPreFab.prefab";
    static inline eng::Ref<NStartCrystalDungeonDlg> sm_Instance;

    // The toggle at position i selects step i; the troop toggles are by troop number − 1.
    std::vector<eng::Ref<eng::GuiToggle>> m_StepTgList;
    std::vector<eng::Ref<eng::GuiToggle>> m_TgTroopList;
    eng::Ref<eng::GuiToggle> m_AutoSkillToggle;
    // What the chosen step's stage gives.
    eng::Ref<NStageRewadFrame> m_StageRewardFrame;
    eng::Ref<eng::GuiLabel> m_ChapterName;
    eng::Ref<eng::GuiLabel> m_CrystalCharge;
    eng::Ref<eng::GuiProgressBar> m_CrystalChargeSlider;
    eng::Ref<eng::GuiLabel> m_TxtCrystalChargeInfo;
    eng::Ref<eng::GuiLabel> m_TxtNeedPoint;

    NLevelOfDifficulty m_LevelOfDifficulty = NLevelOfDifficulty::Easy;
    NTroopsNo m_SelectTroop = NTroopsNo::TroopsNo_1;
    int m_ChapterIndex = 0;
    int m_SelectStageIndex = 0;
    int m_CurChargePoint = 0;
    int m_NeedChargePoint = 0;
    eng::DateTime m_EnterTime;

    NLevelOfDifficulty SelectedStep() const { return m_LevelOfDifficulty; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The opener's step, before the first frame: that step's toggle starts on.
    void Change_CrystalStep(int selectStep);
    // Switches the step's toggle on, which runs its change handler.
    void SetToggle_CrystalStep(int selectedStep);
    void OnToggle_CrystalStep(int selectedStep);
    void UpdateCrystalStepInfo();
    void OnClick_AutoSkill();
    void OnClick_StartCrystalDungeonGame();
    int GetNeedChargePoint() const { return NeedChargePointOf(m_LevelOfDifficulty); }

    // What a closed dungeon asks of a step.
    static int NeedChargePointOf(NLevelOfDifficulty step) { return 20 + 25 * static_cast<int>(step); }
    // Whether the charge opens the step: always while the dungeon is open, and always for staff accounts
    // (the server's account type says so, never a setting).
    static bool CanEnter(bool staff, bool open, int charge, NLevelOfDifficulty step);

    static void RegisterTemplate();

private:
    eng::GuiToggle* StepToggle(int step) const;
    void UpdateCaption();
};

ENG_OPERATIONS(NStartCrystalDungeonDlg, ENG_OP(OnClick_AutoSkill), ENG_OP(OnClick_StartCrystalDungeonGame))
