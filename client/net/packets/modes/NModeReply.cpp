/*
 * Shared steps for the replies of the game modes: they write the outcome of a battle into the
 * stage's result data, pay out rewards and move the game on to its next state or back to the
 * lobby. ApplyClear joins the main steps, resetting the result first and then either handing over
 * the failure or storing the answer and its rewards. Other helpers gather what a request reports,
 * such as surviving heroes, kills, play time and the game key. The stage, user and session are
 * looked up on each call, and a missing one makes the step do nothing or return an empty value.
 */
#include "client/net/packets/modes/NModeReply.h"
#include "client/model/NSessionHooks.h"

#include "client/gui/NManagerBase.h"
#include "client/data/NDataManager.h"
#include "client/data/NStageData.h"
#include "client/data/NWorldData.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NOkMessageBoxV4.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/net/session/NetProxyBase.h"
#include "client/model/battle/NStageInstance.h"
#include "client/model/social/NNotifyInven.h"
#include "client/net/packets/modes/NModeReplyHooks.h"
#include "client/model/battle/NBattleStartHooks.h"
#include "client/net/session/NSession.h"
#include "client/wire/NetGameResult.h"

#include <algorithm>
#include <optional>
#include <string>

void NModeReply::WealthWriteBack() {
    // The counters live in the player model, which the reply has written; the top menu redraws them from
    // there.
    NSessionHooks::OnWalletChanged.Run();
}

void NModeReply::ApplyRewards(const std::vector<NetRewardData>& rewards) {
    NUserInstance::ApplyRewardDatas(&rewards);
}

// Returns the stage's own result object, not a copy, so callers go on filling it in place; null
// when there is no stage. The success flag is set after Clear so that the clearing cannot undo it.
NResultGameData* NModeReply::ResetResult(bool success) {
    NStageInstance* stage = NStageInstance::sm_Instance.Get();
    if (!stage) {
        return nullptr;
    }
    NResultGameData& result = stage->ResultGameData();
    result.Clear();
    result.SetSuccess(success);
    return &result;
}

// waitTime matters only while a battle is running. With no battle left to settle, the player is
// sent straight to the lobby.
void NModeReply::HandOverClear(float waitTime) {
    if (NBattleStartHooks::BattleRunning()) {
        NBattleStartHooks::OnBattleStateSettledAfterWait.Run(NGameState::NGameState_GameClear, waitTime);
        return;
    }
    NSession* session = NSession::Existing();
    // A scene change is already under way, so no second one is asked for.
    if (session && session->IsLoadingScene()) {
        return;
    }
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->ChangeSceneNotify(NSceneStage::SceneStage_Lobby);
    }
}

// Only a won game must come back with a result. For any other outcome nothing is required, and the
// names in more are dropped as well. For a win, a list holding "a" becomes "game_result", "a".
void NModeReply::RequireWonResult(NetProxyBase& packet, NGameResult gameResult,
                                  std::vector<std::string_view> more) {
    if (gameResult != NGameResult::CLEAR) {
        return;
    }
    more.insert(more.begin(), "game_result");
    packet.RequireReplyMembers(std::move(more));
}

void NModeReply::HandOverFail() {
    NBattleStartHooks::OnBattleStateSettled.Run(NGameState::NGameState_GameFail);
}

// The returned handler captures nothing and looks up the session when it runs, so it may be kept
// longer than the packet it serves.
std::function<void()> NModeReply::LeaveBattleOnFail() {
    return [] {
        if (NSession* session = NSession::Existing()) {
            session->StartTask(LeaveBattleCo());
        }
    };
}

eng::Task NModeReply::LeaveBattleCo() {
    // The refusal's box or the lost connection's is answered first: the connection's answer leads to the
    // title, and a scene change before it would take the box away unread.
    co_await eng::Until(
        [] { return !NOkMessageBox::sm_OkMessageBox.Get() && !NOkMessageBoxV4::sm_OkMessageBox.Get(); });
    // Checked after the wait because the battle may have ended while a box was open; the lobby
    // change is then no longer needed.
    if (!NBattleStartHooks::BattleRunning()) {
        co_return;
    }
    NSession* session = NSession::Existing();
    if (session && session->IsLoadingScene()) {
        co_return;
    }
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->ChangeSceneNotify(NSceneStage::SceneStage_Lobby);
    }
}

