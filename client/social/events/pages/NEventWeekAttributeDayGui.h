#pragma once

#include "client/wire/NAttribute.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class GuiLabel;
class GuiSprite;
class GuiTable;
}  // namespace eng

// One weekday's element of the week attribute event: its sprite and "today's attribute" text. The summon
// shop shows one too while the event runs.
class NEventWeekAttributeDayGui : public eng::Component {
    ENG_CLASS(NEventWeekAttributeDayGui, eng::Component)
public:
    static constexpr const char* kTablePath = "bundle/gui/event/NEventWeekAttributeTableGui";

    eng::Ref<eng::GuiTable> m_Table;
    eng::Ref<eng::GuiSprite> m_spAttribute;
    eng::Ref<eng::GuiLabel> m_lbAttribute;

    // Shows the attribute of today's weekday by the server clock (the device's without a session); "-"
    // without a running event.
    void SetToDay();
    void UpdateGui(NAttribute attribute);
    void OnClick_OpenTable();

    // The attribute the record gives that weekday (Sunday 0 to Saturday 6); None for a value outside the
    // attributes.
    static NAttribute AttributeOf(const struct NetEventInfo& info, int dayOfWeek);
};

ENG_OPERATIONS(NEventWeekAttributeDayGui, ENG_OP(OnClick_OpenTable))
