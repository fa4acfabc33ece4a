#pragma once

#include "client/gui/NSceneRootGuiBase.h"

namespace eng {
class GuiLabel;
}
class NPlayer;
class NUpdateCardInstInfo;

// The compose result: the new hero with its stats, and the paid retry (100 diamonds, 150 after a grade-6
// compose) that gives it up for a new draw. The retry request is never resent.
class NComposeResultDlg : public NSceneRootGuiBase {
    ENG_CLASS(NComposeResultDlg, NSceneRootGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/hero/NComposeResultDlg.prefab";
    static inline eng::Ref<NComposeResultDlg> sm_Instance;

    eng::Ref<eng::SceneObject> m_wgtCard;
    eng::Ref<NUpdateCardInstInfo> m_CardInfo;
    eng::Ref<eng::GuiLabel> m_lbCardName;
    eng::Ref<eng::GuiLabel> m_lbLife;
    eng::Ref<eng::GuiLabel> m_lbMana;
    eng::Ref<eng::GuiLabel> m_lbAd;
    eng::Ref<eng::GuiLabel> m_lbAp;
    eng::Ref<eng::GuiLabel> m_lbAdDefance;
    eng::Ref<eng::GuiLabel> m_lbApRegist;
    eng::Ref<eng::SceneObject> m_guiFrame;
    eng::Ref<eng::GuiLabel> m_lbRetryCost;
    int m_RetryConst = 0;

    void Awake() override;
    void OnDestroy() override;

    void UpdateComposeResultCard(NPlayer* composePlayer);
    void OnClick_ChangeToPreSceneStage();
    void OnClick_ComposeReTry();
    void OnClick_ComposeReTryExec();

    static void RegisterTemplate();
};

ENG_OPERATIONS(NComposeResultDlg, ENG_OP(OnClick_ChangeToPreSceneStage), ENG_OP(OnClick_ComposeReTry),
               ENG_OP(OnClick_ComposeReTryExec))
