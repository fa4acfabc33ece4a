#pragma once

#include "client/social/events/NEventPage.h"

#include <string>

namespace eng {
class GuiLabel;
}  // namespace eng

// The repurchase discount event's page: the period and, per summon product on discount, its rate ladder.
class NEventSaleAgainSummon : public NEventPage {
    ENG_CLASS(NEventSaleAgainSummon, NEventPage)
public:
    static constexpr const char* kPath = "bundle/gui/event/NEventSaleAgainSummon.prefab";
    // The summon products a discount record may name, in the order they are listed.
    static constexpr int kProducts[] = {10103, 10203, 10102, 10202};
    // The most rates one ladder lists.
    static constexpr int kMaxLadderSteps = 100;

    eng::Ref<eng::GuiLabel> m_TxEventTime;
    eng::Ref<eng::GuiLabel> m_TxEventDesc;

    void Start() override;
    // "PRODUCT: N%" and, with a step, " ▶ N%" up to the highest rate; empty without the record, the label
    // or the product's row.
    std::string UpdateDesc(const NetEventInfo* eventInfo, int productIndex) const;
    void OnClick_Shotcut();
};

ENG_OPERATIONS(NEventSaleAgainSummon, ENG_OP(UpdateGui), ENG_OP(OnClick_Shotcut))
