// The shop's purchase families: ShopPurchase, ExclusiveItemLottery and the purchase result they end in, and
// the birthday gift.
#include "client/base/NConfigManager.h"
#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/data/NDataManager.h"
#include "client/data/NProductData.h"
#include "client/gui/NNotice.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/NUserInstance.h"
#include "client/model/shop/NProductInstance.h"
#include "client/model/shop/NShopInven.h"
#include "client/model/shop/NShopPackageInven.h"
#include "client/data/NAttendanceData.h"
#include "client/data/NRewardData.h"
#include "engine/text/TextFormat.h"
#include "client/model/social/NEventInven.h"
#include "client/model/social/NPostInven.h"
#include "client/net/login/NPlatformLoginManager.h"
#include "client/net/packets/shop/NShopReplyHooks.h"
#include "client/net/packets/shop/PurchaseBalances.h"
#include "client/net/packets/shop/WebPacketBirthdayReward.h"
#include "client/net/packets/shop/WebPacketExclusiveItemLottery.h"
#include "client/net/packets/shop/WebPacketShopPurchase.h"
#include "client/net/packets/shop/WebPacketShopRequestPurchaseID.h"
#include "client/net/packets/social/NSocialReplyHooks.h"
#include "client/net/session/NSession.h"
#include "client/model/NSessionHooks.h"
#include "engine/core/Log.h"

