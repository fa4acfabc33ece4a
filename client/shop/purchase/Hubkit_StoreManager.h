#pragma once

#include "engine/core/Component.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The publisher SDK's store layer, made on first use on a persistent object of its own name (the SDK answers
// it by name) and kept for the run: the product list passed to the SDK once, the product details the SDK
// sends back as "|"-joined records of six fields, and the guest answer (the SDK signs a guest in with the
// login type "ge"). The SDK's payments do not pass here: its pay-success callback starts the server's check
// of the order, and the client starts no payment of the SDK itself (its own store does).
class Hubkit_StoreManager : public eng::Component {
    ENG_CLASS(Hubkit_StoreManager, eng::Component)
public:
    struct Product {
        std::string productId;
        std::string localizedPrice;
        std::string title;
        std::string description;
        // The price in millionths of the currency.
        std::int64_t priceMicros = 0;
        std::string currencyCode;
    };

    // A price field that is not a number.
    static constexpr std::int64_t kUnknownPriceMicros = 990000;

    static Hubkit_StoreManager& Instance();

    void Awake() override;
    void OnDestroy() override;

    std::vector<Product> Products;
    std::vector<std::string> m_ListProductList;
    bool m_IsLoadStored = false;

    void LoadStore();
    bool IsGuestLogin() const;
    Product* GetProductDetails(std::string_view sku);

    // The SDK's callbacks, by name.
    void OnPurchaseProducts(std::string_view data);
    void OnLoadStoreFailed(std::string_view = {});
    void OnPurchaseProductsFinish(std::string_view = {});

private:
    static inline eng::Ref<Hubkit_StoreManager> s_Instance;
};

ENG_OPERATIONS(Hubkit_StoreManager, ENG_OP(OnPurchaseProducts), ENG_OP(OnLoadStoreFailed),
               ENG_OP(OnPurchaseProductsFinish))
