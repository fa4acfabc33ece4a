/*
 * Starts the tweens of one group together and reports once when the last of them ends. Play()
 * counts each tween it starts and hooks a one-time callback on it; OnTweenFinished() counts back
 * down and runs onFinished at zero. A click reaches Play() through OnClick(), which first settles
 * the direction.
 */
#include "engine/gui/GuiPlayTween.h"

#include "engine/core/SceneObject.h"
#include "engine/gui/GuiTweener.h"

namespace eng {

SceneObject* GuiPlayTween::TweenTarget() const {
    SceneObject* target = m_Target.Get();
    return target ? target : &Owner();
}

std::vector<GuiTweener*> GuiPlayTween::Tweens() const {
    SceneObject* target = TweenTarget();
    std::vector<GuiTweener*> all = m_IncludeChildren ? target->GetComponentsInChildren<GuiTweener>(true)
                                                     : target->GetComponents<GuiTweener>();
    std::erase_if(all, [&](GuiTweener* t) { return t->TweenGroup() != m_Group; });
    return all;
}

void GuiPlayTween::Play(bool forward) {
    SceneObject* target = TweenTarget();
    if (!target->ActiveSelf()) {
        target->SetActive(true);
    }
    m_Active = 0;
    // The callbacks may outlive this component, so they hold a Ref and do nothing once it is gone.
    Ref<GuiPlayTween> self(this);
    for (GuiTweener* tween : Tweens()) {
        if (m_ResetOnPlay) {
            tween->SetTweenFactor(forward ? 0.0f : 1.0f);
            tween->ResetToBeginning();
        }
        ++m_Active;
        // Hooked before the tween is played, so that an end reported from within Play() is not
        // missed.
        tween->onFinishedOnce.emplace_back([self] {
            if (GuiPlayTween* player = self.Get()) {
                player->OnTweenFinished();
            }
        });
        tween->Play(forward);
    }
}

void GuiPlayTween::OnTweenFinished() {
    // With three tweens the count goes 3, 2, 1, 0 and only the last step runs onFinished; a call
    // at zero is ignored.
    if (m_Active > 0 && --m_Active == 0) {
        GuiCallback::ExecuteAll(onFinished);
    }
}

void GuiPlayTween::OnClick() {
    if (m_Trigger != Trigger::OnClick) {
        return;
    }
    bool forward = m_Direction != Direction::Reverse;
    if (m_Direction == Direction::Toggle) {
        auto tweens = Tweens();
        // Toggle takes the opposite of the first tween's direction, and goes forward when there
        // are no tweens.
        forward = tweens.empty() || !tweens.front()->IsForward();
    }
    Play(forward);
}

}  // namespace eng
