// The adventure campaign's requests: stage and crystal-dungeon starts, wave and stage clears, sweeps, star
// rewards, chapter state and the paid continue.
#include "client/base/NConfigManager.h"
#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/data/NConstants.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/data/NWorldData.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/gui/NNotice.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/model/modes/NAdventureInven.h"
#include "client/model/modes/NCrystalInven.h"
#include "client/model/modes/NRepeatGameInven.h"
#include "client/model/modes/NTempleInven.h"
#include "client/model/shop/NShopInven.h"
#include "client/model/social/NNotifyInven.h"
#include "client/net/packets/adventure/NAdventureReplyHooks.h"
#include "client/net/packets/adventure/WebPacketAchievementUpdate.h"
#include "client/net/packets/adventure/WebPacketAdventureClear.h"
#include "client/net/packets/adventure/WebPacketAdventureClearTicket.h"
#include "client/net/packets/adventure/WebPacketAdventureCrystalInfo.h"
#include "client/net/packets/adventure/WebPacketAdventureDungeonClear.h"
#include "client/net/packets/adventure/WebPacketAdventureDungeonStart.h"
#include "client/net/packets/adventure/WebPacketAdventureRewards.h"
#include "client/net/packets/adventure/WebPacketAdventureStarReward.h"
#include "client/net/packets/adventure/WebPacketAdventureStart.h"
#include "client/net/packets/adventure/WebPacketAdventureWaveClear.h"
#include "client/net/packets/adventure/WebPacketGameContinue.h"
#include "client/net/packets/modes/NModeReply.h"
#include "client/base/NPartyTrackManager.h"
#include "client/model/battle/NBattleStartHooks.h"
#include "client/net/session/NSession.h"
#include "client/model/NSessionHooks.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <memory>
#include <string>

namespace {

// The attempt's key, reward heroes and drops from a start answer.
template <class Reply>
void RecordAttempt(NStageInstance& stage, const Reply& reply) {
    // Shared by the adventure start and the crystal dungeon start: a reply type fits when it has
    // the four members read here.
    NTryGameData& attempt = stage.TryGameData();
    attempt.m_GameKey = reply.game_key;
    attempt.m_RewardCardIndexList = reply.rewardCardIndexList;
    // Cleared before the two updates below, so that the flags of the previous attempt are gone and
    // nothing the new lists set is wiped.
    attempt.ClearDropFlag();
    stage.UpdateDropRewardInfo(NDropRewardType::Drop, reply.drop_reward_info);
    stage.UpdateDropRewardInfo(NDropRewardType::Trap, reply.trap_drop_reward_info);
}

// A hero's new experience from a clear answer; the gain counts towards the repeat's level-cap stop of
// that hero.
void TakeBackExperience(const NetCardInfo& record) {
    // Sequence 0 stands for no hero, so such a record is passed over.
    if (record.card_seq == 0) {
        return;
    }
    // The call stores the hero's experience and also returns the gain, so it must run even when no
    // repeat is there to count it.
    const std::int64_t gain = NModeReply::TakeHeroExperience(record);
    if (NRepeatGameInven* repeat = NRepeatGameInven::sm_Instance.Get()) {
        // The gain has 64 bits and the counter takes an int, so it is clamped: 3,000,000,000 goes
        // in as 2,147,483,647 instead of wrapping to a negative number. The hero's sequence, as
        // text, says whose limit is meant.
        repeat->Update_RepeatGame(NRepeatGameInven::StopOption::HeroMaxLevel,
                                  static_cast<int>(std::clamp<std::int64_t>(gain, INT32_MIN, INT32_MAX)),
                                  std::to_string(record.card_seq));
    }
}

// A clear's rounds of the adventure's repeat: a loss adds a defeat, a clear resets the count.
void CountAdventureRound(NGameResult gameResult) {
    // A loss passes 1. A clear passes minus the whole failure limit, which is enough to take back
    // any run of defeats up to that limit. Any other result passes 0 and leaves the defeats alone.
    const int defeat = gameResult == NGameResult::FAIL    ? 1
                       : gameResult == NGameResult::CLEAR ? -NConstants::ADVENTURE_REPEAT_FAILED_COUNT
                                                          : 0;
    NRepeatGameInven::CountRoundOf(defeat);
}

// The notices of a first clear: the content it opens and the world it completes.
void NotifyFirstClear(const NStageData& row, NUserInstance& user) {
    NNotifyInven* notices = NNotifyInven::sm_Instance.Get();
    if (!notices) {
        return;
    }
    // 0 means that this stage opens no content.
    const int opened = NConstantsCS::ContentsLock_Tarn::OpenedContentNotifyType(row.m_StageIndex);
    // Asks the player's stored progress, so the new depth has to be set before this function runs,
    // as ApplyAdventureClear does.
    if (opened != 0 && user.IsClearStage(NStageDepth::Adventure, row.m_StageIndex)) {
        notices->AddNotify(static_cast<NNotifyInven::NNotifyType>(opened), std::string());
    }
    // Runs whether or not the stage opened content, as completing a world is a separate matter.
    NModeReply::NotifyWorldClear(row);
}

// A first clear that opens a later chapter or difficulty moves the map there, unless its world is locked.
void MoveMapPosition(const NStageData& row, NUserInstance& user) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    // Stages follow each other by index, so after stage 10 the row of 11 is looked up. With no
    // such row the map stays where it is.
    auto next = data ? data->FindStageData(row.m_StageIndex + 1) : nullptr;
    if (!next) {
        return;
    }
    auto world = data->FindWorldDataMap(static_cast<int>(next->m_World));
    if (!world || world->m_LockWorkd) {
        return;
    }
    // Both tests are needed: going from chapter 10 to chapter 1 of a higher difficulty fails the
    // first and passes the second. A next stage in the same chapter and difficulty passes neither,
    // so the position stays.
    if (row.m_Chapter < next->m_Chapter || row.m_LevelOfDifficulty < next->m_LevelOfDifficulty) {
        // The four values are written together from the same row, so the saved world, difficulty,
        // chapter and stage belong to each other.
        user.SetLastAdvWorld(static_cast<int>(next->m_World));
        user.SetLastLevelOfDifficulty(next->m_LevelOfDifficulty);
        user.SetLastChapter(next->m_Chapter);
        user.SetLastAdvStage(next->m_StageIndex);
    }
}

