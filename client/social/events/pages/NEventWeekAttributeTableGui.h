#pragma once

#include "client/gui/NGuiBase.h"

#include <vector>

namespace eng {
class GuiLabel;
}  // namespace eng

class NEventWeekAttributeDayGui;

// The week attribute event's table: one row per weekday from Monday.
class NEventWeekAttributeTableGui : public NGuiBase {
    ENG_CLASS(NEventWeekAttributeTableGui, NGuiBase)
public:
    eng::Ref<eng::GuiLabel> m_TxEventTime;
    std::vector<eng::Ref<NEventWeekAttributeDayGui>> m_DayGuis;

    void Start() override;
    void UpdateGui();
    void SetDayGui(int array_index, int att);
};

ENG_OPERATIONS(NEventWeekAttributeTableGui)
