#pragma once

#include "client/gui/NGuiBase.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"

#include <string>

namespace eng {
class GuiLabel;
class GuiTweenAlpha;
}  // namespace eng

// The endless repeat's continuation on the result screen: it checks the stop conditions and what the next
// battle costs, counts down and starts the same stage again, or ends the repeat and says why.
class NContinueGui : public NGuiBase {
    ENG_CLASS(NContinueGui, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/ingame/NContinueGui.prefab";
    static constexpr const char* kWaitTaskName = "WaitForRepeatTime";
    // The reasons given when the tried stage can no longer be found for the next round, and when the troop
    // in use holds no hero to send.
    static constexpr const char* kStageMissingTerm = "Message_EndlessBattle_StopOption_StageMissing";
    static constexpr const char* kEmptyTroopTerm = "NeedToSetDeck";
    static inline eng::Ref<NContinueGui> sm_Instance;

    eng::Ref<eng::GuiTweenAlpha> m_alpha;
    eng::Ref<eng::GuiLabel> m_RepeatCounter;
    bool m_TweenAlpha = false;
    bool m_TweenTargetShow = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Shown 3 s after the result buttons appear, hidden when they hide.
    void SetGui(bool bActive);
    eng::Task WaitForRepeatTime(float fRepeatTime);
    // Each starts the next battle of the series; false (and the repeat ended with its reason) when it cannot.
    bool RepeatAdv();
    bool RepeatChallenge();
    bool RepeatInvade();
    void OnClick_EndContinue();
    void Yes_EndContinue();
    void OpenRewardGui();
    void OnClick_StopOK();
    void SetAlpha(bool show);
    void Notify_Alpha();

    static void RegisterTemplate();

private:
    // The end of the series: vibration, the repeat stopped, then the summary or the reason's box.
    void EndRepeat(const std::string& message);
    std::string HeadLine() const;
};

ENG_OPERATIONS(NContinueGui, ENG_OP(OnClick_EndContinue), ENG_OP(Yes_EndContinue), ENG_OP(OpenRewardGui),
               ENG_OP(OnClick_StopOK), ENG_OP(Notify_Alpha))
