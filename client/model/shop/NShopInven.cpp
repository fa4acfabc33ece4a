/*
 * Holds the shop catalogue for the current account and answers what the shop screens ask of it.
 * ApplyShopInfo refills the product map and both real-money lists from one server answer;
 * UpdateProductInfo then changes single records between answers. Limit, price and free-summon
 * questions combine three sources: the player's record in the map, the real-money record found by
 * shop index, and the table row. DirtyFlag marks the catalogue as stale and has to be set before
 * Request_ShopInfo for a new read. The m_TryShop fields are separate from the catalogue: they
 * carry a purchase to its presentation and are emptied by ClearDummy.
 */
#include "client/model/shop/NShopInven.h"

#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"

#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/data/NPolicyData.h"
#include "client/data/NProductData.h"
#include "client/data/NCardData.h"
#include "client/data/NRewardData.h"
#include "client/model/NCardInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/shop/NProductInstance.h"
#include "client/wire/NetRewardData.h"
#include "client/model/NSessionStores.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformConfig.h"
#include "engine/platform/WebView.h"
#include "engine/text/TextFormat.h"
#include "client/data/NConstantsCS.h"

#include <algorithm>

// One object for the whole program, built on the first call.
NShopInven& NShopInven::Instance() {
    static NShopInven instance;
    return instance;
}

namespace {

// Maps each shop index to a position in the list, not to a pointer. The map is right only for the
// list it was built from, so a list and its index must be replaced together.
template <class Record>
std::unordered_map<std::uint32_t, std::size_t> IndexByShopIndex(const std::vector<Record>& list) {
    std::unordered_map<std::uint32_t, std::size_t> index;
    index.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The lookups answer the first record of a shop index, as a scan in order would.
        index.try_emplace(list[i].shop_index, i);
    }
    return index;
}

// The pointer returned points into the list and is lost when the list is next replaced; callers
// should not keep it across a catalogue answer.
template <class Record>
const Record* FindIndexed(const std::vector<Record>& list, const std::unordered_map<std::uint32_t, std::size_t>& index,
                          int shopIndex) {
    // Without this test the cast would turn -1 into 4294967295, which could match a real unsigned
    // shop index.
    if (shopIndex < 0) {
        return nullptr;
    }
    const auto found = index.find(static_cast<std::uint32_t>(shopIndex));
    return found == index.end() ? nullptr : &list[found->second];
}

// Always returns a list, possibly an empty one. The missing value that callers may see comes only
// from FindProductListByNeedGroup, when it has no product or no tables to start from.
std::optional<std::vector<std::shared_ptr<const NProductData>>> NeedGroupRows(NDataManager& data,
                                                                              const NProductData& product,
                                                                              NShopPage page) {
    std::vector<std::shared_ptr<const NProductData>> list;
    for (const std::shared_ptr<const NProductData>& row : data.FindProductDataList(page)) {
        if (row && row->m_SellingState != NSellingState::None && row->m_needGroup == product.m_needGroup) {
            list.push_back(row);
        }
    }
    return list;
}

// The four limit lines, by limit kind 1 (monthly) to 4 (once per account); the last shows only what is left.
const char* LimitFormat(int kind) {
    static constexpr const char* kFormats[] = {"Product_Restrict_Month", "Product_Restrict_Week",
                                               "Product_Restrict_Day", "Product_Restrict_One"};
    // Kinds count from 1 and the array from 0, so kind 2 picks the weekly line. Other kinds, 0
    // included, give null, which LimitLine turns into an empty text.
    return kind >= 1 && kind <= 4 ? kFormats[kind - 1] : nullptr;
}

}  // namespace

// The index is built from the member after the move, since the parameter no longer holds the
// records by then.
void NShopInven::SetNetCashProductInfoList(std::vector<NetCashProductInfo> list) {
    m_NetCashProductInfoList = std::move(list);
    m_CashIndex = IndexByShopIndex(m_NetCashProductInfoList);
}

void NShopInven::SetNetProductMarkList(std::vector<NetCashProductMarkInfo> list) {
    m_NetProductMarkList = std::move(list);
    m_MarkIndex = IndexByShopIndex(m_NetProductMarkList);
}