// A lottery the summoning presentation opens; the eleven-draw ones are shown as plain rewards.
bool IsPresentedLottery(NItemType type) {
    // A range test over the enum, both ends included, so it depends on the order of the item
    // types: a type inserted between the two ends counts as presented unless it is excluded here.
    return type >= NItemType::HighCardLottery && type <= NItemType::GoodsLottery &&
           type != NItemType::CardLottery11 && type != NItemType::ItemLottery11;
}

// A star reward's hero, or its lottery item, is shown by the summoning presentation; true when it went
// there (the scene changes), false when the plain rewards dialog shows the rewards.
bool PresentStarReward(const std::vector<NetRewardData>& packages, const NItemData* rewardItem) {
    // The rewards must have been applied before this call, because the hero is looked up among the
    // player's own by the reward's id. A hero goes before an item; if the hero is not found, the
    // item is tried.
    NShopInven& shop = NShopInven::Instance();
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    auto heroReward = std::ranges::find(packages, NRewardReposit::CardInven, &NetRewardData::RewardReposit);
    if (heroReward != packages.end()) {
        if (auto hero = NCardTroopInven::TroopDic().FindCardInst(heroReward->RewardGuid)) {
            shop.m_TryShopCards.push_back(hero);
            shop.LotteryFrom = InLotteryForm::Adventrue;
            if (manager) {
                manager->ChangeSceneNotify(NSceneStage::SceneStage_Lottery);
            }
            return true;
        }
    }
    auto itemReward = std::ranges::find(packages, NRewardReposit::ItemInven, &NetRewardData::RewardReposit);
    NDataManager* data = NDataManager::sm_Instance.Get();
    auto row = itemReward != packages.end() && data
                   ? data->FindItemData(static_cast<int>(itemReward->RewardIndex))
                   : nullptr;
    // False when the packages hold no item with a known data row, when the caller named no reward
    // item, or when that item's type is not a presented lottery. The type is taken from the
    // caller's item, the row from the package.
    if (!row || !rewardItem || !IsPresentedLottery(rewardItem->m_ItemType)) {
        return false;
    }
    // An instance made from the data row to be shown: it goes into the shop's list of tried items,
    // with the count the server gave, and not into the inventory here.
    auto item = std::make_shared<NItemInstance>(row);
    item->SetItemCount(static_cast<int>(itemReward->RewardCount));
    shop.m_TryShopItems.push_back(item);
    shop.LotteryFrom = InLotteryForm::Adventrue;
    if (manager) {
        manager->ChangeSceneNotify(NSceneStage::SceneStage_ItemLottery);
    }
    return true;
}