// Sorts the selected base deck by how its heroes stand in battle. With deck 11, 12, 13 and units
// 11 enabled and 12 disabled, lives becomes 11, 13 and deaths becomes 12. Without unit data both
// lists end up empty, even if the deck is full.
void NModeReply::TroopPartition(std::vector<std::uint64_t>& lives, std::vector<std::uint64_t>& deaths) {
    lives.clear();
    deaths.clear();
    const std::optional<std::vector<NBattleHeroUnit>> units =
        NBattleStartHooks::HeroUnits(NBattleSide::Player);
    if (!units) {
        return;
    }
    for (const auto& hero : NCardTroopInven::TroopDic().GetDeckCardArray(
             TroopType::Troop_Base, NCardTroopInven::SelectedTroopsNo())) {
        // Empty deck slots are passed over.
        if (!hero) {
            continue;
        }
        const auto unit = std::ranges::find(*units, hero->Card_Seq(), &NBattleHeroUnit::cardSeq);
        // A deck hero with no unit in the battle has not fallen, so it counts as living.
        if (unit == units->end()) {
            lives.push_back(hero->Card_Seq());
            continue;
        }
        (unit->enabled ? lives : deaths).push_back(unit->cardSeq);
    }
}

// Goes by the units in battle instead of the deck, so a deck hero without a unit appears in
// neither list, unlike in TroopPartition. deaths may be null when the caller needs only the
// living.
void NModeReply::UnitPartition(std::vector<std::uint64_t>& lives, std::vector<std::uint64_t>* deaths) {
    lives.clear();
    if (deaths) {
        deaths->clear();
    }
    const std::optional<std::vector<NBattleHeroUnit>> units =
        NBattleStartHooks::HeroUnits(NBattleSide::Player);
    if (!units) {
        return;
    }
    for (const NBattleHeroUnit& unit : *units) {
        // A unit with sequence 0 stands for no card that could be reported.
        if (unit.cardSeq == 0) {
            continue;
        }
        if (unit.enabled) {
            lives.push_back(unit.cardSeq);
        } else if (deaths) {
            deaths->push_back(unit.cardSeq);
        }
    }
}

// Judges life by hit points and not by the enabled flag the partitions use, so a disabled unit
// with hp above 0 is still listed. It also works for either side.
std::vector<std::uint64_t> NModeReply::LivingHeroes(NBattleSide side) {
    std::vector<std::uint64_t> living;
    const std::optional<std::vector<NBattleHeroUnit>> units = NBattleStartHooks::HeroUnits(side);
    if (!units) {
        return living;
    }
    for (const NBattleHeroUnit& unit : *units) {
        if (unit.cardSeq != 0 && unit.hasAbility && unit.hp > 0) {
            living.push_back(unit.cardSeq);
        }
    }
    return living;
}

// Gives 0 when there is no stage or no tried row, so callers have to read 0 as no stage.
std::uint32_t NModeReply::TriedStageIndex() {
    NStageInstance* stage = NStageInstance::sm_Instance.Get();
    const auto& row = stage ? stage->TryGameData().TryStageData() : nullptr;
    return row ? static_cast<std::uint32_t>(row->m_StageIndex) : 0;
}

std::string NModeReply::TriedGameKey() {
    NStageInstance* stage = NStageInstance::sm_Instance.Get();
    return stage ? stage->TryGameData().m_GameKey : std::string();
}

// Fills only what is known: stageIndex keeps its earlier value when withStage is false, and
// playTime keeps its own when the battle reports none.
void NModeReply::FillResult(NetGameResult& result, NGameResult gameResult, bool withStage) {
    result.result = gameResult;
    result.gameKey = TriedGameKey();
    if (withStage) {
        result.stageIndex = static_cast<std::int32_t>(TriedStageIndex());
    }
    if (const std::optional<eng::TimeSpan> playTime = NBattleStartHooks::PlayTime()) {
        result.playTime = *playTime;
    }
}