// Each answer makes new instances, so a screen still holding one from before keeps the old record.
// UpdateProductInfo differs: it changes the held instance in place.
void NShopInven::ApplyShopInfo(std::vector<NetShopInfo> shopInfo, std::vector<NetCashProductInfo> cashList,
                               std::vector<NetCashProductMarkInfo> markList) {
    DirtyFlag = false;
    Clear();
    SetNetCashProductInfoList(std::move(cashList));
    SetNetProductMarkList(std::move(markList));
    for (NetShopInfo& info : shopInfo) {
        auto instance = std::make_shared<NProductInstance>(std::move(info));
        // The key comes from the row, so a record without a row has no key and is left out. The
        // row reference stays valid through the assignment because the instance moves into the map
        // and is not destroyed.
        if (const auto& row = instance->ProductData()) {
            m_ProductInstMap[row->m_ProductIndex] = std::move(instance);
        }
    }
}

// Drops only the map's share of the instances; one that a screen or m_TryShopProductInst also
// holds lives on.
void NShopInven::Clear() { m_ProductInstMap.clear(); }

void NShopInven::ClearDummy() {
    m_TryShopCards.clear();
    m_TryShopItems.clear();
    m_TryShopProductInst.reset();
    m_TrySerialSale = false;
}

// Puts the public state back to its starting values, with DirtyFlag true so that the next account
// reads its own catalogue. The lists are emptied through their setters, which empties the indexes
// with them.
void NShopInven::ResetForAccount() {
    TryShopPage = NShopPage::ShopPage_Package;
    TrySummonShopPage = NShopPage::ShopPage_CardLottery;
    LotteryFrom = InLotteryForm::None;
    DirtyFlag = true;
    DirtyInfoFlag = false;
    DirtyDay = false;
    Clear();
    SetNetCashProductInfoList({});
    SetNetProductMarkList({});
    ClearDummy();
}

void NShopInven::TryWealthShopPage(WealthType eType) {
    switch (eType) {
        case WealthType::Ruby:
            TryShopPage = NShopPage::ShopPage_Exchange;
            break;
        case WealthType::Crystal:
            TryShopPage = NShopPage::ShopPage_Ticket;
            break;
        case WealthType::Honor:
            TryShopPage = NShopPage::ShopPage_Honor;
            break;
        // Other wealths keep the page chosen earlier, so a caller that needs a certain page must
        // set it itself.
        default:
            break;
    }
}

std::shared_ptr<NProductInstance> NShopInven::FindProductInst(int index) const {
    const auto found = m_ProductInstMap.find(index);
    return found == m_ProductInstMap.end() ? nullptr : found->second;
}

const NetCashProductInfo* NShopInven::FindCashProductInfo(int index) const {
    return FindIndexed(m_NetCashProductInfoList, m_CashIndex, index);
}

const NetCashProductMarkInfo* NShopInven::FindProductMarkInfo(int index) const {
    return FindIndexed(m_NetProductMarkList, m_MarkIndex, index);
}

// A limit kind of 0 means no limit, whatever the count says. The comparison includes equality:
// with a limit of 3, the third purchase already reaches it. A product absent from the map counts
// as never bought.
bool NShopInven::CashLimitReached(const NetCashProductInfo& cash) const {
    const auto held = FindProductInst(static_cast<int>(cash.shop_index));
    return held && cash.sell_restrict != 0 && held->BaseInfo().BuyCount >= cash.sell_restrict_cnt;
}

bool NShopInven::IsBuyLimitReached(const NProductData& data) const {
    // The real-money record decides alone when there is one. Even if it sets no limit, the row's
    // maxBuy is not consulted.
    if (const NetCashProductInfo* cash = FindCashProductInfo(data.m_ProductIndex)) {
        return CashLimitReached(*cash);
    }
    const auto held = FindProductInst(data.m_ProductIndex);
    return held && data.m_maxBuy > 0 && held->BaseInfo().BuyCount >= data.m_maxBuy;
}

