#pragma once

#include "client/social/events/NEventPage.h"

namespace eng {
class GuiLabel;
}  // namespace eng

// The summon rate-up event's page: its period and a way to the summon shop's devil summons.
class NEventShopRateUp : public NEventPage {
    ENG_CLASS(NEventShopRateUp, NEventPage)
public:
    static constexpr const char* kPath = "bundle/gui/event/NEventShopRateUp.prefab";

    eng::Ref<eng::GuiLabel> m_TxEventTime;

    void Start() override;
    void OnClick_Shotcut();
};

ENG_OPERATIONS(NEventShopRateUp, ENG_OP(UpdateGui), ENG_OP(OnClick_Shotcut))
