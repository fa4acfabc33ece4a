/*
 * Steps a number towards its target frame by frame and writes each value to the label. SetTarget
 * restarts the clock and takes the whole difference as speed per second; Update lets the wait
 * pass, then adds steps until the duration is over.
 */
#include "client/gui/NNumberToNumber.h"

#include "client/gui/NUINumberCounter.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/gui/GuiLabel.h"

#include <cmath>

void NNumberToNumber::SetTarget(std::int64_t target) {
    m_Targer = target;
    m_ProcTime = 0.0f;
    m_Proc = true;
    m_Vel = static_cast<float>(target - m_Current);
}

void NNumberToNumber::SetText(const std::string& text) {
    if (m_Label) {
        m_Label->SetText(text);
    }
}

void NNumberToNumber::Start() {
    if (!m_Label) {
        m_Label = Owner().GetComponent<eng::GuiLabel>();
    }
    if (m_CountDuration == 0.0f) {
        // With no duration Update returns early, so the number is written here once.
        SetText(NUINumberCounter::FixedText(m_Current, m_Postfix, m_Bracket));
    }
}

void NNumberToNumber::Update() {
    if (!m_Proc || m_CountDuration <= 0.0f) {
        return;
    }
    const float dt = eng::Time::DeltaTime();
    m_ProcTime += dt;
    if (m_ProcTime < m_CountWait) {
        return;
    }
    // Rounding goes up: 1.6 becomes 2, but -1.6 becomes -1, so falling counts lag.
    auto step = static_cast<std::int64_t>(std::ceil(m_Vel * dt));
    if ((m_ProcTime - m_CountWait) / m_CountDuration > 1.0f) {
        // The last step is the exact remainder, which removes any rounding lag.
        step = m_Targer - m_Current;
        m_Proc = false;
    }
    m_Current += step;
    // One difference per second reaches the target before a duration over a second ends: hold it there.
    const bool rising = m_Vel >= 0.0f;
    if ((rising && m_Current > m_Targer) || (!rising && m_Current < m_Targer)) {
        m_Current = m_Targer;
    }
    SetText(NUINumberCounter::CountingText(m_Current, m_Prefix, m_Bracket));
    NUINumberCounter::PlayStartSound(*this, m_AudioClip, m_PlaySound);
}
