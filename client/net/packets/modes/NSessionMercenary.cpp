// The mercenary requests: the information the battle starts refresh, the hire list, a friend's lent hero,
// the ranking, and the dialog's registration, hire, dismissal, settlement and enhancement.
#include "client/gui/NOkMessageBox.h"
#include "client/model/NCardInfo.h"
#include "client/data/NConstantsCS.h"
#include "client/gui/NNotice.h"
#include "client/base/NUtil.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/modes/NMercenaryInven.h"
#include "client/net/packets/modes/NModeReplyHooks.h"
#include "client/net/packets/modes/WebPacketMercenaryActions.h"
#include "client/net/packets/modes/WebPacketMercenaryInfo.h"
#include "client/net/packets/modes/WebPacketMercenaryLists.h"
#include "client/net/session/NSession.h"
#include "client/model/NSessionHooks.h"
#include "engine/text/TextFormat.h"

#include <memory>

namespace {

// Builds a separate instance from the network record at each call. A hero made here shares nothing
// with the collection's own instance, so a later change to one does not show on the other.
std::shared_ptr<NCardInstance> HeroOf(const NetCardInfo& record) {
    return std::make_shared<NCardInstance>(NCardInfo::ConverToNCardInfo(record));
}

// Both hero fields are optional, while the hire's end, the counters and the enhancement are
// overwritten by whatever the answer holds. Without a store the answer is dropped, yet the caller
// still runs its hook.
void ApplyMercenaryInfo(const WebPacket::MercenaryInfoRecords::Response& reply) {
    NMercenaryInven* store = NMercenaryInven::sm_Instance.Get();
    if (!store) {
        return;
    }
    // A hero the answer leaves out keeps what the store holds.
    if (reply.mercenary_card_info) {
        // The price travels with the hero: a price in an answer without a hero is ignored, so the
        // stored pair stays consistent.
        store->SetRegistMercenary(HeroOf(*reply.mercenary_card_info), reply.mercenary_price);
    }
    if (reply.hire_card_info) {
        store->SetHireMercenary(HeroOf(*reply.hire_card_info), reply.hire_price);
    }
    // Written outside the check above, so a hire kept from earlier still takes over the new end.
    store->SetHireExpire(reply.hire_expire_dt);
    store->ProfitsGold = reply.profits_gold;
    store->TotalHireCount = reply.total_hired_cnt;
    store->HireCount = reply.hired_cnt;
    store->SetEnhance(reply.mercenary_spawn_enhance);
}

// Takes the balance after the transaction, as the answer reports it, and not a difference. Passing
// an amount gained or spent would overwrite the user's gold with it.
void SetMercenaryGold(std::uint32_t gold) {
    if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
        user->SetGold(gold);
    }
}

}  // namespace

// Asks for the whole mercenary state. There is no co_await here, so the end of the task says
// nothing about the answer having come; callers learn of it through the hook.
eng::Task NSession::Process_MercenaryInfo() {
    // The callback takes its own share of the packet, because this local pointer goes away with
    // the coroutine while the answer is still read from the packet later. The other requests here
    // rely on the same capture.
    auto packet = std::make_shared<WebPacket::MercenaryInfo>();
    // The mercenary dialog that redraws from the answer comes with the mercenary screens.
    packet->Send(
        [packet] {
            ApplyMercenaryInfo(packet->RecvPacket());
            // Runs after the store is filled, so that listeners reading the store find the new
            // values.
            NModeReplyHooks::OnMercenaryChanged.Run();
        },
                 [] {
                     if (NMercenaryInven* store = NMercenaryInven::sm_Instance.Get()) {
                         // A failure leaves the held values in place and marks them dirty. The
                         // change hook is not run, since nothing new can be drawn.
                         store->SetDirtyInfo(true);
                     }
                 });
    co_return;
}

// A lighter refresh than Process_MercenaryInfo: it renews the profits and the two hire counts and
// leaves heroes, prices, the hire's end and the enhancement alone. It settles nothing;
// Process_GetMercenaryProfits does that.
eng::Task NSession::Process_MercenaryProfits() {
    auto packet = std::make_shared<WebPacket::MercenaryProfits>();
    packet->Send([packet] {
        if (NMercenaryInven* store = NMercenaryInven::sm_Instance.Get()) {
            const auto& reply = packet->RecvPacket();
            store->ProfitsGold = reply.profits_gold;
            store->TotalHireCount = reply.total_hired_cnt;
            store->HireCount = reply.hired_cnt;
        }
        NModeReplyHooks::OnMercenaryChanged.Run();
    });
    co_return;
}

