/*
 * Refreshes both labels from one reading of the time, so hour and minute belong to the same
 * moment; an unset label is skipped.
 */
#include "client/gui/NLocalTimeGui.h"

#include "engine/gui/GuiLabel.h"
#include "engine/text/DateTime.h"

#include <fmt/format.h>

namespace {

std::string Clock(int value) {
    return value < 10 ? fmt::format("0{}", value) : fmt::format("{}", value);
}

}  // namespace

void NLocalTimeGui::Update() {
    const eng::DateTime now = eng::DateTime::Now();
    if (m_lbTimeHour) {
        m_lbTimeHour->SetText(Clock(now.Hour()));
    }
    if (m_lbTimeMin) {
        m_lbTimeMin->SetText(Clock(now.Minute()));
    }
}