// Applies the answer in an order that matters: old values are read before the rewards and the new
// depth overwrite them, the result record is filled before it is handed over, and the first-clear
// notices come after the progress is stored. A loss leaves early, with only the round and the
// attendance recorded.
void ApplyAdventureClear(const std::shared_ptr<WebPacket::AdventureClear>& packet, NGameResult gameResult,
                         float waitTime) {
    const auto& reply = packet->RecvPacket();
    const auto& sent = packet->SendPacket();
    NStageInstance* stage = NStageInstance::sm_Instance.Get();
    // A copy of the shared pointer, so the row outlives any change of the tried stage during the
    // calls below.
    const std::shared_ptr<const NStageData> row = stage ? stage->TryGameData().TryStageData() : nullptr;
    NResultGameData* result = NModeReply::ResetResult(gameResult == NGameResult::CLEAR);
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    if (gameResult == NGameResult::FAIL) {
        NModeReply::HandOverFail();
        CountAdventureRound(gameResult);
        if (user && reply.attendence) {
            user->SetAttendenceInfo(&*reply.attendence);
        }
        return;
    }
    if (user) {
        // The target is unsigned, so a negative progress is raised to 0 first; -1 would otherwise
        // become 4,294,967,295.
        user->BaseInfo().highest_clear_advstage_index =
            static_cast<std::uint32_t>(std::max(reply.adv_progress, 0));
        if (result) {
            // Read before ApplyRewards below can change it, so the result keeps the experience
            // from before this clear.
            result->m_LastUserExp = user->UserExp();
        }
        if (row) {
            // The star value comes from the request, as computed when the clear was sent, and not
            // from the answer.
            user->SetStageClearStar(row->m_StageIndex, sent.star);
        }
        if (NAdventureInven* adventure = NAdventureInven::sm_Instance.Get()) {
            // Filed under the player's last chapter, so this has to come before MoveMapPosition,
            // which may switch that to the next chapter.
            adventure->SetEpicSpawnCharge(user->LastChapter(), user->LastLevelOfDifficulty(),
                                          reply.epic_monster_charge);
        }
    }
    if (result) {
        if (reply.game_result) {
            result->SetbaseInfo(NModeReply::Share(packet, reply.game_result));
        }
        result->m_IsBonusExcess = reply.is_card_level_max;
    }
    NModeReply::RecordLives(sent.lives_deck);
    NRepeatGameInven* repeat = NRepeatGameInven::sm_Instance.Get();
    if (reply.game_result && !reply.game_result->reward_data_list.empty()) {
        if (repeat) {
            repeat->AddRepeatRewards(reply.game_result->reward_data_list);
        }
        NModeReply::ApplyRewards(reply.game_result->reward_data_list);
        // Run after the rewards are applied, so listeners see the account with the rewards already
        // in it.
        NAdventureReplyHooks::OnStageRewardsWon.Run(reply.game_result->reward_data_list);
    }
    // Event rewards are gathered for the repeat's summary but not applied to the account here.
    if (reply.game_result && repeat) {
        repeat->AddRepeatRewards(reply.game_result->event_reward_data_list);
    }
    if (reply.cardInfoList) {
        for (const NetCardInfo& record : *reply.cardInfoList) {
            TakeBackExperience(record);
        }
        if (stage) {
            // Called once, after the loop has stored every hero's experience, and not once for
            // each record.
            stage->ProcWaveLevelUp();
        }
    }
    const int depth = user ? user->GetStageDepth(NStageDepth::Adventure) : 0;
    const int stageIndex = row ? row->m_StageIndex : 0;
    // Must be worked out before SetStageDepth raises the depth. With depth 12, clearing stage 13
    // is a first clear, while 12 again is not. Without a row the index is 0, which is not above a
    // depth of 0 or more, so row can be dereferenced wherever this is true.
    const bool firstClear = depth < stageIndex;
    if (result) {
        result->m_IsFistClear = firstClear;
    }
    if (firstClear && user) {
        // Has to precede NotifyFirstClear, which asks the stored progress whether the stage is
        // cleared.
        user->SetStageDepth(NStageDepth::Adventure, stageIndex, true);
        MoveMapPosition(*row, *user);
        // Stage 10 sets the flag in any case, stage 20 only when Review_Later holds. Both count on
        // the first clear alone, so replaying them does not set it again.
        if (stageIndex == 10 || (stageIndex == 20 && NConfigManager::Review_Later())) {
            NConfigManager::SetReview_Possible(true);
        }
        // The third stage's first clear opens the tutorial that follows it.
        constexpr int kTutorialStage = 3;
        constexpr std::uint32_t kStageTutorial = 40;
        if (stageIndex == kTutorialStage) {
            user->GetTutorialInfo(kStageTutorial);
        }
    }
    if (NCrystalInven* crystals = NCrystalInven::sm_Instance.Get()) {
        if (row) {
            // Stored before the gauge test below, so that the test sees this clear's charge.
            crystals->SetCrystalChargePoint(row->m_Chapter, reply.charge_point);
        }
        // The full-gauge stop names its chapter as its target and is reached once that charge is full.
        const int chapter =
            repeat ? repeat->GetStopOptionTarget(NRepeatGameInven::StopOption::FullEpicGauge) : 0;
        // The target may be another chapter than the one just cleared. It is 0 without a repeat,
        // so a chapter of 1 or more also proves that repeat is not null. A charge of 99 goes on,
        // 100 reports the stop.
        if (chapter >= 1 && crystals->GetCrystalChargePoint(chapter) >= 100) {
            repeat->Update_RepeatGame(NRepeatGameInven::StopOption::FullEpicGauge, chapter);
        }
    }
    // The result record has to be complete by now, since this call passes the clear on; the
    // notices and the round count follow it.
    NModeReply::HandOverClear(waitTime);
    if (firstClear && user) {
        NPartyTrackManager::SendCustomEvent(NPartyTrackManager::NPTE::stage_id, stageIndex);
        NotifyFirstClear(*row, *user);
    }
    CountAdventureRound(gameResult);
    if (user && reply.attendence) {
        user->SetAttendenceInfo(&*reply.attendence);
    }
}

}  // namespace

