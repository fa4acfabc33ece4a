#pragma once

#include "client/gui/NSceneRootGuiBase.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/Task.h"
#include "engine/math/Vector.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class NRoadTrialInfoGui;
class NPanelRoadTrialRewardDlg;
class NPanelRoadTrialSkipDlg;
namespace eng {
class GuiLabel;
class GuiPanel;
class GuiScrollView;
class GuiSpringPanel;
class GuiSprite;
class GuiTweenScale;
class GuiViewport;
class SceneObject;
}  // namespace eng

// The road-trial screen: the road of gate markers, the marker effect on the gate in hand, the info panel and
// the run's reward list; it decides what a tap on a gate or on the start button leads to.
class NSceneRoadTrialRootGui : public NSceneRootGuiBase {
    ENG_CLASS(NSceneRoadTrialRootGui, NSceneRootGuiBase)
public:
    static inline eng::Ref<NSceneRoadTrialRootGui> sm_Instance;
    // The help page's address, a setting; it opens only as https on the help host.
    static inline std::string sm_HelpUrl = "https://help.example.invalid/roadtrial";

    eng::Ref<eng::SceneObject> m_BtnStartObj;
    eng::Ref<eng::SceneObject> m_BtnResetObj;
    eng::Ref<NRoadTrialInfoGui> m_RoadTrialInfoGui;
    eng::Ref<NPanelRoadTrialRewardDlg> m_RoadTrialRewardDlg;
    std::vector<eng::Ref<eng::SceneObject>> m_RoadTrialGateObjList;
    std::optional<NObjectTemplate> m_RoadTrialGatePrefab;
    std::optional<NObjectTemplate> m_BigRoadTrialGatePrefab;
    std::vector<eng::Ref<eng::SceneObject>> m_RoadTrialGateFxObjList;
    eng::Ref<eng::GuiPanel> m_FocusPanel;
    float m_FocusMoveStrength = 3.0f;
    eng::Ref<eng::GuiTweenScale> m_FocusTwScale;
    eng::Ref<eng::GuiScrollView> m_FocusScrollView;
    eng::Ref<eng::GuiSpringPanel> m_FocusSpring;
    float m_ScrollViewFriction = 0.002f;
    int m_BigGateInterval = 3;
    bool m_IsLastBigGate = true;
    int m_Gate = 0;
    eng::Ref<NPanelRoadTrialSkipDlg> m_RoadTrialSkipDlg;
    eng::Ref<eng::GuiSprite> m_SpBtnReward;
    eng::Ref<eng::SceneObject> m_CurGateEff;
    eng::Ref<eng::GuiLabel> m_TxSearchPrice;
    eng::Ref<eng::GuiLabel> txRubyPrice;
    eng::Ref<eng::GuiViewport> m_fxViewport;

    int Gate() const { return m_Gate; }
    NPanelRoadTrialSkipDlg* RoadTrialSkipDlg() const;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void InitGui();
    // Whether slot k (from 0) of count carries the big marker.
    bool IsBigGate(int k, int count) const;
    void UpdateSceneRootGui(bool bFocus);
    // An earlier day's run with gates passed and its reward untaken: the reward dialog opens in its forced
    // mode (once: not while one is open). True when it is open.
    static bool UpdatePrevExistRewardGui();
    void ShowBtn(bool showStart);
    void OpenGateInfo(int Gate);
    void TryMatchInfo();
    eng::Task FocusTarget(eng::GuiPanel* panel, eng::Vector3 position, float strength);

    void OnClick_PreStage();
    void OnClick_ChangeRoadTrialDeck();
    void OnClick_StartGame() { TryMatchInfo(); }
    void OnClick_Reset();
    void OnClick_GetReward();
    void OnClick_OpenHelp();
    static int GetSkipRuby(int) { return 0; }
    // Right after a reset the screen offers its skip panel once, to the gate the run had reached before it.
    void OfferSkipAfterReset();
    // The help address when it is https on the help host; empty otherwise.
    static std::string HelpPageAddress(std::string_view url);

private:
    // The season's settlement: the message names its two times. True when refused.
    static bool RefuseInSettlement();
    static void PushDialog(const char* path);
    // The most gates the run had passed while the screen was open, and the reset count the skip panel was
    // last offered for.
    int m_ReachedGates = 0;
    int m_SkipOfferedFor = -1;
};

ENG_OPERATIONS(NSceneRoadTrialRootGui, ENG_OP(OnClick_PreStage), ENG_OP(OnClick_ChangeRoadTrialDeck),
               ENG_OP(OnClick_StartGame), ENG_OP(OnClick_Reset), ENG_OP(OnClick_GetReward),
               ENG_OP(OnClick_OpenHelp))
