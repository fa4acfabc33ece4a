/*
 * Fills the period line and the weekday rows from the running event when the table starts.
 * UpdateGui reads the record once and passes each row's attribute through SetDayGui to the row's
 * own element.
 */
#include "client/social/events/pages/NEventWeekAttributeTableGui.h"

#include "client/wire/NetEventInfo.h"
#include "client/social/events/NEventPage.h"
#include "client/social/events/pages/NEventWeekAttributeDayGui.h"
#include "engine/gui/GuiLabel.h"

void NEventWeekAttributeTableGui::Start() {
    NGuiBase::Start();
    UpdateGui();
}

void NEventWeekAttributeTableGui::UpdateGui() {
    const NetEventInfo* info = NEventPage::RunningEvent(NEventType::WeekAttribute);
    // Without a running event the period and the rows stay as they were built.
    if (!info) {
        return;
    }
    if (eng::GuiLabel* time = m_TxEventTime.Get()) {
        time->SetText(NEventPage::PeriodWithHours(*info));
    }
    // Row 0 is Monday (day of week 1), row 6 Sunday.
    for (int row = 0; row < 7; ++row) {
        // Row 0 asks for day 1, row 5 for day 6, and row 6 wraps round to day 0, the Sunday.
        SetDayGui(row, static_cast<int>(NEventWeekAttributeDayGui::AttributeOf(*info, (row + 1) % 7)));
    }
}

void NEventWeekAttributeTableGui::SetDayGui(int array_index, int att) {
    // An index without a row is ignored, so a table built with fewer rows fills those it has.
    if (array_index < 0 || static_cast<std::size_t>(array_index) >= m_DayGuis.size()) {
        return;
    }
    if (NEventWeekAttributeDayGui* day = m_DayGuis[static_cast<std::size_t>(array_index)].Get()) {
        day->UpdateGui(static_cast<NAttribute>(att));
    }
}
