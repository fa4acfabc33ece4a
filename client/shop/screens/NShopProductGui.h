#pragma once

#include "client/data/WealthType.h"
#include "engine/core/Component.h"

#include <functional>
#include <memory>

class NProductInstance;
struct NProductData;
struct NetCashProductInfo;

namespace eng {
class GuiLabel;
class SceneObject;
}  // namespace eng

// One product of a shop page: its name, description, one price in its wealth's container, the buy-limit
// line, the sale countdown, the sold-out and waiting covers, the new, hot, renewal and event bands, the
// bonus-diamond line and the product's display model. Its purchase button opens the purchase dialog of the
// scene, or for a costume set the set's own screen, or says why the product cannot be bought; its contents
// button lists what the product can give.
class NShopProductGui : public eng::Component {
    ENG_CLASS(NShopProductGui, eng::Component)
public:
    static constexpr const char* kPath = "bundle/gui/shop/NShopProductGui.prefab";
    // The sample pack's product picture (its ruby product's display model).
    static constexpr const char* kSamplePicturePath = "bundle/gui/shop/ProductRuby.prefab";

    std::shared_ptr<NProductInstance> m_ProductInst;
    std::shared_ptr<const NProductData> m_ProductData;
    // The plain buy button of a costume set.
    eng::Ref<eng::SceneObject> m_BuyBase;
    // The price containers, one per wealth (Jewel is ruby, Dia diamond), each with its label(s).
    eng::Ref<eng::SceneObject> m_GoldPriceBase, m_JewelDiaPriceBase, m_JewelPriceBase, m_HonorPriceBase,
        m_TrophyPriceBase, m_DiaPriceBase, m_FlagPriceBase, m_DragonScalesPriceBase, m_DragonScales2PriceBase,
        m_DragonScales3PriceBase, m_CashPriceBase;
    eng::Ref<eng::GuiLabel> m_txGoldPrice, m_txJDJewelPrice, m_txJDDiaPrice, m_txJewelPrice, m_txHonorPrice,
        m_txTrophyPrice, m_txDiaPrice, m_txFlagPrice, m_txDragonScalesPrice, m_txDragonScales2Price,
        m_txDragonScales3Price, m_txCashPrice;
    eng::Ref<eng::SceneObject> m_DiaBonusBase;
    eng::Ref<eng::GuiLabel> m_txBonusDia;
    eng::Ref<eng::SceneObject> m_SoldoutBase, m_SelWaitBase;
    eng::Ref<eng::GuiLabel> m_txSoldout;
    eng::Ref<eng::GuiLabel> m_txProductName, m_txProductDesc, m_txProductCount, m_txBuyCondition,
        m_txBuyTimer, m_txSellingState_RemainCount, m_txSellingState_SellingState;
    // The shown price in one line with its wealth's name ("Ruby 45"): what the scripted runs read.
    eng::Ref<eng::GuiLabel> m_txPrice;
    eng::Ref<eng::SceneObject> m_objTableBtn;
    eng::Ref<eng::SceneObject> m_objEvent;
    eng::Ref<eng::GuiLabel> m_txEventCount;
    eng::Ref<eng::SceneObject> m_ObjBandHot, m_ObjBandNew, m_ObjBandSale, m_ObjBandBonus, m_ObjBandEvent,
        m_ObjBandRenewal;
    eng::Ref<eng::SceneObject> m_ProductPrefabObj;

    // Shows the costume set screen for that set product; filled at start-up, since the costume screens lie
    // in a room the shop cannot include.
    static inline std::function<void(int productIndex)> sm_OpenCostumeSetQuery;

    void Update() override;
    void Clear();
    void UpdateProduct(std::shared_ptr<NProductInstance> productInst);
    void UpdateProduct(std::shared_ptr<const NProductData> prodData);
    // The event band and counter of a first-purchase event product.
    void UpdateEvent(const NProductData& prodData);
    // Hides the buy button, every price, the bonus line, both covers, the bands and the contents button.
    void ClearPriceBase();
    // The buy-limit line: what is left of a real-money record's limit after the purchases, the record's
    // whole limit, or what is left of a limited row's.
    void UpdateLimitCount(const NProductInstance& productInst, const NetCashProductInfo& record);
    void UpdateLimitCount(const NProductData* prodData, const NetCashProductInfo& record);
    void UpdateLimitCount(const NProductData& prodData, int buyCount);
    // The countdown of a timed real-money product and its covers outside its sale window.
    void UpdateTimer();
    // A product that cannot be bought now says why; a costume set changes to its screen; any other product
    // opens the purchase dialog of the scene (the summon shop's, the shop's, the guild's).
    void OnClick_Purchase();
    // Lists what the product can give in the contents table (the open one, or a new one).
    void OnClick_ShowList();

    static void RegisterTemplate();

private:
    std::shared_ptr<const NProductData> Row() const;
    // Shows the first price that applies in its container.
    void ShowPrice(const NProductData& row);
    // The price container's currency icon: the wealth's picture, hidden for a store price.
    void ShowPriceIcon(const eng::Ref<eng::SceneObject>& base, WealthType wealth);
    void ShowBonusDiamonds(const NProductData& row);
    void ShowLimitLine(const NProductData& row, const NetCashProductInfo* record);
    void ShowDisplayModel(const NProductData& row);
};

ENG_OPERATIONS(NShopProductGui, ENG_OP(OnClick_Purchase), ENG_OP(OnClick_ShowList))
