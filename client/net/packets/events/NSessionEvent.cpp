// The event requests: an event stage's start and end, and the claim of a timed event's reward step.
#include "client/base/NUtil.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/gui/NNotice.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/model/social/NEventInven.h"
#include "client/model/social/NPostInven.h"
#include "client/net/packets/events/WebPacketEventClear.h"
#include "client/net/packets/events/WebPacketEventStageClear.h"
#include "client/net/packets/events/WebPacketEventStageStart.h"
#include "client/net/packets/events/WebPacketEventThrowDice.h"
#include "client/net/packets/modes/NModeReply.h"
#include "client/net/packets/social/NSocialReplyHooks.h"
#include "client/net/session/NSession.h"
#include "client/model/NSessionHooks.h"

#include <memory>
#include <optional>

// Nothing here awaits the answer: the task ends right after Send, and the attempt is set up later
// in the callback. A finished task therefore does not mean the event stage has started.
eng::Task NSession::Process_EventStart() {
    auto packet = std::make_shared<WebPacket::EventStageStart>();
    packet->SendPacket().stage_index = NModeReply::TriedStageIndex();
    packet->SendPacket().select_troops_no = NCardTroopInven::SelectedTroopsNo();
    // The callback holds its own shared pointer, which keeps the packet and its reply alive after
    // this coroutine is gone.
    packet->Send([packet] {
        const auto& reply = packet->RecvPacket();
        NStageInstance* stage = NStageInstance::sm_Instance.Get();
        // The stage can be gone by the time the answer comes; the reply is then dropped whole.
        if (!stage) {
            return;
        }
        NTryGameData& attempt = stage->TryGameData();
        attempt.m_GameKey = reply.game_key;
        // Cleared before the two updates below, so the reset cannot touch what they record for the
        // new attempt.
        attempt.ClearDropFlag();
        stage->UpdateDropRewardInfo(NDropRewardType::Drop, reply.drop_reward_info);
        stage->UpdateDropRewardInfo(NDropRewardType::Trap, reply.trap_drop_reward_info);
        attempt.m_WaveTrapList = reply.wave_trap_list;
        // Runs last, when the key, both drop records and the wave traps already belong to this
        // attempt.
        stage->OnProcess_EventStart();
    });
    co_return;
}

// Closes an open question box, marks the local result, then reports the battle. On a reply it
// applies the result first and then lives, stage depth, experience and level-ups, before handing
// over to what follows the battle.
eng::Task NSession::Process_EventClear(float waitTime, NGameResult gameResult) {
    if (NMessageBoxYesNo* box = NMessageBoxYesNo::sm_Instance.Get()) {
        box->CloseMessageBox();
    }
    if (NStageInstance* stage = NStageInstance::sm_Instance.Get()) {
        // Set before the request goes out, so the local verdict does not wait for the server. Any
        // result other than CLEAR counts as no success.
        stage->ResultGameData().SetSuccess(gameResult == NGameResult::CLEAR);
    }
    auto packet = std::make_shared<WebPacket::EventStageClear>();
    NModeReply::RequireWonResult(*packet, gameResult);
    NModeReply::FillResult(packet->SendPacket().result, gameResult, true);
    // For other results both decks stay as the request was created, empty, and the RecordLives
    // call below would then receive an empty list.
    if (gameResult == NGameResult::CLEAR) {
        NModeReply::TroopPartition(packet->SendPacket().lives_deck, packet->SendPacket().death_deck);
    }
    packet->Send(
        [packet, waitTime, gameResult] {
            // Leaving the battle is still reported, but its answer changes nothing here: no
            // rewards, no experience and no hand-over.
            if (gameResult == NGameResult::EXIT) {
                return;
            }
            const auto& reply = packet->RecvPacket();
            // A false return ends the handling, so none of the steps below run.
            if (!NModeReply::ApplyClear(packet, reply.game_result, gameResult, false)) {
                return;
            }
            // The event list's own rewards are shown by the result panels, not filed here.
            NModeReply::RecordLives(packet->SendPacket().lives_deck);
            if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
                user->SetStageDepth(NStageDepth::Event, static_cast<int>(NModeReply::TriedStageIndex()),
                                    true);
            }
            // Experience is taken for every returned hero before ProcWaveLevelUp, which therefore
            // works on the updated heroes.
            for (const NetCardInfo& record : reply.cardInfoList) {
                NModeReply::TakeHeroExperience(record);
            }
            if (NStageInstance* stage = NStageInstance::sm_Instance.Get()) {
                stage->ProcWaveLevelUp();
            }
            // Kept last so that lives, depth and experience are settled before the battle is
            // handed over.
            NModeReply::HandOverClear(waitTime);
        },
        NModeReply::LeaveBattleOnFail());
    co_return;
}

