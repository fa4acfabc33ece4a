// The troop requests of the deck screens: a troop's heroes, their details and troop changes.
#include "client/app/NUtil.h"
#include "client/data/NConstants.h"
#include "client/data/NDataManager.h"
#include "client/gui/NNotice.h"
#include "client/heroes/NHeroDeckInfoGui.h"
#include "client/heroes/NHeroManager.h"
#include "client/items/NItemInfo.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/net/NSession.h"
#include "client/net/WebPacketCardDetailInfo.h"
#include "client/net/WebPacketTroopsCardChange.h"
#include "client/net/WebPacketTroopsDetailInfo.h"
#include "client/net/WebPacketTroopsFormationChange.h"
#include "client/net/WebPacketTroopsInfo.h"
#include "engine/core/Log.h"
#include "engine/text/TextFormat.h"

#include <memory>

namespace {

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
        hero = std::make_shared<NCardInstance>(NCardInfo::ConverToNCardInfo(record));
        heroes.TroopJoin(hero);
    }
    // The master hero shown outside the collection takes the collection's record while it lacks details.
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    if (user && user->MasterCardInst && user->MasterCardInst != hero &&
        user->MasterCardInst->CardSeq() == record.card_seq && user->MasterCardInst->DirtyFlag) {
        user->MasterCardInst->SetBaseInfo(hero->BaseInfo());
    }
}

void ApplyTroopHeroes(const WebPacket::TroopsInfoRecords::Response& reply) {
    for (const std::optional<NetCardInfo>& record : reply.troop_card_list) {
        if (!record) {
            eng::Log::Error("Process_TroopsInfo NetCardInfo is null");
            continue;
        }
        ApplyTroopHero(*record);
    }
}

void ApplyTroopDetails(TroopType troopType, NTroopsNo troopsNo,
                       const WebPacket::TroopsDetailInfoRecords::Response& reply) {
    for (const NTroopDic::CardPtr& hero : NCardTroopInven::TroopDic().GetDeckCardList(troopType, troopsNo)) {
        if (!hero->DirtyFlag) {
            continue;
        }
        for (const NetItemInfo& item : reply.equip_items) {
            if (item.card_seq == hero->CardSeq()) {
                hero->EquipItem(item);
            }
        }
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
    const NTroopDic::CardPtr hero = NCardTroopInven::TroopDic().FindCardInst(seq);
    if (!hero) {
        return;
    }
    hero->DirtyFlag = false;
    hero->BaseInfo().equip_items = NItemInfo::ConverToNItemInfoList(reply.items);
    hero->BaseInfo().card_skill_info = NCardInfo::ConvertToList(reply.skills);
    hero->BuildEquipItem();
    hero->BuildSkillInstance();
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    if (user && user->MasterCardInst && user->MasterCardInst->CardSeq() == seq) {
        user->MasterCardInst = hero;
    }
}

}  // namespace

