/*
 * Times a held button: the press arms it, Update first waits out m_PressStartDelay and then runs
 * m_Event each time m_PressEventTime has built up, and the release disarms it. With the defaults,
 * calls start after about 0.5 s and then come roughly every 0.1 s.
 */
#include "client/gui/NPressButtonEvent.h"

#include "engine/core/Time.h"

void NPressButtonEvent::SetPressEvent() {
    if (!m_Event.IsValid()) {
        return;
    }
    m_Call = false;
    m_Press = true;
    m_DelayAcc = 0.0f;
}

void NPressButtonEvent::ResetPressEvent() {
    // m_Call tells the two OAP outcomes apart: once the long press has fired, the release stays
    // silent.
    if (m_EventCall == EventCall::OAP && !m_Call && Event_Release.IsValid()) {
        Event_Release.Execute();
    }
    m_Press = false;
    m_DelayAcc = 0.0f;
}

void NPressButtonEvent::Update() {
    if (!m_Press || (m_EventCall == EventCall::OAP && m_Call)) {
        return;
    }
    const float dt = eng::Time::DeltaTime();
    if (m_DelayAcc < m_PressStartDelay) {
        m_DelayAcc += dt;
        return;
    }
    m_EventAcc += dt;
    if (m_EventAcc < m_PressEventTime) {
        return;
    }
    m_EventAcc = 0.0f;
    // The callback's result decides whether the press stays armed, so false ends the repeat until
    // the next press.
    m_Press = m_Event.Execute();
    m_Call = true;
}
