#pragma once

#include "client/data/NProductData.h"
#include "testing/gameserver/ShopRules.h"

#include <cstdint>
#include <string>
#include <vector>

namespace shoptest {

// A real-money product that grants ruby: the client's product row and the stand-in's product with its store
// record; the server's product is given back for the caller's own rules.
inline testing_gameserver::ShopRules::Product& AddCashProduct(std::vector<NProductData>& rows,
                                                               testing_gameserver::ShopRules& rules, int id,
                                                               std::uint32_t ruby, std::string storeId,
                                                               double price) {
    NProductData& row = rows.emplace_back();
    row.m_ProductIndex = id;
    row.m_ProductType = NProductType::Cash;
    row.m_SellingState = NSellingState::Selling;
    testing_gameserver::ShopRules::Product& product = rules.products[static_cast<std::uint32_t>(id)];
    product.id = static_cast<std::uint32_t>(id);
    product.selling = true;
    product.cash = true;
    testing_gameserver::StageReward reward;
    reward.reposit = NRewardReposit::RubyInven;
    reward.count = ruby;
    reward.chance = 100.0f;
    product.rewards = {reward};
    rules.tableOrder.push_back(product.id);
    testing_gameserver::ShopRules::CashProduct& cash = rules.cashProducts[product.id];
    cash.shop_index = product.id;
    cash.market_productid = std::move(storeId);
    cash.price = price;
    return product;
}

}  // namespace shoptest
