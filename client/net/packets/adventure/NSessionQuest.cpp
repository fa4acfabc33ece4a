// The quest mode's battle requests: a quest stage's start and its end with the chosen reward.
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "client/model/modes/NQuestInven.h"
#include "client/net/packets/adventure/NAdventureReplyHooks.h"
#include "client/net/packets/adventure/WebPacketQuestPage.h"
#include "client/net/packets/adventure/WebPacketQuestStageClear.h"
#include "client/net/packets/adventure/WebPacketQuestStageStart.h"
#include "client/net/packets/adventure/WebPacketQuestTalkSelect.h"
#include "client/net/packets/modes/NModeReply.h"
#include "client/net/session/NSession.h"

#include <memory>

eng::Task NSession::Process_QuestStageStart() {
    auto packet = std::make_shared<WebPacket::QuestStageStart>();
    packet->SendPacket().select_troops_no = static_cast<NTroopsNo>(NCardTroopInven::SelectedTroopsNo());
    // The start names the quest of the board whose battle it opens, so that the server holds it to the
    // quest's own open rule and files its clear under it.
    if (const NQuestInven* quests = NQuestInven::sm_Instance.Get()) {
        packet->SendPacket().quest_index = quests->TryQuestIndex;
        packet->SendPacket().quest_page = quests->TryQuestPage;
    }
    packet->Send([packet] {
        const auto& reply = packet->RecvPacket();
        NModeReply::StoreCrystals(reply.CrystalCount);
        if (NStageInstance* stage = NStageInstance::sm_Instance.Get()) {
            stage->TryGameData().m_GameKey = reply.game_key;
            stage->OnProcess_QuestStageStart();
        }
    });
    co_return;
}

eng::Task NSession::Process_QuestStageClear(float waitTime, NGameResult gameResult, int selectReward) {
    // The item-reward state reports the clear once its presentation has run.
    if (waitTime > 0.0f) {
        co_await eng::Seconds(waitTime);
    }
    if (NStageInstance* stage = NStageInstance::sm_Instance.Get()) {
        stage->ResultGameData().SetSuccess(gameResult == NGameResult::CLEAR);
    }
    auto packet = std::make_shared<WebPacket::QuestStageClear>();
    NModeReply::RequireWonResult(*packet, gameResult);
    auto& request = packet->SendPacket();
    request.game_key = NModeReply::TriedGameKey();
    request.success = gameResult == NGameResult::CLEAR ? 1 : 0;
    request.sel_reward_index = static_cast<std::int16_t>(static_cast<std::int8_t>(selectReward & 0xFF));
    if (gameResult == NGameResult::CLEAR) {
        NModeReply::UnitPartition(request.lives_deck, nullptr);
    }
    // The quest is the one whose battle was started, not the board's first.
    NQuestInven* quests = NQuestInven::sm_Instance.Get();
    const int page = quests ? quests->TryQuestPage : 0;
    const int index = quests ? quests->TryQuestIndex : 0;
    packet->Send(
        [packet, gameResult, page, index] {
            if (gameResult == NGameResult::EXIT) {
                return;
            }
            const auto& reply = packet->RecvPacket();
            if (!NModeReply::ApplyClear(packet, reply.game_result, gameResult, true)) {
                return;
            }
            NModeReply::RecordLives(packet->SendPacket().lives_deck);
            if (NQuestInven* quests = NQuestInven::sm_Instance.Get()) {
                if (auto quest = quests->FindQuestInst(page, index)) {
                    quest->SetQuestDone(true);
                    if (packet->SendPacket().sel_reward_index >= 0) {
                        quest->BaseInfo().selecte_reward_index = packet->SendPacket().sel_reward_index;
                    }
                }
            }
            if (NStageInstance* stage = NStageInstance::sm_Instance.Get()) {
                stage->ProcWaveLevelUp();
            }
        },
        NModeReply::LeaveBattleOnFail());
}

namespace {

// A page asked for stays asked for only when its answer was applied: whatever else ends the request (a
// result code, an answer that does not read, a lost connection) lets the next visit ask again.
struct QuestPageAsk {
    int page = 0;
    bool applied = false;
    ~QuestPageAsk() {
        if (!applied) {
            if (NQuestInven* quests = NQuestInven::sm_Instance.Get()) {
                quests->OnQuestPageFailed(page);
            }
        }
    }
};

}  // namespace

eng::Task NSession::Process_QuestPage(int questPage) {
    auto packet = std::make_shared<WebPacket::QuestPage>();
    packet->SendPacket().quest_page = questPage;
    auto ask = std::make_shared<QuestPageAsk>();
    ask->page = questPage;
    packet->Send([packet, ask] {
        ask->applied = true;
        const int page = ask->page;
        if (NQuestInven* quests = NQuestInven::sm_Instance.Get()) {
            quests->SetQuestPage(page, &packet->RecvPacket().quest_info_list);
        }
        NAdventureReplyHooks::OnQuestPageReceived.Run(page);
    });
    co_return;
}

eng::Task NSession::Process_QuestTalkSelect(int questIndex, int cutSceneId, int talkStep, int talkSlot) {
    auto packet = std::make_shared<WebPacket::QuestTalkSelect>();
    auto& request = packet->SendPacket();
    request.game_key = NModeReply::TriedGameKey();
    request.quest_index = questIndex;
    request.quest_talk_cut = cutSceneId;
    request.quest_talk_step = talkStep;
    request.quest_talk_slot = talkSlot;
    packet->Send([questIndex, cutSceneId, talkStep, talkSlot] {
        if (NQuestInven* quests = NQuestInven::sm_Instance.Get()) {
            if (auto quest = quests->FindQuestInst(questIndex)) {
                quest->AddQuestSelectElement(cutSceneId, talkStep, talkSlot);
            }
        }
    });
    co_return;
}