// The row's selling state is settled first, and only a product that passes it is checked against
// the player's purchases. A Ready product therefore stays Ready even when its limit is reached.
NSellingState NShopInven::GetBuyProductState(const NProductData* data) const {
    if (!data || data->m_SellingState == NSellingState::None || data->m_SellingState == NSellingState::SoldOut) {
        return NSellingState::SoldOut;
    }
    if (data->m_SellingState == NSellingState::Ready) {
        return NSellingState::Ready;
    }
    return IsBuyLimitReached(*data) ? NSellingState::SoldOut : NSellingState::Selling;
}

std::string NShopInven::GetBuyProductErrorMessage(const NProductData* data) const {
    if (!data || data->m_SellingState == NSellingState::SoldOut) {
        return NUtil::Localize("Message_Shop_SoldOut");
    }
    if (data->m_SellingState == NSellingState::Ready) {
        return NUtil::Localize("Message_Shop_Ready");
    }
    return IsBuyLimitReached(*data) ? NUtil::Localize("ERROR_SHOP_MAX_BUY_COUNT") : std::string();
}

// Takes no purchases into account, so a limit of 5 is passed on as 5 left of 5. The overload with
// an instance gives the count that is really left.
std::string NShopInven::GetLimitCount(const NProductData*, const NetCashProductInfo* net) const {
    if (!net) {
        return {};
    }
    return LimitLine(net->sell_restrict, net->sell_restrict_cnt, net->sell_restrict_cnt);
}

std::string NShopInven::GetLimitCount(const NProductInstance* inst, const NetCashProductInfo* net) const {
    if (!net) {
        return {};
    }
    // No instance means nothing bought, so the full limit is shown as left.
    const std::int64_t bought = inst ? inst->BaseInfo().BuyCount : 0;
    // The subtraction is done in 64 bits so that it can go below zero: a limit of 3 with 5 bought
    // gives -2, which LimitLine shows as 0.
    return LimitLine(net->sell_restrict, static_cast<std::int64_t>(net->sell_restrict_cnt) - bought,
                     net->sell_restrict_cnt);
}

// Here the limit kind comes from the row's product type, not from a real-money record. A type
// without a limit gives kind 0 and so an empty text, whatever maxBuy holds.
std::string NShopInven::GetLimitCount(const NProductData* data, int buyCount) const {
    if (!data) {
        return {};
    }
    return LimitLine(LimitKindOf(data->m_ProductType), static_cast<std::int64_t>(data->m_maxBuy) - buyCount,
                     data->m_maxBuy);
}

std::string NShopInven::LimitLine(int kind, std::int64_t left, std::int64_t limit) {
    const char* format = LimitFormat(kind);
    if (!format) {
        return {};
    }
    // Both numbers are always passed, what is left first and the limit second; the localised text
    // decides which of them it shows.
    return eng::TextFormat::Format(NUtil::Localize(format), std::max<std::int64_t>(left, 0), limit);
}

// The numbers must stay in step with the order of the formats in LimitFormat, which are picked by
// them.
int NShopInven::LimitKindOf(NProductType type) {
    switch (type) {
        case NProductType::LimitCountMonth:
            return 1;
        case NProductType::LimitCountWeek:
            return 2;
        case NProductType::LimitCountDay:
            return 3;
        case NProductType::LimitCountAccount:
            return 4;
        default:
            return 0;
    }
}

// Applies only to cool-down products with a wait of at least one minute. With a cool-down started
// at 10:00 and a wait of 60, the product is ready from 11:00 exactly.
bool NShopInven::IsFreeReady(const NProductInstance& inst, eng::DateTime now) {
    const auto& row = inst.ProductData();
    return row && row->m_ProductType == NProductType::CoolTimeFirstBuy && row->m_waitMin >= 1 &&
           now >= inst.BaseInfo().StartCooltime.AddMinutes(row->m_waitMin);
}

bool NShopInven::IsFreeSummonProduct(const std::vector<int>& free_product_ids) const {
    // The clock is read once, so all the ids are judged at the same moment.
    const eng::DateTime now = NUtil::ServerNow();
    for (int id : free_product_ids) {
        const auto held = FindProductInst(id);
        // A product the player has no record of counts as an unused free summon. Before the first
        // catalogue answer the map is empty, so any non-empty list of ids answers true.
        if (!held) {
            return true;
        }
        if (held->ProductData() && IsFreeReady(*held, now)) {
            return true;
        }
    }
    return false;
}

