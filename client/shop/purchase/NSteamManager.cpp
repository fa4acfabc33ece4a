/*
 * Carries one real-money purchase from the store's overlay to the server, through a single
 * component that stays alive across scene loads. Awake claims the shared instance and records
 * whether the store library started, and OnEnable relies on that flag to register the
 * authorisation listener. InitTxn remembers the item id and asks the player. The answer arrives
 * later through the listener, which pairs the order number with the remembered id and starts the
 * server task.
 */
#include "client/shop/purchase/NSteamManager.h"

#include "client/app/NApplication.h"
#include "client/base/NUtil.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NPopupNoTouchBox.h"
#include "client/shop/purchase/NInAppBillingManager.h"
#include "client/net/session/NSession.h"
#include "client/wire/NetPurchaseInfo.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformConfig.h"
#include "engine/platform/StoreKit.h"
#include "engine/text/NumberText.h"

namespace {

constexpr int kFirstNumberedItem = 100000;
constexpr int kLastNumberedItem = 100006;

}  // namespace

// The new component is not stored here: its Awake fills s_instance, which the return then reads.
NSteamManager* NSteamManager::Instance() {
    if (!s_instance) {
        eng::SceneObject* object = eng::SceneObject::Create("NSteamManager");
        object->AddComponent<NSteamManager>();
    }
    return s_instance.Get();
}

bool NSteamManager::Initialized() {
    NSteamManager* manager = Instance();
    return manager && manager->m_bInitialized;
}

std::uint32_t NSteamManager::APP_ID() {
    const std::optional<std::uint64_t> id =
        eng::NumberText::ParseUInt64(eng::Platform::Config().Get("shop.desktopAppId"));
    // A missing, unparsable or larger than 32-bit setting gives 0 instead of a truncated id.
    return id && *id <= UINT32_MAX ? static_cast<std::uint32_t>(*id) : 0;
}

bool NSteamManager::GetUserInfo() {
    const eng::StoreKit& store = eng::Platform::GetStoreKit();
    if (!m_bInitialized) {
        return false;
    }
    // Both values are read into locals first, so a failed call leaves m_country and m_currency as
    // they were. One empty value is enough to fail.
    std::string country = store.UserCountry();
    std::string currency = store.UserCurrency();
    if (country.empty() || currency.empty()) {
        return false;
    }
    m_country = std::move(country);
    m_currency = std::move(currency);
    return true;
}

void NSteamManager::Awake() {
    // A second component removes its whole object and returns before it touches any shared state.
    if (s_instance && s_instance.Get() != this) {
        eng::World::Destroy(&Owner());
        return;
    }
    s_instance = eng::Ref<NSteamManager>(this);
    if (s_EverInialized) {
        eng::Log::Error("NSteamManager: the desktop store's library may start only once a run");
    }
    Owner().DontDestroyOnLoad();
    m_bInitialized = eng::Platform::GetStoreKit().IsInitialized();
    if (!m_bInitialized) {
        eng::Log::Error("NSteamManager: the desktop store's library did not start");
        return;
    }
    s_EverInialized = true;
}

void NSteamManager::OnEnable() {
    if (!s_instance) {
        s_instance = eng::Ref<NSteamManager>(this);
    }
    if (m_bInitialized && s_instance.Get() == this) {
        // The listener captures no pointer and looks the instance up at each answer, so an answer
        // that finds no manager is dropped.
        eng::Platform::GetStoreKit().SetAuthorisationListener(
            [](std::uint32_t appId, std::uint64_t orderId, std::uint8_t authorized) {
                if (NSteamManager* manager = s_instance.Get()) {
                    manager->OnMicroTxnAuthorizationResponse(appId, orderId, authorized);
                }
            });
    }
}

void NSteamManager::OnDestroy() {
    // A duplicate that Awake rejected also ends here; the check keeps it from clearing the live
    // manager's reference and listener.
    if (s_instance.Get() == this) {
        s_instance.Reset();
        if (m_bInitialized) {
            eng::Platform::GetStoreKit().SetAuthorisationListener(nullptr);
        }
    }
}

std::string NSteamManager::ItemIdOf(std::string_view productID, int productIndex) {
    // Both ends are included: 100000 gives "1" and 100006 gives "7", while 100007 falls through to
    // the product's own id.
    if (productIndex >= kFirstNumberedItem && productIndex <= kLastNumberedItem) {
        return std::to_string(productIndex - kFirstNumberedItem + 1);
    }
    return std::string(productID);
}

void NSteamManager::InitTxn(const std::string& productID, const std::string& payload, int productIndex) {
    m_currency = NApplication::GetLanguageCode() == LanguageCode::ko ? "KRW" : "USD";
    eng::Log::Debug("currency: " + m_currency);
    const std::optional<std::uint64_t> orderId = eng::NumberText::ParseUInt64(payload);
    // Closed before the checks below, so the touch block is lifted on the failing path too.
    NPopupNoTouchBox::ClosePopupNoTouchBox();
    if (!orderId || !m_bInitialized) {
        eng::Log::Error("NSteamManager - InitTxn: no transaction to authorise");
        return;
    }
    // Must be set before the question is asked, because the callback brings only the order number
    // and takes the product from here.
    m_productID = ItemIdOf(productID, productIndex);
    // The store's overlay asks the player to authorise the transaction the server opened.
    eng::Platform::GetStoreKit().AskAuthorisation(APP_ID(), *orderId);
}

void NSteamManager::OnMicroTxnAuthorizationResponse(std::uint32_t appId, std::uint64_t orderId,
                                                    std::uint8_t authorized) {
    (void)appId;
    // 0 is the player's refusal and 1 the consent; other values are ignored.
    if (authorized == 0) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                      NUtil::Localize("Message_Shop_Buy_Cancel"), nullptr, "");
    } else if (authorized == 1) {
        OnProcessingPurchasedProduct(std::to_string(orderId), m_productID, "");
    }
}

void NSteamManager::OnProcessingPurchasedProduct(const std::string& orderid, const std::string& productID,
                                                 const std::string& transID) {
    // The order number comes back as text and is parsed again; without a valid number or a session
    // nothing is sent.
    const std::optional<std::uint64_t> number = eng::NumberText::ParseUInt64(orderid);
    NSession* session = NSession::sm_Session();
    if (!number || !session) {
        return;
    }
    NetPurchaseInfo receipt = NInAppBillingManager::StoreReceipt(*number, productID, transID);
    session->StartTask(session->Process_ShopPurchase(nullptr, false, std::move(receipt), true),
                       "Process_ShopPurchase");
}
