#pragma once

#include "client/social/events/NEventPage.h"

namespace eng {
class GuiLabel;
}  // namespace eng

// The first-ruby-purchase event's page: the period and the purchases still earning the bonus, with a way
// to the shop's package page. Seeing it puts the lobby's first-purchase mark out.
class NEventFirstRubyPurchase : public NEventPage {
    ENG_CLASS(NEventFirstRubyPurchase, NEventPage)
public:
    static constexpr const char* kPath = "bundle/gui/event/NEventFirstRubyPurchase.prefab";

    eng::Ref<eng::GuiLabel> m_TxEventTime;
    eng::Ref<eng::GuiLabel> m_TxEventDesc;

    void Start() override;
    void OnClick_Shotcut();
};

ENG_OPERATIONS(NEventFirstRubyPurchase, ENG_OP(UpdateGui), ENG_OP(OnClick_Shotcut))
