// The troop requests of the deck screens: a troop's heroes, their details and troop changes.
#include "client/base/NUtil.h"
#include "client/data/NCardData.h"
#include "client/data/NConstants.h"
#include "client/data/NDataManager.h"
#include "client/gui/NNotice.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NItemInfo.h"
#include "client/model/social/NAchieveInven.h"
#include "client/net/packets/heroes/NHeroReplyHooks.h"
#include "client/net/packets/heroes/WebPacketCardDetailInfo.h"
#include "client/net/packets/heroes/WebPacketFormationEnhance.h"
#include "client/net/packets/heroes/WebPacketTroopBattlePointUpdate.h"
#include "client/net/packets/heroes/WebPacketTroopsCardChange.h"
#include "client/net/packets/heroes/WebPacketTroopsCardChangeAll.h"
#include "client/net/packets/heroes/WebPacketTroopsDetailInfo.h"
#include "client/net/packets/heroes/WebPacketTroopsFormationChange.h"
#include "client/net/packets/heroes/WebPacketTroopsInfo.h"
#include "client/net/packets/items/NItemReplyHooks.h"
#include "client/net/session/NSession.h"
#include "client/model/NSessionHooks.h"
#include "client/wire/NetTroopCardChange.h"
#include "engine/core/Log.h"
#include "engine/text/TextFormat.h"

#include <memory>

namespace {

// Files one hero of a troop reply in the collection, keyed by card_seq. The card_index is checked
// first, so a hero without card data here is logged and never gets into the collection.
void ApplyTroopHero(const NetCardInfo& record) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!data || !data->FindCardData(record.card_index)) {
        eng::Log::Error("not exist card : card index : {}", record.card_index);
        return;
    }
    NTroopDic& heroes = NCardTroopInven::TroopDic();
    NTroopDic::CardPtr hero = heroes.FindCardInst(record.card_seq);
    if (hero) {
        // A hero already held keeps its own data (it may be fresher than the troop list): it is only worn
        // and filed again by its own record, taken as a copy since wearing grows the record's item list.
        const NCardInfo own = hero->BaseInfo();
        hero->AppendNetCardInfo(own);
    } else {
        // A sequence number not held yet gets a new instance built from the record, which is then
        // filed by the troop entries it brought.
        hero = std::make_shared<NCardInstance>(NCardInfo::ConverToNCardInfo(record));
        heroes.TroopJoin(hero);
    }
    // The master hero shown outside the collection takes the collection's record while it lacks details.
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    // Four things must hold: there is a master hero, it is a separate object from the filed one,
    // it has the same card_seq, and its DirtyFlag still says details are missing. A master that
    // has its details keeps them.
    if (user && user->MasterCardInst && user->MasterCardInst != hero &&
        user->MasterCardInst->CardSeq() == record.card_seq && user->MasterCardInst->DirtyFlag) {
        user->MasterCardInst->SetBaseInfo(hero->BaseInfo());
    }
}

// Goes through the reply's heroes in order. An empty entry is logged and skipped, so one gap does
// not stop the rest.
void ApplyTroopHeroes(const WebPacket::TroopsInfoRecords::Response& reply) {
    for (const std::optional<NetCardInfo>& record : reply.troop_card_list) {
        if (!record) {
            eng::Log::Error("Process_TroopsInfo NetCardInfo is null");
            continue;
        }
        ApplyTroopHero(*record);
        // Runs once for each record present, after ApplyTroopHero, so a listener that looks the
        // hero up sees the result. It also runs for a record turned down for want of card data.
        NHeroReplyHooks::OnTroopHeroFiled.Run(record->card_seq);
    }
}

