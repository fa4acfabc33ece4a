#include "client/model/shop/NShopInven.h"

#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"

#include "client/app/NManagerBase.h"
#include "client/app/NUtil.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/data/NPolicyData.h"
#include "client/data/NProductData.h"
#include "client/data/NCardData.h"
#include "client/data/NRewardData.h"
#include "client/model/NCardInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/shop/NProductInstance.h"
#include "client/net/wire/NetRewardData.h"
#include "client/net/session/NSession.h"
#include "client/net/session/NSessionStores.h"
#include "engine/text/TextFormat.h"

#include <algorithm>

NShopInven& NShopInven::Instance() {
    static NShopInven instance;
    return instance;
}

void NShopInven::Clear() {
    TryShopPage = NShopPage::ShopPage_None;
    TrySummonShopPage = NShopPage::ShopPage_None;
    // The presentation's heroes and items are handed over like the page: another account must not see them.
    m_TryShopCards.clear();
    m_TryShopItems.clear();
    m_TryShopProductInst.reset();
    m_TrySerialSale = false;
}

const NetShopInfo* NShopInven::FindProductInst(int index) const {
    const auto found =
        std::find_if(m_ShopInfoList.begin(), m_ShopInfoList.end(), [index](const NetShopInfo& info) {
            return index >= 0 && info.ProductId == static_cast<std::uint32_t>(index);
        });
    return found == m_ShopInfoList.end() ? nullptr : &*found;
}

const NetCashProductInfo* NShopInven::FindCashProductInfo(int index) const {
    if (index < 0) {
        return nullptr;
    }
    const auto found = std::find_if(m_CashProductList.begin(), m_CashProductList.end(),
                                    [index](const NetCashProductInfo& info) {
                                        return info.shop_index == static_cast<std::uint32_t>(index);
                                    });
    return found == m_CashProductList.end() ? nullptr : &*found;
}

bool NShopInven::IsBuyLimitReached(const NProductData& data) const {
    if (const NetCashProductInfo* cash = FindCashProductInfo(data.m_ProductIndex)) {
        const NetShopInfo* held = FindProductInst(static_cast<int>(cash->shop_index));
        return held && cash->sell_restrict != 0 && held->BuyCount >= cash->sell_restrict_cnt;
    }
    const NetShopInfo* held = FindProductInst(data.m_ProductIndex);
    return held && data.m_maxBuy > 0 && held->BuyCount >= data.m_maxBuy;
}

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

bool NShopInven::IsFreeSummonProduct() const {
    NDataManager* data = NDataManager::sm_Instance.Get();
    for (int index : kFreeSummonProducts) {
        const NetShopInfo* held = FindProductInst(index);
        if (!held) {
            return true;
        }
        const auto row = data ? data->FindProductData(index) : nullptr;
        const bool coolDown =
            held->Type == NProductType::CoolTimeFirstBuy || held->Type == NProductType::CoolTimeMaxBuy;
        if (coolDown && row && held->StartCooltime.AddMinutes(row->m_waitMin) <= NSession::ServerNow()) {
            return true;
        }
    }
    return false;
}

void NShopInven::Request_ShopInfo() {
    NSession* session = NSession::sm_Session();
    if (session && DirtyFlag) {
        session->StartTask(session->Process_ShopInfo(), "Process_ShopInfo");
    }
}

// The session reset empties this store for the next account.
static const NSessionStores::Join kShopInvenStore{19, "NShopInven", [] {
                                                      // The next account asks for the catalogue anew.
                                                      NShopInven::Instance().DirtyFlag = true;
                                                      NShopInven::Instance().Clear();
                                                  }};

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
            const NRewardData::ItemRows items = reward->GetItems();
            if (std::any_of(items.begin(), items.end(),
                            [itemIndex](const auto& row) { return row && row->m_ItemIndex == itemIndex; })) {
                return true;
            }
        }
    }
    return false;
}

bool NShopInven::TryLotteryPresent(InLotteryForm from) {
    using S = NSceneStage;
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    NSession* session = NSession::sm_Session();
    if (!manager || !session) {
        return false;
    }
    LotteryFrom = from;
    if (m_TryShopCards.empty() && m_TryShopItems.empty()) {
        return false;
    }
    const S current = session->CurrentStage();
    if (m_TryShopCards.size() == 1) {
        const bool inLottery = current == S::SceneStage_Lottery || current == S::SceneStage_LotterySelect;
        if (!inLottery) {
            manager->ChangeSceneNotify(from == InLotteryForm::Shop ? S::SceneStage_Lottery
                                                                   : S::SceneStage_LotterySelect);
        } else if (from == InLotteryForm::Shop) {
            manager->ChangeStage(S::SceneStage_SummonShop, S::SceneStage_Lottery);
        }
        return true;
    }
    const S target = !m_TryShopCards.empty()      ? S::SceneStage_LotteryCard_10
                     : m_TryShopItems.size() == 1 ? S::SceneStage_ItemLottery
                                                  : S::SceneStage_LotteryItem_10;
    if (current == target) {
        manager->ChangeStage(S::SceneStage_SummonShop, target);
    } else {
        manager->ChangeSceneNotify(target);
    }
    return true;
}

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
                item->SetItemCount(static_cast<int>(reward.RewardCount));
                item->SetExclusiveCard(reward.exclusive_card);
                m_TryShopItems.push_back(std::move(item));
            }
        }
    }
}

std::shared_ptr<NProductInstance> NShopInven::UpdateProductInfo(const NetShopInfo& info) {
    auto held = std::find_if(m_ShopInfoList.begin(), m_ShopInfoList.end(),
                             [&info](const NetShopInfo& entry) { return entry.ProductId == info.ProductId; });
    if (held != m_ShopInfoList.end()) {
        *held = info;
    } else {
        m_ShopInfoList.push_back(info);
    }
    return NProductInstance::FromInfo(info);
}

std::optional<std::vector<std::shared_ptr<const NProductData>>> NShopInven::FindProductListByNeedGroup(
    int productIndex, NShopPage page) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    const auto product = data ? data->FindProductData(productIndex) : nullptr;
    if (!product) {
        return std::nullopt;
    }
    std::vector<std::shared_ptr<const NProductData>> list;
    for (const std::shared_ptr<const NProductData>& row : data->FindProductDataList(page)) {
        if (row && row->m_SellingState == NSellingState::Selling &&
            row->m_needGroup == product->m_needGroup) {
            list.push_back(row);
        }
    }
    return list;
}

std::string NShopInven::GetCashPrice(int productIndex) const {
    for (const NetCashProductInfo& cash : m_CashProductList) {
        if (productIndex > 0 && cash.shop_index == static_cast<std::uint32_t>(productIndex)) {
            return eng::TextFormat::Format("{0} {1:F0}", "\u00a5", cash.price);
        }
    }
    return {};
}

bool NShopInven::IsPolicyVisible() {
    NDataManager* data = NDataManager::sm_Instance.Get();
    const auto policy = data ? data->PolicyData() : nullptr;
    return !data || (policy && policy->m_Visible > 0);
}

void NShopInven::UpdatePolicyGui(eng::GuiLabel* label) {
    if (label) {
        label->Owner().SetActive(IsPolicyVisible());
    }
}
