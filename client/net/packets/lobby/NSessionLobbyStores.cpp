// The refreshes the lobby asks of the other stores when it starts, and the two small wallet requests of its
// top menu and guild dialog: each sends its packet once and applies the answer to its store and to the
// screens that are open.
#include "client/base/NConfigManager.h"
#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/gui/NPopupMessageBoxScreenCover.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NCollectionInven.h"
#include "client/model/items/NItemInven.h"
#include "client/model/shop/NShopInven.h"
#include "client/model/shop/NShopPackageInven.h"
#include "client/data/NConstants.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "client/net/packets/heroes/WebPacketSkillMacroInfo.h"
#include "client/net/packets/items/WebPacketCollectionInfo.h"
#include "client/net/packets/items/WebPacketItemListAll.h"
#include "client/net/packets/lobby/NLobbyStoreHooks.h"
#include "client/net/packets/lobby/WebPacketTutorialList.h"
#include "client/net/packets/shop/WebPacketCheckRuby.h"
#include "client/net/packets/shop/WebPacketExchangeGold.h"
#include "client/net/packets/shop/WebPacketShopProductInfo.h"
#include "client/net/packets/social/WebPacketAchievementList.h"
#include "client/net/packets/shop/NShopReplyHooks.h"
#include "client/net/packets/social/NSocialReplyHooks.h"
#include "client/net/session/NSession.h"
#include "client/model/NSessionHooks.h"

#include <algorithm>
#include <memory>

eng::Task NSession::Process_ItemListAll() {
    auto packet = std::make_shared<WebPacket::ItemListAll>();
    packet->Send([packet] {
        NItemInven::Instance().RecvItemListAll(packet->RecvPacket().item_inven_list);
        NSessionHooks::OnNewMarksChanged.Run();
        if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
            manager->OnProcess_ItemListAll();
        }
    });
    co_return;
}

eng::Task NSession::Process_AchieveList(bool bForeTuto) {
    auto packet = std::make_shared<WebPacket::AchievementList>();
    // The list itself arrives in the reply header, which the queue applies before this handler runs.
    packet->Send([packet, bForeTuto] {
        NSessionHooks::OnNewMarksChanged.Run();
        NSocialReplyHooks::OnEventInfoChanged.Run();
        if (bForeTuto) {
            NSessionHooks::OnLobbySetupDataArrived.Run();
        }
    });
    co_return;
}

eng::Task NSession::Process_CollectionInfo() {
    auto packet = std::make_shared<WebPacket::CollectionInfo>();
    packet->Send([packet] {
        if (NCollectionInven* collection = NCollectionInven::sm_Instance.Get()) {
            collection->m_TakeList = packet->RecvPacket().collectionSeqList;
            collection->UpdateNewCollection();
        }
        // The collection book's screens and the lobby's marks redraw.
        NLobbyStoreHooks::OnCollectionListChanged.Run();
    }, [] {
        // The list was not read: it is still stale, and the next request asks again.
        if (NCollectionInven* collection = NCollectionInven::sm_Instance.Get()) {
            collection->m_Dirty = true;
        }
    });
    co_return;
}

// The market the catalogue is asked for: the phone store on iPhone, the regional store when the build is
// made for it, else the Android market (also on every other platform).
static MarketType CatalogueMarket() {
    const eng::RuntimePlatform platform = eng::Platform::GetDevice().Platform();
    if (platform == eng::RuntimePlatform::IPhonePlayer) {
        return MarketType::AppStore;
    }
    const NConstants* constants = NConstants::sm_Instance.Get();
    if (platform == eng::RuntimePlatform::Android && constants && constants->SLV_market == MarketType::OneStore) {
        return MarketType::OneStore;
    }
    return MarketType::AndroidMarket;
}

eng::Task NSession::Process_ShopInfo() {
    auto packet = std::make_shared<WebPacket::ShopProductInfo>();
    packet->SetIsScreenCover(false);
    packet->SendPacket().market_code = static_cast<std::uint8_t>(CatalogueMarket());
    packet->Send([packet] {
        auto& reply = packet->RecvPacket();
        NShopInven::Instance().ApplyShopInfo(std::move(reply.shopInfo), std::move(reply.cash_product_list),
                                             std::move(reply.cash_product_mark_list));
        if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
            user->SetMileage(reply.mileage);
        }
        // The open shop screens redraw (the shop on the page tried), then the lobby's marks, the package and
        // event windows, and the offers get their chance to show.
        NShopReplyHooks::OnShopInfoReceived.Run();
        NSessionHooks::OnNewMarksChanged.Run();
        NSocialReplyHooks::OnEventInfoChanged.Run();
        NShopPackageInven::Instance().Show_CRM(NCRMProductData::CONDITION_TYPE::None);
    });
    co_return;
}

eng::Task NSession::Process_SkillMacroInfo() {
    auto packet = std::make_shared<WebPacket::SkillMacroInfo>();
    packet->Send([packet] {
        const auto& list = packet->RecvPacket().skillmacro_info_list;
        if (NUserInstance* user = NUserInstance::sm_Instance.Get(); user && list) {
            user->ReloadSkillMacro(*list);
        }
    });
    co_return;
}

eng::Task NSession::Process_TutorialList() {
    auto packet = std::make_shared<WebPacket::TutorialList>();
    packet->Send([packet] {
        NUserInstance* user = NUserInstance::sm_Instance.Get();
        if (user) {
            user->m_Tutolist = std::move(packet->RecvPacket().tutolist);
            user->m_TutolistListed = true;
            const int last = NUserInstance::LastClearedTutorialIndex(*user->m_Tutolist);
            user->SetLastTutorialIndex(last);
            NConfigManager::SetLastClearTutorialIndex(last);
        }
        if (NSessionHooks::LobbyOpenQuery && NSessionHooks::LobbyOpenQuery()) {
            NSessionHooks::OnLobbySetupDataArrived.Run();
            return;
        }
        if (user) {
            user->ProcessTutorial();
        }
    });
    co_return;
}

eng::Task NSession::Process_CheckRuby() {
    auto packet = std::make_shared<WebPacket::CheckRuby>();
    packet->Send([packet] {
        const auto& reply = packet->RecvPacket();
        NLobbyStoreHooks::OnRubyBalanceReceived.Run(reply.free_ruby, reply.pay_ruby);
    });
    co_return;
}

eng::Task NSession::Process_ExchangeGold(std::uint32_t use_ruby, std::optional<NEventDelegate> method) {
    auto packet = std::make_shared<WebPacket::ExchangeGold>();
    // The exchange dialog covers the screen with its own wait message, which the reply closes.
    packet->SetIsScreenCover(false);
    packet->SendPacket().spendRubyNum = use_ruby;
    packet->Send([packet, method = std::move(method)] {
        if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
            user->SetGold(packet->RecvPacket().userGold);
            user->SetRuby(packet->RecvPacket().userRuby);
        }
        NSessionHooks::OnWalletChanged.Run();
        NPopupMessageBoxScreenCover::ClosePopupMessageBox();
        if (std::optional<NEventDelegate> callback = method) {
            callback->Execute();
        }
    });
    co_return;
}