void NModeReply::StoreCrystals(std::int32_t crystals) {
    // The charge clock restarts once the player holds this many crystals again.
    constexpr std::int64_t kClockRestart = 9;
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    if (!user) {
        return;
    }
    // A negative count would wrap to a huge number in the unsigned cast, so -1 is stored as 0. The
    // balance is written before the check below.
    user->SetCrystal(static_cast<std::uint32_t>(std::max(crystals, 0)));
    if (NUserInstance::CheckWealthBalance(WealthType::Crystal, kClockRestart)) {
        user->BaseInfo().stamina_update_time = NSession::ServerNow();
    }
}

// Replaces the earlier list instead of adding to it, and keeps each sequence as decimal text.
void NModeReply::RecordLives(const std::vector<std::uint64_t>& lives) {
    NStageInstance* stage = NStageInstance::sm_Instance.Get();
    if (!stage) {
        return;
    }
    stage->Deck_Lives.clear();
    for (std::uint64_t seq : lives) {
        stage->Deck_Lives.push_back(std::to_string(seq));
    }
}

// Returns whether the game was won, not whether everything was stored: a win gives true even
// without a stage or an info. A loss skips the rewards and hands the battle over as failed.
bool NModeReply::ApplyClear(std::shared_ptr<const NetGameResultInfo> info, NGameResult gameResult,
                            bool recordExp) {
    NResultGameData* result = ResetResult(gameResult == NGameResult::CLEAR);
    if (gameResult != NGameResult::CLEAR) {
        HandOverFail();
        return false;
    }
    if (result) {
        if (NUserInstance* user = NUserInstance::sm_Instance.Get(); user && recordExp) {
            // Taken before ApplyRewards runs below, so it holds the experience from before this
            // payout.
            result->m_LastUserExp = user->UserExp();
        }
        result->SetbaseInfo(info);
    }
    if (info) {
        ApplyRewards(info->reward_data_list);
    }
    return true;
}

// Returns the gain and stores the new total. With 100 held and 150 in the record it returns 50;
// the same record applied again returns 0, so a caller must keep the first answer. An empty record
// or a hero not found gives 0.
std::int64_t NModeReply::TakeHeroExperience(const NetCardInfo& record) {
    if (record.card_seq == 0) {
        return 0;
    }
    std::shared_ptr<NCardInstance> hero = NCardTroopInven::TroopDic().FindCardInst(record.card_seq);
    if (!hero) {
        return 0;
    }
    // The difference has to be taken before the next line overwrites the old total.
    const std::int64_t gain = static_cast<std::int64_t>(record.card_exp) - hero->m_CardExp();
    hero->SetCardExp(static_cast<std::int32_t>(record.card_exp));
    return gain;
}

std::uint16_t NModeReply::KillCount(bool bossesOnly) {
    // Enemies of this class in their troop row are the bosses.
    constexpr std::uint16_t kBossClass = 7;
    // Without a class the count is not narrowed to bosses.
    const int kills =
        NBattleStartHooks::KillCount(bossesOnly ? std::optional<std::uint16_t>(kBossClass) : std::nullopt);
    // Clamped before narrowing, since a plain cast would turn 65536 into 0; such a count is sent
    // as 65535.
    return static_cast<std::uint16_t>(std::clamp(kills, 0, 0xFFFF));
}

void NModeReply::NotifyWorldClear(const NStageData& row) {
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    NNotifyInven* notices = NNotifyInven::sm_Instance.Get();
    NDataManager* data = NDataManager::sm_Instance.Get();
    // The notice is due only when the user's progress shows the row's world as cleared at that
    // difficulty, so the clear must be recorded before this call.
    if (!user || !notices || !data || !user->IsClearAdventure(row.m_World, row.m_LevelOfDifficulty)) {
        return;
    }
    auto world = data->FindWorldDataMap(static_cast<int>(row.m_World));
    if (!world) {
        return;
    }
    using T = NNotifyInven::NNotifyType;
    switch (row.m_LevelOfDifficulty) {
        case NLevelOfDifficulty::Easy:
            notices->AddNotify(T::ClearAdv_Easy, world->GetWorldName());
            break;
        case NLevelOfDifficulty::Normal:
            notices->AddNotify(T::ClearAdv_Normal, world->GetWorldName());
            break;
        case NLevelOfDifficulty::Epic:
            notices->AddNotify(T::ClearAdv_Epic, world->GetWorldName());
            break;
        // Other difficulties have no notice of their own.
        default:
            break;
    }
}
