#pragma once

#include "client/data/NAttendanceData.h"
#include "client/gui/NGuiBase.h"

#include <cstdint>
#include <optional>

class NPackage7DayRewardGui;
namespace eng {
class GuiLabel;
}  // namespace eng

// One day of the seven-day event dialog.
class NPackage7DayGui : public NGuiBase {
    ENG_CLASS(NPackage7DayGui, NGuiBase)
public:
    eng::Ref<eng::GuiLabel> m_TxDay;
    eng::Ref<NPackage7DayRewardGui> m_RewardFree;
    // A second reward place of the template, which the dialog leaves empty.
    eng::Ref<NPackage7DayRewardGui> m_RewardRuby;
    int m_Index = 0;
    std::optional<NAttendanceData::NAttendanceStepData> m_AttendanceStepData;

    void UpdateGui(std::uint32_t AttendanceIndex, const NAttendanceData::NAttendanceStepData& stepData);
};

ENG_OPERATIONS(NPackage7DayGui)
