// The session-wide lists kept fresh after the login: chat servers, save data, push events and the lobby's
// notification display.
#include "client/model/NUserInstance.h"
#include "client/model/guild/NGuildInven.h"
#include "client/model/modes/NRoadTrialInven.h"
#include "client/model/shop/NShopPackageInven.h"
#include "client/model/social/NEventInven.h"
#include "client/net/session/NSession.h"
#include "client/model/NSessionHooks.h"
#include "client/net/session/WebPacketChatGuildServerList.h"
#include "client/net/session/WebPacketChatServerList.h"
#include "client/net/session/WebPacketEventDisplay.h"
#include "client/net/session/WebPacketGetSaveData.h"
#include "client/net/session/WebPacketNotifyDisplay.h"
#include "client/net/session/WebPacketPushEventCheck.h"
#include "client/net/session/WebPacketSetSaveData.h"

#include <memory>

// Requests the session's side lists and hands each answer to the model that keeps it. Every
// coroutine here builds a packet, passes Send a reply handler and ends at once, so finishing the
// task does not mean the answer has arrived. The handlers capture the packet's shared pointer,
// which keeps it alive until they can read the reply from it. Session and models are looked up
// when the reply comes, and an absent one is skipped. The notification display has the widest
// effect, since its reply updates several models in a fixed order.
eng::Task NSession::Process_ChatServerList() {
    auto packet = std::make_shared<WebPacket::ChatServerList>();
    packet->SetIsScreenCover(false);
    packet->Send([packet] {
        if (NSession* session = sm_Session()) {
            session->SetChatCommunityServers(packet->RecvPacket().chatServer);
        }
    });
    co_return;
}

eng::Task NSession::Process_ChatGuildServerList() {
    auto packet = std::make_shared<WebPacket::ChatGuildServerList>();
    packet->SetIsScreenCover(false);
    packet->Send([packet] {
        NSession* session = sm_Session();
        if (!session) {
            return;
        }
        NGuildInven* guild = NGuildInven::sm_Instance.Get();
        // The guild number is read when the reply arrives, not when the request is sent; without a
        // guild model it is 0.
        session->SetChatGuildServers(packet->RecvPacket().chatGuildServer, guild ? guild->m_GuildSeq : 0);
    });
    co_return;
}

eng::Task NSession::Process_GetSaveData() {
    auto packet = std::make_shared<WebPacket::GetSaveData>();
    packet->SendPacket().requestData = NSaveData::All;
    packet->Send([packet] {
        // The received list replaces the held one as a whole; nothing is merged, so local changes
        // made before the reply are overwritten.
        if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
            user->m_WorldSaveDataList = packet->RecvPacket().saveDataList;
        }
    });
    co_return;
}

eng::Task NSession::Process_SetSaveData() {
    auto packet = std::make_shared<WebPacket::SetSaveData>();
    packet->SetIsScreenCover(false);
    if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
        // The packet gets its own copy of the list, so later edits on the user do not change what
        // was queued. If no list has been set yet, an empty one is sent.
        packet->SendPacket().saveDataList = user->m_WorldSaveDataList.value_or(std::vector<NetSaveData>());
    }
    packet->Send([packet] {});
    co_return;
}

eng::Task NSession::Process_PushEventCheck() {
    auto packet = std::make_shared<WebPacket::PushEventCheck>();
    packet->Send([packet] {});
    co_return;
}

eng::Task NSession::Process_NotifyDisplay() {
    auto packet = std::make_shared<WebPacket::NotifyDisplay>();
    packet->SetIsScreenCover(false);
    packet->Send(
        [packet] {
            const auto& reply = packet->RecvPacket();
            NSession* session = sm_Session();
            if (!session) {
                return;
            }
            session->DirtyDisplay = true;
            // Stamped with the server clock and only on success; the failure handler below leaves
            // the previous time in place.
            session->LastDisplayTime = session->GetServerTimeNow();
            if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
                user->SetLastRaid(reply.raid_seq);
            }
            if (NGuildInven* guild = NGuildInven::sm_Instance.Get()) {
                guild->IsNew = reply.is_guild_new_mark;
            }
            if (NRoadTrialInven* roadTrial = NRoadTrialInven::sm_Instance.Get()) {
                roadTrial->NewRewardFlag = reply.is_road_trail_reward;
            }
            // The display answer carries the whole event list: it replaces the held one.
            if (NEventInven* events = NEventInven::sm_Instance.Get()) {
                events->SetEventInfoList(reply.eventInfoList);
                // The play clock starts with the first list that brings a running login-time event.
                if (events->StartTime() <= 0.0) {
                    // Checked after the new list is stored, on every reply. Once StartTime is
                    // above zero, later replies skip this, so refreshing the list does not restart
                    // the clock.
                    events->InitTodayJoinTime();
                }
            }
            // Runs after the guild, road trial and event data are written, so listeners see this
            // reply's values. The day change and shop steps follow, so listeners must not count on
            // those.
            NSessionHooks::OnNewMarksChanged.Run();
            // A new server day asks once for the boards the day-bound packages pay out from.
            if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
                user->UpdateChangeLoginTime();
            }
            NShopPackageInven::Instance().ProcessAttendenceUpdate();
            // Set before Show_CRM, so that call cannot run with the switch of an earlier reply.
            NShopPackageInven::Instance().SetEnablePopup(reply.display.IsCRMDisplay);
            NShopPackageInven::Instance().Show_CRM(NCRMProductData::CONDITION_TYPE::None);
            // The seven-day package buttons wait for the days claimed on their boards.
            if (std::vector<std::uint32_t> boards = NShopPackageInven::Instance().AttendenceCheckListToAsk();
                !boards.empty()) {
                // Started only for a non-empty list, as a separate task on the session already
                // checked above. The list is moved, so it must not be used after this call.
                session->StartTask(session->Process_AttendenceCheckList(std::move(boards)),
                                   "Process_AttendenceCheckList");
            }
        },
        [] {
            // Without this the lobby would never ask again for the rest of the run.
            if (NSession* session = sm_Session()) {
                session->DirtyDisplay = true;
            }
        });
    co_return;
}

eng::Task NSession::Process_EventDisplay() {
    auto packet = std::make_shared<WebPacket::EventDisplay>();
    packet->SetIsScreenCover(false);
    packet->Send([packet] {
        const auto& display = packet->RecvPacket().display;
        // A reply without a display part leaves the flag as it was.
        if (sm_Session() && display) {
            SetNoticeEventflag(display->IsEventDisplay);
        }
    });
    co_return;
}
