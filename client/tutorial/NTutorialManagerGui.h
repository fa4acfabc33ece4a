#pragma once

#include "client/gui/NGuiBase.h"
#include "engine/core/Hooks.h"
#include "engine/core/Task.h"
#include "engine/text/TimeSpan.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class AudioClip;
class GuiTweenAlpha;
}  // namespace eng
class NPlayer;
class NTutoRewardDlg;
class NTutoStepGui;
class NTutoElementGui;
struct NSkillData;
struct NTutoData;

// The tutorial overlay: a dialog of the current scene that plays one step of one tutorial at a time over the
// live screen. Everything that behaves differently during a tutorial asks it whether one plays; the battle
// holds itself while one does.
class NTutorialManagerGui : public NGuiBase {
    ENG_CLASS(NTutorialManagerGui, NGuiBase)
public:
    static inline eng::Ref<NTutorialManagerGui> sm_Instance;
    static constexpr std::string_view kPath = "bundle/gui/tutorial/NTutorialManagerGui.prefab";
    static constexpr std::string_view kRewardDlgPath = "bundle/gui/tutorial/NTutoRewardDlg.prefab";
    static constexpr std::string_view kSkipDlgPath = "bundle/gui/tutorial/NPanelSkipTutorialDlg.prefab";
    // Before a tutorial plays, the dialogs of higher rooms that must not stay over it close (the school
    // dialog, the package offer, the chat window).
    static inline eng::Hooks<> sm_OnBeforePlay;
    // The overlay has started (the chat window closes).
    static inline eng::Hooks<> sm_OnOverlayStarted;

    // The key of the running tutorial's start answer.
    std::string m_TutoGameKey;
    // Unscaled seconds since the last PlayTutorial.
    float m_fTutoPlayTime = 0.0f;
    float m_TutoTalkUpdateTime = 0.2f;
    float m_TutoTalkPageWaitTime = 1.0f;
    std::vector<std::shared_ptr<eng::AudioClip>> m_TutoTalkSoundList;
    // Parent of the step screens and of the reward and skip dialogs.
    eng::Ref<eng::SceneObject> m_FrameObj;
    // Played from its first step when the overlay starts; 0 = none.
    int m_AutoStartUpTuto = 0;
    eng::Ref<eng::GuiTweenAlpha> m_BgAlpha;
    eng::Ref<eng::SceneObject> m_BtnTutoSkip;
    int m_TutoStepIndex = 0;
    // The row being played; a tutorial plays exactly while it is held.
    std::shared_ptr<const NTutoData> m_TutoData;
    // The held row's index, 0 without one. A screen under test may set it alone to stand for a playing
    // tutorial without a table.
    int m_TutorialIndex = 0;
    eng::Ref<NTutoStepGui> m_TutoStepGui;
    eng::Ref<NTutoRewardDlg> m_TutoRewardDlg;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;

    // Plays step startStep (from 1) of the tutorial, making the overlay when there is none.
    static void PlayTutorial(int tutoIdx, int startStep);
    eng::Task PlayTutorialCo(int tutoIdx, int step);
    void PlayTuto(int tutoIdx, int startStep);
    void SetTutoStep(int tutoStepIndex);
    void TryFinishTutorial();
    // Ends the tutorial; force removes the overlay also when the step asks to stay.
    void FinishTutorial(bool force);
    void StopTuto();
    void DestroySelf();
    bool IsTutoPlaying() const { return m_TutorialIndex > 0; }
    bool IsBattleHolding() const;
    void OnNotify_OnSkill(NPlayer* nPlayer, const NSkillData* skillData);
    eng::TimeSpan GetTutoPlayTime() const { return eng::TimeSpan::FromSeconds(m_fTutoPlayTime); }
    void OnClick_NextTutoElement();
    void OnClick_PreTutoElement();
    void PushTutoRewardDlg();
    // How a tutorial's last element ends it: the reward dialog when the tutorial has a reward, else the
    // clear request; nothing without an overlay playing a tutorial.
    static void RewardOrClear();
    void PushTutoSkipDlg();
    void OnClick_SkipTutorial() { PushTutoSkipDlg(); }
    // The step screen template of entry startStep (from 0) of the tutorial's steps; empty when missing.
    static std::string GetTutorialPath(int tutoIdx, int startStep);

    const std::shared_ptr<const NTutoData>& TutoData() const { return m_TutoData; }
    int TutoIndex() const { return m_TutorialIndex; }
    int TutoStepIndex() const { return m_TutoStepIndex; }
    NTutoStepGui* TutoStepGui() const;
    // Whether an overlay exists and plays a tutorial.
    static bool IsPlaying() { return sm_Instance && sm_Instance->IsTutoPlaying(); }

    static void RegisterTemplates();
    // The content and optional tutorials' step screens and the talk lessons with a back button
    // (NTutorialModeTemplates.cpp).
    static void RegisterModeTemplates();
    // A step template's button back to the page before, on an element's object (the element's own touch).
    static void AddBackButton(eng::SceneObject& object, NTutoElementGui& element);

private:
    eng::SceneObject* AddUnderFrame(std::string_view path);
};

ENG_OPERATIONS(NTutorialManagerGui, ENG_OP(OnClick_SkipTutorial), ENG_OP(OnClick_NextTutoElement),
               ENG_OP(OnClick_PreTutoElement))
