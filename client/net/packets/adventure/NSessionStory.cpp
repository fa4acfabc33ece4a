// The story mode's requests: a chapter's progress, a stage's start and its end.
#include "client/data/NDataManager.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "client/model/modes/NStoryInven.h"
#include "client/net/packets/adventure/NAdventureReplyHooks.h"
#include "client/net/packets/adventure/WebPacketAdventureStoryClear.h"
#include "client/net/packets/adventure/WebPacketAdventureStoryInfo.h"
#include "client/net/packets/adventure/WebPacketAdventureStoryStart.h"
#include "client/net/packets/modes/NModeReply.h"
#include "client/net/session/NSession.h"

#include <algorithm>
#include <memory>

namespace {

// A first clear whose next stage lies in a later chapter or at a higher difficulty moves the story map there;
// within a chapter the map stays where the start left it.
void MoveStoryPosition(int stageIndex, NUserInstance& user) {
    // The next stage is looked up as stageIndex + 1, so the move relies on consecutive stage
    // numbers. If the table, the cleared stage or its successor is missing, as after the last
    // stage, the stored position stays as it is.
    NDataManager* data = NDataManager::sm_Instance.Get();
    auto row = data ? data->FindStageData(stageIndex) : nullptr;
    auto next = data ? data->FindStageData(stageIndex + 1) : nullptr;
    if (!row || !next) {
        return;
    }
    // Both tests are needed because a higher difficulty may start again at a low chapter. Going
    // from chapter 10 to chapter 1 one difficulty up fails the first test (10 < 1) but passes the
    // second. Two stages of one chapter and difficulty fail both.
    if (row->m_Chapter < next->m_Chapter || row->m_LevelOfDifficulty < next->m_LevelOfDifficulty) {
        user.SetLastStoryWorld(static_cast<int>(next->m_World));
        user.SetLastStoryLevelOfDifficulty(static_cast<int>(next->m_LevelOfDifficulty));
        user.SetLastStoryChapter(next->m_Chapter);
        user.SetLastStoryStage(next->m_StageIndex);
    }
}

}  // namespace

eng::Task NSession::Process_AdventureStoryInfo(int nChapter, NLevelOfDifficulty difficulty) {
    auto packet = std::make_shared<WebPacket::AdventureStoryInfo>();
    // The field is unsigned, so a negative chapter is raised to 0 first; without that, -1 would go
    // out as 4294967295.
    packet->SendPacket().chapterIdx = static_cast<std::uint32_t>(std::max(nChapter, 0));
    packet->SendPacket().difficulty = difficulty;
    // The story map waits covered for this answer; a refusal or a lost answer builds the chapter from what
    // is held rather than leaving the map covered (the record is asked again on the next visit).
    packet->Send(
        [packet] {
            const auto& reply = packet->RecvPacket();
            // An answer may carry no record; what is held then stays untouched, and the hook below
            // still runs so that the waiting map is released.
            if (NStoryInven* story = NStoryInven::sm_Instance.Get(); story && reply.info) {
                story->AddStoryInfoDirty(*reply.info);
            }
            NAdventureReplyHooks::OnChapterInfoEnd.Run();
        },
        [] { NAdventureReplyHooks::OnChapterInfoEnd.Run(); });
    co_return;
}

// The task ends without awaiting the answer. Everything that depends on the reply, up to opening
// the battle, happens in the callback.
eng::Task NSession::Process_StoryStart() {
    auto packet = std::make_shared<WebPacket::AdventureStoryStart>();
    packet->SendPacket().stage_index = NModeReply::TriedStageIndex();
    packet->SendPacket().select_troops_no = NCardTroopInven::SelectedTroopsNo();
    packet->Send([packet] {
        const auto& reply = packet->RecvPacket();
        NStageInstance* stage = NStageInstance::sm_Instance.Get();
        if (stage) {
            stage->TryGameData().m_GameKey = reply.game_key;
        }
        // The balance is stored before the stage check, so it is kept even if the stage instance
        // is gone when the answer arrives.
        NModeReply::StoreCrystals(reply.CrystalCount);
        NModeReply::WealthWriteBack();
        if (!stage) {
            return;
        }
        // The old drop flag is cleared before the new drops are written; the reverse order could
        // wipe what this answer brought.
        stage->TryGameData().ClearDropFlag();
        // An answer without drops promises none: the previous stage's drops must not come back.
        stage->UpdateDropRewardInfo(NDropRewardType::Drop,
                                    reply.drop_reward_info.value_or(NetDropRewardInfo{}));
        // This runs last because the stage should go on only with the new game key and drops in
        // place.
        stage->OnProcess_StoryStart();
    });
    co_return;
}