namespace {

// The mileage at which the first eleven-summon offer stops being shown.
constexpr std::uint32_t kFirstGatchaMileage = 44;

// Must run before the new mileage is stored, as it compares the user's old value with the one
// after the purchase. Going from 40 to 50 crosses 44 and switches the offer off; going from 44 to
// 45 does too, while 45 to 50 changes nothing.
void NoteFirstGatcha(std::uint32_t afterMileage) {
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    if (user && user->Mileage() <= kFirstGatchaMileage && afterMileage > kFirstGatchaMileage &&
        NConfigManager::FirstGatcha11()) {
        NConfigManager::SetFirstGatcha11(false);
    }
}

// In these scenes ShowPurchaseResult plays the draw instead of a notice, unless the goods go to
// the post, and the hero post is refreshed instead of the ordinary one.
bool IsSummonScene(NSceneStage stage) {
    using S = NSceneStage;
    return stage == S::SceneStage_SummonShop || stage == S::SceneStage_Lottery ||
           stage == S::SceneStage_ItemLottery || stage == S::SceneStage_LotteryCard_10 ||
           stage == S::SceneStage_LotteryItem_10;
}

// The presentation starts empty and remembers the product, so that its scene can repeat the purchase.
void HandOver(std::shared_ptr<NProductInstance> productInst, bool serialSale) {
    // Both reply handlers call this before ShopPurchase, which then adds the new rewards; clearing
    // after that point would drop them.
    NShopInven& shop = NShopInven::Instance();
    shop.ClearDummy();
    shop.m_TryShopProductInst = std::move(productInst);
    shop.m_TrySerialSale = serialSale;
}

bool IsShopScreen(NSceneStage stage) {
    using S = NSceneStage;
    return stage == S::SceneStage_Guild || stage == S::SceneStage_Shop || stage == S::SceneStage_ShopPackage;
}

using NAttendanceType = NAttendanceData::NAttendanceType;

bool IsDailyAttendance(const NProductData& row) {
    const NAttendanceType type = NShopPackageInven::GetAttenceTypeFromProduct(&row);
    return type == NAttendanceType::DailyRuby || type == NAttendanceType::DailyGold;
}

// What a daily package gives each day: the least count of the first reward of the row's reward data.
int DailyAmount(const NProductData& row) {
    // A missing reward row, an empty list and an empty first entry all give 0, which
    // ProductMessage treats on shop screens as a reason to use the ordinary text.
    if (!row.m_RewardData || row.m_RewardData->m_Rewards.empty() || !row.m_RewardData->m_Rewards.front()) {
        return 0;
    }
    return row.m_RewardData->m_Rewards.front()->GetCount(NRewardData::NRewardBase::CountType::Min);
}

// The purchase's message: a localised format filled with the product's name, or, for the daily package
// text, with the daily amount.
struct PurchaseMessage {
    std::string key;
    std::string text;
};

PurchaseMessage Message(const char* key, const NProductData& row) {
    return {key, eng::TextFormat::Format(NUtil::Localize(key), row.GetProductNameNS())};
}

PurchaseMessage DailyMessage(const NProductData& row) {
    return {"Message_Shop_Purchase_Complete_Daily",
            eng::TextFormat::Format(NUtil::Localize("Message_Shop_Purchase_Complete_Daily"), DailyAmount(row))};
}

// The message of a purchase started from a catalogue product, on the achievement and daily pages and by
// the product's delivery elsewhere (none for heroes sent to the hero post); the daily text on the shop
// screens only for an amount of at least 1.
std::optional<PurchaseMessage> ProductMessage(const NProductData& row, bool onShopScreen) {
    switch (row.m_ShopPage) {
        case NShopPage::ShopPage_Achievement:
            return Message("Message_Shop_Purchase_Complete", row);
        case NShopPage::ShopPage_Daily:
            // With an amount of 0 the shop screens fall to the plain completion text, while any
            // other screen still shows the daily text with 0 in it.
            if (IsDailyAttendance(row) && (!onShopScreen || DailyAmount(row) >= 1)) {
                return DailyMessage(row);
            }
            return Message("Message_Shop_Purchase_Complete", row);
        case NShopPage::ShopPage_GameKey:
            if (!onShopScreen) {
                return std::nullopt;
            }
            // On a shop screen this page goes on to the delivery test below, so its goods may
            // still be announced as sent to the post.
            break;
        default:
            break;
    }
    switch (row.m_GiveType) {
        case NGiveType::Post:
            return Message("Message_Shop_Send_Post", row);
        case NGiveType::Post_Card:
            // An empty result drops the notice alone; the caller still updates the purchase limit
            // and refreshes the post.
            return std::nullopt;
        default:
            return Message("Message_Shop_Purchase_Complete", row);
    }
}

// The message of a purchase that started in a store (no catalogue product): the achievement and daily
// pages as above, any other page says the goods went to the post box.
PurchaseMessage StoreMessage(const NProductData& row) {
    if (row.m_ShopPage == NShopPage::ShopPage_Achievement) {
        return Message("Message_Shop_Purchase_Complete", row);
    }
    if (row.m_ShopPage == NShopPage::ShopPage_Daily) {
        return IsDailyAttendance(row) ? DailyMessage(row) : Message("Message_Shop_Purchase_Complete", row);
    }
    return Message("Message_Shop_Send_Post", row);
}

void ShowNotice(const PurchaseMessage& message) {
    eng::Log::Debug(message.text);
    NNotice::OpenNotice(message.text);
}

// A restored store purchase says so in a box whose closing runs the next restore step; any other purchase
// shows its message as a notice.
void ShowRestoreBoxOrNotice(const PurchaseMessage& message, bool restore) {
    if (!restore) {
        ShowNotice(message);
        return;
    }
    eng::Log::Debug(message.text);
    // The query hook may be unset or may return null. In both cases the box opens without a target
    // and with an empty method name, so closing it starts no further restore step.
    eng::Component* billing = NShopReplyHooks::RestoreTargetQuery ? NShopReplyHooks::RestoreTargetQuery() : nullptr;
    NOkMessageBox::OpenMessageBox(
        NUtil::Localize("Label_Common_Notify"),
        eng::TextFormat::Format("{0}\n\n{1}", NUtil::Localize("SystemMSG_ResotrePurchase_Success"), message.text),
        billing, billing ? "ReqRestorePurchase" : "");
}

void LogNotFound() { eng::Log::Debug("Not Found ProductData"); }

void LimitUpdate(int productIndex) { NShopInven::Instance().UpdateRestrictCount(productIndex); }

void RefreshPost(bool cards) {
    NPostInven* post = NPostInven::sm_Instance.Get();
    if (!post) {
        return;
    }
    // The hero post is cleared before its list is asked for again; the ordinary list is requested
    // without a clear.
    if (cards) {
        post->ClearCardPost();
        post->Request_GetPostCardList(false);
    } else {
        post->Request_GetPostList(true);
    }
}

}  // namespace

