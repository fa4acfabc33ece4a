#include "client/model/NUserInstance.h"
#include "client/model/shop/NShopPackageInven.h"
#include "client/net/packets/social/NSocialReplyHooks.h"
#include "client/net/packets/social/WebPacketAttendenceCheckList.h"
#include "client/net/packets/social/WebPacketAttendenceUpdate.h"
#include "client/net/session/NSession.h"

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

eng::Task NSession::Process_AttendenceCheckList(std::vector<std::uint32_t> attendenceIndexList) {
    auto packet = std::make_shared<WebPacket::AttendenceCheckList>();
    packet->SetIsScreenCover(false);
    packet->SendPacket().attendence_index_list = std::move(attendenceIndexList);
    packet->Send([packet] {
        NShopPackageInven& packages = NShopPackageInven::Instance();
        packages.Dirty7DayEvent = false;
        packages.Dirty7DayRuby = false;
        if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
            // Days already held stay as they are; the list only grows here.
            for (const NetAttendenceCheckInfo& check : packet->RecvPacket().check_list) {
                if (!user->FindAttendenceCheckInfo(check.AttendenceIndex, check.Day)) {
                    user->m_AttendenceCheckList.push_back(check);
                }
            }
        }
        NSocialReplyHooks::OnAttendenceCheckListChanged.Run();
    });
    co_return;
}
