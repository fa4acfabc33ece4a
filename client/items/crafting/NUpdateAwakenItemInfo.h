#pragma once

#include "engine/core/Component.h"

#include <memory>

class NItemInstance;

// The awaken panel's upgrade widget for one item: its enchant and convert buttons, each paid in gold and
// amplify stones.
class NUpdateAwakenItemInfo : public eng::Component {
    ENG_CLASS(NUpdateAwakenItemInfo, eng::Component)
public:
    std::shared_ptr<NItemInstance> m_ItemInst;

    // Each checks the step's gold (the balance check's box shows a shortage), takes the step's stones from
    // the smallest stacks and sends the step; without enough stones nothing is sent.
    void OnClick_Awaken();
    void OnClick_Change();
};

ENG_OPERATIONS(NUpdateAwakenItemInfo, ENG_OP(OnClick_Awaken), ENG_OP(OnClick_Change))