// Without a user the difficulty keeps the packet's default and the report is still sent.
eng::Task NSession::Process_TroopDeathAchievement() {
    auto packet = std::make_shared<WebPacket::AchievementUpdate>();
    packet->SendPacket().type = NAchieveDetailType::Troop_Death;
    if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
        packet->SendPacket().diff = user->LastLevelOfDifficulty();
    }
    // The answer's achievement record is applied by the transport; nothing else follows.
    packet->Send([packet] {});
    // The task ends without waiting for the answer. Here and in the requests below, the callback's
    // shared pointer keeps the packet, with its request and reply, alive until then.
    co_return;
}

// Reports the chosen stage and troop, and whether this run belongs to a repeat. The battle is set
// up in the answer's callback, because the attempt's key, drops and traps come from the server.
eng::Task NSession::Process_AdventureStart() {
    auto packet = std::make_shared<WebPacket::AdventureStart>();
    auto& request = packet->SendPacket();
    request.stage_index = NModeReply::TriedStageIndex();
    request.select_troops_no = NCardTroopInven::SelectedTroopsNo();
    request.consecutivelyPlay = NRepeatGameInven::Repeating(NGameMode::Adventure) ? 1 : 0;
    packet->Send(
        [packet] {
            const auto& reply = packet->RecvPacket();
            NUserInstance* user = NUserInstance::sm_Instance.Get();
            if (NAdventureInven* adventure = NAdventureInven::sm_Instance.Get(); adventure && user) {
                adventure->SetEpicSpawnCharge(user->LastChapter(), user->LastLevelOfDifficulty(),
                                              reply.epic_monster_charge);
            }
            NStageInstance* stage = NStageInstance::sm_Instance.Get();
            if (stage) {
                stage->TryGameData().m_GameKey = reply.game_key;
                stage->TryGameData().m_RewardCardIndexList = reply.rewardCardIndexList;
            }
            NModeReply::StoreCrystals(reply.CrystalCount);
            if (user) {
                user->SetGold(reply.total_gold);
            }
            // Called after both balances are stored, so that it works with the new crystals and
            // gold.
            NModeReply::WealthWriteBack();
            // The balances above are taken over even without a stage; only the attempt's own data
            // needs one.
            if (!stage) {
                return;
            }
            RecordAttempt(*stage, reply);
            stage->TryGameData().m_WaveTrapList = reply.wave_trap_list;
            // Goes last, once the key, reward heroes, drops and trap list of the attempt are all
            // in place.
            stage->OnProcess_AdventureStart();
        },
        // A refused start ends the unattended series.
        [] { NRepeatGameInven::StopRepeatOf(NGameMode::Adventure); });
    co_return;
}

