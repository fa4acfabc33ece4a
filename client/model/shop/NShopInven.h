#pragma once

#include "client/data/NSellingState.h"
#include "client/data/NShopPage.h"
#include "client/model/shop/InLotteryForm.h"
#include "client/data/WealthType.h"
#include "client/wire/NetCashProductInfo.h"
#include "client/wire/NetCashProductMarkInfo.h"
#include "client/wire/NetShopInfo.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace eng {
class GuiLabel;
}  // namespace eng

class NCardInstance;
class NItemInstance;
class NProductInstance;
struct NProductData;
struct NetRewardData;

// What the server last said about the shop: the player's state of every product it lists, the real-money
// products with their sale rules and marks, and the questions the shop screens ask of them before they draw
// or send anything. It also carries the hand-over from a purchase to its presentation.
class NShopInven {
public:
    static NShopInven& Instance();

    // The fixed summon products the summon shop and its retry buttons name.
    static constexpr int m_HighHero_01_Index = 10102;
    static constexpr int m_HighHero_10_Index = 10103;
    static constexpr int m_NormalHero_01_Index = 10105;
    static constexpr int m_NormalHero_10_Index = 10106;
    static constexpr int m_EventHero_10_Index = 10107;
    static constexpr int m_HighItem_01_Index = 10202;
    static constexpr int m_HighItem_10_Index = 10203;
    static constexpr int m_NormalItem_01_Index = 10205;
    static constexpr int m_NormalItem_10_Index = 10206;
    static constexpr int m_HighDevil_01_Index = 10302;
    static constexpr int m_HighDevil_10_Index = 10304;
    static constexpr int m_NormalDevil_01_Index = 10301;
    static constexpr int m_HighHero_1_Free_Index = 10101;
    static constexpr int m_LowHero_1_Free_Index = 10104;
    static constexpr int m_HighItem_1_Free_Index = 10201;
    static constexpr int m_LowItem_1_Free_Index = 10204;
    static constexpr int m_LowDevil_Free_Index = 10305;
    static constexpr int m_HighCharm_1_Free_Index = 10111;
    static constexpr int m_HighCharm_01_Index = 10112;
    static constexpr int m_HighCharm_10_Index = 10113;
    static constexpr int m_Potential_1_Free_Index = 10114;
    static constexpr int m_Potential_01_Index = 10115;
    static constexpr int m_Potential_10_Index = 10116;

    enum class MileageGrade { Grade_None, Grade_B, Grade_A, Grade_S, Grade_SS, Grade_R };
    static constexpr MileageGrade MaxMileage = MileageGrade::Grade_R;

    // The currency the real-money prices are in: its code for the store reports and its sign for the price
    // texts, the settings "shop.currency" and "shop.currencySign" ("JPY" and "\u00a5" when unset).
    static std::string CurrencyCode();
    static std::string CurrencySign();
    // The purchase-cancellation policy page, opened only under the web view's address rule (https).
    static inline std::string sm_PolicyPageUrl = "https://www.example.invalid/policy/cancel.html";
    // Opens a page in the in-game web page screen (filled by the screens' room); unset opens nothing.
    static inline std::function<void(std::string_view url)> sm_OpenWebPageQuery;

    // Where the presentation now running was started from; the lobby reopens that dialog and resets it.
    InLotteryForm LotteryFrom = InLotteryForm::None;
    // The catalogue must be fetched: from the start, after a new login day and after a limited purchase.
    bool DirtyFlag = true;
    // The page the shop screen opens on, and the summon shop's; other screens set them before they change.
    NShopPage TryShopPage = NShopPage::ShopPage_Package;
    NShopPage TrySummonShopPage = NShopPage::ShopPage_CardLottery;
    // The product of the last purchase (or one prepared for a serial purchase) and whether it was bought at
    // the repurchase discount, so that the lottery scenes can offer it again.
    std::shared_ptr<NProductInstance> m_TryShopProductInst;
    bool m_TrySerialSale = false;
    // The heroes and items the last purchase gave, waiting for the presentation.
    std::vector<std::shared_ptr<NCardInstance>> m_TryShopCards;
    std::vector<std::shared_ptr<NItemInstance>> m_TryShopItems;
    // The player's state of each product, by the product row's index; the instances are shared with the
    // screens that hold them for a purchase.
    std::map<int, std::shared_ptr<NProductInstance>> m_ProductInstMap;
    // The shop screen must rebuild its list.
    bool DirtyInfoFlag = false;
    // A new day began since the catalogue was read.
    bool DirtyDay = false;

    const std::map<int, std::shared_ptr<NProductInstance>>& ProductInstMap() const { return m_ProductInstMap; }
    // The real-money products and their marks, as the catalogue answer gave them (taken over, not copied);
    // setting a list indexes it by shop index.
    const std::vector<NetCashProductInfo>& NetCashProductInfoList() const { return m_NetCashProductInfoList; }
    void SetNetCashProductInfoList(std::vector<NetCashProductInfo> list);
    const std::vector<NetCashProductMarkInfo>& NetProductMarkList() const { return m_NetProductMarkList; }
    void SetNetProductMarkList(std::vector<NetCashProductMarkInfo> list);

    // Applies a catalogue answer: the product map is refilled from the records in order (a later record of
    // a product replaces an earlier one; a record whose product has no row is dropped), the real-money lists
    // are taken over and the catalogue is no longer stale.
    void ApplyShopInfo(std::vector<NetShopInfo> shopInfo, std::vector<NetCashProductInfo> cashList,
                       std::vector<NetCashProductMarkInfo> markList);