// Hands out a troop's details to its heroes. The reply holds one flat list of items and one of
// skills for the whole troop, so each entry is matched to its hero by card_seq. Only heroes the
// collection already lists in this troop are reached.
void ApplyTroopDetails(TroopType troopType, NTroopsNo troopsNo,
                       const WebPacket::TroopsDetailInfoRecords::Response& reply) {
    for (const NTroopDic::CardPtr& hero : NCardTroopInven::TroopDic().GetDeckCardList(troopType, troopsNo)) {
        // A cleared flag means the details are already there, so a second reply does not equip the
        // same items again.
        if (!hero->DirtyFlag) {
            continue;
        }
        for (const NetItemInfo& item : reply.equip_items) {
            if (item.card_seq == hero->CardSeq()) {
                hero->EquipItem(item);
            }
        }
        // Collected afresh for each hero. If no entry matches, the hero is given an empty list.
        std::vector<NCardSkillInfo> skills;
        for (const NetCardSkillInfo& skill : reply.card_skills) {
            if (skill.card_seq == hero->CardSeq()) {
                skills.push_back(skill);
            }
        }
        // Takes the skill entries and rebuilds the skill slots from them.
        hero->SetSkillInfo(NCardInfo::ConvertToList(std::move(skills)));
        hero->DirtyFlag = false;
    }
}

// One hero's details replace what it wore and knew; the master hero shown outside the collection becomes
// the collection's hero, which now has them.
void ApplyCardDetails(std::uint64_t seq, const WebPacket::CardDetailInfoRecords::Response& reply) {
    // Unlike ApplyTroopDetails this does not look at DirtyFlag first, so asking again refreshes a
    // hero that already has details. A hero no longer in the collection is ignored.
    const NTroopDic::CardPtr hero = NCardTroopInven::TroopDic().FindCardInst(seq);
    if (!hero) {
        return;
    }
    hero->DirtyFlag = false;
    // Both lists are replaced before the two Build calls, which take no arguments and so can reach
    // the new details only through the hero's record.
    hero->BaseInfo().equip_items = NItemInfo::ConverToNItemInfoList(reply.items);
    hero->BaseInfo().card_skill_info = NCardInfo::ConvertToList(reply.skills);
    hero->BuildEquipItem();
    hero->BuildSkillInstance();
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    // Compared by sequence number because the master may be a separate object for the same hero.
    // Afterwards both names share one instance, and later changes show in both places.
    if (user && user->MasterCardInst && user->MasterCardInst->CardSeq() == seq) {
        user->MasterCardInst = hero;
    }
}

}  // namespace

namespace {

// What an accepted card change did, for its notice.
enum class TroopChangeResult { In, Swap, Out };

// The hero leaves (type, number): its entry goes and it is filed again by what it has left.
void LeaveTroop(NTroopDic& heroes, const std::shared_ptr<NCardInstance>& hero, TroopType troopType,
                NTroopsNo troopsNo) {
    // The order matters: the collection files a hero by its troop entries, so these change only
    // while the hero is withdrawn.
    heroes.Withdraw(hero.get());
    // Slot 0 stands for no place in the troop.
    hero->SetDeckSlotPos(troopType, troopsNo, 0);
    heroes.TroopJoin(hero);
}

// The hero takes that slot of (type, number), filed under its new entries.
void TakeSlot(NTroopDic& heroes, const std::shared_ptr<NCardInstance>& hero, TroopType troopType,
              NTroopsNo troopsNo, std::uint8_t slot) {
    // Same order as in LeaveTroop and for the same reason. Called with slot 0 it does exactly what
    // LeaveTroop does.
    heroes.Withdraw(hero.get());
    hero->SetDeckSlotPos(troopType, troopsNo, slot);
    heroes.TroopJoin(hero);
}

// The hero standing in that slot of the troop when the reply comes, or none; slot 0 displaces nobody.
std::shared_ptr<NCardInstance> DisplacedHero(const NTroopDic::CardList& candidates, TroopType troopType,
                                             NTroopsNo troopsNo, std::uint8_t slot) {
    if (slot == 0) {
        return nullptr;
    }
    for (const NTroopDic::CardPtr& hero : candidates) {
        if (hero->GetDeckSlotPos(troopType, troopsNo) == slot) {
            return hero;
        }
    }
    return nullptr;
}

// Tells the achievements about one troop change. Without an achievement inventory nothing is
// reported, the account first included.
void ReportTroopChange() {
    NAchieveInven* achieve = NAchieveInven::sm_Instance.Get();
    if (!achieve) {
        return;
    }
    achieve->UpdateAchieveCondition(NAchieveDetailType::Deck_Strength, 0, 1);
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    const NAchieveInven::AchieveInstance* first = achieve->FindAchieveInstances(80001);
    // The account first is marked only when the achievement exists and its step has left 0; the
    // condition above is updated before the step is read.
    if (user && first && first->Step() != 0) {
        user->Account1stDone(NAccount1st::TroopChange);
    }
}

}  // namespace