// The friends' list and the ranking come in one answer and are handed over together. A fresh list
// also drops the details fetched by Process_FriendMercenaryInfo, which is why
// Process_MercenaryHire brings its own copy of the choice.
eng::Task NSession::Process_FriendMercenaryList() {
    auto packet = std::make_shared<WebPacket::FriendMercenaryList>();
    packet->Send([packet] {
        if (NMercenaryInven* store = NMercenaryInven::sm_Instance.Get()) {
            const auto& reply = packet->RecvPacket();
            store->SetHireList(reply.friend_list, reply.rankList);
        }
        NModeReplyHooks::OnMercenaryChanged.Run();
    });
    co_return;
}

// The friend's number is kept for the callback, where it is stored beside the hero from the
// answer; the card number is needed just for the request.
eng::Task NSession::Process_FriendMercenaryInfo(std::uint64_t friend_seq, std::uint64_t card_seq) {
    auto packet = std::make_shared<WebPacket::FriendMercenaryInfo>();
    packet->SendPacket().friend_seq = friend_seq;
    packet->SendPacket().card_seq = card_seq;
    packet->Send([packet, friend_seq] {
        const auto& reply = packet->RecvPacket();
        // Card index 0 stands for a friend without a registered hero. The player gets a notice and
        // the callback ends before the store and the hooks, so an earlier selection stays as it
        // was.
        if (reply.netCardInfo.card_index == 0) {
            NOkMessageBox::OpenNotice("Mercenary_NoneRegistHero");
            return;
        }
        if (NMercenaryInven* store = NMercenaryInven::sm_Instance.Get()) {
            // The braces fill the record by position, with the friend's number, the hero and the
            // price in that order. A change in the order of the record's members has to be
            // followed here.
            store->SetFriendMercenaryInfo({"", friend_seq, HeroOf(reply.netCardInfo), reply.mercenary_price});
        }
        NModeReplyHooks::OnFriendMercenarySelected.Run(friend_seq);
        NModeReplyHooks::OnMercenaryChanged.Run();
    });
    co_return;
}

eng::Task NSession::Process_MercenaryRankInfo() {
    auto packet = std::make_shared<WebPacket::MercenaryRankInfo>();
    packet->Send([packet] {
        if (NMercenaryInven* store = NMercenaryInven::sm_Instance.Get()) {
            store->SetRanks(packet->RecvPacket().rankList);
        }
        NModeReplyHooks::OnMercenaryChanged.Run();
    });
    co_return;
}

// The answer supplies the new gold; the hero and the price that get stored are the ones sent,
// which is why the callback captures both.
eng::Task NSession::Process_MercenaryRegister(std::uint64_t card_seq, std::uint32_t mercenary_price) {
    auto packet = std::make_shared<WebPacket::MercenaryRegister>();
    packet->SendPacket().card_seq = card_seq;
    packet->SendPacket().mercenary_price = mercenary_price;
    packet->Send([packet, card_seq, mercenary_price] {
        SetMercenaryGold(packet->RecvPacket().po_gold);
        // One hero of the collection is lent: the one sent, when the collection holds it.
        std::shared_ptr<NCardInstance> lent;
        // The walk goes through the whole list instead of stopping at the match, because the hero
        // lent before may stand after it. With hero 7 lent and 9 sent, 7 loses its mark in the
        // loop and 9 gets it afterwards.
        for (const std::shared_ptr<NCardInstance>& hero : NCardTroopInven::TroopDic().GetDeckCardList()) {
            if (!hero) {
                continue;
            }
            if (hero->CardSeq() == card_seq) {
                lent = hero;
            } else if (hero->IsMercenary()) {
                hero->SetIsMercenary(false);
            }
        }
        if (lent) {
            lent->SetIsMercenary(true);
        }
        if (NMercenaryInven* store = NMercenaryInven::sm_Instance.Get()) {
            // The store shares the collection's own instance here, unlike the separate one from
            // HeroOf after an information answer. If the collection does not hold the sent hero, a
            // null goes in.
            store->SetRegistMercenary(lent, mercenary_price);
        }
        NModeReplyHooks::OnMercenaryRegistered.Run();
        NModeReplyHooks::OnMercenaryChanged.Run();
        NSessionHooks::OnWalletChanged.Run();
    });
    co_return;
}

// Clears the lent mark on the collection's heroes and empties the store's entry. The answer's
// content is not read and no gold moves, so the wallet hook is left out.
eng::Task NSession::Process_MercenaryUnRegister() {
    auto packet = std::make_shared<WebPacket::MercenaryUnRegister>();
    packet->Send([packet] {
        for (const std::shared_ptr<NCardInstance>& hero : NCardTroopInven::TroopDic().GetDeckCardList()) {
            if (hero && hero->IsMercenary()) {
                hero->SetIsMercenary(false);
            }
        }
        if (NMercenaryInven* store = NMercenaryInven::sm_Instance.Get()) {
            store->SetRegistMercenary(nullptr, 0);
        }
        NModeReplyHooks::OnMercenaryChanged.Run();
    });
    co_return;
}

