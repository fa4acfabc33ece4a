// The shop's purchase families: ShopPurchase, ExclusiveItemLottery and the purchase result they end in, and
// the birthday gift.
#include "client/app/NApplication.h"
#include "client/app/NConfigManager.h"
#include "client/app/NManagerBase.h"
#include "client/app/NUtil.h"
#include "client/data/NDataManager.h"
#include "client/data/NProductData.h"
#include "client/gui/NNotice.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/NUserInstance.h"
#include "client/model/shop/NProductInstance.h"
#include "client/model/shop/NShopInven.h"
#include "client/model/social/NEventInven.h"
#include "client/model/social/NPostInven.h"
#include "client/net/login/NPlatformLoginManager.h"
#include "client/net/packets/shop/NShopReplyHooks.h"
#include "client/net/packets/shop/WebPacketBirthdayReward.h"
#include "client/net/packets/shop/WebPacketExclusiveItemLottery.h"
#include "client/net/packets/shop/WebPacketShopPurchase.h"
#include "client/net/packets/shop/WebPacketShopRequestPurchaseID.h"
#include "client/net/packets/social/NSocialReplyHooks.h"
#include "client/net/session/NSession.h"
#include "client/net/session/NSessionHooks.h"
#include "engine/core/Log.h"

namespace {

// The mileage at which the first eleven-summon offer stops being shown.
constexpr std::uint32_t kFirstGatchaMileage = 44;

void NoteFirstGatcha(std::uint32_t afterMileage) {
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    if (user && user->Mileage() <= kFirstGatchaMileage && afterMileage > kFirstGatchaMileage &&
        NConfigManager::FirstGatcha11()) {
        NConfigManager::SetFirstGatcha11(false);
    }
}

bool IsSummonScene(NSceneStage stage) {
    using S = NSceneStage;
    return stage == S::SceneStage_SummonShop || stage == S::SceneStage_Lottery ||
           stage == S::SceneStage_ItemLottery || stage == S::SceneStage_LotteryCard_10 ||
           stage == S::SceneStage_LotteryItem_10;
}

// The notice of a purchase by how the product is delivered; none for hero cards sent to the post box.
std::string DeliveryMessage(const NProductData& row) {
    switch (row.m_GiveType) {
        case NGiveType::Post:
            return NUtil::Localize("Message_Shop_Send_Post");
        case NGiveType::Post_Card:
            return {};
        default:
            return NUtil::Localize("Message_Shop_Purchase_Complete");
    }
}

// The presentation starts empty and remembers the product, so that its scene can repeat the purchase.
void HandOver(std::shared_ptr<NProductInstance> productInst, bool serialSale) {
    NShopInven& shop = NShopInven::Instance();
    shop.ClearDummy();
    shop.m_TryShopProductInst = std::move(productInst);
    shop.m_TrySerialSale = serialSale;
}

bool IsShopScreen(NSceneStage stage) {
    using S = NSceneStage;
    return stage == S::SceneStage_Guild || stage == S::SceneStage_Shop || stage == S::SceneStage_ShopPackage;
}

// The notice of a purchase outside the summon presentation, by the stage, the product's page and whether
// the purchase started from a catalogue product (none: a store's or the publisher's purchase).
std::string PurchaseMessage(NSceneStage stage, const NProductData& row, bool fromProduct) {
    const bool completePage =
        row.m_ShopPage == NShopPage::ShopPage_Achievement || row.m_ShopPage == NShopPage::ShopPage_Daily;
    if (stage == NSceneStage::SceneStage_Lobby) {
        return NUtil::Localize("Message_Shop_Send_Post");
    }
    if (completePage) {
        return NUtil::Localize("Message_Shop_Purchase_Complete");
    }
    if (!fromProduct) {
        return NUtil::Localize(IsShopScreen(stage) || IsSummonScene(stage) ? "Message_Shop_Send_Post"
                                                                           : "Message_Shop_Purchase_Complete");
    }
    if (!IsShopScreen(stage) && row.m_ShopPage == NShopPage::ShopPage_GameKey) {
        return {};
    }
    return DeliveryMessage(row);
}

void RefreshPost(bool cards) {
    NPostInven* post = NPostInven::sm_Instance.Get();
    if (!post) {
        return;
    }
    if (cards) {
        post->ClearCardPost();
        post->Request_GetPostCardList(false);
    } else {
        post->Request_GetPostList(true);
    }
}

}  // namespace