// Applies an accepted move to the collection: the hero takes or leaves a slot, the displaced hero
// is moved in turn, then the hooks, notice and achievements follow. A null hero or a position
// outside 0 to 255 changes nothing. Position 0 takes the hero out.
void NSession::ProcTroopCardChange(const std::shared_ptr<NCardInstance>& srcCardInst,
                                   const std::shared_ptr<NCardInstance>& destCardInst, TroopType troopType,
                                   NTroopsNo toTroopsNo, int destTroopPos, bool setDeck, bool printLog) {
    if (!srcCardInst || destTroopPos < 0 || destTroopPos > 255) {
        return;
    }
    NTroopDic& heroes = NCardTroopInven::TroopDic();
    // The range check above keeps this cast exact; 256 would otherwise turn into 0 and take the
    // hero out.
    const auto dest = static_cast<std::uint8_t>(destTroopPos);
    // The old slot and troop number are read before the hero is moved, since the move overwrites
    // them. The slot decides where the displaced hero goes, and the number whose macro is removed.
    const std::uint8_t oldSlot = srcCardInst->GetDeckSlotPos(troopType, toTroopsNo);
    const NTroopsNo oldTroopsNo = srcCardInst->GetTroopNo(troopType);
    const auto selected = static_cast<NTroopsNo>(NCardTroopInven::SelectedTroopsNo());

    TroopChangeResult result = TroopChangeResult::Out;
    if (dest != 0) {
        // Judged by the selected troop, not by toTroopsNo, and before TakeSlot. With troop 1 both
        // selected and the target, a hero going from slot 2 to 3 is a Swap and one from outside an
        // In; after TakeSlot both would look like a Swap.
        result = selected != NTroopsNo::TroopsNo_None && srcCardInst->GetDeckSlotPos(troopType, selected) != 0
                     ? TroopChangeResult::Swap
                     : TroopChangeResult::In;
        TakeSlot(heroes, srcCardInst, troopType, toTroopsNo, dest);
    } else {
        LeaveTroop(heroes, srcCardInst, troopType, toTroopsNo);
    }
    NHeroReplyHooks::OnHeroPlacementChanged.Run(srcCardInst);
    // A hero dropped on its own slot finds itself as the displaced one and must not be moved
    // twice. Otherwise, going from slot 2 to slot 5 sends the holder of 5 to slot 2.
    if (destCardInst && destCardInst != srcCardInst) {
        // From the same troop the two trade places; from outside, the displaced hero leaves the troop.
        if (oldSlot != 0) {
            TakeSlot(heroes, destCardInst, troopType, toTroopsNo, oldSlot);
        } else {
            LeaveTroop(heroes, destCardInst, troopType, toTroopsNo);
        }
        NHeroReplyHooks::OnHeroPlacementChanged.Run(destCardInst);
    }
    // The troop hooks run after both heroes are filed, so listeners never see the move half done.
    NHeroReplyHooks::OnTroopChanged.Run(toTroopsNo);
    // Callers that make several moves pass false and run this hook once themselves.
    if (setDeck) {
        NHeroReplyHooks::OnTroopDeckChanged.Run(toTroopsNo, dest == 0);
    }
    NHeroReplyHooks::OnTroopHeroPlaced.Run(srcCardInst, dest != 0);
    switch (result) {
        case TroopChangeResult::Out:
            if (printLog) {
                NNotice::OpenNotice(NUtil::Localize("Message_Troop_Out"));
            }
            // The macro goes only when a hero is taken out, and from the troop number noted before
            // the move. A hero without card data passes group 0.
            if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
                user->RemoveSkillMacro(troopType, oldTroopsNo,
                                       srcCardInst->CardData() ? srcCardInst->CardData()->m_CardGroup : 0);
            }
            break;
        case TroopChangeResult::Swap:
            if (printLog) {
                NNotice::OpenNotice(NUtil::Localize("Message_Troop_Swap"));
            }
            break;
        case TroopChangeResult::In:
            if (printLog) {
                NNotice::OpenNotice(NUtil::Localize("Message_Troop_In"));
            }
            break;
    }
    // Counted for every applied move, with or without a notice.
    ReportTroopChange();
}