// The player asks with one stage, but the server chooses the stage to be played: the answer's
// index replaces the tried stage before the battle is set up.
eng::Task NSession::Process_CrystalDungeonStart() {
    auto packet = std::make_shared<WebPacket::AdventureDungeonStart>();
    NStageInstance* stage = NStageInstance::sm_Instance.Get();
    // The requested row is kept for the callback, because the charge and the opening time belong
    // to its chapter, while the tried stage is replaced there.
    std::shared_ptr<const NStageData> stageData = stage ? stage->TryGameData().TryStageData() : nullptr;
    packet->SendPacket().stage_index = NModeReply::TriedStageIndex();
    packet->SendPacket().select_troops_no = NCardTroopInven::SelectedTroopsNo();
    packet->Send([packet, stageData] {
        const auto& reply = packet->RecvPacket();
        // Fetched again instead of captured, as the instance may have changed or gone by the time
        // the answer arrives.
        NStageInstance* stage = NStageInstance::sm_Instance.Get();
        if (!stage) {
            return;
        }
        RecordAttempt(*stage, reply);
        NModeReply::StoreCrystals(reply.CrystalCount);
        if (NCrystalInven* crystals = NCrystalInven::sm_Instance.Get(); crystals && stageData) {
            crystals->SetCrystalChargePoint(stageData->m_Chapter, reply.after_charge_point);
            crystals->SetCrystalEnterTime(stageData->m_Chapter, reply.dungeon_open_time);
        }
        NDataManager* data = NDataManager::sm_Instance.Get();
        auto chosen = data ? data->FindStageData(reply.select_stage_index) : nullptr;
        // A null row is stored too when the index is unknown, so the requested stage is not left
        // standing as the one to play. The player then gets a notice and the battle is not set up.
        stage->TryGameData().SetTryStageData(chosen);
        if (!chosen) {
            NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                          NUtil::Localize("ERROR_STAGE_DATA_ERROR"), nullptr, "");
            return;
        }
        stage->OnProcess_CrystalDungeonStart();
    });
    co_return;
}

// Reports one wave of a running battle and takes back the heroes' experience, so that they can
// level up before the stage ends.
eng::Task NSession::Process_AdventureWaveClear(int waveIdx) {
    auto packet = std::make_shared<WebPacket::AdventureWaveClear>();
    auto& request = packet->SendPacket();
    request.game_key = NModeReply::TriedGameKey();
    request.stage_index = NModeReply::TriedStageIndex();
    NModeReply::TroopPartition(request.lives_deck, request.death_deck);
    // Clamped to what 16 bits hold: -1 is sent as 0 and 70000 as 65535, where a bare cast would
    // turn 70000 into 4464.
    request.wave_num = static_cast<std::uint16_t>(std::clamp(waveIdx, 0, 0xFFFF));
    // The battle goes on while the wave is reported.
    packet->SetIsScreenCover(false);
    packet->Send([packet] {
        NStageInstance* stage = NStageInstance::sm_Instance.Get();
        // The list is optional: without it no experience is stored and no level-up runs, but the
        // deck's experience is still updated below.
        if (const auto& records = packet->RecvPacket().cardInfoList) {
            for (const NetCardInfo& record : *records) {
                TakeBackExperience(record);
            }
            if (stage) {
                stage->ProcWaveLevelUp();
            }
        }
        if (stage) {
            // Comes after the records and the level-up, so it works from the heroes' new values.
            stage->UpdateWaveDeckExp();
        }
    });
    co_return;
}

// Closes the battle on the server. Success is noted locally before sending, while rewards and
// progress wait for the answer in ApplyAdventureClear.
eng::Task NSession::Process_AdventureClear(float waitTime, NGameResult gameResult) {
    // A yes/no box still open from the battle would otherwise stay up while the result is handled.
    if (NMessageBoxYesNo* box = NMessageBoxYesNo::sm_Instance.Get()) {
        box->CloseMessageBox();
    }
    NStageInstance* stage = NStageInstance::sm_Instance.Get();
    if (stage) {
        stage->ResultGameData().SetSuccess(gameResult == NGameResult::CLEAR);
    }
    auto packet = std::make_shared<WebPacket::AdventureClear>();
    // The progress is stored as it comes: a won answer without it would take the player's progress to 0.
    NModeReply::RequireWonResult(*packet, gameResult, {"adv_progress"});
    auto& request = packet->SendPacket();
    NModeReply::FillResult(request.result, gameResult, true);
    NModeReply::FillKills(request);
    if (gameResult == NGameResult::CLEAR) {
        // The conditional makes a new shared pointer, and binding it to a const reference keeps it
        // alive to the end of this block.
        const auto& row = stage ? stage->TryGameData().TryStageData() : nullptr;
        // With no stage or no row there is nothing to calculate from, and a clear is reported with
        // 1.
        request.star =
            stage && row ? stage->CalculationGameClear(NGameMode::Adventure, row->m_LevelOfDifficulty) : 1;
        // The decks are filled for a clear only; a loss or an exit sends them as they are by
        // default.
        NModeReply::TroopPartition(request.lives_deck, request.death_deck);
    }
    packet->Send(
        [packet, gameResult, waitTime] {
            // The server is told of an exit too, but its answer changes nothing here.
            if (gameResult != NGameResult::EXIT) {
                ApplyAdventureClear(packet, gameResult, waitTime);
            }
        },
        NModeReply::LeaveBattleOnFail());
    co_return;
}

