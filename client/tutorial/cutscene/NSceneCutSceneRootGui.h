#pragma once

#include "client/gui/NSceneRootGuiBase.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {
class AudioClip;
class GuiLabel;
class GuiTweenAlpha;
class SceneObject;
}  // namespace eng

// The screen over every cut-scene: the talk text the director writes when no step screen is shown, the
// skip, end and pass buttons, and an idle countdown that asks whether to end the cut-scene when it runs out.
class NSceneCutSceneRootGui : public NSceneRootGuiBase {
    ENG_CLASS(NSceneCutSceneRootGui, NSceneRootGuiBase)
public:
    static constexpr const char* kPrefabPath = "Resources/Prefabs/UI/CutScene/NSceneCutSceneRootGuiPreFab";

    static inline eng::Ref<NSceneCutSceneRootGui> sm_Instance;

    eng::Ref<eng::GuiLabel> m_Text;
    eng::Ref<eng::GuiTweenAlpha> m_TwAlphaText;
    // Seconds per typed word; 0 or less writes a line at once.
    float m_TalkUpdateTime = 0.2f;
    std::vector<std::shared_ptr<eng::AudioClip>> m_TalkSoundList;
    eng::Ref<eng::SceneObject> m_SkipBtnObj;
    eng::Ref<eng::GuiLabel> m_TxSkipTime;
    // Length of the idle countdown; 0 or less: none.
    float m_SkipTime = 0.0f;
    float m_ProcTime = 0.0f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnClick_EndCut();
    void OnClick_Skip();
    void OnClick_Pass();
    void OnClick_SkipResist();
    void EndCutScene();
    // The yes of the resist question: the director jumps to the last step.
    void SkipResistCutScene();
    void ResetSkipTime();
    void ShowTalkText(bool show);
    // The countdown's step by one frame of unscaled time.
    void UpdateSkipTime(float unscaledDelta);
    // The label's text for a remaining time: whole seconds rounded down, one decimal below a second.
    static std::string SkipTimeText(float remaining);

    static void RegisterTemplate();

private:
    void AskEnd(const char* answer);
};

ENG_OPERATIONS(NSceneCutSceneRootGui, ENG_OP(OnClick_EndCut), ENG_OP(OnClick_Skip), ENG_OP(OnClick_Pass),
               ENG_OP(OnClick_SkipResist), ENG_OP(EndCutScene), ENG_OP(SkipResistCutScene))
