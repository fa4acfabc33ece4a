#pragma once

#include "engine/core/Component.h"
#include "engine/gui/GuiCallback.h"

#include <functional>
#include <vector>

namespace eng {

// The base of the tweens: a factor from 0 to 1 over a duration after a delay, shaped by a curve and
// played once, looped or ping-ponged, forward or in reverse. A tween runs while it is enabled; a tween
// played once disables itself at its end and then runs its finished callbacks.
class GuiTweener : public Component {
    ENG_CLASS(GuiTweener, Component)
public:
    enum class Method { Linear, EaseIn, EaseOut, EaseInOut, BounceIn, BounceOut };
    enum class Style { Once, Loop, PingPong };

    float Duration() const { return m_Duration; }
    void SetDuration(float seconds) { m_Duration = seconds; }
    float Delay() const { return m_Delay; }
    void SetDelay(float seconds) { m_Delay = seconds; }
    Method GetMethod() const { return m_Method; }
    void SetMethod(Method method) { m_Method = method; }
    Style GetStyle() const { return m_Style; }
    void SetStyle(Style style) { m_Style = style; }
    // Real time instead of game time: keeps running while the game is paused (time scale 0).
    bool IgnoreTimeScale() const { return m_IgnoreTimeScale; }
    void SetIgnoreTimeScale(bool ignore) { m_IgnoreTimeScale = ignore; }
    int TweenGroup() const { return m_TweenGroup; }
    void SetTweenGroup(int group) { m_TweenGroup = group; }

    // The linear progress 0..1 and the direction it moves in.
    float TweenFactor() const { return m_Factor; }
    void SetTweenFactor(float factor);
    bool IsForward() const { return m_AmountPerDelta >= 0.0f; }

    void Play(bool forward);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    // Back to the start of the current direction (and the delay again), without sampling.
    void ResetToBeginning();
    // Reverses the direction of a running tween.
    void Toggle();
    // Applies the value at a factor.
    void Sample(float factor, bool finished);

    std::vector<GuiCallback> onFinished;
    // Run once at the next end, after onFinished, then dropped (a play-tween counting its tweens).
    std::vector<std::function<void()>> onFinishedOnce;
    // The tween whose finished callbacks are running.
    static GuiTweener* Current() { return sm_Current; }

    void Update() override;

    // The curve value at a linear factor.
    static float Evaluate(Method method, float factor);

protected:
    // Applies the eased factor to the target.
    virtual void OnUpdate(float factor, bool finished) = 0;

private:
    float AmountPerDelta() const;

    float m_Duration = 1.0f;
    float m_Delay = 0.0f;
    Method m_Method = Method::Linear;
    Style m_Style = Style::Once;
    bool m_IgnoreTimeScale = true;
    int m_TweenGroup = 0;
    float m_Factor = 0.0f;
    float m_AmountPerDelta = 1.0f;
    float m_DelayLeft = 0.0f;
    bool m_Started = false;
    static inline GuiTweener* sm_Current = nullptr;
};

ENG_OPERATIONS(GuiTweener, ENG_OP(PlayForward), ENG_OP(PlayReverse), ENG_OP(ResetToBeginning), ENG_OP(Toggle))

}  // namespace eng
