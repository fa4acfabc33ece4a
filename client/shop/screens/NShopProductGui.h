#pragma once

#include "engine/core/Component.h"

#include <functional>
#include <memory>

class NProductInstance;
struct NProductData;

namespace eng {
class GuiLabel;
class SceneObject;
}  // namespace eng

// One product of a shop page: its name, description, one price, the buy-limit line and the sold-out and
// waiting covers; its purchase button opens the purchase dialog of the scene, or for a costume set the
// set's own screen, or says why the product cannot be bought.
class NShopProductGui : public eng::Component {
    ENG_CLASS(NShopProductGui, eng::Component)
public:
    static constexpr const char* kPath = "bundle/gui/shop/NShopProductGui.prefab";

    std::shared_ptr<NProductInstance> m_ProductInst;
    std::shared_ptr<const NProductData> m_ProductData;
    eng::Ref<eng::GuiLabel> m_txProductName, m_txProductDesc, m_txBuyCondition, m_txBuyTimer, m_txSoldout;
    // The shown price: its wealth's container and label (one of them at a time).
    eng::Ref<eng::GuiLabel> m_txPrice;
    eng::Ref<eng::SceneObject> m_SoldoutBase, m_SelWaitBase, m_BuyBase;

    // Shows the costume set screen for that set product; filled at start-up, since the costume screens lie
    // in a room the shop cannot include.
    static inline std::function<void(int productIndex)> sm_OpenCostumeSetQuery;

    void Update() override;
    void Clear();
    void UpdateProduct(std::shared_ptr<NProductInstance> productInst);
    void UpdateProduct(std::shared_ptr<const NProductData> prodData);
    // The countdown of a timed real-money product and its covers outside its sale window.
    void UpdateTimer();
    // A product that cannot be bought now says why; a costume set changes to its screen; any other product
    // opens the purchase dialog of the scene (the summon shop's, the shop's, the guild's).
    void OnClick_Purchase();

    static void RegisterTemplate();

private:
    const NProductData* Row() const;
};

ENG_OPERATIONS(NShopProductGui, ENG_OP(OnClick_Purchase))
