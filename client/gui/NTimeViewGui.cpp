/*
 * Update formats the time left into the label each frame, while RefreshTimeData, called from
 * outside, updates the data and switches the object on or off.
 */
#include "client/gui/NTimeViewGui.h"

#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"

#include <fmt/format.h>

namespace {

std::string TwoDigits(std::int64_t value) {
    return value > 9 ? fmt::format("{}", value) : fmt::format("0{}", value);
}

}  // namespace

std::string NTimeViewGui::CountdownText(eng::TimeSpan remaind) {
    if (remaind <= kNoTime) {
        return {};
    }
    // Hours come from the total ticks, so a day does not wrap: 1 day, 2 hours and 5 seconds gives
    // 26:00:05.
    const std::int64_t hours = remaind.Ticks() / eng::TimeSpan::TicksPerHour;
    return fmt::format("{}:{}:{}", TwoDigits(hours), TwoDigits(remaind.Minutes()),
                       TwoDigits(remaind.Seconds()));
}

void NTimeViewGui::Update() {
    UpdateTime();
}

void NTimeViewGui::UpdateTime() {
    if (!m_lbTimer) {
        return;
    }
    m_lbTimer->SetText(CountdownText(Remaind()));
}

void NTimeViewGui::RefreshTimeData() {
    SetTimeData();
    const bool alive = IsAlive();
    if (Owner().ActiveSelf() == alive) {
        return;
    }
    Owner().SetActive(alive);
    if (m_Finish) {
        m_Finish->Execute();
    }
}
