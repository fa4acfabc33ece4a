#pragma once

#include "client/gui/NGuiBase.h"

#include <memory>

class NProductInstance;

namespace eng {
class GuiLabel;
}

// The purchase dialog of one product: its name and price, and the yes button that checks the balance and
// starts the purchase for game currency.
class NPanelProductPurchaseGui : public NGuiBase {
    ENG_CLASS(NPanelProductPurchaseGui, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/shop/NPurchaseGuiPreFab.prefab";
    // The same dialog as the single costume's buy button opens it.
    static constexpr const char* kV2Path = "bundle/gui/shop/NPurchaseV2GuiPreFab.prefab";
    static inline eng::Ref<NPanelProductPurchaseGui> sm_Instance;

    eng::Ref<eng::GuiLabel> m_TxName;
    eng::Ref<eng::GuiLabel> m_TxPrice;

    void Awake() override;
    void OnDestroy() override;

    // Fills the dialog with the product.
    void InitProductPurchaseGui(std::shared_ptr<NProductInstance> proInst, bool serialSale);
    const std::shared_ptr<NProductInstance>& Product() const { return m_ProductInst; }
    void OnClick_Yes();
    // Checks the product's prices against the player's balances (a shortage shows its box and leaves the
    // dialog open) and starts the purchase; a product sold only for real money is refused as sold out. The
    // dialog given closes once the purchase is on its way.
    static void GlobalShopPurchanse(std::shared_ptr<NProductInstance> prodectInst, bool serialSale,
                                    NPanelProductPurchaseGui* productPurchaseGui);

    static void RegisterTemplate();

private:
    std::shared_ptr<NProductInstance> m_ProductInst;
    bool m_SerialSale = false;
};

ENG_OPERATIONS(NPanelProductPurchaseGui, ENG_OP(OnClick_Yes))