eng::Task NSession::Process_ShopPurchase(std::shared_ptr<NProductInstance> productInst, bool bSerialSale,
                                         std::optional<NetPurchaseInfo> purchaseInfo, bool isScreenCover) {
    const NProductData* row = productInst ? productInst->ProductData().get() : nullptr;
    if (row && (row->m_productkind == NProductKind::Lottery_Charm ||
                row->m_productkind == NProductKind::Lottery_Potential)) {
        auto packet = std::make_shared<WebPacket::ExclusiveItemLottery>();
        packet->SetIsScreenCover(isScreenCover);
        packet->SetUseReTry(false);
        const auto productIndex = static_cast<std::uint32_t>(row->m_ProductIndex);
        packet->SendPacket().product_id = productIndex;
        packet->Send([packet, productInst, bSerialSale, productIndex] {
            const auto& reply = packet->RecvPacket();
            NoteFirstGatcha(reply.after_mileage);
            if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
                user->SetRuby(reply.po_ruby);
                user->SetMileage(reply.after_mileage);
            }
            HandOver(productInst, bSerialSale);
            if (NSession* session = NSession::Existing()) {
                session->ShopPurchase(productIndex, reply.productInfo, productInst, &reply.packages, nullptr,
                                      &reply.eventInfo, false);
            }
        });
        co_return;
    }
    auto packet = std::make_shared<WebPacket::ShopPurchase>();
    packet->SetIsScreenCover(isScreenCover);
    packet->SetUseReTry(false);
    packet->SendPacket().product_id = row ? static_cast<std::uint32_t>(row->m_ProductIndex) : 0;
    packet->SendPacket().Discount = bSerialSale;
    const bool restore = purchaseInfo && purchaseInfo->restore;
    packet->SendPacket().purchase = std::move(purchaseInfo);
    // A receipt the server took, or already holds, is consumed in the store, so the store does not deliver
    // it again.
    auto settle = [packet] {
        const auto& receipt = packet->SendPacket().purchase;
        if (receipt) {
            const auto& reply = packet->RecvPacket();
            eng::Log::Debug("PurchaseConsume");
            NShopReplyHooks::OnStoreReceiptSettled.Run(*receipt, reply.currency, reply.cash_price,
                                                       reply.cash_price_kr);
        }
    };
    packet->Send(
        [packet, productInst, bSerialSale, restore, settle] {
            settle();
            const auto& reply = packet->RecvPacket();
            NoteFirstGatcha(reply.after_mileage);
            if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
                user->SetGold(reply.after_gold);
                user->SetRuby(reply.after_jewel);
                user->SetHonor(reply.after_honor);
                user->SetTrophy(reply.after_trophy);
                user->SetDiamond(reply.after_diamond);
                user->SetScales(reply.after_scales);
                user->SetScales2(reply.after_scales2);
                user->SetScales3(reply.after_scales3);
                user->SetFlag(reply.after_flag);
                user->SetMileage(reply.after_mileage);
                if (reply.attendanceInfo) {
                    user->SetAttendenceInfo(&*reply.attendanceInfo);
                }
            }
            HandOver(productInst, bSerialSale);
            if (NSession* session = NSession::Existing()) {
                session->ShopPurchase(reply.product_id, reply.productInfo, productInst, &reply.packages,
                                      &reply.event_reward_data_list, &reply.eventInfo, restore);
            }
        },
        [packet, settle, restore] {
            const WebResultCode code = packet->RecvPacket().ret_code;
            if (!packet->SendPacket().purchase || (code != WebResultCode::ERROR_SHOP_OVERLAP_RECEIPT &&
                                                   code != WebResultCode::ERROR_SHOP_CONSUME_PRODUCT)) {
                return;
            }
            settle();
            if (restore) {
                NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                              NUtil::Localize("SystemMSG_ResotrePurchase_Already_Post"),
                                              nullptr, "");
            }
        });
    co_return;
}

