#pragma once

#include "engine/core/Component.h"

#include <cstdint>
#include <string>
#include <string_view>

// The desktop store of the desktop build: its client library's start and stop, and a real-money purchase as
// a micro-transaction of the store. The game's server opens the transaction at the store with the purchase
// number as order id when it issues the number, and queries and finalises it once the client forwards the
// player's authorisation: the client holds no publisher key and calls no partner interface of the store.
class NSteamManager : public eng::Component {
    ENG_CLASS(NSteamManager, eng::Component)
public:
    // The component; made on an object of its own ("NSteamManager") when there is none.
    static NSteamManager* Instance();
    static bool Initialized();
    // The game's application id at the desktop store (the setting "shop.desktopAppId").
    static std::uint32_t APP_ID();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    // The signed-in account's store country and currency into m_country and m_currency, as the store's
    // client library knows them (no partner call: the client holds no publisher key); false when the library
    // did not start or knows neither.
    bool GetUserInfo();
    // The item id the store knows a product by: product indexes 100000 to 100006 are the items 1 to 7.
    static std::string ItemIdOf(std::string_view productID, int productIndex);
    // Waits for the player's authorisation of the transaction the server opened for the purchase number.
    void InitTxn(const std::string& productID, const std::string& payload, int productIndex);
    // The store's authorisation callback.
    void OnMicroTxnAuthorizationResponse(std::uint32_t appId, std::uint64_t orderId, std::uint8_t authorized);
    // The receipt to the server, which finalises the transaction at the store and grants the product.
    static void OnProcessingPurchasedProduct(const std::string& orderid, const std::string& productID,
                                             const std::string& transID);

    std::string m_country;
    std::string m_currency;
    std::string m_productID;
    bool m_bInitialized = false;

private:
    static inline eng::Ref<NSteamManager> s_instance;
    static inline bool s_EverInialized = false;
};

ENG_OPERATIONS(NSteamManager)
