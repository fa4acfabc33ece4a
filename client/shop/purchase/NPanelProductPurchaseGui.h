#pragma once

#include "client/gui/NGuiBase.h"

#include <memory>

class NProductInstance;
class NUpdateItemInfo;
struct NProductData;

namespace eng {
class GuiButton;
class GuiLabel;
}  // namespace eng

// The purchase dialog of one product: name, detail, one price, bands, the buy-limit line, the package
// chain, and the yes button that checks and starts the purchase (game currency, or the store for a
// real-money product). A running repurchase discount is redrawn every frame.
class NPanelProductPurchaseGui : public NGuiBase {
    ENG_CLASS(NPanelProductPurchaseGui, NGuiBase)
public:
    static constexpr const char* kPath = "bundle/gui/shop/NPurchaseGuiPreFab.prefab";
    // The same dialog as the single costume's buy button opens it.
    static constexpr const char* kV2Path = "bundle/gui/shop/NPurchaseV2GuiPreFab.prefab";
    static inline eng::Ref<NPanelProductPurchaseGui> sm_Instance;
    // The picture the ruby products' rows name.
    static constexpr const char* kRubyPicturePath = "bundle/gui/shop/ProductRuby.prefab";

    eng::Ref<eng::GuiLabel> m_txYes;
    eng::Ref<eng::GuiButton> m_BtnPurchase;
    // The price sprites (each the parent of its label) and labels.
    eng::Ref<eng::SceneObject> m_spGold, m_spJewel, m_spJewelDia, m_spHonor, m_spTrophy, m_spDia, m_spFlag,
        m_spDragonScales, m_spDragonScales2, m_spDragonScales3, m_spCash;
    eng::Ref<eng::GuiLabel> m_txGold, m_txJewel, m_txHonor, m_txTrophy, m_txDia, m_txFlag, m_txDragonScales,
        m_txDragonScales2, m_txDragonScales3, m_txCash, m_txJDJewel, m_txJDDia;
    eng::Ref<eng::GuiLabel> m_txCashDesc;
    eng::Ref<eng::GuiLabel> m_txProductName;
    // Kept for templates that show a count; the dialog does not write it.
    eng::Ref<eng::GuiLabel> m_txGiveCount;
    eng::Ref<eng::GuiLabel> m_txBuyCondition;
    // The product's picture, made under its container from the row's template.
    eng::Ref<eng::SceneObject> m_PrefabContainer;
    eng::Ref<eng::SceneObject> m_ObjProductIcon;
    // The bonus-diamond badge.
    eng::Ref<eng::SceneObject> m_DiaBonusBase;
    eng::Ref<eng::GuiLabel> m_txBonusDia;
    eng::Ref<eng::SceneObject> m_ObjBandHot, m_ObjBandNew, m_ObjBandSale, m_ObjBandBonus, m_ObjBandEvent,
        m_ObjBandRenewal;
    // The first-purchase reward of a running first-ruby-purchase event.
    eng::Ref<NUpdateItemInfo> m_ItemFirstReward;
    eng::Ref<eng::GuiLabel> m_txPackage;
    eng::Ref<eng::SceneObject> m_BtnPackagePrev, m_BtnPackageNext;
    eng::Ref<eng::GuiLabel> m_TxPolicy;
    // The shown price in one line, its wealth named: what the scripted runs read.
    eng::Ref<eng::GuiLabel> m_TxPrice;
    std::shared_ptr<const NProductData> m_NeedProductPrev;
    std::shared_ptr<const NProductData> m_NeedProductNext;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Keeps the product and the serial-sale flag, and draws them.
    void InitProductPurchaseGui(std::shared_ptr<NProductInstance> proInst, bool serialSale);
    const std::shared_ptr<NProductInstance>& Product() const { return m_ProdectInst; }
    void UpdateProductPurchaseGui();
    // The full refresh of the held product; the picture is the one of proInst.
    void UpdateProductPurchaseGui(const std::shared_ptr<NProductInstance>& proInst, bool serialSale);
    // The first price's label follows the product's repurchase discount.
    void UpdateEventDiscount();
    // Writes the price with the running repurchase discount struck through and applied; a product without a
    // discount event leaves the label as it is.
    static void UpdateEvent(const NProductInstance* productInst, eng::GuiLabel* txPrice, int price);
    void UpdatePackageProduct();
    void UpdatePurchaseButton(bool normal, bool soldout);
    // A product that saves mileage asks first while the player's mileage is at its top grade.
    void OnClick_Yes();
    // The yes of the full-mileage question.
    void ShopPurchanse();
    void OnClick_PackagePrev();
    void OnClick_PackageNext();
    void OnClick_Policy();
    // The purchase road: the birthday agreement before a first real-money purchase, the costume heroes, the
    // balances (ruby and honor at the running discount; gold at full price), then the store road for a
    // real-money product, the purchase for game currency, or sold out. The dialog given closes once the
    // purchase, the guest warning or the birthday dialog took over, or the ruby shortage box opened.
    static void GlobalShopPurchanse(std::shared_ptr<NProductInstance> prodectInst, bool serialSale,
                                    NPanelProductPurchaseGui* productPurchaseGui);

    static void RegisterTemplate();

private:
    void ShowChainNeighbour(const std::shared_ptr<const NProductData>& row);
    void ShowFirstReward(const NProductData& row);
    void ShowPicture(const NProductData* row);
    void ShowBonusDiamond(const NProductData& row);

    std::shared_ptr<NProductInstance> m_ProdectInst;
    bool m_SerialSale = false;
};

ENG_OPERATIONS(NPanelProductPurchaseGui, ENG_OP(OnClick_Yes), ENG_OP(ShopPurchanse), ENG_OP(OnClick_PackagePrev),
               ENG_OP(OnClick_PackageNext), ENG_OP(OnClick_Policy))