// Works like the adventure clear but leaves out the map progress, the stars and the first-clear
// steps; the shared ApplyClear deals with the answer's result.
eng::Task NSession::Process_AdventureDungeonClear(float waitTime, NGameResult gameResult) {
    auto packet = std::make_shared<WebPacket::AdventureDungeonClear>();
    // No extra field is demanded here, since this answer is not used to store any adventure
    // progress.
    NModeReply::RequireWonResult(*packet, gameResult);
    auto& request = packet->SendPacket();
    NModeReply::FillResult(request.result, gameResult, true);
    NModeReply::FillKills(request);
    // The count is optional: when the battle gives none, clear_wave keeps its default. A given
    // count is clamped to 0 to 65535 before the cast.
    if (auto cleared = NBattleStartHooks::ClearWaveCount()) {
        request.clear_wave = static_cast<std::uint16_t>(std::clamp(*cleared, 0, 0xFFFF));
    }
    if (gameResult == NGameResult::CLEAR) {
        // The dungeon reports unit by unit, not by the troop's heroes.
        NModeReply::UnitPartition(request.lives_deck, &request.death_deck);
    }
    packet->Send(
        [packet, gameResult, waitTime] {
            if (gameResult == NGameResult::EXIT) {
                return;
            }
            const auto& reply = packet->RecvPacket();
            NModeReply::RecordLives(packet->SendPacket().lives_deck);
            // False ends the handling here, so neither the wave count nor the hand-over follows.
            if (!NModeReply::ApplyClear(packet, reply.game_result, gameResult, true)) {
                return;
            }
            if (NStageInstance* stage = NStageInstance::sm_Instance.Get()) {
                // The dungeon's reward panel shows how many waves were cleared.
                stage->ResultGameData().m_ClearWaveCount = packet->SendPacket().clear_wave;
            }
            NModeReply::HandOverClear(waitTime);
        },
        NModeReply::LeaveBattleOnFail());
    co_return;
}

// Sends the request with its default fields, and the callback does nothing with the reply.
eng::Task NSession::Process_AdventureRewards() {
    auto packet = std::make_shared<WebPacket::AdventureRewards>();
    packet->Send([packet] {});
    co_return;
}

// Takes one star reward of a chapter. The reward is marked as taken and the packages are applied
// first; then either the summoning presentation or the plain rewards dialog shows them, never
// both.
eng::Task NSession::Process_AdventureStarReward(int chapter, NLevelOfDifficulty lod, int reward_num,
                                                std::shared_ptr<const NItemData> reward_item) {
    auto packet = std::make_shared<WebPacket::AdventureStarReward>();
    // Negative numbers become 0 before the unsigned cast; the reward number is also capped at
    // 65535 below.
    packet->SendPacket().chapter_index = static_cast<std::uint32_t>(std::max(chapter, 0));
    packet->SendPacket().difficulty = lod;
    packet->SendPacket().star_reward_num = static_cast<std::uint16_t>(std::clamp(reward_num, 0, 0xFFFF));
    packet->Send([packet, reward_item] {
        const auto& sent = packet->SendPacket();
        if (NAdventureInven* adventure = NAdventureInven::sm_Instance.Get()) {
            // Uses the values in the request, so the mark lands on the reward that was asked for
            // even if the player has since moved to another chapter.
            adventure->SetStarRewardState(static_cast<int>(sent.chapter_index), sent.difficulty,
                                          sent.star_reward_num, true);
        }
        NAdventureReplyHooks::OnStarRewardTaken.Run();
        const std::vector<NetRewardData>& packages = packet->RecvPacket().packages;
        // Has to come before PresentStarReward, which finds a won hero by its id among the heroes
        // the player owns.
        NModeReply::ApplyRewards(packages);
        if (PresentStarReward(packages, reward_item.get())) {
            return;
        }
        NAdventureReplyHooks::OnStarRewardPackagesReceived.Run(packages);
        NModeReply::WealthWriteBack();
    });
    co_return;
}

