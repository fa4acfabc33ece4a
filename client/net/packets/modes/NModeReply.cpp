#include "client/net/packets/modes/NModeReply.h"

#include "client/app/NManagerBase.h"
#include "client/battle/NDeckManager.h"
#include "client/battle/NGameManager.h"
#include "client/battle/NPlayerStateInfo.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NDataManager.h"
#include "client/data/NStageData.h"
#include "client/data/NWorldData.h"
#include "client/gui/NOkMessageBox.h"
#include "client/lobby/NPanelTopMenu.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "client/model/social/NNotifyInven.h"
#include "client/net/session/NSession.h"
#include "client/net/wire/NetGameResult.h"

#include <algorithm>
#include <string>

void NModeReply::WealthWriteBack() {
    // The counters live in the player model, which the reply has written; the top menu redraws them from
    // there.
    if (NPanelTopMenu* menu = NPanelTopMenu::sm_Instance.Get()) {
        menu->UpdatePanelTopMenu();
    }
}

void NModeReply::ApplyRewards(const std::vector<NetRewardData>& rewards) {
    NUserInstance::ApplyRewardDatas(&rewards);
}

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

void NModeReply::HandOverClear(float waitTime) {
    if (NGameManager* battle = NGameManager::sm_GameManager.Get()) {
        battle->StartGameStateCo(NGameState::NGameState_GameClear, waitTime);
        return;
    }
    NSession* session = NSession::Existing();
    if (session && session->IsLoadingScene()) {
        return;
    }
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->ChangeSceneNotify(NSceneStage::SceneStage_Lobby);
    }
}

void NModeReply::HandOverFail() {
    if (NGameManager* battle = NGameManager::sm_GameManager.Get()) {
        battle->SetGameState(NGameState::NGameState_GameFail);
    }
}

std::function<void()> NModeReply::LeaveBattleOnFail() {
    return [] {
        if (NSession* session = NSession::Existing()) {
            session->StartTask(LeaveBattleCo());
        }
    };
}

