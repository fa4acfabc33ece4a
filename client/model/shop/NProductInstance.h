#pragma once

#include "client/net/wire/NetShopInfo.h"

#include <memory>
#include <optional>

struct NProductData;

// One shop product as the purchase dialog and the purchase request see it: its table row and, once the
// catalogue holds one, the player's server record of it.
class NProductInstance {
public:
    explicit NProductInstance(std::shared_ptr<const NProductData> productData) : m_ProductData(std::move(productData)) {}
    // The record's product row, none when the table has no such row.
    static std::shared_ptr<NProductInstance> FromInfo(const NetShopInfo& info);

    const std::shared_ptr<const NProductData>& ProductData() const { return m_ProductData; }
    const std::optional<NetShopInfo>& BaseInfo() const { return m_BaseInfo; }
    void SetBaseInfo(NetShopInfo info) { m_BaseInfo = std::move(info); }

private:
    std::shared_ptr<const NProductData> m_ProductData;
    std::optional<NetShopInfo> m_BaseInfo;
};
