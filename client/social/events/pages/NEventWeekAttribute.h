#pragma once

#include "client/social/events/NEventPage.h"

namespace eng {
class GuiLabel;
}  // namespace eng

class NEventWeekAttributeDayGui;

// The week attribute event's page: the period, today's attribute, the week's table and a way to the hero
// summons.
class NEventWeekAttribute : public NEventPage {
    ENG_CLASS(NEventWeekAttribute, NEventPage)
public:
    static constexpr const char* kPath = "bundle/gui/event/NEventWeekAttributeGui.prefab";

    eng::Ref<eng::GuiLabel> m_TxEventTime;
    eng::Ref<NEventWeekAttributeDayGui> m_AttributeDayEvent;

    void Start() override;
    void OnClick_Shotcut();

    // The page, the day widget and the week table's templates.
    static void RegisterTemplates();
};

ENG_OPERATIONS(NEventWeekAttribute, ENG_OP(UpdateGui), ENG_OP(OnClick_Shotcut))
