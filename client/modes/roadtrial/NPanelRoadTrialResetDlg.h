#pragma once

#include "client/gui/NGuiBase.h"

namespace eng {
class GuiLabel;
class GuiSprite;
class SceneObject;
}  // namespace eng

// A run's reset: the price and the resets left; the button leads to the confirmation.
class NPanelRoadTrialResetDlg : public NGuiBase {
    ENG_CLASS(NPanelRoadTrialResetDlg, NGuiBase)
public:
    static inline eng::Ref<NPanelRoadTrialResetDlg> sm_Instance;
    static constexpr const char* kPath = "bundle/gui/roadTrial/NPanelRoadTrialResetDlg.prefab";
    static constexpr const char* kConfirmPath = "bundle/gui/roadTrial/NPanelRoadTrialResetConfirmDlg.prefab";

    eng::Ref<eng::SceneObject> m_RedKeyObj;
    eng::Ref<eng::SceneObject> m_RubyObj;
    eng::Ref<eng::GuiLabel> txRedKeyPrice;
    eng::Ref<eng::GuiLabel> txRedKeyInitCnt;
    eng::Ref<eng::GuiLabel> txRubyPrice;
    eng::Ref<eng::GuiLabel> txRubyInitCnt;
    eng::Ref<eng::GuiSprite> m_SpBtnInit;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void UpdateRoadTrialResetDlg();
    void OnClick_Reset();

    // Whether the run used all its resets; the box says so when it did.
    static bool RefuseOverLimit(int initCount);
};

ENG_OPERATIONS(NPanelRoadTrialResetDlg, ENG_OP(OnClick_Reset))