// Moves a hero given by reference, without deck hook or notice. The collection is searched by
// sequence number to learn whether this very object is the filed one or a separate copy.
void NSession::ProcTroopCardChange(NCardInstance& card, TroopType troopType, NTroopsNo troopsNo,
                                   std::uint8_t destPos) {
    NTroopDic& heroes = NCardTroopInven::TroopDic();
    const std::shared_ptr<NCardInstance> moved = heroes.FindCardInst(card.CardSeq());
    const std::shared_ptr<NCardInstance> displaced =
        DisplacedHero(heroes.GetDeckCardList(troopType, troopsNo), troopType, troopsNo, destPos);
    // Addresses are compared, not sequence numbers: a copy of a filed hero has the same number but
    // must not take the collection's path. If nothing was found, the null pointer does not match
    // either.
    if (moved.get() == &card) {
        ProcTroopCardChange(moved, displaced, troopType, troopsNo, destPos, false, false);
        return;
    }
    // A hero outside the collection is never filed: only its own record and the slot's holder change.
    const std::uint8_t oldSlot = card.GetDeckSlotPos(troopType, troopsNo);
    // The old slot is read first because this call overwrites it.
    card.SetDeckSlotPos(troopType, troopsNo, destPos);
    if (displaced) {
        // If the outside hero goes from slot 2 to 4, the holder of 4 is filed in slot 2. If it had
        // no slot, the holder gets 0 and so leaves the troop.
        TakeSlot(heroes, displaced, troopType, troopsNo, oldSlot);
    }
}

// Asks for one hero's move and leaves the collection untouched until the reply handler runs. A
// null hero or a position outside 0 to 255 ends the task before anything is sent.
eng::Task NSession::Process_TroopsCardChange(std::shared_ptr<NCardInstance> card, TroopType troopType,
                                             NTroopsNo troopsNo, int destPos, bool log) {
    if (!card || destPos < 0 || destPos > 255) {
        co_return;
    }
    auto packet = std::make_shared<WebPacket::TroopsCardChange>();
    auto& request = packet->SendPacket();
    request.src_card_seq = card->CardSeq();
    request.troop_type = troopType;
    request.troops_no = troopsNo;
    request.dest_troop_pos = static_cast<std::uint8_t>(destPos);
    // The best power of the type's troops with the hero placed, as the move would leave them.
    request.battle_point = NCardTroopInven::TroopDic().GetBsetBattlePoint(card, troopType, troopsNo, destPos);
    // The hero is captured as a shared pointer, so it lives until the handler runs even if the
    // collection drops it.
    packet->Send([card, troopType, troopsNo, destPos, log] {
        // The displaced hero is whoever holds the slot now, not when the change was asked.
        const auto dest = static_cast<std::uint8_t>(destPos);
        const std::shared_ptr<NCardInstance> displaced = DisplacedHero(
            NCardTroopInven::TroopDic().GetDeckCardList(troopType, troopsNo), troopType, troopsNo, dest);
        // The deck hook is on for a single move; log only decides whether a notice opens.
        ProcTroopCardChange(card, displaced, troopType, troopsNo, destPos, true, log);
    });
}

