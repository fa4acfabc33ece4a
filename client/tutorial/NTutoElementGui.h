#pragma once

#include "engine/core/Component.h"
#include "engine/core/Task.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {
class AudioClip;
class AudioSource;
class Collider;
class SceneObject;
}  // namespace eng
class NPlayer;
class NTutoStepGui;
struct NSkillData;

// One scripted stage of a tutorial step: a page of talk, a pointer at a control, a simulated touch, a wait
// for the battle. The step screen makes one element current at a time; concrete elements override the hooks
// below and read their position from the step screen, so one class serves every position of a step.
class NTutoElementGui : public eng::Component {
    ENG_CLASS(NTutoElementGui, eng::Component)
public:
    // A voice still loading after this much unscaled time is left loading; the next touch waits for it.
    static constexpr float kVoiceLoadWait = 5.0f;

    // Localisation keys of the talk pages, page 0 first.
    std::vector<std::string> m_TutoLabelList;
    // Entry 0 only: the speaker's name key.
    std::vector<std::string> m_CardLabelList;
    // Each page's voice; entries may be empty.
    std::vector<std::shared_ptr<eng::AudioClip>> m_VoiceList;
    // Entry 0 only: the portrait's lit model.
    std::vector<int> m_Live3DSelectList;
    bool m_ShowBg = true;
    bool m_ShowBtn = true;
    // Portrait and talk frame templates of the step screen; below 0 = none.
    int m_ShowLive3D = -1;
    int m_ShowTalkFrame = -1;
    // The element's own next button or pointer.
    eng::Ref<eng::SceneObject> m_BtnNextObj;
    eng::Ref<NTutoStepGui> m_TutoStepGui;
    eng::Ref<eng::AudioSource> m_PlayAudio;

    NTutoStepGui* TutoStepGui() const;
    // Puts the next pointer on a control of the screen the element guides; nothing without either.
    void PointAt(const eng::SceneObject* target);

    void OnDestroy() override;

    // True: a tutorial resumed at this element's step sends its start request anyway.
    virtual bool TutorialClearStep() { return false; }
    virtual void BeginTutoElement(NTutoStepGui* prentTutoStepGui);
    virtual void EndTutoElement();
    virtual void OnFinishTutorial() {}
    virtual void OnFinishTalk() {}
    virtual void OnClick_NextTutoElement();
    virtual void OnClick_PreTutoElement();
    // False keeps the element current.
    virtual bool DoNextTutoElement() { return true; }
    virtual bool DoPreTutoElement() { return true; }
    virtual void TryPreTutoElement() {}
    virtual bool IsBattleHolding() { return true; }
    virtual void OnNotify_OnSkill(NPlayer* /*nPlayer*/, const NSkillData* /*skillData*/) {}
    virtual void OnCollision_Enter(eng::Collider* /*col*/) {}

    void DestroyVoice();
    void UpdateTutoLabelList(int talkIndex);
    void UpdateTutoVoiceList(int talkIndex);
    // The overlay's step (0 without one) and the step screen's element (0 without one).
    int GetTutorialStep() const;
    int GetTutorElementIndex() const;
    // Every voice clip has its data.
    bool VoicesLoaded() const;
    // Still polling the voices' loads (at most kVoiceLoadWait of unscaled time).
    bool WaitingForVoices() const { return m_WaitingForVoices; }

private:
    // Polls the loads once a frame rather than inside one: a frame of zero time must not stall the game.
    eng::Task WaitForVoicesCo();

    bool m_WaitingForVoices = false;
};

ENG_OPERATIONS(NTutoElementGui, ENG_OP(OnClick_NextTutoElement), ENG_OP(OnClick_PreTutoElement))