// The caller passes the chosen hero and the down payment, and the callback keeps both until the
// answer comes; the shared pointer holds the hero alive meanwhile.
eng::Task NSession::Process_MercenaryHire(std::uint64_t friend_seq, std::uint64_t card_seq,
                                          std::shared_ptr<NCardInstance> hero, std::uint32_t downPayment) {
    auto packet = std::make_shared<WebPacket::MercenaryHire>();
    packet->SendPacket().friend_seq = friend_seq;
    packet->SendPacket().card_seq = card_seq;
    packet->Send([packet, friend_seq, hero, downPayment] {
        const auto& reply = packet->RecvPacket();
        SetMercenaryGold(reply.po_gold);
        if (NMercenaryInven* store = NMercenaryInven::sm_Instance.Get()) {
            // The hire is the mercenary that was chosen: the fetched details may be gone by now (a hire
            // list asked again meanwhile forgets them).
            NMercenaryInven::NMercenaryInfo hired;
            hired.owenr_seq = friend_seq;
            hired.card = hero;
            hired.downPayment = downPayment;
            store->SetHireMercenary(hired);
            // The server's end of the hire; the fixed length only when the answer names none.
            store->SetHireExpire(reply.expire_dt != eng::DateTime::MinValue()
                                     ? reply.expire_dt
                                     : NSession::ServerNow().Add(eng::TimeSpan::FromHours(
                                           NConstantsCS::Mercenary::HIRE_TIME_HOUR)));
        }
        NModeReplyHooks::OnMercenaryHired.Run();
        NModeReplyHooks::OnMercenaryChanged.Run();
        NSessionHooks::OnWalletChanged.Run();
    });
    co_return;
}

// Empties the hired hero and price through the same setter that the information answer uses. Gold
// is not touched, so there is no wallet hook.
eng::Task NSession::Process_MercenaryFire() {
    auto packet = std::make_shared<WebPacket::MercenaryFire>();
    packet->Send([packet] {
        // The end of the dismissed hire stays as it was.
        if (NMercenaryInven* store = NMercenaryInven::sm_Instance.Get()) {
            store->SetHireMercenary(nullptr, 0);
        }
        NModeReplyHooks::OnMercenaryChanged.Run();
    });
    co_return;
}

// Pays the collected profits out: the user's gold takes the new balance and the stored profits
// drop to 0, while the hire counts stay.
eng::Task NSession::Process_GetMercenaryProfits() {
    auto packet = std::make_shared<WebPacket::GetMercenaryProfits>();
    packet->Send([packet] {
        const auto& reply = packet->RecvPacket();
        SetMercenaryGold(reply.po_gold);
        if (NMercenaryInven* store = NMercenaryInven::sm_Instance.Get()) {
            store->ProfitsGold = 0;
        }
        NModeReplyHooks::OnMercenaryChanged.Run();
        NSessionHooks::OnWalletChanged.Run();
        // The settled amounts are passed from the answer because the store already shows 0 by now.
        // Running last, the hook finds gold and store up to date.
        NModeReplyHooks::OnMercenaryProfitsSettled.Run(reply.v_profits_gold, reply.po_profits_gold);
    });
    co_return;
}

// The level asked for goes into the request, but the store and the notice use the level the answer
// reports. The cost shows in the user's rubies, not in gold.
eng::Task NSession::Process_MercenarySpawnEnhance(std::uint8_t enhance_level) {
    auto packet = std::make_shared<WebPacket::MercenarySpawnEnhance>();
    packet->SendPacket().enhance_level = enhance_level;
    packet->Send([packet] {
        const auto& reply = packet->RecvPacket();
        if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
            user->SetRuby(reply.po_ruby);
        }
        if (NMercenaryInven* store = NMercenaryInven::sm_Instance.Get()) {
            store->SetEnhance(reply.po_mercenary_spawn_enhance);
        }
        NModeReplyHooks::OnMercenaryEnhanced.Run();
        NModeReplyHooks::OnMercenaryChanged.Run();
        NSessionHooks::OnWalletChanged.Run();
        NNotice::OpenNotice(eng::TextFormat::Format(NUtil::Localize("Mercenary_Enhance_Complete"),
                                                    static_cast<int>(reply.po_mercenary_spawn_enhance)));
    });
    co_return;
}
