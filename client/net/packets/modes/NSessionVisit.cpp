// The visit of another player's lobby: that player's record and troop, then the lobby in visit mode; the
// visited player's heroes and one hero's details; and the developer login's look-up of another account.
#include "client/gui/NManagerBase.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/NCardInstance.h"
#include "client/model/items/NItemInfo.h"
#include "client/model/modes/NVisitInven.h"
#include "client/net/login/NPlatformLoginManager.h"
#include "client/net/packets/modes/NModeReplyHooks.h"
#include "client/net/packets/modes/WebPacketUserFind.h"
#include "client/net/packets/modes/WebPacketVisit.h"
#include "client/net/packets/modes/WebPacketVisitHeroes.h"
#include "client/net/session/NSession.h"
#include "engine/core/Log.h"

#include <functional>
#include <memory>
#include <string>

namespace {

// A refused or lost visit request changes nothing; the developer console notes it.
std::function<void()> VisitFailed() {
    return [] { NModeReplyHooks::OnVisitRequestFailed.Run(); };
}

}  // namespace

eng::Task NSession::Process_Visit(std::uint64_t user_seq, std::string nickName, TroopType troop_type) {
    auto packet = std::make_shared<WebPacket::Visit>();
    packet->SendPacket().user_seq = std::to_string(user_seq);
    packet->SendPacket().nickname = std::move(nickName);
    packet->SendPacket().troop_type = troop_type;
    packet->Send(
        [packet, user_seq, troop_type] {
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
        },
        VisitFailed());
    co_return;
}

eng::Task NSession::Process_FriendCardInvenInfo(std::string friend_id) {
    auto packet = std::make_shared<WebPacket::FriendCardInvenInfo>();
    packet->SendPacket().friend_seq = std::move(friend_id);
    packet->Send(
        [packet] {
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
        },
        VisitFailed());
    co_return;
}

eng::Task NSession::Process_FriendCardDetailInfo(std::string friend_id, std::uint64_t card_seq) {
    auto packet = std::make_shared<WebPacket::FriendCardDetailInfo>();
    packet->SendPacket().friend_seq = std::move(friend_id);
    packet->SendPacket().card_seq = card_seq;
    packet->Send(
        [packet, card_seq] {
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
        },
        VisitFailed());
    co_return;
}

eng::Task NSession::Process_UserFind(std::uint64_t user_seq) {
    // Signing in as another account by its number is a developer's tool: other builds send nothing.
    if (!NPlatformLoginManager::DeveloperRoads()) {
        eng::Log::Warning("UserFind is a developer build's request");
        co_return;
    }
    auto packet = std::make_shared<WebPacket::UserFind>();
    packet->SendPacket().platform_type = NPlatformLoginManager::PlatformType;
    packet->SendPacket().user_seq = user_seq;
    packet->Send([packet] {
        const std::string& userId = packet->RecvPacket().user_id;
        if (userId.empty()) {
            NOkMessageBox::OpenNotice("NotExistNickName");
            return;
        }
        // The sign-in id is a credential: the log names the family only.
        eng::Log::Info("Process_UserFind");
        if (NSession* session = NSession::Existing()) {
            session->StartTask(session->Process_UserLogin(userId));
        }
    });
}
