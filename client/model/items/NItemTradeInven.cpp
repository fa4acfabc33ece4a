/*
 * Caches two separate lists of trade products, the player's own and the market's, behind one
 * shared instance. Both go through the same three helpers for finding, removing and adding, so
 * they follow the same rules. Removal by sequence first finds the product and then removes that
 * instance. Clearing a list also raises its dirty flag, and the session store registered at the
 * end runs the full clear.
 */
#include "client/model/items/NItemTradeInven.h"

#include "client/model/items/NItemInven.h"
#include "client/model/NSessionStores.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace {

// Null entries are skipped, and the first match wins when a sequence occurs twice.
NItemTradeInven::ProductPtr FindTradeProduct(const NItemTradeInven::ProductList& list, std::string_view seq) {
    auto found = std::find_if(list.begin(), list.end(), [seq](const NItemTradeInven::ProductPtr& info) {
        return info && info->ProductSeq == seq;
    });
    return found == list.end() ? nullptr : *found;
}

// Compares pointers, not sequences: another instance with the same ProductSeq stays. A null info,
// as a failed find returns, changes nothing.
void RemoveTradeProduct(NItemTradeInven::ProductList& list, const NItemTradeInven::ProductPtr& info) {
    if (!info) {
        return;
    }
    auto found = std::find(list.begin(), list.end(), info);
    if (found != list.end()) {
        list.erase(found);
    }
}

// Appends without looking for a duplicate sequence; a null product is logged and dropped, not
// stored.
void AddTradeProduct(NItemTradeInven::ProductList& list, NItemTradeInven::ProductPtr info) {
    if (!info) {
        eng::Log::Warning("AddItem::itemInst is null.");
        return;
    }
    list.push_back(std::move(info));
}

}  // namespace

NItemTradeInven& NItemTradeInven::Instance() {
    static NItemTradeInven sm_Instance;
    return sm_Instance;
}

void NItemTradeInven::ClearMyTrade() {
    m_MyTradeDirty = true;
    m_MyItemTradeMap.clear();
}

void NItemTradeInven::Clear() {
    ClearMyTrade();
    m_TradeProductDirty = true;
    m_ItemTradeProductMap.clear();
    m_ProductCount = 0;
}

void NItemTradeInven::AddMyItemTradeInfo(ProductPtr info) {
    AddTradeProduct(m_MyItemTradeMap, std::move(info));
}

void NItemTradeInven::AddItemTradeProductInfo(ProductPtr info) {
    AddTradeProduct(m_ItemTradeProductMap, std::move(info));
}

NItemTradeInven::ProductPtr NItemTradeInven::FindMyItemTradeInfo(std::string_view product_seq) const {
    return FindTradeProduct(m_MyItemTradeMap, product_seq);
}

NItemTradeInven::ProductPtr NItemTradeInven::FindItemTradeProductInfo(std::string_view product_seq) const {
    return FindTradeProduct(m_ItemTradeProductMap, product_seq);
}

void NItemTradeInven::RemoveMyItemTradeInfo(std::string_view product_seq) {
    RemoveTradeProduct(m_MyItemTradeMap, FindMyItemTradeInfo(product_seq));
}

void NItemTradeInven::RemoveItemTradeProductInfo(std::string_view product_seq) {
    RemoveTradeProduct(m_ItemTradeProductMap, FindItemTradeProductInfo(product_seq));
}

void NItemTradeInven::RemoveMyItemTradeInfo(const ProductPtr& info) {
    RemoveTradeProduct(m_MyItemTradeMap, info);
}

void NItemTradeInven::RemoveItemTradeProductInfo(const ProductPtr& info) {
    RemoveTradeProduct(m_ItemTradeProductMap, info);
}

// The sequence has to be a plain decimal 64-bit number, so "12a" fails, and an item index of 0 is
// refused.
bool NItemTradeInven::IsValidProduct(const NetTradeProductInfo& info) {
    return NItemInven::ParseGuid(info.ProductSeq).has_value() && info.ItemInfo.item_index != 0;
}

// The market cache outlives the trade scene but not the account.
static const NSessionStores::Join kItemTradeInvenStore{2, "NItemTradeInven",
                                                       [] { NItemTradeInven::Instance().Clear(); }};