// Asks for several moves within one troop in a single request. A null or empty list sends nothing.
eng::Task NSession::Process_TroopsCardChangeAll(TroopType troop_type, NTroopsNo troops_no,
                                                const std::vector<NetTroopCardChange>* troopCardChangeList) {
    if (!troopCardChangeList || troopCardChangeList->empty()) {
        co_return;
    }
    auto packet = std::make_shared<WebPacket::TroopsCardChangeAll>();
    auto& request = packet->SendPacket();
    request.troop_type = troop_type;
    request.troops_no = troops_no;
    // A copy: the caller's list may change before the request leaves the queue.
    request.netTroopCardChangeList = *troopCardChangeList;
    // Worked out from the request's own copy, the same list the handler applies later.
    request.battle_point = NCardTroopInven::TroopDic().GetBsetBattlePoint(&request.netTroopCardChangeList,
                                                                          troop_type, troops_no);
    packet->Send([packet, troop_type, troops_no] {
        NTroopDic& heroes = NCardTroopInven::TroopDic();
        // Heroes placed by earlier entries from outside the troop are no candidates to be displaced.
        const NTroopDic::CardList candidates = heroes.GetDeckCardList(troop_type, troops_no);
        for (const NetTroopCardChange& entry : packet->SendPacket().netTroopCardChangeList) {
            // A hero gone from the collection by now is skipped, and the other moves still apply.
            const std::shared_ptr<NCardInstance> hero = heroes.FindCardInst(entry.src_card_seq);
            if (!hero) {
                continue;
            }
            // The candidates are fixed, but their slots are read as they stand after earlier
            // entries. With A in 1 and B in 2, the entry A to 2 already sends B to 1; the entry B
            // to 1 then finds B itself and displaces nobody.
            ProcTroopCardChange(hero, DisplacedHero(candidates, troop_type, troops_no, entry.dest_troop_pos),
                                troop_type, troops_no, entry.dest_troop_pos, false, false);
        }
        // Once for the whole list, after the last move.
        NHeroReplyHooks::OnTroopDeckChanged.Run(troops_no, false);
    });
}

// Reports the best power among all troops of the type, though the request names one troop. The
// handler is empty because the reply changes nothing in the model.
eng::Task NSession::Process_TroopBattlePointUpdate(TroopType troop_type, NTroopsNo troops_no) {
    auto packet = std::make_shared<WebPacket::TroopBattlePointUpdate>();
    auto& request = packet->SendPacket();
    request.troop_type = troop_type;
    request.troops_no = troops_no;
    request.battle_point = NCardTroopInven::TroopDic().GetBsetBattlePoint(troop_type);
    packet->Send([] {});
    co_return;
}

// Raises a formation's level by the count asked. Level and gold are stored as the reply gives
// them, not reckoned here.
eng::Task NSession::Process_CampTypeEnhance(NFormationType campType, std::uint32_t enhanceCount) {
    auto packet = std::make_shared<WebPacket::FormationEnhance>();
    packet->SendPacket().formationType = campType;
    packet->SendPacket().EnhanceCount = enhanceCount;
    packet->Send([packet, campType] {
        const auto& reply = packet->RecvPacket();
        if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
            user->SetCampTypeLevel(campType, reply.formationEnhanceLevel);
            user->SetGold(reply.afterGold);
        }
        // The hooks come after the model is updated, so listeners read the new gold and level.
        NSessionHooks::OnWalletChanged.Run();
        NItemReplyHooks::OnFormationLevelChanged.Run();
        NHeroReplyHooks::OnFormationEnhanced.Run(campType);
        // The level shown comes from the reply, so the notice does not depend on the user
        // instance.
        NNotice::OpenNotice(eng::TextFormat::Format(NUtil::Localize("Message_Hero_FormationEnhance"),
                                                    NConstants::GetCampName(campType),
                                                    reply.formationEnhanceLevel));
    });
    co_return;
}