// Unlike the quest clear, this does not sleep for waitTime before sending. The request leaves at
// once and the delay is handed to HandOverClear when the answer is in.
eng::Task NSession::Process_StoryClear(float waitTime, NGameResult gameResult) {
    if (NMessageBoxYesNo* box = NMessageBoxYesNo::sm_Instance.Get()) {
        box->CloseMessageBox();
    }
    NStageInstance* stage = NStageInstance::sm_Instance.Get();
    if (stage) {
        stage->ResultGameData().SetSuccess(gameResult == NGameResult::CLEAR);
    }
    auto packet = std::make_shared<WebPacket::AdventureStoryClear>();
    auto& request = packet->SendPacket();
    NModeReply::FillResult(request.result, gameResult, true);
    NModeReply::FillKills(request);
    if (gameResult == NGameResult::CLEAR) {
        const auto& row = stage ? stage->TryGameData().TryStageData() : nullptr;
        // The star rating is worked out here and sent. Without a stage row it is judged as Easy,
        // and without a stage instance it falls back to 1.
        request.star = stage ? stage->CalculationGameClear(NGameMode::Story, row ? row->m_LevelOfDifficulty
                                                                                 : NLevelOfDifficulty::Easy)
                             : 1;
        std::vector<std::uint64_t> fallen;
        NModeReply::TroopPartition(request.lives_deck, fallen);
    }
    packet->Send(
        [packet, gameResult, waitTime] {
            // After an exit the answer changes nothing: no result is reset and no reward or
            // progress is applied.
            if (gameResult == NGameResult::EXIT) {
                return;
            }
            const auto& reply = packet->RecvPacket();
            const auto& sent = packet->SendPacket();
            // The stage is fetched again instead of captured, since it may have been replaced or
            // destroyed while the request was under way.
            NStageInstance* stage = NStageInstance::sm_Instance.Get();
            const auto row = stage ? stage->TryGameData().TryStageData() : nullptr;
            // The result is reset for a loss as well, so it must come before the branch that hands
            // over the failure.
            NResultGameData* result = NModeReply::ResetResult(gameResult == NGameResult::CLEAR);
            if (gameResult != NGameResult::CLEAR) {
                NModeReply::HandOverFail();
                return;
            }
            NUserInstance* user = NUserInstance::sm_Instance.Get();
            if (user) {
                if (result) {
                    // The experience is read before the rewards below are applied, so the result
                    // keeps the value from before this clear.
                    result->m_LastUserExp = user->UserExp();
                }
                if (row) {
                    user->SetStageClearStar(row->m_StageIndex, sent.star);
                }
            }
            if (result) {
                result->SetbaseInfo(NModeReply::Share(packet, reply.game_result));
            }
            NModeReply::RecordLives(sent.lives_deck);
            if (reply.game_result && !reply.game_result->reward_data_list.empty()) {
                NModeReply::ApplyRewards(reply.game_result->reward_data_list);
                NAdventureReplyHooks::OnStageRewardsWon.Run(reply.game_result->reward_data_list);
            }
            // The depth must be read before SetStageDepth raises it. With depth 12, clearing stage
            // 13 is a first clear (12 < 13); clearing it again at depth 13 is not. A missing row
            // gives stage 0, which does not pass depth 0.
            const int depth = user ? user->GetStageDepth(NStageDepth::Story) : 0;
            const int stageIndex = row ? row->m_StageIndex : 0;
            if (result) {
                result->m_IsFistClear = depth < stageIndex;
            }
            // The user is part of the condition because the branch below dereferences it.
            const bool firstClear = user && depth < stageIndex;
            if (firstClear) {
                user->SetStageDepth(NStageDepth::Story, stageIndex, true);
                MoveStoryPosition(stageIndex, *user);
            }
            NModeReply::HandOverClear(waitTime);
            if (firstClear && row) {
                NModeReply::NotifyWorldClear(*row);
            }
        },
        NModeReply::LeaveBattleOnFail());
    co_return;
}