// Charm and potential lotteries go out as ExclusiveItemLottery, and everything else as
// ShopPurchase. Both reply handlers note the mileage, store the balances, hand the product over
// and end in ShopPurchase, in that order. A null productInst means the purchase began in a store.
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
        // The handler keeps its own hold on the packet, because this coroutine ends at co_return
        // and the reply is read later.
        packet->Send([packet, productInst, bSerialSale, productIndex] {
            const auto& reply = packet->RecvPacket();
            // The old mileage is still on the user here; after SetMileage the crossing could no
            // longer be seen.
            NoteFirstGatcha(reply.after_mileage);
            if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
                user->SetRuby(reply.po_ruby);
                user->SetMileage(reply.after_mileage);
            }
            HandOver(productInst, bSerialSale);
            if (NSession* session = NSession::Existing()) {
                // This reply brings no separate show list, so null is passed for it, and the
                // product number is the one that was requested.
                session->ShopPurchase(productIndex, reply.productInfo, productInst, &reply.packages, nullptr,
                                      &reply.eventInfo, false);
            }
        });
        co_return;
    }
    auto packet = std::make_shared<WebPacket::ShopPurchase>();
    packet->SetIsScreenCover(isScreenCover);
    packet->SetUseReTry(false);
    // Without a catalogue row the request carries 0, and the product number for the result is then
    // taken from the reply.
    packet->SendPacket().product_id = row ? static_cast<std::uint32_t>(row->m_ProductIndex) : 0;
    packet->SendPacket().Discount = bSerialSale;
    // Read before the move below, which takes the receipt out of purchaseInfo.
    const bool restore = purchaseInfo && purchaseInfo->restore;
    packet->SendPacket().purchase = std::move(purchaseInfo);
    // A receipt the server took, or already holds, is consumed in the store, so the store does not deliver
    // it again.
    auto settle = [packet] {
        // Looks at the packet's copy, since purchaseInfo has been moved from. A purchase made
        // without a receipt settles nothing.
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
            // Settling comes first, so the store receipt is handled before the client applies any
            // balance or reward.
            settle();
            const auto& reply = packet->RecvPacket();
            NoteFirstGatcha(reply.after_mileage);
            ApplyPurchaseBalances(reply);
            HandOver(productInst, bSerialSale);
            if (NSession* session = NSession::Existing()) {
                session->ShopPurchase(reply.product_id, reply.productInfo, productInst, &reply.packages,
                                      &reply.event_reward_data_list, &reply.eventInfo, restore);
            }
        },
        [packet, settle, restore] {
            // Two codes mean that the server already has the receipt, and it is settled even
            // though the request failed. Any other failure returns with the receipt left
            // unsettled, as does a purchase without one.
            const WebResultCode code = packet->RecvPacket().ret_code;
            if (!packet->SendPacket().purchase || (code != WebResultCode::ERROR_SHOP_OVERLAP_RECEIPT &&
                                                   code != WebResultCode::ERROR_SHOP_CONSUME_PRODUCT)) {
                return;
            }
            settle();
            // A restore that meets a known receipt gets a box saying so; an ordinary purchase
            // settles silently.
            if (restore) {
                NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                              NUtil::Localize("SystemMSG_ResotrePurchase_Already_Post"),
                                              nullptr, "");
            }
        });
    co_return;
}