// Clears a stage by ticket without a battle, possibly several runs in one answer. The experience
// of the player and of the troop is recorded first, then the rewards, hero records and remaining
// items are applied, and the screens are told last.
eng::Task NSession::Process_AdventureClearTicket(std::vector<NetUseMaterial> use_item,
                                                 std::vector<std::uint16_t> monster_kill_counts,
                                                 std::vector<std::uint16_t> boss_kill_counts) {
    auto packet = std::make_shared<WebPacket::AdventureClearTicket>();
    auto& request = packet->SendPacket();
    request.stage_index = NModeReply::TriedStageIndex();
    request.select_troops_no = NCardTroopInven::SelectedTroopsNo();
    // The lists arrive by value and are moved on, so their contents are not copied a second time.
    request.use_item = std::move(use_item);
    request.monster_kill = std::move(monster_kill_counts);
    request.boss_monster_kill = std::move(boss_kill_counts);
    packet->Send([packet] {
        const auto& reply = packet->RecvPacket();
        NUserInstance* user = NUserInstance::sm_Instance.Get();
        if (user) {
            // Must run before any reward is applied, or listeners would get the experience after
            // the sweep.
            NAdventureReplyHooks::OnSweepReceived.Run(user->UserExp());
        }
        NStageInstance* stage = NStageInstance::sm_Instance.Get();
        if (stage) {
            // The sweep's result screen draws each hero's gain from what the troop had before it.
            stage->SaveDeckExp(NCardTroopInven::TroopDic().GetDeckCardArray(
                TroopType::Troop_Base, std::max(1, NCardTroopInven::SelectedTroopsNo())));
        }
        const auto& row = stage ? stage->TryGameData().TryStageData() : nullptr;
        if (NCrystalInven* crystals = NCrystalInven::sm_Instance.Get(); crystals && row) {
            crystals->SetCrystalChargePoint(row->m_Chapter, reply.charge_point);
        }
        if (NAdventureInven* adventure = NAdventureInven::sm_Instance.Get(); adventure && user) {
            adventure->SetEpicSpawnCharge(user->LastChapter(), user->LastLevelOfDifficulty(),
                                          reply.epic_monster_charge);
        }
        // A run's event rewards are the account's as much as its own rewards: both are applied.
        for (const NetGameResultInfo& sweep : reply.game_result_list) {
            // Loops over the addresses of the two lists, so neither is copied; an empty list is
            // skipped.
            for (const auto* rewards : {&sweep.reward_data_list, &sweep.event_reward_data_list}) {
                if (!rewards->empty()) {
                    NModeReply::ApplyRewards(*rewards);
                }
            }
        }
        if (reply.cardInfoList) {
            for (const NetCardInfo& record : *reply.cardInfoList) {
                // Calls the shared function directly and drops the returned gain, so a sweep does
                // not count towards the repeat's level-cap stop as a battle does.
                NModeReply::TakeHeroExperience(record);
            }
            if (stage) {
                stage->ProcWaveLevelUp();
            }
        }
        if (reply.after_use_item) {
            for (const NetUseMaterial& left : *reply.after_use_item) {
                // The answer gives what is left, not what was spent, so the count is set and not
                // subtracted: 10 tickets with 3 used arrive as 7.
                NItemInven::Instance().SetItemCount(std::to_string(left.ItemSeq),
                                                    static_cast<int>(left.UseCount));
            }
        }
        // Any cleared run goes to the result screens together with the stop reason, so a sweep
        // that stopped early after 3 runs still shows those 3. Only with no run cleared does the
        // reason become a notice, whose text is looked up by the code's enum name.
        if (reply.ClearCount > 0) {
            NAdventureReplyHooks::OnSweepCleared.Run(reply.stop_reason_code, reply.game_result_list,
                                                     reply.ClearCount);
        } else if (reply.stop_reason_code != WebResultCode::OK) {
            NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                          NUtil::Localize(eng::EnumToString(reply.stop_reason_code)), nullptr,
                                          "");
        } else {
            eng::Log::Error("AdventureClearTicket : Clear Count is Zero And Stop Reason Code Is Ok");
        }
        NModeReply::WealthWriteBack();
        NAdventureReplyHooks::OnAdventureMapChanged.Run();
    });
    co_return;
}

// The first argument is ignored, and the chapter is not sent: it travels in the callback alone, to
// say where the answer belongs.
eng::Task NSession::Process_AdventureOccupationInfo(int, int chater) {
    // The same packet as the chapter state, sent without a chapter; the temple occupation store files the
    // answer under the chapter asked for.
    auto packet = std::make_shared<WebPacket::AdventureCrystalInfo>();
    packet->SendPacket().chapter_index = 0;
    packet->Send([packet, chater] {
        if (NTempleInven* temples = NTempleInven::sm_Instance.Get()) {
            // The pointer leads into the packet's own reply, which lasts only as long as the
            // packet does.
            temples->AddAdventureOccupationInfo(chater, &packet->RecvPacket());
        }
    });
    co_return;
}