// Claims one step of an event and pays for it with the listed materials. On success it removes the
// materials, stores the new record, announces a reward if there is one, runs the hooks and then
// calls onDone; on failure it leaves items and store alone and reports false.
eng::Task NSession::Process_GameEventClear(NEventType eventType, int eventNum, int clearStep,
                                           std::vector<NetUseMaterial> material_item_list,
                                           std::function<void(bool)> onDone) {
    auto packet = std::make_shared<WebPacket::EventClear>();
    auto& request = packet->SendPacket();
    request.eventType = eventType;
    request.eventNum = eventNum;
    request.clearStep = clearStep;
    // The list moves into the request, and the success callback reads it back from there to know
    // what to remove.
    request.material_item_list = std::move(material_item_list);
    packet->Send(
        [packet, onDone] {
            // A reference into the packet, valid because the callback captured the shared pointer.
            const NetEventInfo& reply = packet->RecvPacket().netEventInfo;
            // The claim's price leaves the items only once the server has taken it.
            for (const NetUseMaterial& material : packet->SendPacket().material_item_list) {
                NItemInven::Instance().RemoveItem(material.ItemSeq, static_cast<int>(material.UseCount));
            }
            NEventInven* events = NEventInven::sm_Instance.Get();
            std::optional<NetEventInfo> before;
            // The old record has to be copied before SetEventInfo below, because held points at
            // the store's own record and the comparison needs the earlier value. Without a store
            // or an enabled event of this type, before stays empty.
            if (const NetEventInfo* held = events ? events->GetEnableEvent(reply.eventType) : nullptr) {
                before.emplace();
                NEventInven::NetEventInfo_DeepCopy(&*before, held);
            }
            if (events) {
                events->SetEventInfo(reply);
            }
            // The reward goes to the post box; an exchange says so only when it moved the player's progress.
            // With no running record to compare against, the reply is all we know: take it as a change.
            const bool sent = reply.eventType == NEventType::ExchangeObject
                                  ? !before || before->UserData1 != reply.UserData1
                                  : reply.eventType != NEventType::None;
            // An exchange with a held record and an equal UserData1 gives false: no notice and no
            // post request. A changed UserData1 gives true, and so does a LoginTimeReward,
            // whatever its data; a reply of type None gives false.
            if (sent) {
                NNotice::OpenNotice(NUtil::Localize("Message_Achievement_Send_Post"));
                if (NPostInven* posts = NPostInven::sm_Instance.Get()) {
                    posts->Request_GetPostList(true);
                }
            }
            // Today's play is counted again from the record the server answered.
            if (reply.eventType == NEventType::LoginTimeReward && events) {
                events->InitTodayJoinTime();
            }
            // The hooks run before onDone, so listeners have already been told about the new
            // record when the caller continues.
            NSocialReplyHooks::OnEventInfoChanged.Run();
            NSessionHooks::OnNewMarksChanged.Run();
            if (onDone) {
                onDone(true);
            }
        },
        [onDone] {
            if (onDone) {
                onDone(false);
            }
        });
    co_return;
}

namespace {

// The dice and roulette replies: the answered record lands in the store in place and the window redraws.
template <typename Packet>
void SendEventGame(std::function<void(bool)> onDone) {
    // Packet can be any proxy whose reply has a netEventInfo member, the one field read from it.
    auto packet = std::make_shared<Packet>();
    packet->Send(
        [packet, onDone] {
            // Without a store the record is dropped, yet the hooks still run and onDone still
            // reports true.
            if (NEventInven* events = NEventInven::sm_Instance.Get()) {
                events->SetEventInfo(packet->RecvPacket().netEventInfo);
            }
            NSocialReplyHooks::OnEventInfoChanged.Run();
            NSessionHooks::OnNewMarksChanged.Run();
            if (onDone) {
                onDone(true);
            }
        },
        [onDone] {
            // A failure runs neither hook, since the store has not changed.
            if (onDone) {
                onDone(false);
            }
        });
}

}  // namespace

// Returns as soon as the request is handed to Send; the outcome arrives through onDone, which may
// be empty.
eng::Task NSession::Process_EventThrowDice(std::function<void(bool)> onDone) {
    SendEventGame<WebPacket::EventThrowDice>(std::move(onDone));
    co_return;
}

eng::Task NSession::Process_EventRoulette(std::function<void(bool)> onDone) {
    SendEventGame<WebPacket::EventRoulette>(std::move(onDone));
    co_return;
}
