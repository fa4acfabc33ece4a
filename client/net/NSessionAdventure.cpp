// The adventure chapter's state on one difficulty, as the account model asks for it.
#include "client/model/NUserInstance.h"
#include "client/net/NSession.h"
#include "client/net/WebPacketAdventureCrystalInfo.h"

#include <memory>

eng::Task NSession::Process_AdventureCrystalInfo(int nChater, NLevelOfDifficulty difficulty) {
    auto packet = std::make_shared<WebPacket::AdventureCrystalInfo>();
    packet->SendPacket().chapter_index = nChater;
    packet->SendPacket().difficulty = difficulty;
    packet->Send([packet] {
        const auto& reply = packet->RecvPacket();
        NUserInstance* user = NUserInstance::sm_Instance.Get();
        if (!user) {
            return;
        }
        // The depth only rises; the stars are the chapter's as the server counts them.
        user->SetStageDepth(NStageDepth::Adventure, reply.last_stage_index, true);
        user->SetStageClearStar(packet->SendPacket().chapter_index, packet->SendPacket().difficulty,
                                reply.clear_star);
    });
    co_return;
}
