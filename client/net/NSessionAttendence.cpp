/*
 * Requests the attendance state without a screen cover and hands the returned list to the player's
 * model; without a player the reply is dropped.
 */
#include "client/model/NUserInstance.h"
#include "client/net/NSession.h"
#include "client/net/WebPacketAttendenceUpdate.h"

#include <memory>

eng::Task NSession::Process_AttendenceUpdate() {
    auto packet = std::make_shared<WebPacket::AttendenceUpdate>();
    packet->SetIsScreenCover(false);
    packet->Send([packet] {
        if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
            user->Recv_UpdateAttendence(packet->RecvPacket().attendInfoList);
        }
    });
    co_return;
}