eng::Task NModeReply::LeaveBattleCo() {
    co_await eng::Until([] { return !NOkMessageBox::sm_OkMessageBox.Get(); });
    if (!NGameManager::sm_GameManager.Get()) {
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

void NModeReply::TroopPartition(std::vector<std::uint64_t>& lives, std::vector<std::uint64_t>& deaths) {
    lives.clear();
    deaths.clear();
    const NDeckManager* deck = NDeckManager::sm_Instance.Get();
    if (!deck) {
        return;
    }
    for (const auto& hero : NCardTroopInven::TroopDic().GetDeckCardArray(
             TroopType::Troop_Base, NCardTroopInven::SelectedTroopsNo())) {
        if (!hero) {
            continue;
        }
        const NPlayerStateInfo* state = deck->FindPlayerStateInfo(hero->Card_Seq());
        if (!state) {
            lives.push_back(hero->Card_Seq());
            continue;
        }
        const NPlayer* unit = state->m_Player.Get();
        if (!unit || !unit->CardInst()) {
            continue;
        }
        (unit->m_PlayerState == NPlayer::NPlayerState::Enable ? lives : deaths)
            .push_back(unit->CardInst()->Card_Seq());
    }
}

void NModeReply::UnitPartition(std::vector<std::uint64_t>& lives, std::vector<std::uint64_t>* deaths) {
    lives.clear();
    if (deaths) {
        deaths->clear();
    }
    const NDeckManager* deck = NDeckManager::sm_Instance.Get();
    if (!deck) {
        return;
    }
    for (const auto& state : deck->m_PlayerList) {
        const NPlayer* unit = state ? state->m_Player.Get() : nullptr;
        const NCardInstance* hero = unit ? unit->CardInst() : nullptr;
        if (!hero || hero->Card_Seq() == 0) {
            continue;
        }
        if (unit->m_PlayerState == NPlayer::NPlayerState::Enable) {
            lives.push_back(hero->Card_Seq());
        } else if (deaths) {
            deaths->push_back(hero->Card_Seq());
        }
    }
}

std::vector<std::uint64_t> NModeReply::LivingHeroes(const NCardManager* side) {
    std::vector<std::uint64_t> living;
    if (!side) {
        return living;
    }
    for (const auto& state : side->m_PlayerList) {
        const NPlayer* unit = state ? state->m_Player.Get() : nullptr;
        const NCardInstance* hero = unit ? unit->CardInst() : nullptr;
        const NAbilityBase* ability = unit ? unit->m_Ability.Get() : nullptr;
        if (hero && hero->Card_Seq() != 0 && ability && ability->Hp() > 0) {
            living.push_back(hero->Card_Seq());
        }
    }
    return living;
}

std::uint32_t NModeReply::TriedStageIndex() {
    NStageInstance* stage = NStageInstance::sm_Instance.Get();
    const auto& row = stage ? stage->TryGameData().TryStageData() : nullptr;
    return row ? static_cast<std::uint32_t>(row->m_StageIndex) : 0;
}

std::string NModeReply::TriedGameKey() {
    NStageInstance* stage = NStageInstance::sm_Instance.Get();
    return stage ? stage->TryGameData().m_GameKey : std::string();
}

void NModeReply::FillResult(NetGameResult& result, NGameResult gameResult, bool withStage) {
    result.result = gameResult;
    result.gameKey = TriedGameKey();
    if (withStage) {
        result.stageIndex = static_cast<std::int32_t>(TriedStageIndex());
    }
    if (NGameManager* battle = NGameManager::sm_GameManager.Get()) {
        result.playTime = battle->GetPlayTime();
    }
}

void NModeReply::StoreCrystals(std::int32_t crystals) {
    // The charge clock restarts once the player holds this many crystals again.
    constexpr std::int64_t kClockRestart = 9;
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    if (!user) {
        return;
    }
    user->SetCrystal(static_cast<std::uint32_t>(std::max(crystals, 0)));
    if (NUserInstance::CheckWealthBalance(WealthType::Crystal, kClockRestart)) {
        user->BaseInfo().stamina_update_time = NSession::ServerNow();
    }
}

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

bool NModeReply::ApplyClear(std::shared_ptr<const NetGameResultInfo> info, NGameResult gameResult,
                            bool recordExp) {
    NResultGameData* result = ResetResult(gameResult == NGameResult::CLEAR);
    if (gameResult != NGameResult::CLEAR) {
        HandOverFail();
        return false;
    }
    if (result) {
        if (NUserInstance* user = NUserInstance::sm_Instance.Get(); user && recordExp) {
            result->m_LastUserExp = user->UserExp();
        }
        result->SetbaseInfo(info);
    }
    if (info) {
        ApplyRewards(info->reward_data_list);
    }
    return true;
}

std::int64_t NModeReply::TakeHeroExperience(const NetCardInfo& record) {
    if (record.card_seq == 0) {
        return 0;
    }
    std::shared_ptr<NCardInstance> hero = NCardTroopInven::TroopDic().FindCardInst(record.card_seq);
    if (!hero) {
        return 0;
    }
    const std::int64_t gain = static_cast<std::int64_t>(record.card_exp) - hero->m_CardExp();
    hero->SetCardExp(static_cast<std::int32_t>(record.card_exp));
    return gain;
}

std::uint16_t NModeReply::KillCount(bool bossesOnly) {
    // Enemies of this class in their troop row are the bosses.
    constexpr int kBossClass = 7;
    const NGameManager* battle = NGameManager::sm_GameManager.Get();
    if (!battle) {
        return 0;
    }
    const int kills = bossesOnly ? battle->GetKillCount(kBossClass) : battle->GetKillCount();
    return static_cast<std::uint16_t>(std::clamp(kills, 0, 0xFFFF));
}

void NModeReply::NotifyWorldClear(const NStageData& row) {
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    NNotifyInven* notices = NNotifyInven::sm_Instance.Get();
    NDataManager* data = NDataManager::sm_Instance.Get();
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
        default:
            break;
    }
}
