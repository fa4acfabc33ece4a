/*
 * Moves a level label and a slider from one level and position to another. Set starts a task that
 * waits and then stores the targets, and Update steps m_From and m_CurPos towards m_To and m_ToPos
 * each frame. From level 3 at 0.8 to level 5 at 0.3, with a maximum above 5, the bar fills twice,
 * the label showing 4 and then 5, and ends at 0.3.
 */
#include "client/gui/NTweenProgress.h"

#include "engine/core/Time.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiProgressBar.h"
#include "engine/text/NumberText.h"

#include <algorithm>
#include <string>

void NTweenProgress::Set(int from, int to, int max, float curpos, float topos, float fWaitTime) {
    StartTask(SetCo(from, to, max, curpos, topos, fWaitTime));
}

eng::Task NTweenProgress::SetCo(int from, int to, int max, float curpos, float topos, float fWaitTime) {
    co_await eng::EndOfFrame{};
    if (fWaitTime > 0.0f) {
        co_await eng::Seconds(fWaitTime);
    }
    // Stored only after the wait, so Update keeps working with the earlier values until then.
    m_From = from;
    m_To = to;
    m_Max = max;
    m_CurPos = curpos;
    m_ToPos = topos;
    ShowLevel();
}

float NTweenProgress::Value() const {
    return m_Slider ? m_Slider->Value() : 0.0f;
}

void NTweenProgress::SetValue(float value) {
    if (m_Slider) {
        m_Slider->SetValue(value);
    }
}

void NTweenProgress::ShowLevel() {
    if (m_Label) {
        m_Label->SetText(std::to_string(m_From));
    }
}

void NTweenProgress::Update() {
    // The exact comparison can be met because min and max below end on m_ToPos itself.
    if (!m_Slider || m_From >= m_Max || (m_From == m_To && m_CurPos == m_ToPos)) {
        return;
    }
    const float amount = m_SliderSpeed * eng::Time::DeltaTime();
    if (m_To > m_From) {
        m_CurPos += amount;
        if (m_CurPos >= 1.0f) {
            m_CurPos = 0.0f;
            ++m_From;
            ShowLevel();
        }
    } else if (m_To < m_From) {
        m_CurPos -= amount;
        if (m_CurPos <= 0.0f) {
            m_CurPos = 1.0f;
            --m_From;
            ShowLevel();
        }
    } else if (m_CurPos < m_ToPos) {
        m_CurPos = std::min(m_CurPos + amount, m_ToPos);
    } else {
        m_CurPos = std::max(m_CurPos - amount, m_ToPos);
    }
    m_Slider->SetValue(m_CurPos);
    if (m_Label_Progress) {
        // Cuts to two decimals: 0.45678 becomes 4567 and then 45.67.
        const double percent = static_cast<int>(m_CurPos * 10000.0f) / 100.0;
        m_Label_Progress->SetText(eng::NumberText::ToShortest(percent) + "%");
    }
}