bool NShopInven::IsFreeSummonProduct() const {
    return IsFreeSummonProduct({std::begin(kFreeSummonProducts), std::end(kFreeSummonProducts)});
}

bool NShopInven::IsFreeSummonHeroProduct() const {
    return IsFreeSummonProduct({m_HighHero_1_Free_Index, m_LowHero_1_Free_Index});
}

bool NShopInven::IsFreeSummonItemProduct() const {
    return IsFreeSummonProduct({m_HighItem_1_Free_Index, m_LowItem_1_Free_Index});
}

// Works the other way round from the list test above: a product that is not held gives false, so
// this stays false until the catalogue has the record.
bool NShopInven::IsFreeSummonDevilProduct() const {
    const auto held = FindProductInst(m_LowDevil_Free_Index);
    return held && IsFreeReady(*held, NUtil::ServerNow());
}

// The cast relies on the grade numbers from NConstantsCS matching the order of the MileageGrade
// values.
NShopInven::MileageGrade NShopInven::GetMileageGrade(std::uint32_t mileagepoint) {
    return static_cast<MileageGrade>(NConstantsCS::Shop_Mileage::MileageGrade(mileagepoint));
}

std::shared_ptr<const NProductData> NShopInven::GetMileageProduct(std::uint32_t mileagepoint) {
    const std::int32_t product =
        NConstantsCS::Shop_Mileage::GradeProduct(static_cast<int>(GetMileageGrade(mileagepoint)));
    NDataManager* data = NDataManager::sm_Instance.Get();
    // A product number of 0 stands for a grade without a reward, so no lookup is made for it.
    if (product == 0 || !data) {
        return nullptr;
    }
    return data->FindProductData(product);
}

// Follows the same order as IsBuyLimitReached: a real-money record, if there is one, decides and
// the row is ignored. The row is looked up only without such a record.
void NShopInven::UpdateRestrictCount(int productIndex) {
    bool limited = false;
    if (const NetCashProductInfo* cash = FindCashProductInfo(productIndex)) {
        limited = cash->sell_restrict_cnt != 0;
    } else if (NDataManager* data = NDataManager::sm_Instance.Get()) {
        const auto row = data->FindProductData(productIndex);
        limited = row && row->m_maxBuy > 0;
    }
    if (!limited) {
        return;
    }
    // The flags must be set before the request, which asks the server only while the catalogue is
    // marked stale.
    DirtyFlag = true;
    DirtyInfoFlag = true;
    Request_ShopInfo();
}

// The session reset empties this store for the next account.
static const NSessionStores::Join kShopInvenStore{19, "NShopInven", [] {
                                                      // The next account asks for the catalogue anew.
                                                      NShopInven::Instance().ResetForAccount();
                                                  }};

// Walks the product table until the first match, so an item the shop does not give costs a full
// pass over products, rewards and items. Avoid calling it for each item in each frame.
bool NShopInven::IsShopProduct(int itemIndex) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!data) {
        return false;
    }
    for (const auto& [index, product] : data->DATA_PRODUCT_MAP()) {
        if (!product || !product->m_RewardData) {
            continue;
        }
        for (const auto& reward : product->m_RewardData->m_Rewards) {
            if (!reward || reward->m_RewardObtain != NRewardWay::Shop) {
                continue;
            }
            // Kept in a local so that begin and end below belong to the same container.
            const NRewardData::ItemRows items = reward->GetItems();
            if (std::any_of(items.begin(), items.end(),
                            [itemIndex](const auto& row) { return row && row->m_ItemIndex == itemIndex; })) {
                return true;
            }
        }
    }
    return false;
}

// Adds to the waiting lists without emptying them. Rewards from an earlier purchase stay in front
// unless ClearDummy ran in between.
void NShopInven::AddTryShopRewards(const std::vector<NetRewardData>& rewards) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!data) {
        return;
    }
    for (const NetRewardData& reward : rewards) {
        if (reward.RewardReposit == NRewardReposit::CardInven) {
            std::shared_ptr<const NCardData> row = data->FindCardData(reward.RewardIndex);
            if (row) {
                m_TryShopCards.push_back(std::make_shared<NCardInstance>(std::move(row)));
            }
        } else if (reward.RewardReposit == NRewardReposit::ItemInven) {
            std::shared_ptr<const NItemData> row = data->FindItemData(reward.RewardIndex);
            if (row) {
                auto item = std::make_shared<NItemInstance>(std::move(row));
                // The count is set on a single instance: a reward of 5 of one item joins the list
                // as one entry, not as five.
                item->SetItemCount(static_cast<int>(reward.RewardCount));
                item->SetExclusiveCard(reward.exclusive_card);
                m_TryShopItems.push_back(std::move(item));
            }
        }
    }
}

