/*
 * Polls the device each frame and mirrors its charge and charging status into whichever of the
 * slider, the label and the status marks are set.
 */
#include "client/battle/screen/NBatteryStatusGui.h"

#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSlider.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"

#include <fmt/format.h>

void NBatteryStatusGui::Update() {
    const eng::Device& device = eng::Platform::GetDevice();
    const float level = device.BatteryLevel();
    // A device that reports no level shows a full battery.
    const bool known = level > 0.0f;
    if (m_UISlider) {
        m_UISlider->SetValue(known ? level : 1.0f);
    }
    if (m_BatteryPer) {
        // The cast cuts the fraction off: a level of 0.479 shows as 47%.
        m_BatteryPer->SetText(fmt::format("{}%", known ? static_cast<int>(level * 100.0f) : 100));
    }
    const auto status = static_cast<std::size_t>(device.GetBatteryStatus());
    for (std::size_t at = 0; at < m_BatteryState.size(); ++at) {
        eng::SceneObject* mark = m_BatteryState[at].Get();
        // A mark is switched just when its state differs; a status past the list's end turns them
        // all off.
        if (mark && mark->ActiveSelf() != (at == status)) {
            mark->SetActive(at == status);
        }
    }
}
