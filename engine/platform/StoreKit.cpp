#include "engine/platform/StoreKit.h"

#include "engine/codec/JsonCodec.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Digest.h"
#include "engine/platform/PlatformConfig.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace eng {

namespace {

constexpr int kStoreError = 6;
constexpr int kItemNotOwned = 8;

}  // namespace

std::uint64_t StoreKit::UserId() const {
    const std::string text = m_Config->Get("store.account");
    std::uint64_t id = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (error != std::errc() || end != text.data() + text.size()) {
        return 0;
    }
    return id;
}

bool StoreKit::IsInitialized() const {
    return UserId() != 0;
}

std::string StoreKit::Sign(std::string_view key, std::string_view json) {
    if (key.empty()) {
        return {};
    }
    const std::string mac = Digest::HmacSha256(key, json);
    return mac.empty() ? std::string() : Base64::Encode(mac);
}

void StoreKit::ConnectBilling() {
    const bool success = m_Config->Get("store.billing") != "off";
    m_Queue.Post([this, success] {
        m_BillingConnected = success;
        // A listener may replace itself while it runs: it runs from a copy.
        if (ReportListener listener = m_OnConnect) {
            Report report;
            report.success = success;
            report.code = success ? 0 : 3;
            report.message = success ? "Setup successful." : "Billing service unavailable on device.";
            listener(report);
        }
    });
}

bool StoreKit::IsOwned(std::string_view productId) const {
    return std::any_of(m_Owned.begin(), m_Owned.end(),
                       [productId](const Purchase& purchase) { return purchase.productId == productId; });
}

void StoreKit::PurchaseProduct(std::string_view productId, std::string_view payload) {
    const std::string fault = m_Config->Get("store.purchase");
    if (fault == "lost") {
        return;
    }
    Report report;
    if (!m_BillingConnected || fault == "error" || productId.empty() || IsOwned(productId)) {
        report.code = kStoreError;
        report.message = "Error while purchasing.";
    } else if (fault == "cancel") {
        report.code = kUserCancelled;
        report.message = "User canceled.";
    } else {
        ++m_Orders;
        PurchaseData data;
        data.orderId = "LOCAL." + std::string(payload) + "." + std::to_string(m_Orders);
        data.packageName = m_Config->Get("store.packageName", "local.store");
        data.productId = std::string(productId);
        data.purchaseTime = static_cast<std::int64_t>(m_Orders);
        data.developerPayload = std::string(payload);
        data.purchaseToken = "token." + data.orderId;
        Purchase& purchase = report.purchase;
        purchase.productId = data.productId;
        purchase.orderId = data.orderId;
        purchase.packageName = data.packageName;
        purchase.payload = data.developerPayload;
        purchase.token = data.purchaseToken;
        purchase.purchaseTime = data.purchaseTime;
        purchase.json = JsonCodec::Encode(data);
        purchase.signature = Sign(m_Config->Get("store.signingKey"), purchase.json);
        report.success = true;
        m_Owned.push_back(purchase);
    }
    m_Queue.Post([this, report = std::move(report)] {
        if (ReportListener listener = m_OnPurchase) {
            listener(report);
        }
    });
}

void StoreKit::ConsumeProduct(std::string_view productId) {
    if (m_Config->Get("store.consume") == "lost") {
        return;
    }
    m_Queue.Post([this, productId = std::string(productId)] {
        Report report;
        const auto owned = std::find_if(m_Owned.begin(), m_Owned.end(), [&](const Purchase& purchase) {
            return purchase.productId == productId;
        });
        if (owned == m_Owned.end()) {
            report.code = kItemNotOwned;
            report.message = "Item not owned.";
        } else {
            report.success = true;
            report.purchase = *owned;
            m_Owned.erase(owned);
        }
        if (ReportListener listener = m_OnConsume) {
            listener(report);
        }
    });
}

}  // namespace eng
