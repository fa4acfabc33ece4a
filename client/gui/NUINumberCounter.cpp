/*
 * Drives a label from elapsed game time. SetNumber rearms the count, and Update turns the time
 * past the wait into a share of the number until the share passes 1, which clears m_Proc. Start
 * covers the zero duration, which Update leaves alone.
 */
#include "client/gui/NUINumberCounter.h"

#include "client/base/NUtil.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/gui/GuiLabel.h"

namespace {

std::string Wrapped(std::string text, bool bracket) {
    return bracket ? "(" + text + ")" : text;
}

}  // namespace

std::string NUINumberCounter::CountingText(std::int64_t number, const std::string& prefix, bool bracket) {
    return Wrapped(prefix + NUtil::GetMoneyString(std::to_string(number)), bracket);
}

std::string NUINumberCounter::FixedText(std::int64_t number, const std::string& postfix, bool bracket) {
    return Wrapped(NUtil::GetMoneyString(std::to_string(number)) + postfix, bracket);
}

void NUINumberCounter::SetNumber(std::int64_t number) {
    m_Number = number;
    m_ProcTime = 0.0f;
    m_Proc = true;
}

void NUINumberCounter::SetText(const std::string& text) {
    if (eng::GuiLabel* label = Label()) {
        label->SetText(text);
    }
}

// Looks the label up on the owner at first use and keeps it; the result is null when the owner has
// none.
eng::GuiLabel* NUINumberCounter::Label() {
    if (!m_Label) {
        m_Label = Owner().GetComponent<eng::GuiLabel>();
    }
    return m_Label.Get();
}

void NUINumberCounter::Start() {
    if (m_CountDuration == 0.0f) {
        SetText(FixedText(m_Number, m_Postfix, m_Bracket));
    }
}

void NUINumberCounter::Update() {
    if (!m_Proc || m_CountDuration <= 0.0f) {
        return;
    }
    m_ProcTime += eng::Time::DeltaTime();
    if (m_ProcTime < m_CountWait) {
        return;
    }
    // With a wait of 0.5, a duration of 2 and a number of 1000, an m_ProcTime of 1.5 gives t = 0.5
    // and shows 500.
    float t = (m_ProcTime - m_CountWait) / m_CountDuration;
    if (t > 1.0f) {
        // Clamped so that the last step, still drawn below, shows exactly m_Number.
        t = 1.0f;
        m_Proc = false;
    }
    SetText(CountingText(static_cast<std::int64_t>(t * static_cast<double>(m_Number)), m_Prefix, m_Bracket));
    // Called on every counting step; m_PlaySound limits it to one sound.
    PlayStartSound(*this, m_AudioClip, m_PlaySound);
}
