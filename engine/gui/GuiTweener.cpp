/*
 * Turns frame time into a linear factor, wraps, reflects or ends it by style, and hands it through
 * Sample and the easing curve to the subclass's OnUpdate. The sign of m_AmountPerDelta holds the
 * direction, which Play, Toggle and the ping-pong turn set; its size is worked out again from the
 * duration in Update.
 */
#include "engine/gui/GuiTweener.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

#include <cmath>

namespace eng {

namespace {
// Four parabolic arcs that meet at 1, since 7.5625 is 2.75 squared; the later three dip to 0.75,
// 0.9375 and 0.984375.
float Bounce(float t) {
    if (t < 1.0f / 2.75f) {
        return 7.5625f * t * t;
    }
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}
}  // namespace

float GuiTweener::Evaluate(Method method, float f) {
    switch (method) {
        case Method::Linear:
            return f;
        case Method::EaseIn:
            return 1.0f - std::sin(0.5f * Mathf::PI * (1.0f - f));
        case Method::EaseOut:
            return std::sin(0.5f * Mathf::PI * f);
        case Method::EaseInOut: {
            constexpr float pi2 = Mathf::PI * 2.0f;
            return f - std::sin(f * pi2) / pi2;
        }
        case Method::BounceIn:
            return 1.0f - Bounce(1.0f - f);
        case Method::BounceOut:
            return Bounce(f);
    }
    return f;
}

float GuiTweener::AmountPerDelta() const {
    // Factor per second: a duration of 0.5 gives 2.
    float magnitude = m_Duration > 0.0f ? 1.0f / m_Duration : 1000.0f;
    return m_AmountPerDelta < 0.0f ? -magnitude : magnitude;
}

void GuiTweener::SetTweenFactor(float factor) {
    m_Factor = Mathf::Clamp01(factor);
}

void GuiTweener::Play(bool forward) {
    m_AmountPerDelta = forward ? std::fabs(AmountPerDelta()) : -std::fabs(AmountPerDelta());
    SetEnabled(true);
}

void GuiTweener::ResetToBeginning() {
    m_Started = false;
    m_Factor = IsForward() ? 0.0f : 1.0f;
    m_DelayLeft = m_Delay;
}

void GuiTweener::Toggle() {
    // At 0 there is nothing to run back through, so the tween goes forward whatever its direction
    // was.
    if (m_Factor > 0.0f) {
        m_AmountPerDelta = -AmountPerDelta();
    } else {
        m_AmountPerDelta = std::fabs(AmountPerDelta());
    }
    SetEnabled(true);
}

void GuiTweener::Sample(float factor, bool finished) {
    float f = Mathf::Clamp01(factor);
    OnUpdate(Evaluate(m_Method, f), finished);
}

void GuiTweener::Update() {
    if (!IsActiveAndEnabled()) {
        return;
    }
    float delta = m_IgnoreTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    if (!m_Started) {
        // The delay counts from the first frame the tween runs, with the values it has by then.
        m_Started = true;
        m_DelayLeft = m_Delay;
    }
    if (m_DelayLeft > 0.0f) {
        m_DelayLeft -= delta;
        if (m_DelayLeft > 0.0f) {
            return;
        }
        // The rest of the frame after the delay counts: 0.02 left in a 0.05 frame moves the tween
        // by 0.03.
        delta = -m_DelayLeft;
        m_DelayLeft = 0.0f;
    }
    float amount = AmountPerDelta();
    m_AmountPerDelta = amount;
    // Without a duration, one whole step reaches the end whatever the frame time.
    m_Factor += (m_Duration == 0.0f) ? (amount > 0.0f ? 1.0f : -1.0f) : amount * delta;

    if (m_Style == Style::Loop) {
        if (m_Factor > 1.0f) {
            m_Factor -= std::floor(m_Factor);
        }
    } else if (m_Style == Style::PingPong) {
        if (m_Factor > 1.0f) {
            // The overshoot is reflected: 1.2 becomes 0.8, now moving down.
            m_Factor = 1.0f - (m_Factor - std::floor(m_Factor));
            m_AmountPerDelta = -m_AmountPerDelta;
        } else if (m_Factor < 0.0f) {
            m_Factor = -m_Factor;
            m_Factor -= std::floor(m_Factor);
            m_AmountPerDelta = -m_AmountPerDelta;
        }
    }

    if (m_Style == Style::Once && (m_Duration == 0.0f || m_Factor > 1.0f || m_Factor < 0.0f)) {
        m_Factor = Mathf::Clamp01(m_Factor);
        Sample(m_Factor, true);
        // Disabled before the callbacks run, so that one of them can play the tween again without
        // being overruled.
        SetEnabled(false);
        m_Started = false;
        GuiTweener* previous = sm_Current;
        sm_Current = this;
        GuiCallback::ExecuteAll(onFinished);
        std::vector<std::function<void()>> once;
        // Emptied before the calls, so that a callback added by one of them waits for the next end
        // and does not disturb this loop.
        once.swap(onFinishedOnce);
        for (auto& callback : once) {
            callback();
        }
        sm_Current = previous;
        return;
    }
    Sample(m_Factor, false);
}

}  // namespace eng