eng::Task NSession::Process_ShopRequestPurchaseID(int productIndex) {
    auto packet = std::make_shared<WebPacket::ShopRequestPurchaseID>();
    // Zero and negative indexes are sent as 0. A plain cast would turn -1 into 4294967295.
    packet->SendPacket().product_id = productIndex > 0 ? static_cast<std::uint32_t>(productIndex) : 0;
    packet->SendPacket().purchase = NewPurchaseInfo();
    packet->Send([packet, productIndex] {
        const auto& reply = packet->RecvPacket();
        eng::Log::Debug("MaketProductID=" + reply.market_productid);
        // The hook gets the caller's productIndex, not the clamped value sent, and the purchase
        // number as text.
        NShopReplyHooks::OnPurchaseNumberIssued.Run(reply.market_productid,
                                                    std::to_string(reply.purchase_seq), productIndex);
    });
    co_return;
}

// The common end of both purchase packets: it credits the rewards, refreshes the product and event
// data, fills the presentation, shows the result for the current screen and then runs the hooks.
// The caller must have stored the balances and called HandOver already.
void NSession::ShopPurchase(std::uint32_t product_id, const std::optional<NetShopInfo>& productInfo,
                            std::shared_ptr<NProductInstance> productInst,
                            const std::vector<NetRewardData>* packages,
                            const std::vector<NetRewardData>* show_packages,
                            const std::vector<NetEventInfo>* eventInfo, bool bRestore) {
    // Both pointers are required, and nothing is applied without them; show_packages may be null.
    if (!packages || !eventInfo) {
        return;
    }
    NDataManager* data = NDataManager::sm_Instance.Get();
    // Null when the data manager is absent or the number has no row, so each later use tests it
    // first.
    const auto soldRow = data ? std::shared_ptr<const NProductData>(data->FindProductData(static_cast<int>(product_id)))
                              : nullptr;
    if (soldRow && NShopPackageInven::GetAttenceTypeFromProduct(soldRow.get()) == NAttendanceType::PackageDay7) {
        NShopPackageInven::RemoveAttendenceList(NShopPackageInven::ATTENDENCE_7DAY_RUBY);
    }
    if (!packages->empty()) {
        // Credits packages alone; the rewards in show_packages go to the presentation further down
        // without being applied here.
        NUserInstance::ApplyRewardDatas(packages);
    }
    NShopInven& shop = NShopInven::Instance();
    if (productInfo) {
        // This also sets the result's branch: a store purchase arrives with a null productInst,
        // but once the reply carries productInfo it can be shown as a catalogue product.
        productInst = shop.UpdateProductInfo(*productInfo);
    }
    if (NEventInven* events = NEventInven::sm_Instance.Get()) {
        events->SetEventInfo(*eventInfo);
    }
    // Runs after the product and event data are replaced, so listeners that rebuild their lists
    // read the new state.
    NShopReplyHooks::OnShopListChanged.Run();
    // The order matters to the presentation: the applied rewards are added first, then the ones
    // for show.
    for (const auto* list : {packages, show_packages}) {
        if (!list) {
            continue;
        }
        for (const NetRewardData& reward : *list) {
            eng::Log::Debug("NetRewardData :" + eng::EnumToString(reward.RewardReposit));
        }
        shop.AddTryShopRewards(*list);
    }
    if (!packages->empty()) {
        // One hero or item waiting is a single draw, several a ten-draw; nothing waiting announces nothing.
        const std::size_t waiting = !shop.m_TryShopCards.empty() ? shop.m_TryShopCards.size() : shop.m_TryShopItems.size();
        if (waiting > 0) {
            NShopReplyHooks::OnPurchaseAnnounced.Run(waiting > 1, *packages);
        }
    }
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->SetIsChatNoticeView(false);
    }
    const NSceneStage stage = CurrentStage();
    eng::Log::Debug("CurrentStage : " + eng::EnumToString(stage));
    // The screen is chosen before the hooks below run, and the rewards are already in the
    // presentation if it starts a draw.
    ShowPurchaseResult(stage, product_id, soldRow, productInst, bRestore);
    NSessionHooks::OnWalletChanged.Run();
    NSessionHooks::OnNewMarksChanged.Run();
    NShopReplyHooks::OnPurchaseApplied.Run();
    NSocialReplyHooks::OnEventInfoChanged.Run();
}