NetPurchaseInfo NSession::NewPurchaseInfo() {
    NetPurchaseInfo info;
    info.market = NApplication::GetMarketType();
    info.platform = NPlatformLoginManager::PlatformType;
    if (const NUserInstance* user = NUserInstance::sm_Instance.Get()) {
        info.usertype = user->m_UserType;
    }
    info.country = NApplication::GetCountryCode();
    info.language = NApplication::GetLanguageCode();
    return info;
}

eng::Task NSession::Process_ShopRequestPurchaseID(int productIndex) {
    auto packet = std::make_shared<WebPacket::ShopRequestPurchaseID>();
    packet->SendPacket().product_id = productIndex > 0 ? static_cast<std::uint32_t>(productIndex) : 0;
    packet->SendPacket().purchase = NewPurchaseInfo();
    packet->Send([packet, productIndex] {
        const auto& reply = packet->RecvPacket();
        eng::Log::Debug("MaketProductID=" + reply.market_productid);
        NShopReplyHooks::OnPurchaseNumberIssued.Run(reply.market_productid,
                                                    std::to_string(reply.purchase_seq), productIndex);
    });
    co_return;
}

void NSession::ShopPurchase(std::uint32_t product_id, const std::optional<NetShopInfo>& productInfo,
                            std::shared_ptr<NProductInstance> productInst,
                            const std::vector<NetRewardData>* packages,
                            const std::vector<NetRewardData>* show_packages,
                            const std::vector<NetEventInfo>* eventInfo, bool bRestore) {
    if (!packages || !eventInfo) {
        return;
    }
    if (!packages->empty()) {
        NUserInstance::ApplyRewardDatas(packages);
    }
    NShopInven& shop = NShopInven::Instance();
    if (productInfo) {
        productInst = shop.UpdateProductInfo(*productInfo);
    }
    if (NEventInven* events = NEventInven::sm_Instance.Get()) {
        events->SetEventInfo(*eventInfo);
    }
    shop.AddTryShopRewards(*packages);
    if (show_packages) {
        shop.AddTryShopRewards(*show_packages);
    }
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->SetIsChatNoticeView(false);
    }
    const NSceneStage stage = CurrentStage();
    eng::Log::Debug("CurrentStage : " + eng::EnumToString(stage));
    std::shared_ptr<const NProductData> row = productInst ? productInst->ProductData() : nullptr;
    if (!row) {
        if (NDataManager* data = NDataManager::sm_Instance.Get()) {
            row = data->FindProductData(static_cast<int>(product_id));
        }
    }
    std::string message;
    if (!row) {
        eng::Log::Debug("Not Found ProductData");
    } else if (IsSummonScene(stage) && productInst) {
        if (row->m_GiveType == NGiveType::Post) {
            message = NUtil::Localize("Message_Shop_Send_Post");
        } else {
            shop.TryLotteryPresent(InLotteryForm::Shop);
        }
    } else {
        message = PurchaseMessage(stage, *row, productInst != nullptr);
    }
    if (!message.empty()) {
        eng::Log::Debug(message);
        NNotice::OpenNotice(bRestore ? NUtil::Localize("SystemMSG_ResotrePurchase_Success") + "\n\n" + message
                                     : message);
    }
    if (stage != NSceneStage::SceneStage_Lobby) {
        RefreshPost(IsSummonScene(stage));
    }
    NSessionHooks::OnWalletChanged.Run();
    NSessionHooks::OnNewMarksChanged.Run();
    NShopReplyHooks::OnPurchaseApplied.Run();
    NSocialReplyHooks::OnEventInfoChanged.Run();
}

eng::Task NSession::Process_BirthdayReward() {
    auto packet = std::make_shared<WebPacket::BirthdayReward>();
    packet->Send([packet] {
        const auto& reply = packet->RecvPacket();
        if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
            user->m_IsGetBirthdayReward = true;
        }
        if (!reply.packages) {
            return;
        }
        NUserInstance::ApplyRewardDatas(&*reply.packages);
        NSessionHooks::OnWalletChanged.Run();
        NShopReplyHooks::OnBirthdayRewardReceived.Run(*reply.packages);
    });
    co_return;
}
