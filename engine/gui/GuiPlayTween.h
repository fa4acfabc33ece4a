#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/gui/GuiCallback.h"
#include "engine/gui/GuiEventListener.h"

#include <vector>

namespace eng {

class GuiTweener;

// Plays the tweens of one group on a target object (and its children) together, on a click or when
// asked; its finished callbacks run once every tween it started has ended.
class GuiPlayTween : public Component, public GuiEventListener {
    ENG_CLASS(GuiPlayTween, Component)
public:
    enum class Trigger { None, OnClick };
    enum class Direction { Reverse = -1, Toggle = 0, Forward = 1 };

    SceneObject* TweenTarget() const;
    void SetTweenTarget(SceneObject* target) { m_Target = target; }
    int TweenGroup() const { return m_Group; }
    void SetTweenGroup(int group) { m_Group = group; }
    bool IncludeChildren() const { return m_IncludeChildren; }
    void SetIncludeChildren(bool include) { m_IncludeChildren = include; }
    bool ResetOnPlay() const { return m_ResetOnPlay; }
    void SetResetOnPlay(bool reset) { m_ResetOnPlay = reset; }
    void SetTrigger(Trigger trigger) { m_Trigger = trigger; }
    void SetDirection(Direction direction) { m_Direction = direction; }

    void Play(bool forward);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    // The tweens of the group on the target.
    std::vector<GuiTweener*> Tweens() const;

    std::vector<GuiCallback> onFinished;

    void OnClick() override;

private:
    void OnTweenFinished();

    Ref<SceneObject> m_Target;
    int m_Group = 0;
    bool m_IncludeChildren = false;
    bool m_ResetOnPlay = false;
    Trigger m_Trigger = Trigger::OnClick;
    Direction m_Direction = Direction::Forward;
    int m_Active = 0;
};

ENG_OPERATIONS(GuiPlayTween, ENG_OP(PlayForward), ENG_OP(PlayReverse))

}  // namespace eng
