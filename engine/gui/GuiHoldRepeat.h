#pragma once

namespace eng {

// The repeat of a held button: while held, one step every period of the time given to Tick (a press
// itself steps nothing; its click does). Steps are counted, so a long frame still gives each period its
// step.
class GuiHoldRepeat {
public:
    explicit GuiHoldRepeat(float period) : m_Period(period) {}

    void Press(bool pressed) {
        m_Held = pressed;
        m_Elapsed = 0.0f;
    }
    bool Held() const { return m_Held; }

    // The steps due after `seconds` more of holding.
    int Tick(float seconds) {
        if (!m_Held || m_Period <= 0.0f) {
            return 0;
        }
        m_Elapsed += seconds;
        int steps = 0;
        while (m_Elapsed >= m_Period) {
            m_Elapsed -= m_Period;
            ++steps;
        }
        return steps;
    }

private:
    float m_Period;
    float m_Elapsed = 0.0f;
    bool m_Held = false;
};

}  // namespace eng
