#pragma once

#include "client/social/events/NEventPage.h"

namespace eng {
class GuiLabel;
}  // namespace eng

// The plus-one summon event's page: its period and a way to the summon shop's hero summons.
class NEventShopPlusOne : public NEventPage {
    ENG_CLASS(NEventShopPlusOne, NEventPage)
public:
    static constexpr const char* kPath = "bundle/gui/event/NEventShopPlusOne.prefab";

    eng::Ref<eng::GuiLabel> m_TxEventTime;

    void Start() override;
    void OnClick_Shotcut();
};

ENG_OPERATIONS(NEventShopPlusOne, ENG_OP(UpdateGui), ENG_OP(OnClick_Shotcut))
