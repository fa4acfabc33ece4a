#pragma once

#include "client/wire/NetTradeProductInfo.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

// What the trade server's last replies said: the player's own listings and the market listings fetched for
// the current query. The two flags guard against a second list request while one is outstanding; they are
// true whenever that request may be sent.
class NItemTradeInven {
public:
    using ProductPtr = std::shared_ptr<NetTradeProductInfo>;
    using ProductList = std::vector<ProductPtr>;

    static NItemTradeInven& Instance();

    bool MyTradeDirtyFlag() const { return m_MyTradeDirty; }
    void SetMyTradeDirtyFlag(bool value) { m_MyTradeDirty = value; }
    bool TradeProductDirtyFlag() const { return m_TradeProductDirty; }
    void SetTradeProductDirtyFlag(bool value) { m_TradeProductDirty = value; }

    // The own listings go and may be asked for again.
    void ClearMyTrade();
    void Clear();
    int GetMyTradeCount() const { return static_cast<int>(m_MyItemTradeMap.size()); }

    // A null record is not stored ("AddItem::itemInst is null." is logged).
    void AddMyItemTradeInfo(ProductPtr info);
    void AddItemTradeProductInfo(ProductPtr info);
    // The first listing with that seq text, or null.
    ProductPtr FindMyItemTradeInfo(std::string_view product_seq) const;
    ProductPtr FindItemTradeProductInfo(std::string_view product_seq) const;
    void RemoveMyItemTradeInfo(std::string_view product_seq);
    void RemoveItemTradeProductInfo(std::string_view product_seq);
    void RemoveMyItemTradeInfo(const ProductPtr& info);
    void RemoveItemTradeProductInfo(const ProductPtr& info);

    const ProductList& MyItemTradeMap() const { return m_MyItemTradeMap; }
    ProductList& ItemTradeProductMap() { return m_ItemTradeProductMap; }
    const ProductList& ItemTradeProductMap() const { return m_ItemTradeProductMap; }
    void ClearItemTradeProductMap() { m_ItemTradeProductMap.clear(); }

    // The server's total for the current market query (not the number cached), kept at the reply's width.
    std::int64_t ProductCount() const { return m_ProductCount; }
    void SetProductCount(std::int64_t count) { m_ProductCount = count < 0 ? 0 : count; }

    // A listing the trade server sent is kept only when its seq reads as a 64-bit number and it names an
    // item row; a bad one is logged and left out.
    static bool IsValidProduct(const NetTradeProductInfo& info);

private:
    bool m_MyTradeDirty = true;
    bool m_TradeProductDirty = true;
    ProductList m_MyItemTradeMap;
    ProductList m_ItemTradeProductMap;
    std::int64_t m_ProductCount = 0;
};
