// The visit of another player's lobby: that player's record and troop, then the lobby in visit mode.
#include "client/app/NManagerBase.h"
#include "client/model/modes/NVisitInven.h"
#include "client/net/packets/modes/NModeReplyHooks.h"
#include "client/net/packets/modes/WebPacketVisit.h"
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
