#pragma once

#include "client/gui/NGuiBase.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace eng {
class GuiLabel;
}
class NCardInstance;
class NUpdateCardInstInfo;

// The result of a level-up, potential or successor step: the hero's card and, side by side, its level,
// experience, potential and successor values and five base stats before and after the step, with the gain
// of each stat. Both columns are read off a hidden stat unit given a copy of the hero (the real hero is never
// changed); the "before" values are those the step's reply handler kept in the growth managers. Closing it
// hands back to the growth screen, or leaves that screen when the hero cannot grow further that way.
class NHeroChangeInfoDlg : public NGuiBase {
    ENG_CLASS(NHeroChangeInfoDlg, NGuiBase)
public:
    enum class Mode : std::int32_t { LevelUp = 0, Enhance = 1, Successor = 2, Potential = 3 };

    // The templates the growth screens push, one per screen (the level-up's, the potential's, the
    // successor's), and the card icon made under the anchor.
    static constexpr const char* kLevelUpPath = "bundle/gui/herolevelup/NCardLevelUpResultDlg";
    static constexpr const char* kPotentialPath = "bundle/gui/heropotential/NPotentialResultDlg";
    static constexpr const char* kSuccessorPath = "bundle/gui/successor/NSuccessorResultDlgPreFab";
    static constexpr const char* kCardIconPath = "bundle/gui/hero/pfHeroCardInfoGuiSmall";

    static inline eng::Ref<NHeroChangeInfoDlg> sm_Instance;
    // Set by the opener before it pushes the dialog; it stays until the next opener changes it.
    static Mode ChangeMode() { return sm_ChangeMode; }
    static void SetChangeMode(Mode mode) { sm_ChangeMode = mode; }

    std::shared_ptr<NCardInstance> m_OwnerInst;
    eng::Ref<eng::SceneObject> m_wgtMainCardIcon;
    eng::Ref<NUpdateCardInstInfo> m_Owner;
    eng::Ref<eng::GuiLabel> m_txBeforeLevel, m_txBeforeExp, m_txBeforeSuccessorPoint,
        m_txBeforeSuccessorLevel, m_txBeforePotentialPoint, m_txBeforePotentialLevel, m_txBeforeLife,
        m_txBeforeAd, m_txBeforeAp, m_txBeforeDef, m_txBeforeReg;
    eng::Ref<eng::GuiLabel> m_txAfterLevel, m_txAfterExp, m_txAfterSuccessorPoint, m_txAfterSuccessorLevel,
        m_txAfterPotentialPoint, m_txAfterPotentialLevel, m_txAfterLife, m_txAfterAd, m_txAfterAp,
        m_txAfterDef, m_txAfterReg;
    // The gain texts' format, one placeholder; the template's setting.
    std::string m_AddFormat = "({0})";
    eng::Ref<eng::GuiLabel> m_txSuccessorLevel_Add, m_txLife_Add, m_txAd_Add, m_txAp_Add, m_txDef_Add,
        m_txReg_Add;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The card icon under its anchor, not tappable.
    void InitCardInfo();
    // Fills the dialog once: the card, then both columns and the gains.
    void UpdateGui();
    // The per-mode step (back to the screen or out of it), then the common close.
    void OnNotify_Close() override;

    static void RegisterTemplates();

    // The values of one column, in label order: level, experience, successor points and level, potential
    // points and level, then life, physical attack, magic attack, defence, resistance.
    using Values = std::array<std::int64_t, 11>;
    static constexpr std::size_t kFirstStat = 6;

private:
    void ShowColumn(const Values& values, bool withStats, bool after);
    void ShowGains(const Values& before, const Values& after, bool withStats);

    static inline Mode sm_ChangeMode = Mode::LevelUp;
};

ENG_OPERATIONS(NHeroChangeInfoDlg, ENG_OP(OnNotify_Close), ENG_OP(UpdateGui))
