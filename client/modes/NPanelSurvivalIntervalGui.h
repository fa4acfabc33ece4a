#pragma once

#include "client/gui/NGuiBase.h"

#include <memory>

struct NStageData;
class NStageRewadFrame;
namespace eng {
class GuiLabel;
}

// The death temple's panel between two waves: the floor about to be tried, the time spent, the points so far
// and the stage's rewards; continue (the next wave) or stop (the run ends cleared with the points so far).
// A countdown in real time continues by itself; the battle clock stands still while the panel is open.
class NPanelSurvivalIntervalGui : public NGuiBase {
    ENG_CLASS(NPanelSurvivalIntervalGui, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/survival/NPanelSurvivalIntervalGuiPreFab.prefab";
    static inline eng::Ref<NPanelSurvivalIntervalGui> sm_Instance;

    eng::Ref<eng::GuiLabel> m_TxCaption;
    eng::Ref<eng::GuiLabel> m_TxContinueCount;
    // Seconds before the panel continues by itself; 0 or below: no countdown.
    float m_ContinueWaitTime = 0.0f;
    eng::Ref<NStageRewadFrame> m_StageRewadFrame;
    eng::Ref<eng::GuiLabel> m_TxSpendTime;
    eng::Ref<eng::GuiLabel> m_TxSurvivalScore;
    // The wave report was sent from this panel: one per panel.
    bool m_GameContinue = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    // Keeps the stage; called before the panel starts.
    void Init(std::shared_ptr<const NStageData> stageData);
    const std::shared_ptr<const NStageData>& StageData() const { return m_StageData; }
    void UpdateSurvivalIntervalGui();
    void OnClick_Continue();
    void OnClick_Stop();
    void OnClick_Close() override;

private:
    std::shared_ptr<const NStageData> m_StageData;
};

ENG_OPERATIONS(NPanelSurvivalIntervalGui, ENG_OP(OnClick_Continue), ENG_OP(OnClick_Stop))
