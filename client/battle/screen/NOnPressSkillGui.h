#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/gui/GuiEventListener.h"

#include <functional>
#include <memory>

class NDeckInfoGui;
class NPlayer;
class NSkillInstance;
class NSkillInvenGui;
class NSkillLockGui;

// The press-and-hold handler of a skill button: held 0.7 s of real time it opens the skill's tooltip and,
// in a battle, the lock switch above the button; an upward drag over the switch flips the skill's saved
// lock.
class NOnPressSkillGui : public eng::Component, public eng::GuiEventListener {
    ENG_CLASS(NOnPressSkillGui, eng::Component)
public:
    static constexpr float kHoldSeconds = 0.7f;
    static constexpr float kLockDrag = 20.0f;
    // The unit of a hero screen's skill list (the list lives above the battle); none while unset.
    static inline std::function<NPlayer*(const NSkillInvenGui&)> sm_SkillInvenUnitQuery;

    // Where the unit and the skill come from: the first source set, else the explicit unit and instance.
    eng::Ref<NDeckInfoGui> m_ParentDeckInfoGui;
    eng::Ref<NSkillInvenGui> m_SkillInvenGui;
    std::shared_ptr<NSkillInstance> m_SkillInstance;
    eng::Ref<NPlayer> m_Player;
    int m_SkillIndex = 0;
    bool m_Press = false;
    float m_ProcTime = 0.0f;
    eng::Ref<NSkillLockGui> m_SkillLockGui;
    // The handler belongs to the tactical command ring: its tooltip opens at the ring's anchor.
    bool m_bTacticalCommand = false;

    void OnPress(bool isPressed) override;
    void OnDrag(const eng::Vector2& delta) override;
    // The hold timer, on real time; it runs from a press (OnPress) to its release or action.
    void Update() override;

    void CreateSkillLockGui(NPlayer* nPlayer, const std::shared_ptr<NSkillInstance>& skillInst);
    void ClearSkillLockGui();

private:
    void HoldAction();
};

ENG_OPERATIONS(NOnPressSkillGui)
