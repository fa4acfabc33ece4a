// The publisher's purchase check: after the publisher's SDK reports a payment, the server is asked whether
// the publisher's payment notice of that order has arrived; the server grants the order's product then.
#include "client/gui/NPopupNoTouchBox.h"
#include "client/net/packets/shop/NShopReplyHooks.h"
#include "client/net/packets/shop/PurchaseBalances.h"
#include "client/net/packets/shop/WebPacketShopRequestPurchaseCheck.h"
#include "client/net/session/NSession.h"
#include "engine/core/Log.h"

namespace {

// Retries after the first refusal of one order: four sends at most.
constexpr std::int32_t kPurchaseCheckRetries = 3;
constexpr float kPurchaseCheckRetrySeconds = 5.0f;

}  // namespace

eng::Task NSession::Process_ShopRequestPurchaseCheck(std::string commonOrderId, bool bRestore) {
    // Order ids stay out of the log: the console of a release build sees it too.
    eng::Log::Debug("Process_ShopRequestPurchaseCheck");
    auto packet = std::make_shared<WebPacket::ShopRequestPurchaseCheck>();
    packet->SendPacket().order_id_hubkit = commonOrderId;
    packet->SendPacket().purchase = NewPurchaseInfo();
    packet->Send(
        [packet, commonOrderId, bRestore] {
            const auto& reply = packet->RecvPacket();
            NPopupNoTouchBox::ClosePopupNoTouchBox();
            NSession* session = NSession::Existing();
            if (session) {
                session->m_Kelvoa_PurchaseCheckTryCnt.erase(commonOrderId);
            }
            eng::Log::Debug("Process_ShopRequestPurchaseCheck Success");
            ApplyPurchaseBalances(reply);
            if (session) {
                session->ShopPurchase(reply.product_id, reply.productInfo, nullptr, &reply.packages, nullptr,
                                      &reply.eventInfo, bRestore);
            }
            NShopReplyHooks::OnPurchaseCheckSucceeded.Run();
        },
        [packet, commonOrderId] {
            eng::Log::Debug("Process_ShopRequestPurchaseCheck Failed");
            const WebResultCode code = packet->RecvPacket().ret_code;
            if (code == WebResultCode::OK) {
                return;
            }
            NPopupNoTouchBox::ClosePopupNoTouchBox();
            NSession* session = NSession::Existing();
            if (code != WebResultCode::ERROR_SHOP_NOT_RECEIVE_HUBKIT_PAY_NOTIFY || !session) {
                return;
            }
            eng::Log::Debug("Process_ShopRequestPurchaseCheck : ERROR_SHOP_NOT_RECEIVE_HUBKIT_PAY_NOTIFY");
            std::int32_t& tries = session->m_Kelvoa_PurchaseCheckTryCnt[commonOrderId];
            ++tries;
            if (tries > kPurchaseCheckRetries) {
                // The order's last send: a later check of it starts counting afresh.
                session->m_Kelvoa_PurchaseCheckTryCnt.erase(commonOrderId);
                return;
            }
            NPopupNoTouchBox::OpenPopupNoTouchBox(true);
            session->StartTask(
                session->Process_ShopRequestPurchaseCheckWaitTime(commonOrderId, kPurchaseCheckRetrySeconds, false),
                "Process_ShopRequestPurchaseCheckWaitTime");
        });
    co_return;
}

eng::Task NSession::Process_ShopRequestPurchaseCheckWaitTime(std::string commonOrderId, float waitTime,
                                                             bool brstore) {
    eng::Log::Debug("Process_ShopRequestPurchaseCheckWaitTime " + std::to_string(waitTime));
    co_await eng::Seconds(waitTime);
    StartTask(Process_ShopRequestPurchaseCheck(std::move(commonOrderId), brstore),
              "Process_ShopRequestPurchaseCheck");
}
