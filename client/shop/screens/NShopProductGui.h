#pragma once

#include "engine/core/Component.h"

#include <functional>
#include <memory>

class NProductInstance;

// One product of a shop page: its purchase button opens the purchase dialog, or for a costume set the set's
// own screen, where the set is previewed and bought.
class NShopProductGui : public eng::Component {
    ENG_CLASS(NShopProductGui, eng::Component)
public:
    std::shared_ptr<NProductInstance> m_ProductInst;

    // Shows the costume set screen for that set product; filled at start-up, since the costume screens lie
    // in a room the shop cannot include.
    static inline std::function<void(int productIndex)> sm_OpenCostumeSetQuery;

    // A product that cannot be bought now says why; a costume set changes to its screen; any other product
    // opens the purchase dialog.
    void OnClick_Purchase();
};

ENG_OPERATIONS(NShopProductGui, ENG_OP(OnClick_Purchase))
