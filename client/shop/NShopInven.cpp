/*
 * Holds the shop state that outlives a single screen and answers questions about the products the
 * player holds. Request_ShopInfo fetches the list only while DirtyFlag is set. The session reset
 * marks the list dirty and clears the handed-over page, heroes and items.
 */
#include "client/shop/NShopInven.h"

#include "client/data/NDataManager.h"
#include "client/data/NProductData.h"
#include "client/net/NSession.h"
#include "client/net/NSessionStores.h"

#include <algorithm>

NShopInven& NShopInven::Instance() {
    static NShopInven instance;
    return instance;
}

void NShopInven::Clear() {
    TryShopPage = NShopPage::ShopPage_None;
    // The presentation's heroes and items are handed over like the page: another account must not see them.
    m_TryShopCards.clear();
    m_TryShopItems.clear();
}

const NetShopInfo* NShopInven::FindProductInst(int index) const {
    const auto found =
        std::find_if(m_ShopInfoList.begin(), m_ShopInfoList.end(), [index](const NetShopInfo& info) {
            // The sign test comes first because -1 would otherwise be compared as 4294967295. The
            // returned pointer refers into m_ShopInfoList, so it must not be kept across a change
            // of that list.
            return index >= 0 && info.ProductId == static_cast<std::uint32_t>(index);
        });
    return found == m_ShopInfoList.end() ? nullptr : &*found;
}

bool NShopInven::IsFreeSummonProduct() const {
    NDataManager* data = NDataManager::sm_Instance.Get();
    for (int index : kFreeSummonProducts) {
        const NetShopInfo* held = FindProductInst(index);
        if (!held) {
            // One product the player does not hold yet is enough for a free summon.
            return true;
        }
        const auto row = data ? data->FindProductData(index) : nullptr;
        const bool coolDown =
            held->Type == NProductType::CoolTimeFirstBuy || held->Type == NProductType::CoolTimeMaxBuy;
        // The end of the wait counts as free: started at 10:00 with 60 minutes to wait, the
        // product is free from 11:00 on. Without a product row the wait is unknown and the product
        // does not count.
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
static const NSessionStores::Join kSessionStore{19, "NShopInven", [] {
                                                    // The next account asks for the catalogue anew.
                                                    NShopInven::Instance().DirtyFlag = true;
                                                    // Clear leaves DirtyFlag alone, which is why the
                                                    // reset sets it separately.
                                                    NShopInven::Instance().Clear();
                                                }};
