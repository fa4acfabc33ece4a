#pragma once

#include "client/data/NSellingState.h"
#include "client/data/NShopPage.h"
#include "client/model/shop/InLotteryForm.h"
#include "client/net/wire/NetCashProductInfo.h"
#include "client/net/wire/NetCashProductMarkInfo.h"
#include "client/net/wire/NetShopInfo.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {
class GuiLabel;
}  // namespace eng

class NCardInstance;
class NItemInstance;
class NProductInstance;
struct NProductData;
struct NetRewardData;

// The shop's model as far as other screens steer it: the page to open next and the marks that make the shop
// fetch its lists again.
struct NProductData;

class NShopInven {
public:
    static NShopInven& Instance();
    // Forgets the page and the presentation lists handed over between screens; the catalogue's own mark is
    // the caller's to set.
    void Clear();

    NShopPage TryShopPage = NShopPage::ShopPage_None;
    // The summon shop's page to open next, as other screens steer it.
    NShopPage TrySummonShopPage = NShopPage::ShopPage_None;
    // Where the last summon was started from; the lobby reopens that dialog and resets it.
    InLotteryForm LotteryFrom = InLotteryForm::None;
    // The catalogue must be fetched: from the start, after a new login and after a reset.
    bool DirtyFlag = true;
    // The two free summons, tested in order: a product the catalogue does not hold counts as free, a
    // cool-down product once its wait has passed on the server clock.
    static constexpr int kFreeSummonProducts[] = {10101, 10104};
    bool IsFreeSummonProduct() const;
    // Asks the server for the catalogue while it is marked stale.
    void Request_ShopInfo();
    // The product records, the real-money products with their marks, as the catalogue answer gave them.
    std::vector<NetShopInfo> m_ShopInfoList;
    // The player's state of that product, as the catalogue answer gave it; null while it holds none (the
    // product was never bought).
    const NetShopInfo* FindProductInst(int index) const;
    std::vector<NetCashProductInfo> m_CashProductList;
    // The first real-money record of that shop index; none for a negative index.
    const NetCashProductInfo* FindCashProductInfo(int index) const;
    // Whether the player has bought the product as often as it may be bought: the real-money record's limit
    // when the catalogue has one for it, else the row's maxBuy; a product never bought has not.
    bool IsBuyLimitReached(const NProductData& data) const;
    // The product's state as the player may buy it now: a missing row, None or SoldOut is SoldOut, Ready is
    // Ready, a reached limit is SoldOut, anything else on sale is Selling.
    NSellingState GetBuyProductState(const NProductData* data) const;
    // Why the product cannot be bought now ("Message_Shop_SoldOut", "Message_Shop_Ready",
    // "ERROR_SHOP_MAX_BUY_COUNT", localised), or the empty text.
    std::string GetBuyProductErrorMessage(const NProductData* data) const;
    std::vector<NetCashProductMarkInfo> m_CashProductMarkList;
    // A new day began: the day-bound products must be fetched again.
    bool DirtyDay = false;
    // The catalogue is fetched again for a new day: the shop's list keeps its place when it redraws.
    bool DirtyInfoFlag = false;
    // The heroes and items the summoning presentation shows next, gained outside the shop.
    std::vector<std::shared_ptr<NCardInstance>> m_TryShopCards;
    std::vector<std::shared_ptr<NItemInstance>> m_TryShopItems;

    // Empties the presentation lists.
    void ClearDummy() {
        m_TryShopCards.clear();
        m_TryShopItems.clear();
    }
    // Some product's reward obtained in the shop holds that item row.
    static bool IsShopProduct(int itemIndex);
    // Changes to the lottery scene that presents the waiting heroes or items, remembering where it started
    // from; false without a scene manager or a session, or with nothing waiting.
    bool TryLotteryPresent(InLotteryForm from);

    // The product of the last purchase and whether it was bought at the repurchase discount, so that the
    // lottery scenes can offer it again.
    std::shared_ptr<NProductInstance> m_TryShopProductInst;
    bool m_TrySerialSale = false;
    // Queues a purchase's heroes and items for the presentation: a hero or an item whose row exists, each
    // as a new instance of that row (an item with its count and exclusive hero); other goods are skipped.
    void AddTryShopRewards(const std::vector<NetRewardData>& rewards);
    // The product's new server record replaces the one the catalogue held (or joins it); the record's
    // product instance, none when its product has no row.
    std::shared_ptr<NProductInstance> UpdateProductInfo(const NetShopInfo& info);

    // The products of that page on sale in the same need group as the product, in table order; none when
    // the product has no row.
    static std::optional<std::vector<std::shared_ptr<const NProductData>>> FindProductListByNeedGroup(
        int productIndex, NShopPage page);
    // The product's real-money price as the catalogue gives it, "{0} {1:F0}" with the currency sign; empty
    // when the catalogue holds no price for it.
    std::string GetCashPrice(int productIndex) const;
    // The purchase-cancellation policy line is shown: always without the tables, else as the policy row says.
    static bool IsPolicyVisible();
    // Shows or hides the policy line by IsPolicyVisible.
    static void UpdatePolicyGui(eng::GuiLabel* label);
};