// Changes the held instance in place, so every screen sharing it sees the new buy count and
// cool-down at once. Replacing the map entry would leave those screens with the old record.
std::shared_ptr<NProductInstance> NShopInven::UpdateProductInfo(const NetShopInfo& info) {
    if (const auto held = FindProductInst(static_cast<int>(info.ProductId))) {
        held->SetBaseInfo(info);
        return held;
    }
    std::shared_ptr<NProductInstance> instance = NProductInstance::FromInfo(info);
    if (instance) {
        m_ProductInstMap[instance->ProductData()->m_ProductIndex] = instance;
    }
    return instance;
}

// No value means that the product or the tables were missing; an empty list means that the product
// is known but nothing in its group is on sale.
std::optional<std::vector<std::shared_ptr<const NProductData>>> NShopInven::FindProductListByNeedGroup(
    const NProductData* productData) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!productData || !data) {
        return std::nullopt;
    }
    return NeedGroupRows(*data, *productData, NShopPage::ShopPage_Package);
}

// The product only supplies the need group. The rows come from the page given, which need not be
// the product's own.
std::optional<std::vector<std::shared_ptr<const NProductData>>> NShopInven::FindProductListByNeedGroup(
    int productIndex, NShopPage page) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    const auto product = data ? data->FindProductData(productIndex) : nullptr;
    if (!product) {
        return std::nullopt;
    }
    return NeedGroupRows(*data, *product, page);
}

std::string NShopInven::GetCashPrice(int productIndex) const {
    const NetCashProductInfo* cash = FindCashProductInfo(productIndex);
    if (!cash) {
        return {};
    }
    // The price is first turned into plain digits, then grouped as money, and the sign goes in
    // front with a space.
    return eng::TextFormat::Format("{0} {1}", CurrencySign(),
                                   NUtil::GetMoneyString(eng::TextFormat::Format("{0}", cash->price)));
}

// An empty setting names no currency: the default stands.
std::string NShopInven::CurrencyCode() {
    const std::string code = eng::Platform::Config().Get("shop.currency");
    return code.empty() ? "JPY" : code;
}

std::string NShopInven::CurrencySign() {
    const std::string sign = eng::Platform::Config().Get("shop.currencySign");
    return sign.empty() ? "\u00a5" : sign;
}

// The address must pass both tests, the https prefix and the web view's own rule. Otherwise the
// text is empty, which OpenWebPage ignores, so a refused address opens nothing.
std::string NShopInven::PolicyPageUrl() {
    const std::string& url = sm_PolicyPageUrl;
    return url.starts_with("https://") && eng::WebView::IsOpenableAddress(url) ? url : std::string();
}

void NShopInven::OpenWebPage(std::string_view url) {
    // An unset query is a normal state, and calling an empty std::function would throw, so it is
    // tested first.
    if (sm_OpenWebPageQuery && !url.empty()) {
        sm_OpenWebPageQuery(url);
    }
}

void NShopInven::OpenWebPagePolicy() { OpenWebPage(PolicyPageUrl()); }

bool NShopInven::IsPolicyGui() {
    NDataManager* data = NDataManager::sm_Instance.Get();
    const auto policy = data ? data->PolicyData() : nullptr;
    // Missing tables show the line, but loaded tables without a policy row hide it, as does a row
    // whose m_Visible is 0 or less.
    return !data || (policy && policy->m_Visible > 0);
}

void NShopInven::UpdatePolicyGui(eng::GuiLabel* label) {
    if (label) {
        // Switches the label's owner object and not just its text, so whatever hangs on that
        // object goes with it.
        label->Owner().SetActive(IsPolicyGui());
    }
}
