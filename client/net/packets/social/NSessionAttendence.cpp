/*
 * Sends the attendance requests and writes their replies into the user model. A coroutine fills a
 * packet, hands it to Send with a reply callback and finishes without awaiting the answer, so a
 * caller learns the outcome from an NSocialReplyHooks hook and not from the task. The callback
 * captures the shared packet to read the reply from it, and looks the singletons up again when it
 * runs. Model changes come before the hook, because the screens behind it redraw from the model.
 */
#include "client/model/NUserInstance.h"
#include "client/model/shop/NShopPackageInven.h"
#include "client/model/social/NPostInven.h"
#include "client/net/packets/social/NSocialReplyHooks.h"
#include "client/net/packets/social/WebPacketAttendenceBonusCheck.h"
#include "client/net/packets/social/WebPacketAttendenceCheck.h"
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
        NSocialReplyHooks::OnAttendenceUpdated.Run();
    });
    co_return;
}

eng::Task NSession::Process_AttendenceCheckList(std::vector<std::uint32_t> attendenceIndexList) {
    auto packet = std::make_shared<WebPacket::AttendenceCheckList>();
    packet->SetIsScreenCover(false);
    packet->SendPacket().attendence_index_list = std::move(attendenceIndexList);
    packet->Send([packet] {
        NShopPackageInven& packages = NShopPackageInven::Instance();
        // Both marks are cleared on any successful reply, even one with an empty list or with no
        // user present, and before the hook runs.
        packages.Dirty7DayEvent = false;
        packages.Dirty7DayRuby = false;
        if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
            // Days already held stay as they are; the list only grows here.
            for (const NetAttendenceCheckInfo& check : packet->RecvPacket().check_list) {
                // A day is identified by board index and day together. If board 5 day 2 is held
                // and the reply lists days 2 and 3 of board 5, only day 3 is added.
                if (!user->FindAttendenceCheckInfo(check.AttendenceIndex, check.Day)) {
                    user->m_AttendenceCheckList.push_back(check);
                }
            }
        }
        NSocialReplyHooks::OnAttendenceCheckListChanged.Run();
    });
    co_return;
}

namespace {

void ApplyPackages(const std::vector<NetRewardData>& packages) {
    if (!packages.empty()) {
        NUserInstance::ApplyRewardDatas(&packages);
    }
}

// Rewards can arrive by post: the post list is fetched again.
void MarkPostDirty() {
    if (NPostInven* post = NPostInven::sm_Instance.Get()) {
        post->PostDirty = true;
    }
}

}  // namespace

eng::Task NSession::Process_AttendenceCheck(std::uint32_t data_index) {
    auto packet = std::make_shared<WebPacket::AttendenceCheck>();
    packet->SendPacket().attendence_index = data_index;
    packet->Send(
        [packet, data_index] {
            const auto& reply = packet->RecvPacket();
            ApplyPackages(reply.packages);
            if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
                user->Recv_AttendenceCheck(data_index, reply.attendenceInfo);
            }
            MarkPostDirty();
            NSocialReplyHooks::OnAttendenceChecked.Run(data_index);
        },
        [packet, data_index] {
            NUserInstance* user = NUserInstance::sm_Instance.Get();
            // Only this code means the board is gone on the server, so only then is it dropped
            // here. After other failures the board stays in the model, and the hook below runs in
            // both cases.
            if (user && packet->RecvPacket().ret_code == WebResultCode::ERROR_ATTENDENCE_IS_NONE) {
                user->RemoveAttendence(data_index);
            }
            NSocialReplyHooks::OnAttendenceCheckFailed.Run(data_index);
        });
    co_return;
}

eng::Task NSession::Process_AttendenceBonusCheck(std::uint32_t data_index) {
    auto packet = std::make_shared<WebPacket::AttendenceBonusCheck>();
    packet->SendPacket().attendence_index = data_index;
    packet->Send(
        [packet, data_index] {
            const auto& reply = packet->RecvPacket();
            ApplyPackages(reply.packages);
            NUserInstance* user = NUserInstance::sm_Instance.Get();
            // A missing user and an unknown board both end as a null board: the count is then not
            // stored, but the post mark and the hook still follow.
            if (NetAttendenceInfo* board = user ? user->FindAttendenceInfo(data_index) : nullptr) {
                board->GetRewardedCnt = reply.po_remain_cnt;
            }
            MarkPostDirty();
            NSocialReplyHooks::OnAttendenceBonusChecked.Run(data_index);
        },
        [] { NSocialReplyHooks::OnAttendenceBonusFailed.Run(); });
    co_return;
}

eng::Task NSession::Process_AttendenceTestNextDay() {
    co_return;
}