    // Lookups; null when nothing matches (a negative index finds nothing).
    std::shared_ptr<NProductInstance> FindProductInst(int index) const;
    const NetCashProductInfo* FindCashProductInfo(int index) const;
    const NetCashProductMarkInfo* FindProductMarkInfo(int index) const;
    // The rows of a page on sale (selling state not None) in the product's need group, in table order: the
    // package page for a row (none for a null row), or the given page for a product index (none when that
    // row is missing).
    static std::optional<std::vector<std::shared_ptr<const NProductData>>> FindProductListByNeedGroup(
        const NProductData* productData);
    static std::optional<std::vector<std::shared_ptr<const NProductData>>> FindProductListByNeedGroup(
        int productIndex, NShopPage page);
    // Some product's reward obtained in the shop holds that item row.
    static bool IsShopProduct(int itemIndex);

    // Empties the product map only.
    void Clear();
    // Empties the presentation lists and forgets the last purchase.
    void ClearDummy();
    // Everything the next account must not see: the pages, the hand-over, the catalogue (stale again).
    void ResetForAccount();
    // The page that sells a wealth: ruby the exchange page, crystal the ticket page, honor the honor page;
    // any other wealth leaves the page.
    void TryWealthShopPage(WealthType eType);
    // Asks the server for the catalogue while it is marked stale.
    void Request_ShopInfo();
    // After a purchase of a limited product (a real-money limit count, else the row's maxBuy) the catalogue
    // is read again at once, so the new buy count shows; nothing for an unlimited product.
    void UpdateRestrictCount(int productIndex);
    // Changes to the lottery scene that presents the waiting heroes or items, remembering where it started
    // from; false without a scene manager or a session, or with nothing waiting.
    bool TryLotteryPresent(InLotteryForm from);
    // Queues a purchase's heroes and items for the presentation: a hero or an item whose row exists, each as
    // a new instance of that row (an item with its count and exclusive hero); other goods are skipped.
    void AddTryShopRewards(const std::vector<NetRewardData>& rewards);
    // The product's new server record replaces the record of its catalogue instance, or, when the catalogue
    // has none, joins it as a new instance (only when its row exists); that instance, none without a row.
    std::shared_ptr<NProductInstance> UpdateProductInfo(const NetShopInfo& info);

    // Whether the player may buy the product now: a missing row, None or SoldOut is SoldOut, Ready is Ready,
    // a reached limit is SoldOut, anything else Selling.
    NSellingState GetBuyProductState(const NProductData* data) const;
    // Why the product cannot be bought now ("Message_Shop_SoldOut", "Message_Shop_Ready",
    // "ERROR_SHOP_MAX_BUY_COUNT", localised), or the empty text.
    std::string GetBuyProductErrorMessage(const NProductData* data) const;
    // Whether the player has bought the product as often as it may be bought: the real-money record's limit
    // when the catalogue has one for it, else the row's maxBuy; a product never bought has not.
    bool IsBuyLimitReached(const NProductData& data) const;
    // The purchase-limit line: by the real-money record's limit (both counts its limit), by what is left of
    // it after the instance's purchases, or by the row's product type and a purchase count; empty without
    // a limit.
    std::string GetLimitCount(const NProductData* data, const NetCashProductInfo* net) const;
    std::string GetLimitCount(const NProductInstance* inst, const NetCashProductInfo* net) const;
    std::string GetLimitCount(const NProductData* data, int buyCount) const;
    // A limit line of a limit kind (1 monthly, 2 weekly, 3 daily, 4 once per account; any other none): what
    // is left, never below 0, of the limit.
    static std::string LimitLine(int kind, std::int64_t left, std::int64_t limit);
    // The limit kind of a product type: 0 for a type without a purchase limit.
    static int LimitKindOf(NProductType type);
    // The real-money price, "{0} {1:F0}" with the currency sign; empty without a real-money record.
    std::string GetCashPrice(int productIndex) const;

    // Free summons: an id the catalogue does not hold counts as free; a cool-down product once its wait has
    // passed on the server clock. The devil-crystal one must be held and ready.
    static constexpr int kFreeSummonProducts[] = {m_HighHero_1_Free_Index, m_LowHero_1_Free_Index};
    bool IsFreeSummonProduct() const;
    bool IsFreeSummonProduct(const std::vector<int>& free_product_ids) const;
    bool IsFreeSummonHeroProduct() const;
    bool IsFreeSummonItemProduct() const;
    bool IsFreeSummonDevilProduct() const;
    // Whether a held product's free cool-down has passed.
    static bool IsFreeReady(const NProductInstance& inst, eng::DateTime now);

    static MileageGrade GetMileageGrade(std::uint32_t mileagepoint);
    // The reward product row of the grade the mileage reaches; none below grade B.
    static std::shared_ptr<const NProductData> GetMileageProduct(std::uint32_t mileagepoint);

    // The policy page: the address of the setting, empty when it breaks the web view's address rule.
    static std::string PolicyPageUrl();
    static void OpenWebPage(std::string_view url);
    static void OpenWebPagePolicy();
    // The purchase-cancellation policy line is shown: always without the tables, else as the policy row says.
    static bool IsPolicyGui();
    static bool IsPolicyVisible() { return IsPolicyGui(); }
    // Shows or hides the policy line by IsPolicyGui.
    static void UpdatePolicyGui(eng::GuiLabel* label);

private:
    // The instance's purchases against a limit count; none when the limit is not reached or there is none.
    bool CashLimitReached(const NetCashProductInfo& cash) const;

    std::vector<NetCashProductInfo> m_NetCashProductInfoList;
    std::vector<NetCashProductMarkInfo> m_NetProductMarkList;
    // The first record of each shop index, as the lookups scan for it.
    std::unordered_map<std::uint32_t, std::size_t> m_CashIndex;
    std::unordered_map<std::uint32_t, std::size_t> m_MarkIndex;
};