// Three cases are tried in turn: the lobby, then a purchase with a product instance, then one
// known by its sold row alone. The first two return early.
void NSession::ShowPurchaseResult(NSceneStage stage, std::uint32_t product_id,
                                  const std::shared_ptr<const NProductData>& soldRow,
                                  const std::shared_ptr<NProductInstance>& productInst, bool bRestore) {
    const int soldIndex = static_cast<int>(product_id);
    // With an instance, its own row is used even if that is null; soldRow stands in just when
    // there is no instance.
    const NProductData* row = productInst ? productInst->ProductData().get() : soldRow.get();
    if (stage == NSceneStage::SceneStage_Lobby) {
        if (!soldRow) {
            LogNotFound();
        } else if (bRestore) {
            ShowRestoreBoxOrNotice(Message("Message_Shop_Send_Post", *soldRow), true);
        } else {
            // The seven-day event package is the lobby's exception: it reports completion, while
            // other goods found there are reported as sent to the post.
            const bool sevenDayEvent = row && productInst && NShopPackageInven::GetAttenceTypeFromProduct(row) ==
                                                                 NAttendanceType::PackageDay7Event;
            ShowNotice(sevenDayEvent ? Message("Message_Shop_Purchase_Complete", *row)
                                     : Message("Message_Shop_Send_Post", *soldRow));
        }
        // The limit is updated even when no row was found, as the sold number is enough for it.
        // The lobby then returns without refreshing the post.
        LimitUpdate(soldIndex);
        return;
    }
    const bool shopScreen = IsShopScreen(stage);
    const bool summonScene = IsSummonScene(stage);
    if (productInst) {
        if (!row) {
            LogNotFound();
        } else if (summonScene) {
            // Posted goods get a notice in a summon scene; other goods start the draw presentation
            // from the rewards that ShopPurchase added.
            if (row->m_GiveType == NGiveType::Post) {
                ShowNotice(Message("Message_Shop_Send_Post", *row));
            } else {
                NShopInven::Instance().TryLotteryPresent(InLotteryForm::Shop);
            }
        } else {
            if (std::optional<PurchaseMessage> message = ProductMessage(*row, shopScreen)) {
                ShowNotice(*message);
            }
            // Counts against the index of the instance's row rather than the sold number.
            LimitUpdate(row->m_ProductIndex);
        }
        RefreshPost(summonScene);
        return;
    }
    if (!row) {
        LogNotFound();
    } else if (shopScreen || summonScene) {
        // A restored purchase gets the box here, so the restore chain can go on when it closes; a
        // fresh one gets a notice with the same text.
        ShowRestoreBoxOrNotice(StoreMessage(*row), bRestore);
        LimitUpdate(soldIndex);
    } else {
        // Other screens show a plain completion notice and leave the purchase limit as it is.
        ShowNotice(Message("Message_Shop_Purchase_Complete", *row));
    }
    RefreshPost(summonScene);
}

eng::Task NSession::Process_BirthdayReward() {
    auto packet = std::make_shared<WebPacket::BirthdayReward>();
    packet->Send([packet] {
        const auto& reply = packet->RecvPacket();
        if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
            // Set on any successful reply, before the package test, so a reply without packages
            // still marks the gift as received.
            user->m_IsGetBirthdayReward = true;
        }
        if (!reply.packages) {
            return;
        }
        // The rewards are applied before the two hooks, so listeners read the changed wallet. The
        // pointer leads into the reply, which the captured packet keeps alive.
        NUserInstance::ApplyRewardDatas(&*reply.packages);
        NSessionHooks::OnWalletChanged.Run();
        NShopReplyHooks::OnBirthdayRewardReceived.Run(*reply.packages);
    });
    co_return;
}
