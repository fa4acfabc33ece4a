/*
 * Exchanges product data with the publisher SDK through a single persistent component. Callers
 * fill m_ListProductList and call LoadStore, which sends the ids once; the answer arrives in
 * OnPurchaseProducts and is merged into Products, where GetProductDetails finds it.
 */
#include "client/shop/purchase/Hubkit_StoreManager.h"

#include "client/net/platform/Hubkit_ActivityProxy.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/NativeBridge.h"
#include "engine/text/NumberText.h"

#include <algorithm>

namespace {

// Field order in a record: product id, localized price, title, description, price in micros,
// currency code.
constexpr std::size_t kProductFields = 6;

}  // namespace

Hubkit_StoreManager& Hubkit_StoreManager::Instance() {
    if (!s_Instance) {
        eng::SceneObject* object = eng::SceneObject::Create("Hubkit_StoreManager");
        object->DontDestroyOnLoad();
        object->AddComponent<Hubkit_StoreManager>();
    }
    // Relies on Awake having set s_Instance while the component was being added.
    return *s_Instance.Get();
}

void Hubkit_StoreManager::Awake() {
    s_Instance = eng::Ref<Hubkit_StoreManager>(this);
}

void Hubkit_StoreManager::OnDestroy() {
    if (s_Instance.Get() == this) {
        s_Instance.Reset();
    }
}

bool Hubkit_StoreManager::IsGuestLogin() const {
    return Hubkit_ActivityProxy::GetLoginType() == "ge";
}

void Hubkit_StoreManager::LoadStore() {
    eng::Log::Debug("LoadStore");
    if (m_IsLoadStored) {
        return;
    }
    // The flag is set before the request and is not cleared on failure, so ids added to the list
    // after the first call are not sent. Ids "a" and "b" go out as "a,b".
    m_IsLoadStored = true;
    std::string ids;
    for (const std::string& id : m_ListProductList) {
        ids += ids.empty() ? id : "," + id;
    }
    Hubkit_ActivityProxy::LoadStore(ids);
}

Hubkit_StoreManager::Product* Hubkit_StoreManager::GetProductDetails(std::string_view sku) {
    const auto found =
        std::find_if(Products.begin(), Products.end(), [sku](const Product& product) { return product.productId == sku; });
    // The pointer refers into Products, so a later callback that adds a product can invalidate it;
    // do not keep it.
    return found == Products.end() ? nullptr : &*found;
}

void Hubkit_StoreManager::OnPurchaseProducts(std::string_view data) {
    if (data.empty()) {
        eng::Log::Debug("OnPurchaseProducts - no products");
        return;
    }
    const std::vector<std::string_view> fields = eng::NativeBridge::SplitValues(data);
    // A trailing record with fewer than six fields is left out.
    for (std::size_t at = 0; at + kProductFields <= fields.size(); at += kProductFields) {
        // A known id is updated in place, so repeated answers create no duplicates. With 13
        // fields, records start at 0 and 6, and the thirteenth field is ignored.
        Product* product = GetProductDetails(fields[at]);
        if (!product) {
            product = &Products.emplace_back();
            product->productId = std::string(fields[at]);
        }
        product->localizedPrice = std::string(fields[at + 1]);
        product->title = std::string(fields[at + 2]);
        product->description = std::string(fields[at + 3]);
        const std::optional<std::int64_t> micros = eng::NumberText::ParseInt64(fields[at + 4]);
        product->priceMicros = micros ? *micros : kUnknownPriceMicros;
        product->currencyCode = std::string(fields[at + 5]);
    }
    eng::Log::Debug("OnPurchaseProducts - count : " + std::to_string(Products.size()));
}

void Hubkit_StoreManager::OnLoadStoreFailed(std::string_view) {
    eng::Log::Debug("OnLoadStoreFailed");
}

void Hubkit_StoreManager::OnPurchaseProductsFinish(std::string_view) {
    eng::Log::Debug("OnPurchaseProductsFinish");
}