void NSession::ProcTroopCardChange(NCardInstance& card, TroopType troopType, NTroopsNo troopsNo,
                                   std::uint8_t destPos) {
    NTroopDic& heroes = NCardTroopInven::TroopDic();
    // The collection files heroes by their troop entries: each changed hero leaves under its old entries and
    // joins again under the new ones.
    std::shared_ptr<NCardInstance> moved = heroes.FindCardInst(card.CardSeq());
    if (moved.get() != &card) {
        moved.reset();
    }
    std::uint8_t fromPos = card.GetDeckSlotPos(troopType, troopsNo);
    std::shared_ptr<NCardInstance> displaced;
    if (destPos != 0) {
        displaced = heroes.FindCardInst(troopType, troopsNo, destPos);
        if (displaced.get() == &card) {
            displaced.reset();
        }
    }
    heroes.Withdraw(&card);
    heroes.Withdraw(displaced.get());
    // The hero that stood in the slot takes the placed hero's old slot, or leaves the troop; slot 0 takes a
    // hero out of it.
    if (displaced) {
        displaced->m_NetCardInfo.SetDeckSlotPos(troopType, troopsNo, fromPos);
    }
    card.m_NetCardInfo.SetDeckSlotPos(troopType, troopsNo, destPos);
    heroes.TroopJoin(moved);
    heroes.TroopJoin(displaced);
}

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
    packet->Send([card, troopType, troopsNo, destPos, log] {
        auto dest = static_cast<std::uint8_t>(destPos);
        bool swap =
            dest != 0 && NCardTroopInven::TroopDic().FindCardInst(troopType, troopsNo, dest) != nullptr;
        ProcTroopCardChange(*card, troopType, troopsNo, dest);
        if (NHeroDeckInfoGui* deck = NHeroDeckInfoGui::sm_Instance.Get()) {
            deck->SetDeckInfoGui(troopsNo, dest);
        }
        if (NHeroManager* heroes = NHeroManager::sm_Instance.Get()) {
            heroes->SetSpawnDeckList(troopsNo, dest);
        }
        if (log) {
            const char* term =
                dest == 0 ? "Message_Troop_Out" : (swap ? "Message_Troop_Swap" : "Message_Troop_In");
            NNotice::OpenNotice(NUtil::Localize(term));
        }
    });
}

eng::Task NSession::Process_TroopsInfo(TroopType troopType, NTroopsNo troopsNo) {
    auto packet = std::make_shared<WebPacket::TroopsInfo>();
    packet->SendPacket().troops_type = troopType;
    packet->SendPacket().troops_no = troopsNo;
    // The troop screens that redraw from the reply come with the hero, item and mode screens.
    packet->Send([packet] { ApplyTroopHeroes(packet->RecvPacket()); });
    co_return;
}

eng::Task NSession::Process_TroopsDetailInfo(TroopType troopType, NTroopsNo troopsNo) {
    auto packet = std::make_shared<WebPacket::TroopsDetailInfo>();
    packet->SendPacket().troops_type = troopType;
    packet->SendPacket().troops_no = troopsNo;
    packet->Send(
        [packet, troopType, troopsNo] { ApplyTroopDetails(troopType, troopsNo, packet->RecvPacket()); });
    co_return;
}

eng::Task NSession::Process_CardDetailInfo(std::uint64_t seq) {
    auto packet = std::make_shared<WebPacket::CardDetailInfo>();
    packet->SendPacket().card_seq = seq;
    // The detail and hero screens that redraw from the reply come with those screens.
    packet->Send([packet, seq] { ApplyCardDetails(seq, packet->RecvPacket()); });
    co_return;
}

NTroopsNo NSession::GetTroopNum(TroopType) {
    const int no = NCardTroopInven::SelectedTroopsNo();
    return no == 0 ? NTroopsNo::TroopsNo_1 : static_cast<NTroopsNo>(no);
}

eng::Task NSession::Process_TroopsFormationChange(NFormationType changeFmt, TroopType toopType) {
    auto packet = std::make_shared<WebPacket::TroopsFormationChange>();
    // The troop is the one in use when the change is asked, not when it is answered.
    NTroopsNo troopsNo = GetTroopNum(toopType);
    auto& request = packet->SendPacket();
    request.troop_type = toopType;
    request.troops_no = troopsNo;
    request.troops_fmt = changeFmt;
    packet->Send([changeFmt, toopType, troopsNo] {
        const NTroopsNo no = troopsNo == NTroopsNo::TroopsNo_None ? NTroopsNo::TroopsNo_1 : troopsNo;
        NCardTroopInven::SetCampFormation(toopType, no, changeFmt);
        if (NHeroManager* heroes = NHeroManager::sm_Instance.Get()) {
            heroes->SetSpawnDeckList(no, 0);
        }
        // The formation and start screens that redraw with the new formation come with the mode screens.
        NNotice::OpenNotice(eng::TextFormat::Format(NUtil::Localize("Message_Formation_ChangeAlarm"),
                                                    NConstants::GetCampName(changeFmt)));
    });
    co_return;
}
