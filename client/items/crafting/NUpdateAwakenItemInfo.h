#pragma once

#include "engine/core/Component.h"

#include <memory>

class NItemInstance;
namespace eng {
class GuiLabel;
class GuiSprite;
}  // namespace eng

// The awaken panel's upgrade widget for one item: its enchant and convert buttons, each paid in gold and
// amplify stones.
class NUpdateAwakenItemInfo : public eng::Component {
    ENG_CLASS(NUpdateAwakenItemInfo, eng::Component)
public:
    std::shared_ptr<NItemInstance> m_ItemInst;
    // Owned amplify stones and protection tickets, each beside the icon of the first row of its type.
    eng::Ref<eng::GuiSprite> m_spStone;
    eng::Ref<eng::GuiSprite> m_spProtectTicket;
    eng::Ref<eng::GuiLabel> m_lpStoneValue;
    eng::Ref<eng::GuiLabel> m_lpTicketValue;

    // Each checks the step's gold (the balance check's box shows a shortage), takes the step's stones from
    // the smallest stacks and sends the step; without enough stones nothing is sent.
    void OnClick_Awaken();
    void OnClick_Change();
    // The owned counts count every stack of the type, the stacks a payment takes from, not the pieces of
    // the type's first row alone.
    void UpdateCounters();
};

ENG_OPERATIONS(NUpdateAwakenItemInfo, ENG_OP(OnClick_Awaken), ENG_OP(OnClick_Change))
