#pragma once

#include "client/gui/NGuiBase.h"

namespace eng {
class GuiLabel;
class GuiToggle;
}  // namespace eng

// The endless-battle set-up of the tried adventure stage: the run's price, its stamina cost per battle,
// the round count (unlimited by default), the stop conditions and whether the device vibrates at the end.
// Confirming hands the conditions to the endless-battle state and starts the first battle.
class NAdventureGameContinueDlg : public NGuiBase {
    ENG_CLASS(NAdventureGameContinueDlg, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/adventure/NAdventureGameContinueDlgPreFab.prefab";
    static inline eng::Ref<NAdventureGameContinueDlg> sm_Instance;

    eng::Ref<eng::GuiToggle> m_ContinueCount;
    eng::Ref<eng::GuiLabel> m_lbContinueCount;
    eng::Ref<eng::GuiToggle> m_EpicGauge;
    eng::Ref<eng::GuiToggle> m_HeroMax;
    eng::Ref<eng::GuiToggle> m_BattleFail;
    eng::Ref<eng::GuiToggle> m_VibrationOn;
    eng::Ref<eng::GuiToggle> m_VibrationOff;
    eng::Ref<eng::GuiLabel> m_lbGoldValue;
    eng::Ref<eng::GuiLabel> m_lbCrystalNum;

    // 0 is the unlimited run.
    int m_ContinueCountMax = 0;
    bool m_bVibrationOn = false;

    bool VibrationOn() const { return m_bVibrationOn; }
    // Also kept in the saved settings for the next set-up.
    void SetVibrationOn(bool value);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void UpdateContinueCount(int count);
    void OnClick_ContinueCount();
    void OnClick_VibrationOn();
    void OnClick_VibrationOff();
    void UpdateVibration();
    // The hero-cap and defeat toggles are read when the run starts; these only answer the toggles' clicks.
    void Check_HeroMax() {}
    void Check_BattleFail() {}
    // The confirm button: the price must be held (the wealth check tells the player otherwise).
    void OnClick_OnContinue();
    void StartRpeatGame();

    static void RegisterTemplate();

private:
    void AddHeroMaxLevelOptions() const;
};

ENG_OPERATIONS(NAdventureGameContinueDlg, ENG_OP(OnClick_ContinueCount), ENG_OP(OnClick_VibrationOn),
               ENG_OP(OnClick_VibrationOff), ENG_OP(Check_HeroMax), ENG_OP(Check_BattleFail),
               ENG_OP(OnClick_OnContinue), ENG_OP(StartRpeatGame))