// Fetches the heroes of one troop and files them. It belongs before Process_TroopsDetailInfo,
// which can fill only heroes the collection already lists in that troop.
eng::Task NSession::Process_TroopsInfo(TroopType troopType, NTroopsNo troopsNo) {
    auto packet = std::make_shared<WebPacket::TroopsInfo>();
    packet->SendPacket().troops_type = troopType;
    packet->SendPacket().troops_no = troopsNo;
    packet->Send([packet, troopsNo] {
        ApplyTroopHeroes(packet->RecvPacket());
        NHeroReplyHooks::OnTroopInfoChanged.Run(troopsNo);
    });
    co_return;
}

// Fetches items and skills for a whole troop. The hooks run even if no hero was waiting for
// details.
eng::Task NSession::Process_TroopsDetailInfo(TroopType troopType, NTroopsNo troopsNo) {
    auto packet = std::make_shared<WebPacket::TroopsDetailInfo>();
    packet->SendPacket().troops_type = troopType;
    packet->SendPacket().troops_no = troopsNo;
    packet->Send([packet, troopType, troopsNo] {
        ApplyTroopDetails(troopType, troopsNo, packet->RecvPacket());
        NItemReplyHooks::OnWornItemsChanged.Run();
        NHeroReplyHooks::OnTroopDetailsChanged.Run();
    });
    co_return;
}

// Fetches one hero's details. The hook runs with the asked number even when the hero is no longer
// held.
eng::Task NSession::Process_CardDetailInfo(std::uint64_t seq) {
    auto packet = std::make_shared<WebPacket::CardDetailInfo>();
    packet->SendPacket().card_seq = seq;
    packet->Send([packet, seq] {
        ApplyCardDetails(seq, packet->RecvPacket());
        NHeroReplyHooks::OnHeroDetailsChanged.Run(seq);
    });
    co_return;
}

// The type is ignored: one selection serves all troop types. A selection of 0 gives the first
// troop, and any other number is passed on as it is.
NTroopsNo NSession::GetTroopNum(TroopType) {
    const int no = NCardTroopInven::SelectedTroopsNo();
    return no == 0 ? NTroopsNo::TroopsNo_1 : static_cast<NTroopsNo>(no);
}

// Changes the formation of the selected troop; the model follows only when the reply handler runs.
eng::Task NSession::Process_TroopsFormationChange(NFormationType changeFmt, TroopType toopType) {
    auto packet = std::make_shared<WebPacket::TroopsFormationChange>();
    // The troop is the one in use when the change is asked, not when it is answered.
    NTroopsNo troopsNo = GetTroopNum(toopType);
    auto& request = packet->SendPacket();
    request.troop_type = toopType;
    request.troops_no = troopsNo;
    request.troops_fmt = changeFmt;
    packet->Send([changeFmt, toopType, troopsNo] {
        // The model and the hook get the first troop in place of none, while the request carries
        // the number as it was.
        const NTroopsNo no = troopsNo == NTroopsNo::TroopsNo_None ? NTroopsNo::TroopsNo_1 : troopsNo;
        NCardTroopInven::SetCampFormation(toopType, no, changeFmt);
        NHeroReplyHooks::OnFormationChanged.Run(no, changeFmt);
        NNotice::OpenNotice(eng::TextFormat::Format(NUtil::Localize("Message_Formation_ChangeAlarm"),
                                                    NConstants::GetCampName(changeFmt)));
    });
    co_return;
}
