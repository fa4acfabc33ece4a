// The visit of another player's lobby: that player's record and troop, then the lobby in visit mode; the
// visited player's heroes and one hero's details.
#include "client/app/NManagerBase.h"
#include "client/model/modes/NVisitInven.h"
#include "client/net/packets/modes/NModeReplyHooks.h"
#include "client/model/NCardInstance.h"
#include "client/model/items/NItemInfo.h"
#include "client/net/packets/modes/WebPacketVisit.h"
#include "client/net/packets/modes/WebPacketVisitHeroes.h"
#include "client/net/session/NSession.h"

#include <memory>
#include <string>

eng::Task NSession::Process_Visit(std::uint64_t user_seq, std::string nickName, TroopType troop_type) {
    auto packet = std::make_shared<WebPacket::Visit>();
    packet->SendPacket().user_seq = std::to_string(user_seq);
    packet->SendPacket().nickname = std::move(nickName);
    packet->SendPacket().troop_type = troop_type;
    packet->Send([packet, user_seq, troop_type] {
        if (NVisitInven* visit = NVisitInven::sm_Instance.Get()) {
            visit->FromMode = NVisitInven::From::Visit;
            visit->UpdateVisitInfo(packet->RecvPacket(), troop_type);
        }
        NModeReplyHooks::OnVisitAnswered.Run(user_seq);
        NSession* session = NSession::Existing();
        if (!session) {
            return;
        }
        session->SetToSceneStage(NSceneStage::SceneStage_LobbyLoading);
        session->SetToSubSceneStage(NSceneStage::SceneStage_Lobby);
        session->SetSessionAction(NSessionAction::SessionAction_Visit);
        if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
            manager->LoadToSceneStage();
        }
    });
    co_return;
}

eng::Task NSession::Process_FriendCardInvenInfo(std::string friend_id) {
    auto packet = std::make_shared<WebPacket::FriendCardInvenInfo>();
    packet->SendPacket().friend_seq = std::move(friend_id);
    packet->Send([packet] {
        if (NVisitInven* visit = NVisitInven::sm_Instance.Get()) {
            visit->TroopDic().Clear();
            visit->TroopDic().PlacementCard(packet->RecvPacket().card_list);
        }
        NSession* session = NSession::Existing();
        if (!session) {
            return;
        }
        session->SetToSceneStage(NSceneStage::SceneStage_VisitHero);
        if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
            manager->LoadToSceneStage();
        }
    });
    co_return;
}

eng::Task NSession::Process_FriendCardDetailInfo(std::string friend_id, std::uint64_t card_seq) {
    auto packet = std::make_shared<WebPacket::FriendCardDetailInfo>();
    packet->SendPacket().friend_seq = std::move(friend_id);
    packet->SendPacket().card_seq = card_seq;
    packet->Send([packet, card_seq] {
        NVisitInven* visit = NVisitInven::sm_Instance.Get();
        if (auto hero = visit ? visit->TroopDic().FindCardInst(card_seq) : nullptr) {
            const auto& reply = packet->RecvPacket();
            hero->DirtyFlag = false;
            hero->BaseInfo().equip_items = NItemInfo::ConverToNItemInfoList(reply.items);
            hero->BaseInfo().card_skill_info = reply.skills;
            hero->BuildEquipItem();
            hero->BuildSkillInstance();
        }
        NModeReplyHooks::OnVisitHeroDetail.Run();
    });
    co_return;
}