// Loads one chapter's stars, rewards, charges and opening time into the stores, then tells the
// map. Each way out, with a user, without one or after a failure, runs OnChapterInfoEnd, because a
// map covered for this chapter waits for it.
eng::Task NSession::Process_AdventureCrystalInfo(int nChater, NLevelOfDifficulty difficulty) {
    auto packet = std::make_shared<WebPacket::AdventureCrystalInfo>();
    packet->SendPacket().chapter_index = nChater;
    packet->SendPacket().difficulty = difficulty;
    packet->Send(
        [packet] {
            const auto& reply = packet->RecvPacket();
            const auto& sent = packet->SendPacket();
            NUserInstance* user = NUserInstance::sm_Instance.Get();
            if (!user) {
                // There is nowhere to store the answer, but the waiting cover still has to be
                // told.
                NAdventureReplyHooks::OnChapterInfoEnd.Run();
                return;
            }
            // The depth only rises; the stars are the chapter's as the server counts them.
            user->SetStageDepth(NStageDepth::Adventure, reply.last_stage_index, true);
            user->SetStageClearStar(sent.chapter_index, sent.difficulty, reply.clear_star);
            if (NAdventureInven* adventure = NAdventureInven::sm_Instance.Get()) {
                // Gathers the five separate flags so that a loop can handle them. Rewards are
                // numbered from 1 and the array from 0, so reward 1 reads taken[0] and reward 5
                // reads taken[4].
                const bool taken[] = {reply.star_reward1, reply.star_reward2, reply.star_reward3,
                                      reply.star_reward4, reply.star_reward5};
                for (int n = 1; n <= 5; ++n) {
                    // Writes the flags that are false as well, so an outdated "taken" mark is
                    // corrected.
                    adventure->SetStarRewardState(sent.chapter_index, sent.difficulty, n, taken[n - 1]);
                }
                adventure->SetEpicSpawnCharge(sent.chapter_index, sent.difficulty, reply.epic_monster_charge);
            }
            if (NCrystalInven* crystals = NCrystalInven::sm_Instance.Get()) {
                crystals->SetCrystalChargePoint(sent.chapter_index, reply.charge_point);
                crystals->SetCrystalEnterTime(sent.chapter_index, reply.last_dungeon_open_time);
            }
            // The hooks start only here, after all stores are filled, because their listeners may
            // read them at once.
            NAdventureReplyHooks::OnCrystalChargeChanged.Run(sent.chapter_index);
            // The map covered for this chapter builds it now.
            NAdventureReplyHooks::OnChapterInfoEnd.Run();
            NAdventureReplyHooks::OnAdventureMapChanged.Run();
            // The lobby of a player in the forced tutorial waited for this chapter before setting itself up.
            NSessionHooks::OnLobbySetupDataArrived.Run();
        },
        [packet] {
            // Asked again on the next visit; the covered map builds the chapter with what it knows.
            if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
                // Names the chapter and difficulty from the request, so the right entry is asked
                // for again even if the player has moved on.
                user->RearmChapterInfo(packet->SendPacket().chapter_index, packet->SendPacket().difficulty);
            }
            NAdventureReplyHooks::OnChapterInfoEnd.Run();
        });
    co_return;
}

// Pays for going on with a lost battle. The battle resumes only in the answer's callback, so
// nothing continues before the server has accepted the payment.
eng::Task NSession::Process_AdventureContinue(NGameMode gameMode, WealthType wealthType) {
    auto packet = std::make_shared<WebPacket::GameContinue>();
    auto& request = packet->SendPacket();
    request.gameMode = gameMode;
    request.wealthType = wealthType;
    // The key and the stage tie the payment to the attempt now being played.
    request.game_key = NModeReply::TriedGameKey();
    request.stage_index = NModeReply::TriedStageIndex();
    packet->Send([packet, wealthType] {
        const auto& reply = packet->RecvPacket();
        if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
            // Only the balance that was paid with is taken from the answer. For diamonds the ruby
            // value is ignored, and the reverse, so an unused field cannot overwrite a balance;
            // any other type changes neither.
            if (wealthType == WealthType::Diamond) {
                user->SetDiamond(reply.diamond);
            } else if (wealthType == WealthType::Ruby) {
                user->SetRuby(reply.ruby);
            }
        }
        NModeReply::WealthWriteBack();
        // Follows the balance update, so listeners that resume the battle already find the reduced
        // wealth.
        NBattleStartHooks::OnBattleContinue.Run();
        NNotice::OpenNotice(NUtil::Localize("Message_Continue"));
    });
    co_return;
}
